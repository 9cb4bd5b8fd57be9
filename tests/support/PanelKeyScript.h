// A key script such as "ESC DOWN OK" pressed into the panel machine, each
// key pressed and released in turn.
#pragma once

#include "panel/CPanelMachine.h"
#include "panel/PanelKeys.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

// What the keys ask of the host is added to `effects` when given. A name
// that is no key fails the test and stops the script there.
inline void PressKeys(CPanelMachine& machine, const std::string& script, PanelEffects* effects = nullptr)
{
    std::istringstream in(script);
    std::string name;
    while (in >> name) {
        const int key = PanelKeyFromName(name.c_str());
        ASSERT_NE(PANEL_KEY_NONE, key) << name;
        PanelEffects e = machine.OnPress(key);
        e |= machine.OnKey(key);
        if (effects)
            *effects |= e;
    }
}
