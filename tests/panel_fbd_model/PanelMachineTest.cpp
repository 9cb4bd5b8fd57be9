// The panel machine driven by key scripts without a window, for both station
// kinds: each row sets a station up, presses and releases its keys and reads
// the four LCD lines and the cursor cell as the panel shows them. Then the
// blink, the key inputs, the LEDs and analog buttons, the deadlines and the
// edit door.
#include "tests/panel_ladder_model/PanelFixture.h"

#include "fbd/CAQ.h"
#include "fbd/CFBDProgram.h"
#include "fbd/EElemType.h"
#include "fbd/ElementFactory.h"
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdPanelStation.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel/PanelFieldEditor.h"
#include "ladder/CoilRecords.h"
#include "link/RelayCommandTable.h"
#include "tests/support/PanelKeyScript.h"

#include <cstring>
#include <functional>
#include <sstream>

namespace {

// Selects which program class and station adapter ScriptStation builds; the rows below pair the
// value with the screens they expect from that station.
enum Kind { LADDER, FBD };

// A station of either kind with its adapter and its machine.
struct ScriptStation {
    // Builds program, adapter and machine in that order, since the adapter refers to the program
    // and the machine to the adapter. The clock is replaced before a page is drawn, so the
    // expected lines can hold a fixed date and time. The callbacks capture `this`, so the object
    // has to stay where it was constructed.
    explicit ScriptStation(Kind kind)
    {
        if (kind == LADDER) {
            ladder = std::make_unique<CLadderProgram>();
            auto adapter = std::make_unique<LadderPanelStation>(*ladder, [this] { ++modified; });
            adapter->m_pcClock = FixedClock;
            station = std::move(adapter);
            base = ladder.get();
        } else {
            fbd = std::make_unique<CFBDProgram>();
            auto adapter = std::make_unique<FbdPanelStation>(*fbd, [this] { ++modified; });
            adapter->m_pcClock = FixedClock;
            station = std::move(adapter);
            base = fbd.get();
        }
        machine = std::make_unique<CPanelMachine>(*station);
    }
    // The body runs while the members still exist, so the elements held by the FBD program's list
    // are deleted before the machine, the adapter and the program go. A ladder station leaves
    // `fbd` null and skips the step.
    ~ScriptStation()
    {
        if (fbd)
            fbd->m_ItemList.DeleteAll();
    }

    // Presses and releases each key of a script such as "ESC DOWN OK".
    void Keys(const std::string& script) { PressKeys(*machine, script, &effects); }
    std::string Line(int line) const
    {
        const PanelScreen screen = machine->Screen();
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c) {
            const int g = screen.cells[LCD_COLUMNS * line + c];
            // These two characters are turned back by subtracting the glyph offset instead of
            // going through CellChar like the ordinary cells.
            const bool kept = g == CharToLcdGlyph('/') || g == CharToLcdGlyph('>');
            text += g == LCD_GLYPH_CURSOR ? '>' : g == LCD_GLYPH_SOLID ? '*' : kept ? char(g - LCD_GLYPH_OFFSET) : CellChar(g);
        }
        return text;
    }

    // Declaration order matters: members are destroyed from the last to the first, so the machine
    // goes before the station it refers to, and the station before the program.
    std::unique_ptr<CLadderProgram> ladder;
    std::unique_ptr<CFBDProgram> fbd;
    // Does not own anything; it points at whichever of the two programs was built, so that a row
    // can reach the shared fields without knowing the kind.
    CProgramBase* base = nullptr;
    std::unique_ptr<IPanelStation> station;
    std::unique_ptr<CPanelMachine> machine;
    PanelEffects effects;
    // Counts the adapter's callbacks, which lets a test tell one marking of the project from two,
    // or from none.
    int modified = 0;
};

// One script and the panel it must leave behind. A line is compared at its full sixteen
// characters, trailing blanks included.
struct ScriptRow {
    const char* what;
    Kind kind;
    std::function<void(CProgramBase&)> setUp;
    const char* keys;
    const char* lines[4];
    // Expected cell of the cursor counted from the top of the whole list, not of the glass: after
    // five DOWN in the ladder menu it is 5 * 16 = 80, although that line is shown as the fourth.
    int cursor;
};

// Rows without preparation still need a callable, because RunScripts calls `setUp` without testing
// it and an empty std::function throws when called.
void NoSetUp(CProgramBase&) {}

// A new station is built for each row, so no row depends on the one before it. The checks are
// EXPECTs, so a failing row does not keep the later ones from running.
void RunScripts(const std::vector<ScriptRow>& rows)
{
    for (const ScriptRow& row : rows) {
        ScriptStation s(row.kind);
        // The preparation comes before Show, so the first page is already drawn from the prepared
        // fields.
        row.setUp(*s.base);
        s.machine->Show();
        s.Keys(row.keys);
        for (int line = 0; line < 4; ++line)
            EXPECT_EQ(row.lines[line], s.Line(line)) << row.what << ": \"" << row.keys << "\" line " << line;
        EXPECT_EQ(row.cursor, s.base->m_nPanelCursor) << row.what;
    }
}

} // namespace

