// The eight keys of the emulated controller's keypad, as one enum: the
// window layout maps its key regions to it, the numeric keypad maps its
// digits to it and the panel machine takes nothing else as input.
#pragma once

enum PanelKey : int {
    PANEL_KEY_NONE = -1,
    PANEL_KEY_DEL = 0, // top-left corner
    PANEL_KEY_SEL,     // top-right corner
    PANEL_KEY_ESC,     // bottom-left corner
    PANEL_KEY_OK,      // bottom-right corner
    PANEL_KEY_UP,
    PANEL_KEY_DOWN,
    PANEL_KEY_LEFT,
    PANEL_KEY_RIGHT,
    PANEL_KEY_COUNT,
};

// "DEL", "SEL", "ESC", "OK", "UP", "DOWN", "LEFT", "RIGHT"; "" for no key.
const char* PanelKeyName(int key);
// The key of a name as PanelKeyName gives it; PANEL_KEY_NONE for any other.
int PanelKeyFromName(const char* name);

// The panel key of a digit of the PC's numeric keypad (7 DEL, 9 SEL, 1 ESC,
// 3 OK, 8 Up, 2 Down, 4 Left, 6 Right); PANEL_KEY_NONE for 5 and the rest.
int PanelKeyOfKeypadDigit(int digit);

// The key input an arrow key drives on the status screen, 0-3 for Z01-Z04
// (Up, Left, Down, Right); -1 for the other keys.
int KeyInputOfPanelKey(int key);
