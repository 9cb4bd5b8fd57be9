// The emulated front panel of one shown station, for both station kinds:
// keys and ticks in, LCD cells and an effects record out. It holds the LCD
// store and the blink phase; the menu state stays in the station's
// CPanelState, so a machine rebuilt on a station switch finds the station's
// place in the menu. It never calls a window: what a window must do (paint,
// pause the monitor, show a message, send a frame, force a bit) comes back
// in PanelEffects for the view and the frame to carry out.
#pragma once

#include "panel/CPanelLcd.h"
#include "panel/IPanelStation.h"
#include "panel/PanelFieldEditor.h"
#include "panel/PanelKeys.h"
#include "platform/CString.h"

#include <vector>

// The panel's own timers: deadlines the machine counts down on its ticks
// (the host runs one periodic tick timer, TIMER_PANEL_BLINK, on the view).
enum PanelTimer : int {
    PANEL_TIMER_SEL_HOLD,       // SEL pressed on the status screen
    PANEL_TIMER_MESSAGE,        // a message page in place of the menu
    PANEL_TIMER_RESTORE_SCREEN, // the ladder display's header over the program
    PANEL_TIMER_RESTORE_LINE,   // a message over the ladder display's element
    PANEL_TIMER_RESTORE_EDIT,   // a transient message over the screen
    PANEL_TIMER_COUNT,
};

enum : int {
    PANEL_TICK_MS = 100,  // the host's tick
    PANEL_BLINK_MS = 400,     // the cursor and colon blink
    PANEL_SIM_BLINK_MS = 700, // a ladder panel's blink from a simulation start on
    PANEL_MESSAGE_MS = 1000,
    PANEL_SEL_HOLD_MS = 25,
    PANEL_SEL_HOLD_MONITOR_MS = 20,
    PANEL_STATUS_CURSOR_IO = 45, // the cursor cell of status page 0
};

// The station frame's menu commands a panel page asks the host to run.
enum PanelCommand : int {
    PANEL_COMMAND_NONE = 0,
    PANEL_COMMAND_WRITE,
    PANEL_COMMAND_READ,
    PANEL_COMMAND_RUN,
    PANEL_COMMAND_STOP,
    PANEL_COMMAND_PLC_TO_CARD,
    PANEL_COMMAND_CARD_TO_PLC,
    PANEL_COMMAND_FORMAT_CARD,
    PANEL_COMMAND_OUTPUT_RECORD,
    PANEL_COMMAND_FIRMWARE_UPDATE,
    PANEL_COMMAND_CLEAR_PROGRAM,
};

// What a device command of the menu tells when the station is offline.
inline constexpr const char* PANEL_NOT_LINKED_TEXT = "HX5 not link with PC!!!";

struct PanelEffects {
    bool repaint = false;
    // The frame stops its monitor timer, and starts it again.
    bool pauseMonitor = false;
    bool resumeMonitor = false;
    // A message for the frame to show.
    CString message;
    // Requests for the host to send to the controller, in order.
    std::vector<PanelFrame> frames;
    // A status bit the panel forced (the simulation's image holds it now).
    int forcedSlot = -1;
    int forcedValue = 0;
    // A device command of the station frame's menu for the host to run
    // (PanelCommand; 0 none).
    int command = 0;

    PanelEffects& operator|=(const PanelEffects& other);
};

// The four LCD lines as shown: the cells with the blink applied, and the
// placed cell that gets the underline bar (-1 none; it may lie below the
// four lines on a kind whose faceplate places more).
struct PanelScreen {
    int cells[LCD_PAGE_CELLS];
    int underline = -1;
    // The cells' picture glyphs are drawn as pictures (the block editor),
    // not as the inverted letters some of their codes are elsewhere.
    bool pictures = false;
};

class CPanelMachine {
public:
    explicit CPanelMachine(IPanelStation& station);