TEST(PanelKeyScriptTest, LadderStatusPagesAndMainMenu)
{
    auto hx4Running = [](CProgramBase& p) { p.m_nSeries = 1; p.m_bSimulating = 1; };
    RunScripts({
        {"the status screen", LADDER, NoSetUp, "",
         {"I.123456789ABC  ", "Z.1234        ? ", "Q.12345678      ", "STOP Fri. 14 07 "}, 45},
        {"Up: the next page", LADDER, NoSetUp, "UP",
         {"X.12345678ABC   ", "Y.12345678ABC   ", "EXT.            ", "    2026.03.06  "}, 0},
        {"Down from page 0 wraps to the last", LADDER, NoSetUp, "DOWN DOWN",
         {" AT01= 0000.0?C ", " AT02= 0000.0?C ", " AT03= 0000.0?C ", " AT04= 0000.0?C "}, 0},
        {"key inputs on: the arrows do not page", LADDER, [](CProgramBase& p) { p.m_nSysSetting12 = 1; }, "UP DOWN",
         {"I.123456789ABC  ", "Z.1234        ? ", "Q.12345678      ", "STOP Fri. 14 07 "}, 45},
        {"ESC opens the menu", LADDER, NoSetUp, "ESC",
         {">LADDER         ", " FUN.BLOCK      ", " PARAMETER      ", " RUN            "}, 0},
        {"the cursor walks the lines", LADDER, NoSetUp, "ESC DOWN DOWN",
         {" LADDER         ", " FUN.BLOCK      ", ">PARAMETER      ", " RUN            "}, 32},
        {"the list scrolls with the cursor", LADDER, NoSetUp, "ESC DOWN DOWN DOWN DOWN DOWN",
         {" PARAMETER      ", " RUN            ", " DATA REGISTER  ", ">CLEAR PROG.    "}, 80},
        {"Up on the first line stays", LADDER, NoSetUp, "ESC UP",
         {">LADDER         ", " FUN.BLOCK      ", " PARAMETER      ", " RUN            "}, 0},
        {"HX4 in RUN ends at line 8", LADDER, hx4Running, "ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN",
         {" WRITE          ", " SET RTC        ", " PASSWORD       ", ">LANGUAGE       "}, 128},
        {"ESC on the menu returns to the status screen", LADDER, NoSetUp, "ESC DOWN ESC",
         {"I.123456789ABC  ", "Z.1234        ? ", "Q.12345678      ", "STOP Fri. 14 07 "}, 45},
        {"a stored password from A000 on opens only the password item", LADDER,
         [](CProgramBase& p) { p.m_nPassword = 0xA123; }, "ESC",
         {"PASSWORD   ?    ", "                ", "    ????        ", "                "}, 39},
    });
}

TEST(PanelKeyScriptTest, FbdStatusPagesAndMainMenu)
{
    RunScripts({
        {"the status screen", FBD, NoSetUp, "",
         {"I.123456789ABC  ", "Z.1234        ? ", "Q.12345678      ", "STOP Fri. 14 07 "}, 45},
        {"Up: expansion I/O and the date", FBD, NoSetUp, "UP",
         {"X.123456789ABC  ", "Y.123456789ABC  ", "EXT.            ", "    2026.03.06  "}, 0},
        {"Down wraps to the analog outputs", FBD, NoSetUp, "DOWN",
         {" AQ01=00.00V    ", " AQ02=00.00V    ", " AQ03=00.00V    ", " AQ04=00.00V    "}, 0},
        {"Right on the temperature page switches to Fahrenheit", FBD, NoSetUp, "DOWN DOWN RIGHT",
         {" AT01= 0032.0?F ", " AT02= 0032.0?F ", " AT03= 0032.0?F ", " AT04= 0032.0?F "}, 0},
        {"the FBD menu", FBD, NoSetUp, "ESC DOWN DOWN",
         {" FBD            ", " PARAMETER      ", ">RUN            ", " DATA REGISTER  "}, 32},
        {"HX5 in STOP ends at line 18", FBD, NoSetUp,
         "ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN",
         {" NETCONFIG      ", " NET IO SET     ", " MODBUS SET     ", ">SMTP DATA      "}, 288},
    });
}

