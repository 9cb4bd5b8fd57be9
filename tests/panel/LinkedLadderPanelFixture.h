// A ladder station program linked straight to the relay emulator, its panel
// on a host that sends the controller what the panel's keys ask of the link.
#pragma once

#include "ladder/CLadderProgram.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel/PanelHost.h"
#include "tests/support/LinkedStationFixture.h"

#include <memory>
#include <sstream>
#include <string>

class LinkedLadderPanelTest : public LinkedStationTest<CLadderProgram> {
protected:
    // monitored: linked and monitoring a stopped controller before the panel
    // attaches; shown: the panel's first page shown.
    LinkedLadderPanelTest(bool monitored, bool shown) : m_monitored(monitored), m_shown(shown) {}

    void SetUp() override
    {
        LinkedStationTest<CLadderProgram>::SetUp();
        if (m_monitored) {
            Link();
            program.m_bMonitoring = 1;
            program.m_bRelayRunning = 0;
        }
        host.Attach(std::make_unique<LadderPanelStation>(program), program);
        if (m_shown)
            host.Machine()->Show();
    }
    void TearDown() override
    {
        program.m_bMonitoring = 0;
        host.Detach();
        LinkedStationTest<CLadderProgram>::TearDown();
    }

    // The keys pressed and released; what they ask of the link is sent.
    void Keys(const std::string& script)
    {
        std::istringstream in(script);
        std::string name;
        while (in >> name) {
            const int key = PanelKeyFromName(name.c_str());
            PanelEffects e = host.Machine()->OnPress(key);
            e |= host.Machine()->OnKey(key);
            sent += host.SendFrames(e);
        }
    }

    CPanelHost host;
    int sent = 0;

private:
    bool m_monitored;
    bool m_shown;
};