    // Entering the panel: the status screen, the blink from its off phase.
    PanelEffects Show();
    // A key shown pressed (mouse press or keypad); an arrow drives its key
    // input on the status screen. A press with Shift or Ctrl held (`plain`
    // false) never starts the SEL hold.
    PanelEffects OnPress(int key, bool plain = true);
    // The release on a key: the key acts.
    PanelEffects OnKey(int key);
    // The release when the press showed a key but the release is on none.
    PanelEffects OnRelease();
    // `ms` milliseconds passed: blink, deadlines, live values.
    PanelEffects OnTick(int ms);
    // Ctrl held or let go on the status screen: held, a click on an arrow
    // toggles its key input; let go, all four go off.
    PanelEffects OnZKeysLatch(bool latched);
    // Clicks on the input LEDs (I, then the expansion X) and the analog
    // buttons (0 step size, 1 down, 2 up) of a simulated station.
    PanelEffects OnInputLed(int index);
    PanelEffects OnExpansionLed(int index);
    PanelEffects OnAnalogButton(int channel, int button);
    // Shows the current page again from the station (values changed).
    PanelEffects Refresh();
    // The panel session ends where the user leaves it (the diagram shown, a
    // station switch, a rebuilt machine, a simulation started or stopped)
    // or the program changes under it (Read, Undo, Redo, Write, a cleared
    // program): an open edit ends as ESC ends it, the marks that belong to
    // pages go, the station closes its own (an FBD station's one undo step
    // for the session), and the page is drawn again from the program.
    PanelEffects EndSession();
    // A page's edit: the station applies it (one undo step, the project
    // modified) and, while the station is monitored, the write to the
    // controller goes into the effects. FALSE when the station refused it.
    bool ApplyParameter(const PanelEdit& edit);
    // Several bytes of one block as one edit (one undo step); the write of
    // the block while monitoring as above.
    bool ApplyParameters(const std::vector<PanelEdit>& edits);
    // The same edit kept in the program only: a block page's OK sends
    // nothing, the tables reach the controller with the next Write.
    bool StoreParameters(const std::vector<PanelEdit>& edits);

    PanelScreen Screen() const;
    const CPanelLcd& Lcd() const { return m_lcd; }
    CPanelLcd& Lcd() { return m_lcd; }
    bool BlinkOn() const { return m_bBlinkOn; }
    int BlinkMs() const { return m_nBlinkMs; }
    bool KeyDown() const { return m_nPressedKey != PANEL_KEY_NONE; }
    int PressedKey() const { return m_nPressedKey; }
    IPanelStation& Station() const { return m_station; }
    CPanelState& State() const { return m_station.State(); }
    // The page the station's state stands on.
    int PageId() const;

    // ---- what the pages use ----
    // Puts the cursor on a cell and takes the glyph the page wrote there.
    void PlaceCursor(int cell);
    // Puts the glyph back at the old cursor, then places the cursor.
    void MoveCursor(int cell);
    void Arm(int timer, int ms);
    void Kill(int timer);
    bool Armed(int timer) const;
    // Restarts the blink from its off phase.
    void RestartBlink();
    // The normal blink again (a Write restarts the blink timer).
    void ResetBlinkPeriod();
    // The station's main menu list, drawn again.
    void ShowMainMenu();
    PanelEffects& Effects() { return m_effects; }
    // The open field edit of the page shown: the fields and their values as
    // the page loaded them from the program, and the cursor. Empty while
    // nothing is edited; the end of the session and ESC drop it.
    PanelFieldEditor& Fields() { return m_fields; }
    const PanelFieldEditor& Fields() const { return m_fields; }

    // What the calls since the last one ask of the windows (the key and
    // tick calls return it themselves).
    PanelEffects Take();

private:
    void Expire(int timer);
    void ReleaseKeyInputs(int key);
    // The page's first transition row for the key runs.
    void RunKey(int key);
    // A release ends SEL's press on the status screen: the hold's deadline
    // goes and the monitor watch it paused comes back.
    void EndSelPress();
    // What stands for a moment (a message, a header, a SEL hold) ends now.
    void EndTransients();
    // The marks of CPanelState that belong to a page, all cleared.
    void ClearPageMarks();
    void FollowSimulationStart();

    IPanelStation& m_station;
    CPanelLcd m_lcd;
    PanelFieldEditor m_fields;
    PanelEffects m_effects;
    bool m_bBlinkOn = false;
    int m_nBlinkElapsed = 0;
    // The blink's half period: slower from a simulation start on, until the
    // panel is shown again (a new machine).
    int m_nBlinkMs = PANEL_BLINK_MS;
    bool m_bWasSimulating = false;
    int m_nPressedKey = PANEL_KEY_NONE;
    int m_deadlines[PANEL_TIMER_COUNT] = {};
    // The store is as the machine was built: blank, no page drawn yet.
    bool m_bStoreBlank = true;
};