TEST(PanelMachineTest, TheCursorAndTheClockColonBlink)
{
    ScriptStation s(LADDER);
    s.machine->Show();
    // Column 12 of the last line lies between hour and minute, where the colon goes in the on
    // phase.
    EXPECT_EQ(' ', s.Line(3)[12]) << "the blink starts in its off phase";
    // OnTick takes the milliseconds passed since the last call. This call stops one tick short of
    // the period and the next completes it, so the pair pins the flip to exactly PANEL_BLINK_MS.
    EXPECT_FALSE(s.machine->OnTick(PANEL_BLINK_MS - PANEL_TICK_MS).repaint) << "offline: nothing to repaint yet";
    EXPECT_TRUE(s.machine->OnTick(PANEL_TICK_MS).repaint);
    EXPECT_EQ(':', s.Line(3)[12]);
    EXPECT_EQ(' ', s.Line(2)[13]) << "no cursor on the status screen";
    s.Keys("ESC");
    EXPECT_EQ("*LADDER         ", s.Line(0)) << "the block in the blink-on phase";
    // The block is laid over the cursor cell when the screen is composed and is not written to the
    // store; that is why the off phase below can show the '>' again.
    EXPECT_EQ(LCD_GLYPH_CURSOR, s.machine->Lcd().Cell(0)) << "the store keeps the page's glyph";
    s.machine->OnTick(PANEL_BLINK_MS);
    EXPECT_EQ(">LADDER         ", s.Line(0));
    s.machine->OnTick(PANEL_BLINK_MS);
    EXPECT_EQ("*LADDER         ", s.Line(0));

    // A cursor outside the shown lines is not drawn.
    s.base->m_nPanelCursor = 5 * LCD_COLUMNS;
    // The last tick left the blink in its on phase, so a block drawn on the glass would show up
    // here as '*'.
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(std::string::npos, s.Line(line).find('*')) << line;
}

// A ladder panel blinks at 700 ms from a simulation start on (the session
// ends there, as the view ends it) until the panel is shown anew or a Write
// restarts the blink; a panel shown while the simulation runs, and an FBD
// panel, keep 400 ms.
TEST(PanelMachineTest, TheBlinkSlowsFromALadderSimulationStart)
{
    struct {
        const char* what;
        Kind kind;
        bool simulatingWhenShown, startSimulation, stopSimulation, write;
        int period;
    } rows[] = {
        {"ladder, simulation started", LADDER, false, true, false, false, PANEL_SIM_BLINK_MS},
        {"ladder, started and stopped again", LADDER, false, true, true, false, PANEL_SIM_BLINK_MS},
        {"ladder, a Write after the start", LADDER, false, true, false, true, PANEL_BLINK_MS},
        {"ladder, shown while simulating", LADDER, true, false, false, false, PANEL_BLINK_MS},
        {"ladder, offline", LADDER, false, false, false, false, PANEL_BLINK_MS},
        {"FBD, simulation started", FBD, false, true, false, false, PANEL_BLINK_MS},
    };
    // The phase is compared with its own earlier value, so a row need not know which phase it
    // starts in.
    for (const auto& row : rows) {
        ScriptStation s(row.kind);
        s.base->m_bSimulating = row.simulatingWhenShown;
        // The constructor of ScriptStation built a machine before the flag was set; a new one
        // makes sure that construction and Show both see the simulation state of the row.
        s.machine = std::make_unique<CPanelMachine>(*s.station);
        s.machine->Show();
        if (row.startSimulation) {
            // The flag changes before EndSession is called, so the session end already finds the
            // simulation running. When the row also stops it, a second EndSession follows with the
            // flag cleared, and the slow period must survive that.
            s.base->m_bSimulating = 1;
            s.machine->EndSession();
        }
        if (row.stopSimulation) {
            s.base->m_bSimulating = 0;
            s.machine->EndSession();
        }
        if (row.write)
            s.machine->ResetBlinkPeriod();
        s.Keys("ESC");
        const bool on = s.machine->BlinkOn();
        // Two calls bound the period from both sides. With 400 ms in force, a row expecting 700
        // would flip during the first call; with 700 ms in force, a row expecting 400 would not
        // have flipped after the second.
        s.machine->OnTick(row.period - PANEL_TICK_MS);
        EXPECT_EQ(on, s.machine->BlinkOn()) << row.what << ": not yet";
        s.machine->OnTick(PANEL_TICK_MS);
        EXPECT_NE(on, s.machine->BlinkOn()) << row.what << ": the cursor blinks after " << row.period << " ms";
    }
}

// The store of each kind: its last cell holds a glyph, a write past it is
// dropped and reads back blank; a saved screen comes back whole.
TEST(PanelLcdTest, StoreAndPlacedLinesByStationKind)
{
    // The placed cells are whole lines of sixteen: 4 * 16 = 64 for the ladder shape and 7 * 16 =
    // 112 for the FBD shape. The store itself is far larger, its last cell being 4999 or 3999.
    struct { const char* what; PanelLcdShape shape; int lastCell; int placed; } rows[] = {
        {"ladder", LADDER_LCD_SHAPE, 4999, 64},
        {"FBD", FBD_LCD_SHAPE, 3999, 112},
    };
    for (const auto& row : rows) {
        CPanelLcd lcd(row.shape);
        EXPECT_EQ(row.placed, lcd.PlacedCells()) << row.what;
        struct { int cell; int stored; } puts[] = {
            {row.lastCell, LCD_GLYPH_DOT}, {row.lastCell + 1, LCD_GLYPH_BLANK}, {-1, LCD_GLYPH_BLANK},
            {231, LCD_GLYPH_DOT},
        };
        for (const auto& put : puts) {
            lcd.Put(put.cell, LCD_GLYPH_DOT);
            EXPECT_EQ(put.stored, lcd.Cell(put.cell)) << row.what << " cell " << put.cell;
        }
        // Clearing between save and restore, and checking that the cell went blank, shows that the
        // dot read at the end comes from the saved copy and not from the earlier Put.
        lcd.SaveScreen();
        lcd.Clear();
        EXPECT_EQ(LCD_GLYPH_BLANK, lcd.Cell(row.lastCell));
        lcd.RestoreScreen();
        EXPECT_EQ(LCD_GLYPH_DOT, lcd.Cell(row.lastCell)) << row.what << ": the saved screen";
    }
}

