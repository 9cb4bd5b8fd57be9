// The emulated front panel's state of one station: where its on-device menu
// stands, which status page or HMI screen it shows and the flags of HMI field
// editing. Each station keeps its own, so a view re-pointed at another
// station finds that station's place in the menu. The station base inherits
// it; the panel's page builders and key handlers read and write it.
#pragma once

#include "platform/CString.h"

enum : int {
    PANEL_HMI_CELLS = 64,
    PANEL_SAVED_ELEMENT_CELLS = 4,
    PANEL_DIGIT_COUNT = 64,
    LCD_CELL_COUNT = 64,
};

// PanelScreenMode.
enum : int { PANEL_MODE_STATUS = 1, PANEL_MODE_MENU = 2 };
// PanelMenuItem values the pages test.
enum : int { PANEL_ITEM_MAIN = 0, PANEL_ITEM_LADDER = 1, PANEL_ITEM_FUN_BLOCK = 2, PANEL_ITEM_DATA_REGISTER = 5 };
// PanelEditState values the pages test.
enum : int { PANEL_EDIT_RESET = -1, PANEL_EDIT_NONE = 0, PANEL_EDIT_PAGE = 3 };
// PanelLanguage.
enum : int {
    PANEL_LANG_ENGLISH = 1, PANEL_LANG_FRENCH, PANEL_LANG_SPANISH, PANEL_LANG_ITALIAN, PANEL_LANG_GERMAN,
    PANEL_LANG_PORTUGUESE, PANEL_LANG_CHINESE, PANEL_LANG_POLISH, PANEL_LANG_RUSSIAN, PANEL_LANG_TURKISH,
};
// m_nPanelHmiScreen: 1-31 an HMI screen; this and above, an I/O status page.
enum : int { PANEL_HMI_SCREEN_NONE = 32 };

struct CPanelState {
    // State words the station keeps whose use is not named yet.
    int m_nPanelState0 = 0;
    int m_PanelStateA[6] = {};
    int m_PanelStateB[5] = {1, 1, 1, 1, 1};
    int m_nPanelState1 = 1;
    CString m_strPanelText;
    int m_PanelStateF[3] = {};
    int m_PanelStateG[5] = {};
    // Digit cells of the panel's value editors (the IP pages use 16-47).
    int m_PanelDigits[PANEL_DIGIT_COUNT] = {};
    // Per LCD cell: the cell belongs to an editable field of the HMI screen.
    int m_HmiEditCells[LCD_CELL_COUNT] = {};

    int m_bPanelMessageShown = 0;
    int m_bPanelMode = 0;
    int m_nPanelScreenMode = PANEL_MODE_STATUS;
    // A two-page block page (PI, AR) is shown; its page digit is L3C15.
    int m_bPanelPidArPage = 0;
    int m_nPanelEditState = PANEL_EDIT_RESET;
    int m_bPanelPasswordItemPage = 0;
    int m_bPanelPasswordEntry = 0;
    int m_nPanelHmiScreen = 0;
    // Status mode: HMI field editing is on, a field is selected, its value
    // is being edited (the edited line is the cursor's).
    int m_bPanelHmiFieldMode = 0;
    int m_bPanelHmiFieldSelected = 0;
    int m_bPanelHmiFieldEditing = 0;
    // The LCD cell under the blinking cursor, counted from the store's start.
    int m_nPanelCursor = 0;
    int m_nPanelStatusPage = 0;
    int m_nPanelMenuItem = PANEL_ITEM_MAIN;
    unsigned char m_bPanelZKeysLatched = 0;
    int m_nPanelMessageTicks = 0;
    int m_nPanelSavedElement[PANEL_SAVED_ELEMENT_CELLS] = {};
    int m_bPanelBlockModeChanged = 0;
    // HMI screens whose H coil is on; above 0 the status screen shows them.
    int m_nActiveHmiScreens = 0;
    // Per LCD cell: an M or N bit field of the shown HMI screen starts here.
    int m_HmiBitFieldCells[PANEL_HMI_CELLS] = {};
    // The analog status page in milliamperes, the temperature page in
    // degrees Fahrenheit (the keys toggle them).
    int m_bAnalogPageAltScale = 0;
    int m_bTempPageFahrenheit = 0;
};
