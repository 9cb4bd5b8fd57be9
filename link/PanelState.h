// The emulated front panel's state of one station: where its on-device menu
// stands, which status page or HMI screen it shows and the flags of HMI field
// editing. Each station keeps its own, so a view re-pointed at another
// station finds that station's place in the menu. The station base inherits
// it; the panel's page builders and key handlers read and write it.
#pragma once

#include "platform/CString.h"

#include <vector>

enum : int {
    PANEL_HMI_CELLS = 64,
    PANEL_SAVED_ELEMENT_CELLS = 4,
    PANEL_DIGIT_COUNT = 64,
    LCD_CELL_COUNT = 64,
};

// PanelScreenMode.
enum : int { PANEL_MODE_STATUS = 1, PANEL_MODE_MENU = 2 };
// PanelMenuItem: 0 the main menu list, else the entered line + 1 (named
// after the ladder station's STOP layout; the FBD and RUN layouts give the
// same numbers other meanings).
enum : int {
    PANEL_ITEM_MAIN = 0, PANEL_ITEM_LADDER, PANEL_ITEM_FUN_BLOCK, PANEL_ITEM_PARAMETER, PANEL_ITEM_RUN_STOP,
    PANEL_ITEM_DATA_REGISTER, PANEL_ITEM_CLEAR_PROG, PANEL_ITEM_WRITE, PANEL_ITEM_READ, PANEL_ITEM_SET,
    PANEL_ITEM_SET_RTC, PANEL_ITEM_ANALOG_SET, PANEL_ITEM_PASSWORD, PANEL_ITEM_LANGUAGE, PANEL_ITEM_INITIAL,
    PANEL_ITEM_OUTPUT_RECORD, PANEL_ITEM_FORMAT_CARD, PANEL_ITEM_NETCONFIG, PANEL_ITEM_NET_IO_SET,
    PANEL_ITEM_MODBUS_SET, PANEL_ITEM_MAIL_DATA,
};
// PanelEditState: the sub-state within the screen mode and item.
enum : int {
    PANEL_EDIT_RESET = -1,          // the status screen was (re)entered
    PANEL_EDIT_NONE = 0,
    PANEL_EDIT_LADDER_CELL = 1,     // FBD: the first stage of an edit (select)
    PANEL_EDIT_FIELD = 2,           // FBD: the second stage of an edit
    PANEL_EDIT_PAGE = 3,
    PANEL_EDIT_BLOCK_FIELD = 4,
    PANEL_EDIT_BLOCK_KIND = 5,
    PANEL_EDIT_VALUE = 10,
    PANEL_EDIT_CONFIRM_DEL_LINE = 88,
    PANEL_EDIT_CONFIRM_CLEAR_BLOCK = 89,
    PANEL_EDIT_SEL_PRESS = 9999,    // SEL pressed on the status screen while monitoring
};
// PanelLanguage.
enum : int {
    PANEL_LANG_ENGLISH = 1, PANEL_LANG_FRENCH, PANEL_LANG_SPANISH, PANEL_LANG_ITALIAN, PANEL_LANG_GERMAN,
    PANEL_LANG_PORTUGUESE, PANEL_LANG_CHINESE, PANEL_LANG_POLISH, PANEL_LANG_RUSSIAN, PANEL_LANG_TURKISH,
};
// m_nPanelHmiScreen: 1-31 an HMI screen; this value, the status pages, whose
// number is m_nPanelStatusPage alone (so every page of either series is
// reachable).
enum : int { PANEL_HMI_SCREEN_NONE = 32 };

// One name set for both station kinds (docs/NAMES.md maps the FBD names onto
// it): a member here is the one place of its value, never a second copy.
struct CPanelState {
    // The panel key that was last pressed is SEL and is still held; the keys
    // that combine with SEL read it (DEL clears a line, OK opens the clock).
    int m_bSelHeld = 0;
    // The clock page was opened from the status screen by SEL held with OK;
    // leaving it returns to the status screen.
    int m_bClockShortcut = 0;
    // A transient message stands on the LCD and the saved screen comes back
    // when its time is up.
    int m_bRestorePending = 0;
    // The page (1-3) of the system settings item.
    int m_nSetSubPage = 1;
    // The status screen browses the HMI screens (an FBD station's SEL hold).
    int m_bPanelHmiBrowse = 0;
    // Something was changed on the panel since it was entered: leaving it
    // pushes one undo step for all of it.
    int m_bPanelEdited = 0;
    // Step size of each analog input's buttons: 0 = 1.00 V, 2 = 0.10 V,
    // 3 = 0.01 V.
    int m_nAnalogStepMode[4] = {};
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
    // The element whose page the parameter item shows (FBD: its name).
    CString m_strPanelElement;
    // The state of the M or N operand of the HMI field picked for editing.
    int m_nPanelHmiBitValue = 0;
    // The HMI screens switched on, bit n - 1 for screen n: the set the
    // status screen steps through; a change of it shows the last one.
    unsigned m_nActiveHmiSet = 0;