// The machine gives the bar under any placed cell: an FBD cursor below the
// glass (lines 4-6 from the top line) keeps its bar there, one beyond the
// seventh line or on a ladder station below the glass has none; the block
// cursor shows on the glass only.
TEST(PanelMachineTest, TheUnderlineReachesThePlacedLinesOfTheKind)
{
    struct { Kind kind; int topLine; int cursor; int underline; } rows[] = {
        {LADDER, 0, 20, 20}, {LADDER, 0, 70, -1}, {FBD, 0, 20, 20}, {FBD, 0, 100, 100},
        {FBD, 0, 111, 111}, {FBD, 0, 112, -1}, {FBD, 0, -1, -1}, {FBD, 10, 160 + 90, 90}, {FBD, 10, 150, -1},
    };
    for (const auto& row : rows) {
        ScriptStation s(row.kind);
        s.machine->Show();
        // The page and its edit state are set directly in the program's fields instead of being
        // reached by keys, so a row can put the cursor where it likes, even outside the placed
        // lines.
        s.base->m_nPanelScreenMode = PANEL_MODE_MENU;
        s.base->m_nPanelMenuItem = PANEL_ITEM_DATA_REGISTER;
        s.base->m_nPanelEditState = PANEL_EDIT_VALUE;
        s.machine->Lcd().m_nRegisterTopLine = row.topLine;
        s.base->m_nPanelCursor = row.cursor;
        // One full period brings the blink to its on phase; the ASSERT confirms this before the
        // bar is read.
        s.machine->OnTick(PANEL_BLINK_MS);
        ASSERT_TRUE(s.machine->BlinkOn());
        EXPECT_EQ(row.underline, s.machine->Screen().underline) << row.kind << " cursor " << row.cursor;
    }
}

TEST(PanelMachineTest, ArrowsDriveTheKeyInputsOnTheStatusScreen)
{
    ScriptStation s(LADDER);
    s.ladder->m_nSysSetting12 = 1;
    s.machine->Show();
    // Press and release are sent separately here, because the input follows the key while it is
    // held. Keys() would do both at once and leave nothing to see in between.
    PanelEffects e = s.machine->OnPress(PANEL_KEY_UP);
    EXPECT_EQ(1, s.ladder->m_StatusImage[STATUS_Z]) << "Z01 on while Up is held";
    EXPECT_EQ(STATUS_Z, e.forcedSlot);
    s.machine->OnKey(PANEL_KEY_UP);
    EXPECT_EQ(0, s.ladder->m_StatusImage[STATUS_Z]) << "and off at the release";

    // With the latch on, a release no longer clears the input, so a complete press and release
    // acts as a toggle. LEFT drives the second input and DOWN the third.
    s.machine->OnZKeysLatch(true);
    s.Keys("LEFT");
    EXPECT_EQ(1, s.ladder->m_StatusImage[STATUS_Z + 1]) << "latched by Ctrl: Z02 stays on";
    s.Keys("LEFT");
    EXPECT_EQ(0, s.ladder->m_StatusImage[STATUS_Z + 1]) << "the next click toggles it off";
    // Leaves the third input latched on, so that switching the latch off has something to clear.
    s.Keys("DOWN");
    s.machine->OnZKeysLatch(false);
    EXPECT_EQ(0, s.ladder->m_StatusImage[STATUS_Z + 2]) << "letting Ctrl go clears all four";

    // The setting that makes the arrows key inputs is still on, so the monitoring flag alone must
    // be what keeps the press from reaching the status image.
    s.ladder->m_bMonitoring = 1;
    s.machine->OnPress(PANEL_KEY_UP);
    EXPECT_EQ(0, s.ladder->m_StatusImage[STATUS_Z]) << "a monitored relay reads its own keys";
}

