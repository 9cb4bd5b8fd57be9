/*
 * Translates panel keys to and from their names, and maps keypad digits to keys and arrow keys to
 * key inputs, by fixed tables and a switch that keep no state. Input that matches nothing gives an
 * empty name, PANEL_KEY_NONE or -1.
 */
#include "panel/PanelKeys.h"

#include <cstring>

namespace {

// Indexed by PanelKey, so the order must follow the enum.
const char* const kNames[PANEL_KEY_COUNT] = {"DEL", "SEL", "ESC", "OK", "UP", "DOWN", "LEFT", "RIGHT"};

} // namespace

const char* PanelKeyName(int key)
{
    return key >= 0 && key < PANEL_KEY_COUNT ? kNames[key] : "";
}

int PanelKeyFromName(const char* name)
{
    // The comparison is exact and case-sensitive, and a null name matches no key.
    for (int k = 0; k < PANEL_KEY_COUNT; ++k)
        if (name && std::strcmp(name, kNames[k]) == 0)
            return k;
    return PANEL_KEY_NONE;
}

int PanelKeyOfKeypadDigit(int digit)
{
    // Indexed by the digit itself, so 0 and 5 need their PANEL_KEY_NONE entries to keep the others
    // in place.
    static const int kByDigit[10] = {PANEL_KEY_NONE, PANEL_KEY_ESC,  PANEL_KEY_DOWN, PANEL_KEY_OK,
                                     PANEL_KEY_LEFT, PANEL_KEY_NONE, PANEL_KEY_RIGHT, PANEL_KEY_DEL,
                                     PANEL_KEY_UP,   PANEL_KEY_SEL};
    return digit >= 0 && digit <= 9 ? kByDigit[digit] : PANEL_KEY_NONE;
}

int KeyInputOfPanelKey(int key)
{
    switch (key) {
    case PANEL_KEY_UP: return 0;
    case PANEL_KEY_LEFT: return 1;
    case PANEL_KEY_DOWN: return 2;
    case PANEL_KEY_RIGHT: return 3;
    default: return -1;
    }
}