    // ---- the menu item pages ----
    // The clock fields under edit on either kind's clock page (the year's
    // last two digits stand in m_PanelDigits 20 and 21, as the page shows
    // them).
    int m_nPanelRtcWeekday = 0;
    int m_nPanelRtcHour = 0;
    int m_nPanelRtcMinute = 0;
    int m_nPanelRtcMonth = 1;
    int m_nPanelRtcDay = 1;
    // The clock item shows the summer/winter time page.
    int m_bPanelDstPage = 0;
    // The pair of analog inputs the analog setting page shows: 0 A01-A02 ..
    // 3 A07-A08.
    int m_nAnalogSetPage = 0;
    // The entry of each network I/O table (J, K, NAI, NAQ) the network I/O
    // page shows, from 1.
    int m_NetIoEntry[4] = {1, 1, 1, 1};
    // The Modbus channel (1-8) the Modbus page shows.
    int m_nModbusChannel = 1;
    // The emulated relay starts with the ladder display (else the FBD one).
    int m_bPanelInitialLadder = 1;

    // ---- the FBD menu ----
    // The channel pair the analog setting page shows: 0 channels 1-2, 1 3-4,
    // 2 5-6, 3 7-8.
    int m_nPanelAnalogPair = 0;
    // The initial item's start-up choice: 1 the first (line 2), 0 the second.
    int m_bPanelInitialFirst = 1;
    // The menu item was entered from the RUN layout of the list, and the
    // page it shows (0: not one of the FBD menu's own pages).
    int m_bPanelRunLayout = 0;
    int m_nPanelFbdPage = 0;

    // The panel's own ladder editor: the ladder display's cursor kept while
    // a block page opened from a coil stands over it; that page is a pulse
    // timer pair's first timer; a vertical link piece changed at the cursor
    // and not yet written; the line the display's header names.
    int m_nEditorCursorSaved = 0;
    int m_bPulseTimerPair = 0;
    int m_bLinkEdited = 0;
    int m_nLadderHeaderLine = 0;

    // ---- the FBD block editor ----
    // The element shown, by name (found again after every edit), and its
    // kind for an output not yet in the program; the elements the editor
    // came from, the one whose pin the shown block feeds last.
    CString m_strEditorElement;
    int m_nEditorElementType = 0;
    std::vector<CString> m_EditorStack;
    // The pin row under edit (its input's number), the way its source is
    // given (0 an operand, 1 a new AND, 2 a new block), the operand's kind
    // (a row of the source table) and number.
    int m_nEditorPin = 0;
    int m_nEditorCategory = 0;
    int m_nEditorSourceKind = 0;
    int m_nEditorOperand = 1;
    // A block held on the kind cell while Up and Down step its kind or
    // mode (kind 0: none): a new block "Fn" puts in front of the pin, not
    // in the program until OK, or the shown block with another kind or mode,
    // changed only by OK.
    int m_nEditorHeldKind = 0;
    int m_nEditorHeldMode = 0;
    int m_bEditorHeldNew = 0;
    // The value page of the shown block: the field (a row of the block's
    // settable fields) and whether the editor opened it.
    int m_nEditorValueField = 0;
    int m_bEditorValuePage = 0;
    // The block page's cursor when SEL started a field edit (ESC puts it back).
    int m_nSavedBlockCursor = 0;

    // ---- the panel session ----
    // The block a block page or the PARAMETER page shows: its prefix (0
    // none), letter and number, and whether its second sheet is shown. A
    // page is drawn again from them on a rebuilt machine's blank store.
    int m_nShownBlockPrefix = 0;
    int m_nShownBlockLetter = 0;
    int m_nShownBlockNumber = 0;
    int m_bShownBlockSheet2 = 0;
};