TEST(PanelMachineTest, SelOnTheStatusScreenPausesTheMonitorUntilTheRelease)
{
    ScriptStation s(FBD);
    s.fbd->m_bMonitoring = 1;
    s.fbd->m_bLinked = 1;
    s.machine->Show();
    // The press asks for the pause and records it in two fields, the edit state and the held flag;
    // the release must undo both and ask for the monitor to resume.
    PanelEffects e = s.machine->OnPress(PANEL_KEY_SEL);
    EXPECT_TRUE(e.pauseMonitor);
    EXPECT_EQ(PANEL_EDIT_SEL_PRESS, s.fbd->m_nPanelEditState);
    EXPECT_EQ(1, s.fbd->m_bSelHeld);
    e = s.machine->OnKey(PANEL_KEY_SEL);
    EXPECT_TRUE(e.resumeMonitor);
    EXPECT_EQ(PANEL_EDIT_NONE, s.fbd->m_nPanelEditState);
    EXPECT_EQ(0, s.fbd->m_bSelHeld);
}

TEST(PanelMachineTest, AMessagePageTakesTheNextReleaseOrTimesOut)
{
    ScriptStation s(LADDER);
    s.machine->Show();
    s.Keys("ESC DOWN");
    // A message page consists of a flag in the program and an armed timer in the machine. The test
    // sets both by hand, without the action that would normally raise a message.
    s.base->m_bPanelMessageShown = 1;
    s.machine->Arm(PANEL_TIMER_MESSAGE, PANEL_MESSAGE_MS);
    // The cursor was already at 16 from the first DOWN. Had this key reached the menu as well, it
    // would be at 32.
    s.Keys("DOWN");
    EXPECT_EQ(16, s.base->m_nPanelCursor) << "the release only brought the menu back";
    EXPECT_EQ(0, s.base->m_bPanelMessageShown);
    EXPECT_FALSE(s.machine->Armed(PANEL_TIMER_MESSAGE));

    s.base->m_bPanelMessageShown = 1;
    // An edit state is left open on purpose, to show that the timeout closes it together with the
    // message.
    s.base->m_nPanelEditState = PANEL_EDIT_VALUE;
    s.machine->Arm(PANEL_TIMER_MESSAGE, PANEL_MESSAGE_MS);
    s.machine->OnTick(PANEL_MESSAGE_MS - PANEL_TICK_MS);
    EXPECT_EQ(1, s.base->m_bPanelMessageShown);
    s.machine->OnTick(PANEL_TICK_MS);
    EXPECT_EQ(0, s.base->m_bPanelMessageShown);
    EXPECT_EQ(PANEL_EDIT_NONE, s.base->m_nPanelEditState);
    // The menu is drawn again with its cursor still on the second line, so the first line begins
    // with a blank instead of '>' or '*'.
    EXPECT_EQ(" LADDER         ", s.Line(0));
}

TEST(PanelMachineTest, TheMenuPlaceSurvivesARebuiltMachine)
{
    ScriptStation s(LADDER);
    s.machine->Show();
    s.Keys("ESC DOWN DOWN");
    s.machine = std::make_unique<CPanelMachine>(*s.station); // a station switch and back
    s.machine->Refresh();
    s.Keys("DOWN");
    EXPECT_EQ(3 * LCD_COLUMNS, s.base->m_nPanelCursor);
    EXPECT_EQ(PANEL_MODE_MENU, s.base->m_nPanelScreenMode);
}

TEST(PanelMachineTest, InputLedsAndAnalogButtonsOfASimulatedStation)
{
    ScriptStation s(LADDER);
    s.ladder->m_bSimulating = 1;
    s.ladder->m_nModelCode = 72;
    s.machine->Show();
    s.machine->OnInputLed(6);
    EXPECT_EQ(1, s.ladder->m_StatusImage[STATUS_I + 8]) << "the seventh LED is I09 on model 72";
    // Two clicks on the same LED switch the input on and off again, so the slot ends at 0.
    s.machine->OnInputLed(0);
    s.machine->OnInputLed(0);
    EXPECT_EQ(0, s.ladder->m_StatusImage[STATUS_I]);
    s.machine->OnExpansionLed(0);
    EXPECT_EQ(0, s.ladder->m_StatusImage[STATUS_X]) << "no expansion group: no X LED";
    // Switched off by hand, so that finding it on after the table proves that the analog value did
    // it and not the LED click above.
    s.ladder->m_StatusImage[STATUS_I + 8] = 0;

    // Button 2 steps up and button 1 down; modes 0, 2 and 3 step by 1, 0.1 and 0.01. A step that
    // would leave the range is dropped whole, not clipped: 9.95 + 0.10 = 10.05 leaves 9.95, and
    // 0.05 - 0.10 leaves 0.05. The last row must stay last, as its 9.80 is what the check after
    // the loop relies on.
    struct { float from; int mode; int button; float to; } rows[] = {
        {9.50f, 0, 2, 9.50f}, {9.50f, 0, 1, 8.50f}, {9.95f, 2, 2, 9.95f}, {9.95f, 3, 2, 9.96f},
        {0.05f, 2, 1, 0.05f}, {9.70f, 2, 2, 9.80f},
    };
    for (const auto& row : rows) {
        // The value slots count from 1 and the step modes and button channels from 0, so channel 0
        // goes with value 1 and mode 0.
        s.ladder->m_AnalogValues[1] = row.from;
        s.ladder->m_nAnalogStepMode[0] = row.mode;
        s.machine->OnAnalogButton(0, row.button);
        EXPECT_NEAR(row.to, s.ladder->m_AnalogValues[1], 0.0001f) << row.from << " mode " << row.mode;
    }
    EXPECT_EQ(1, s.ladder->m_StatusImage[STATUS_I + 8]) << "9.80 V switches I09 on";
    // A whole step down from 5.99 gives the 4.99 V at which the input must be off again.
    s.ladder->m_AnalogValues[1] = 5.99f;
    s.ladder->m_nAnalogStepMode[0] = 0;
    s.machine->OnAnalogButton(0, 1);
    EXPECT_EQ(0, s.ladder->m_StatusImage[STATUS_I + 8]) << "4.99 V switches it off";
    EXPECT_GT(s.modified, 0) << "a stepped value marks the project modified";
    // Button 0 changes the step size, not the value. The mode was 0, so one click must give 2.
    s.machine->OnAnalogButton(0, 0);
    EXPECT_EQ(2, s.ladder->m_nAnalogStepMode[0]) << "the step size cycles 0, 2, 3";
}

TEST(PanelMachineTest, TheEditDoorRecordsOneUndoStepAndMarksTheProject)
{
    ScriptStation s(LADDER);
    // Depths are compared with this starting value, so the test does not depend on what the ring
    // holds in a new program.
    const int depth = s.ladder->m_UndoRing.m_nUndoDepth;
    PanelEdit edit;
    edit.table = BLOCK_T;
    edit.number = 3;
    edit.field = 2;
    edit.value = 0x45;
    EXPECT_TRUE(s.station->ApplyParameter(edit));
    EXPECT_EQ(0x45, s.ladder->BlockRecord(BLOCK_T, 3)[2]);
    EXPECT_EQ(depth + 1, s.ladder->m_UndoRing.m_nUndoDepth);
    EXPECT_EQ(1, s.modified);
    // Both refused edits differ from the accepted one in a single member: block numbers start at
    // 1, and 256 is one more than a byte holds. The count at the end shows that neither marked the
    // project.
    edit.number = 0;
    EXPECT_FALSE(s.station->ApplyParameter(edit)) << "no block 0";
    edit.number = 3;
    edit.value = 256;
    EXPECT_FALSE(s.station->ApplyParameter(edit)) << "a byte's range";
    EXPECT_EQ(1, s.modified);
}

// Through the machine: one undo step and the project marked either way;
// while the station is monitored (and linked) the block goes to the
// controller as one "PW" request for the station's frame number.
TEST(PanelMachineTest, AMonitoredEditSendsTheBlockToTheController)
{
    // Block numbers and data bytes travel as hex text, so timer 11 is written 0B and a preset of
    // bytes 01 and 23 ends the text with 0123. For the clock switch the high digit of the edited
    // byte is the mode: 0x30 is mode 3, and 0x00 is mode 0, which produces no frame.
    struct Row {
        const char* what;
        int table, number, field, value;
        bool monitoring;
        const char* sent; // letters and data of the request, null: none
    } rows[] = {
        {"offline: nothing sent", BLOCK_T, 3, TIMER_PRESET + 1, 0x23, false, nullptr},
        {"a timer's preset", BLOCK_T, 3, TIMER_PRESET + 1, 0x23, true, "PWT0300123"},
        {"timer 0B", BLOCK_T, 11, TIMER_PRESET, 0x45, true, "PWT0B04500"},
        {"a counter's preset", BLOCK_C, 5, COUNTER_PRESET + 1, 0x10, true, "PWC05001000"},
        {"a comparator", BLOCK_G, 1, 2, 0x10, true, "PWG01A01A021000"},
        {"a clock switch of mode 3: six date bytes", BLOCK_R, 2, 1, 0x30, true, "PWR02070700000000"},
        {"a clock switch of mode 0 has nothing to write", BLOCK_R, 2, 1, 0x00, true, nullptr},
    };
    for (const Row& row : rows) {
        ScriptStation s(LADDER);
        s.ladder->m_nStationId = 7;
        s.ladder->m_bMonitoring = s.ladder->m_bLinked = row.monitoring;
        const int depth = s.ladder->m_UndoRing.m_nUndoDepth;
        // Fills the preset's first byte, which the edit leaves alone. Its 01 in the expected text
        // shows that the whole preset is sent, not just the edited byte.
        if (row.table == BLOCK_T && row.number == 3)
            s.ladder->BlockRecord(BLOCK_T, 3)[TIMER_PRESET] = 0x01;
        EXPECT_TRUE(s.machine->ApplyParameter({row.table, row.number, row.field, row.value})) << row.what;
        EXPECT_EQ(depth + 1, s.ladder->m_UndoRing.m_nUndoDepth) << row.what;
        EXPECT_EQ(1, s.modified) << row.what;
        // Take hands over the effects the machine has gathered; an edit sent through
        // ApplyParameter returns only success, so its frame has to be fetched here.
        const PanelEffects e = s.machine->Take();
        // Has to be an ASSERT, since the code below reads the first frame and an empty list would
        // have none.
        ASSERT_EQ(row.sent ? 1u : 0u, e.frames.size()) << row.what;
        if (!row.sent)
            continue;
        const std::vector<unsigned char>& f = e.frames[0].bytes;
        ASSERT_EQ(size_t(RelayRequestLength(e.frames[0].command)), f.size()) << row.what;
        EXPECT_EQ("07", std::string(f.begin() + 2, f.begin() + 4)) << row.what << ": the station's frame number";
        // Compares just as many characters as the row gives, from offset 5 on, after the two-digit
        // frame number at offset 2. What follows them in the frame is covered by the length check
        // alone.
        EXPECT_EQ(row.sent, std::string(f.begin() + 5, f.begin() + 5 + std::strlen(row.sent))) << row.what;
    }
}

TEST(PanelMachineTest, AnFbdEditSetsTheValueThroughTheProgramsDoor)
{
    ScriptStation s(FBD);
    CItemBase* aq = CreateElementOfType(ELEM_AQ);
    // The edit names an element by type and number, and number 2 finds the element called AQ02.
    aq->SetName("AQ02");
    s.fbd->m_ItemList.Add(aq);
    // Starts the history after the element was added, so one Undo goes back to AQ02 with preset 0
    // and not to a program without it.
    s.fbd->ResetUndoHistory();
    const int undo = s.fbd->m_nUndoPosition;
    PanelEdit edit;
    edit.table = ELEM_AQ;
    edit.number = 2;
    edit.value = 750;
    EXPECT_TRUE(s.station->ApplyParameter(edit));
    EXPECT_EQ(750, static_cast<CAQ*>(s.fbd->m_ItemList.FindByName("AQ02"))->m_nPreset);
    EXPECT_EQ(undo + 1, s.fbd->m_nUndoPosition) << "the door records the step";
    ASSERT_TRUE(s.fbd->Undo());
    // The element is looked up by name again after the Undo, so the check does not depend on the
    // old pointer still being the one in the list.
    EXPECT_EQ(0, static_cast<CAQ*>(s.fbd->m_ItemList.FindByName("AQ02"))->m_nPreset);
    EXPECT_EQ(1, s.modified);
    edit.number = 3;
    EXPECT_FALSE(s.station->ApplyParameter(edit)) << "no AQ03";
}

TEST(PanelFieldEditorTest, WalksAreBoundedAndValuesWrap)
{
    CPanelLcd lcd;
    // One value spread over four cells: a sign, a first digit limited to 0..2 and two digits with
    // the default range.
    PanelFieldEditor editor({{20, PANEL_FIELD_SIGN}, {21, PANEL_FIELD_DIGIT, 0, 2},
                             {22, PANEL_FIELD_DIGIT}, {23, PANEL_FIELD_DIGIT}});
    EXPECT_EQ(20, editor.Step(20, -1)) << "the first field stays";
    EXPECT_EQ(21, editor.Step(20, 1));
    EXPECT_EQ(23, editor.Step(23, 1)) << "the last field stays";
    EXPECT_EQ(40, editor.Step(40, 1)) << "off every field: stays put";
    EXPECT_EQ(7, PanelFieldEditor().Step(7, 1)) << "nothing editable: stays put";
    PanelFieldEditor none;
    EXPECT_FALSE(none.Change(7, 1));

    editor.SetFieldValue(21, 2);
    editor.Change(21, 1);
    EXPECT_EQ(0, editor.FieldValue(21)) << "2 is the field's top: wraps to 0";
    editor.Change(21, -1);
    EXPECT_EQ(2, editor.FieldValue(21));
    editor.SetFieldValue(22, 9);
    editor.Change(22, 1);
    EXPECT_EQ(0, editor.FieldValue(22));
    // The digits held are now 2, 0 and 4; the change on the sign cell makes the value negative,
    // hence -204.
    editor.SetFieldValue(23, 4);
    editor.Change(20, 1);
    EXPECT_EQ(-204, editor.Value()) << "the sign and three digits";
    // Put alters the display alone. The editor keeps its own values, and Render later overwrites
    // the 7 with the held 0.
    lcd.Put(22, DigitGlyph(7)); // whatever the cells show, the held values count
    EXPECT_EQ(-204, editor.Value());
    editor.Render(lcd);
    EXPECT_EQ(LCD_GLYPH_DASH, lcd.Cell(20));
    EXPECT_EQ(DigitGlyph(2), lcd.Cell(21));
    EXPECT_EQ(DigitGlyph(0), lcd.Cell(22));

    // Starts from 0x9E. Each cell steps its own digit: 9 becomes A and E becomes F, giving 0xAF.
    // The next step takes F to 0 without a carry into the A.
    PanelFieldEditor hex({PanelHexField(0, 2, 0x9E)});
    hex.Change(0, 1);
    hex.Change(1, 1);
    EXPECT_EQ(0xAF, hex.Value());
    hex.Change(1, 1);
    EXPECT_EQ(0xA0, hex.Value()) << "F wraps to 0 within its digit";
    hex.Render(lcd);
    EXPECT_EQ(LCD_GLYPH_LETTER_A, lcd.Cell(0));
    EXPECT_EQ(DigitGlyph(0), lcd.Cell(1));

    // Down on a signed value's digit where no digit brings it within its
    // limits (20000 held, 1..10000 allowed) ends, on the digit 0.
    const int group[6] = {40, 41, 42, 43, 44, 45};
    // Cell 40 is the sign and 41 to 45 are the digits from ten-thousands to units. The thousands
    // digit can only reach 20000 to 29000, all above the limit, so the search has to end by
    // itself; the ten-thousands digit goes from 2 to 1 and meets 10000.
    PanelFieldEditor bounded({PanelSignedField(group, 1, 10000, 20000)});
    EXPECT_TRUE(bounded.Change(42, -1));
    EXPECT_EQ(20000, bounded.FieldValue(42));
    EXPECT_TRUE(bounded.Change(41, -1));
    EXPECT_EQ(10000, bounded.FieldValue(41)) << "the ten-thousands digit finds 10000";
}

// The held cursor walks the stops (a choice is one stop), the forms step
// their values within their rules, and Render writes what is held.
TEST(PanelFieldEditorTest, SessionHoldsTypedValuesAndCursor)
{
    const int group[6] = {0, 1, 2, 3, 5, 6}; // a point's gap at cell 4
    PanelFieldEditor s({PanelSignedField(group, -32768, 32767, -5),
                        PanelOperandSourceField(16, {" V", "AT", "DR"}, 0), PanelOperandNumberField(18, 8, 8),
                        PanelCappedField(32, 32767), PanelNumberField(48, 1, 12, 12)});
    s.SetCursor(s.FirstCell(-1));
    EXPECT_EQ(0, s.Cursor());
    // The stops are 0, 1, 2, 3, 5 and 6, so five moves from the first reach cell 6, the units
    // digit.
    for (int i = 0; i < 5; ++i)
        s.Move(1);
    EXPECT_EQ(6, s.Cursor()) << "the point's gap is no stop";
    s.Move(1);
    EXPECT_EQ(16, s.Cursor());
    s.Move(1);
    EXPECT_EQ(18, s.Cursor()) << "a choice is one stop";

    struct Row {
        int cell, delta;
        long expected;
        const char* what;
    } rows[] = {
        {6, 1, -6, "the units of a negative value"},
        {0, 1, 6, "the sign cell turns the sign"},
        {19, 1, 1, "an operand number past its kind's top wraps to 1"},
        {16, 1, 1, "the next source: AT"},
        {36, 1, 32760, "a column past the cap wraps to 0"},
        {32, 1, 2760, "the ten-thousands past 3 wrap to 0"},
        {49, 1, 1, "a number past its top wraps to its lowest"},
    };
    // The rows share one editor and must run in this order: the sign row turns the -6 left by the
    // row before into 6, and the ten-thousands row starts from 32760, where 3 going to 4 would
    // pass the cap, so the digit becomes 0 and 2760 remains.
    for (const Row& r : rows) {
        s.Change(r.cell, r.delta);
        EXPECT_EQ(r.expected, s.FieldValue(r.cell)) << r.what;
    }
    // The operand number had wrapped to 1 before the source changed, and it stands at 1
    // afterwards. Stepping down from there wraps to 4, the top for AT, where the first source had
    // allowed 8.
    EXPECT_EQ(1, s.FieldValue(18)) << "a new source starts at 01";
    s.Change(19, -1);
    EXPECT_EQ(4, s.FieldValue(18)) << "within AT's four";

    CPanelLcd lcd;
    s.Render(lcd);
    // The held value is 6, so the sign cell is blank and the digits read 00006 around the gap.
    // Cell 4 is left out of the comparison because it belongs to no field.
    const char* line0 = " 000.06";
    for (int c = 0; c < 7; ++c) {
        if (c != 4) {
            EXPECT_EQ(CharToLcdGlyph(line0[c]), lcd.Cell(c)) << "cell " << c;
        }
    }
    EXPECT_EQ(CharToLcdGlyph('A'), lcd.Cell(16));
    EXPECT_EQ(CharToLcdGlyph('T'), lcd.Cell(17));
    EXPECT_EQ(DigitGlyph(0), lcd.Cell(18));
    EXPECT_EQ(DigitGlyph(4), lcd.Cell(19));
    // Second digit of the capped field, which holds 02760 from cell 32 on.
    EXPECT_EQ(DigitGlyph(2), lcd.Cell(33));
    EXPECT_EQ(DigitGlyph(0), lcd.Cell(48));
    EXPECT_EQ(DigitGlyph(1), lcd.Cell(49));
}
