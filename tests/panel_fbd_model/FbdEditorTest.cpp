// The FBD block editor driven by key scripts through the panel machine: a
// block of each kind built entirely on the panel equals the same block placed,
// wired and set with the diagram's doors (element fields, sources, download
// frames, and again after save and reload); ESC drops a choice without a
// change, DEL changes nothing anywhere, "Nop" takes an output out, and each
// commit is one undo step.
#include "tests/fbd_model/FbdStationFixture.h"

#include "fbd/BlockNumbers.h"
#include "fbd/CHMI.h"
#include "fbd/CItemBase.h"
#include "fbd/CTimer.h"
#include "fbd/KindParams.h"
#include "link/CBlockNameTable.h"
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdMenuPages.h"
#include "panel_fbd/FbdPanelStation.h"
#include "panel/PanelPage.h"
#include "tests/support/PanelKeyScript.h"
#include "tests/support/RelayLinkFixture.h"
#include "fbd/image/FbdTransfer.h"
#include "link/CRelayLink.h"
#include "link/MonitorCycle.h"
#include "link/RelayCommandTable.h"
#include "link/RelayFrame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace {

// The model list's 24 V DC model with its two high-speed inputs.
const int kHighSpeedModel = 1;

class FbdEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fbd_station::UseProgramDirectory();
        Reset();
    }
    // Two new programs of the model: the panel's and the diagram's.
    void Reset(int model = 8)
    {
        viewProgram = std::make_unique<CFBDProgram>();
        Prepare(V(), model);
        auto program = std::make_unique<CFBDProgram>();
        Prepare(*program, model);
        ShowOnThePanel(std::move(program));
    }
    void ShowOnThePanel(std::unique_ptr<CFBDProgram> program)
    {
        machine.reset();
        station.reset();
        panelProgram = std::move(program);
        station = std::make_unique<FbdPanelStation>(P());
        machine = std::make_unique<CPanelMachine>(*station);
        machine->Show();
    }
    CFBDProgram& P() { return *panelProgram; }
    CFBDProgram& V() { return *viewProgram; }
    static void Prepare(CFBDProgram& program, int model)
    {
        program.m_nSeries = 0;
        program.m_nModel = model;
        program.LoadModelTables();
        program.ResetUndoHistory();
    }
    void Keys(const std::string& script) { PressKeys(*machine, script); }
    static std::string Repeat(const char* key, int n)
    {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += std::string(" ") + key;
        return s;
    }
    // Down until the cursor stands on the line's row (its start, or the
    // cell after a blank start).
    void DownToLine(int line)
    {
        for (int i = 0; i < 8 && P().m_nPanelCursor / LCD_COLUMNS != line; ++i)
            Keys("DOWN");
        ASSERT_EQ(line, P().m_nPanelCursor / LCD_COLUMNS);
    }
    // On a parameter page: each value field edited until its digits show
    // what the target page shows there (the same block set in the diagram).
    void SetFieldsAsShown(const CPanelLcd& target)
    {
        const int page = machine->Lcd().Cell(LCD_COLUMNS * 4 - 1);
        SkipToPage(page);
        const int firstLine = P().m_nPanelCursor / LCD_COLUMNS;
        for (int field = 0; field < 8 && P().m_nPanelCursor != 0; ++field) {
            if (field > 0 && P().m_nPanelCursor / LCD_COLUMNS == firstLine)
                return; // round the page once
            Keys("SEL");
            for (int digit = 0; digit < 8; ++digit) {
                const int cell = P().m_nPanelCursor;
                for (int i = 0; i < 10 && machine->Lcd().Cell(cell) != target.Cell(cell); ++i)
                    Keys("UP");
                Keys("RIGHT");
                if (P().m_nPanelCursor == cell)
                    break;
            }
            Keys("OK DOWN");
            SkipToPage(page);
        }
    }
    // A two-page block turns its page where Down passes the last value: walk
    // the other page untouched back to a field of `page`.
    void SkipToPage(int page)
    {
        for (int i = 0; i < 16 && (P().m_nPanelCursor == 0 || machine->Lcd().Cell(LCD_COLUMNS * 4 - 1) != page); ++i)
            Keys("DOWN");
    }
    // DEL where the panel stands now: program, undo history, modified mark,
    // LCD, cursor and page are all as they were.
    void ExpectDelChangesNothing()
    {
        int modified = 0;
        P().m_onModified = [&] { ++modified; };
        const auto lcd = LcdCells();
        const auto frames = fbd_station::DownloadFrames(P());
        const int count = P().m_ItemList.GetCount(), undo = P().m_nUndoPosition;
        const int cursor = P().m_nPanelCursor, state = P().m_nPanelEditState, page = machine->PageId();
        const CString element = P().m_strEditorElement;
        Keys("DEL");
        EXPECT_EQ(count, P().m_ItemList.GetCount());
        EXPECT_EQ(frames, fbd_station::DownloadFrames(P()));
        EXPECT_EQ(undo, P().m_nUndoPosition);
        EXPECT_EQ(0, modified);
        EXPECT_EQ(lcd, LcdCells());
        EXPECT_EQ(cursor, P().m_nPanelCursor);
        EXPECT_EQ(state, P().m_nPanelEditState);
        EXPECT_EQ(page, machine->PageId());
        EXPECT_EQ(element, P().m_strEditorElement);
        P().m_onModified = nullptr;
    }
    std::vector<int> LcdCells() const
    {
        std::vector<int> cells;
        for (int i = 0; i < machine->Lcd().StoreCells(); ++i)
            cells.push_back(machine->Lcd().Cell(i));
        return cells;
    }
    std::string Line(int line) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c) {
            const int g = machine->Lcd().Cell(LCD_COLUMNS * line + c);
            text += g >= LCD_GLYPH_BLANK && g < LCD_GLYPH_BLANK + 95 ? char(g - LCD_GLYPH_OFFSET) : '?';
        }
        return text;
    }
    CItemBase* Place(int type, const CFBDProgram::ParameterAsk& ask = {})
    {
        CItemBase* item = nullptr;
        EXPECT_EQ(FBD_PLACE_DONE, V().PlaceElement(type, CPoint(100, 100), ask, &item)) << type;
        return item;
    }
    void Wire(const CString& from, const CString& to, int pin)
    {
        V().WirePins(V().FindPin(from, 0, PIN_OUTPUT), V().FindPin(to, pin, PIN_INPUT));
    }

    std::unique_ptr<CFBDProgram> panelProgram, viewProgram;
    std::unique_ptr<FbdPanelStation> station;
    std::unique_ptr<CPanelMachine> machine;
};

void ExpectSameBlocks(const CFBDProgram& a, const CFBDProgram& b)
{
    ASSERT_EQ(a.m_ItemList.GetCount(), b.m_ItemList.GetCount());
    for (int i = 0; i < a.m_ItemList.GetCount(); ++i) {
        const CItemBase& x = *a.m_ItemList.GetAt(i);
        const CItemBase* y = b.m_ItemList.FindByName(x.m_strName);
        ASSERT_NE(nullptr, y) << x.m_strName.GetString();
        EXPECT_EQ(x.m_nType, y->m_nType) << x.m_strName.GetString();
        EXPECT_TRUE(SameStoredFields(x, *y)) << x.m_strName.GetString();
        for (int pin : a.PanelInputPins(x.m_strName))
            EXPECT_EQ(a.PanelPinSource(x.m_strName, pin), b.PanelPinSource(x.m_strName, pin))
                << x.m_strName.GetString() << " pin " << pin;
    }
}

// A block of each kind: Q01 <- block <- I01 on its first input, and a value
// where the kind has one. "Nr" makes the AND; the others are chosen by kind
// and mode on the kind cell.
struct KindScript {
    int type, mode;
    const char* value; // the value's key, or null
    double setting;
};
const KindScript kKinds[] = {
    {ELEM_AND, 0, nullptr, 0},      {ELEM_TIMER, 2, "preset1", 5},  {ELEM_TIMER, 0, "preset1", 1.5},
    {ELEM_COUNTER, 1, "preset", 12}, {ELEM_OR, 0, nullptr, 0},       {ELEM_XOR, 0, nullptr, 0},
    {ELEM_NOT, 0, nullptr, 0},      {ELEM_RS, 0, nullptr, 0},       {ELEM_PULSE, 0, nullptr, 0},
    {ELEM_AND_EDGE, 0, nullptr, 0}, {ELEM_NAND, 0, nullptr, 0},     {ELEM_NOR, 0, nullptr, 0},
    {ELEM_NAND_EDGE, 0, nullptr, 0}, {ELEM_DR, 0, "preset", 300},   {ELEM_AS, 0, "v1", 12},
    {ELEM_MD, 0, "v2", 7},          {ELEM_PID, 0, "sv", 250},       {ELEM_MX, 0, nullptr, 0},
    {ELEM_AR, 0, nullptr, 0},       {ELEM_MU, 0, nullptr, 0},       {ELEM_BL, 0, nullptr, 0},
    {ELEM_COUNTER, 3, "preset", 40}, {ELEM_RTC, 1, nullptr, 0},      {ELEM_ANALOG_COMPARE, 3, "reference", 9},
    // The other modes the "Fn" table offers, with the dialog's defaults.
    {ELEM_TIMER, 1, nullptr, 0},    {ELEM_TIMER, 3, nullptr, 0},    {ELEM_TIMER, 4, nullptr, 0},
    {ELEM_TIMER, 5, nullptr, 0},    {ELEM_TIMER, 6, nullptr, 0},    {ELEM_TIMER, 7, nullptr, 0},
    {ELEM_COUNTER, 0, nullptr, 0},  {ELEM_COUNTER, 2, nullptr, 0},  {ELEM_COUNTER, 4, nullptr, 0},
    {ELEM_COUNTER, 5, nullptr, 0},  {ELEM_RTC, 0, nullptr, 0},      {ELEM_RTC, 2, nullptr, 0},
    {ELEM_ANALOG_COMPARE, 0, nullptr, 0}, {ELEM_ANALOG_COMPARE, 1, nullptr, 0},
    {ELEM_ANALOG_COMPARE, 2, nullptr, 0}, {ELEM_ANALOG_COMPARE, 4, nullptr, 0},
};

// What the kind's dialog stores when a block is placed and its dialog
// closed with OK on its own defaults and another mode: the mode through the
// mode door (a clock's mode is a plain field), and for a timer of two times
// the second number the dialog books.
CFBDProgram::ParameterAsk DialogDefaults(CFBDProgram& program, int type, int mode)
{
    return [&program, type, mode](CItemBase& e, BOOL, BOOL&) {
        if (type == ELEM_RTC)
            SetParamValue(e, "mode", mode);
        else if (FindParamField(type, "mode"))
            program.ApplyMode(e, mode);
        if (IsTwoTimeTimer(e)) {
            const int second = program.FreeSecondTimerNumber(ParamInt(e, "number"));
            SetParamValue(e, "number2", second);
            CBlockNameTable::MarkUsed(*BlockKindOf(*program.m_pBlockNames, ELEM_TIMER), second);
        }
        return IDOK;
    };
}

TEST_F(FbdEditorTest, EachKindBuiltOnThePanelEqualsTheDiagramsAndSurvivesSaveAndReload)
{
    for (const KindScript& k : kKinds) {
        SCOPED_TRACE(k.type * 100 + k.mode);
        Reset();
        // The diagram's doors: placed, wired and set.
        Place(ELEM_INPUT);
        Place(ELEM_OUTPUT);
        CItemBase* b = Place(k.type, DialogDefaults(V(), k.type, k.mode));
        ASSERT_NE(nullptr, b);
        Wire("I01", b->m_strName, V().PanelInputPins(b->m_strName).front());
        Wire(b->m_strName, "Q01", 1);
        if (k.value) {
            const auto set = [&](CItemBase& e, BOOL, BOOL&) {
                SetParamValue(e, k.value, k.setting);
                return IDOK;
            };
            V().EditParameters(V().m_ItemList.GetCount() - 1, set);
        }
        CPanelLcd target;
        FbdShowElementPage(V(), target, V().m_ItemList.FindByName(b->m_strName));

        // The same on the panel.
        Keys("ESC OK"); // the menu's FBD item
        ASSERT_EQ(PANEL_PAGE_FBD_EDITOR, machine->PageId());
        EXPECT_EQ("Q01", Line(2).substr(6, 3));
        if (k.type == ELEM_AND) {
            Keys("SEL UP OK");
        } else {
            const int row = FbdEditorNewBlockRowOf(k.type, k.mode);
            ASSERT_GE(row, 0);
            Keys("SEL UP UP OK" + Repeat("UP", row) + " OK");
        }
        const CString block = P().m_strEditorElement;
        EXPECT_EQ(block, b->m_strName);
        ASSERT_EQ(1u, P().m_EditorStack.size());
        Keys("SEL OK UP OK"); // input 1 <- I01
        if (k.value) {
            DownToLine(3);
            Keys("OK"); // "Par": the block's parameter page
            EXPECT_EQ(PANEL_PAGE_FBD_EDITOR, machine->PageId());
            EXPECT_EQ(CString(block), P().m_strPanelElement);
            SetFieldsAsShown(target);
            Keys("ESC"); // back on the block's editor page
            EXPECT_EQ(block, P().m_strEditorElement);
            EXPECT_EQ("Par", Line(3).substr(1, 3));
            EXPECT_EQ(FBD_EDITOR_NAME_CELL, P().m_nPanelCursor) << "ESC from Par comes back on the name";
        }
        Keys("ESC"); // browsing: to the list from any depth
        EXPECT_EQ(PANEL_PAGE_MAIN_MENU, machine->PageId());
        EXPECT_TRUE(P().m_EditorStack.empty());

        ExpectSameBlocks(P(), V());
        EXPECT_EQ(fbd_station::DownloadFrames(V()), fbd_station::DownloadFrames(P()));
        EXPECT_TRUE(P().CheckComplete());

        const std::string path = MakeTestDir("FbdEditor") + "/panel.hxf";
        ASSERT_TRUE(fbd_station::SaveFbd(P(), path));
        CFBDProgram reloaded;
        ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
        ExpectSameBlocks(reloaded, V());
        EXPECT_EQ(fbd_station::DownloadFrames(V()), fbd_station::DownloadFrames(reloaded));
    }
}

// A timer of two times holds a second timer number: booked when "Fn" places
// it or its mode steps into two times, given back when it steps out, the
// mode refused (mode, pins and undo unchanged) when no number is free. The
// station file keeps it, and a loaded one keeps the number it stores.
TEST_F(FbdEditorTest, ATwoTimesTimerBooksItsSecondNumber)
{
    const auto fn = [&](int mode) {
        return " SEL UP UP OK" + Repeat("UP", FbdEditorNewBlockRowOf(ELEM_TIMER, mode)) + " OK";
    };
    const auto field = [&](const CString& name, const char* key) {
        return ParamInt(*P().m_ItemList.FindByName(name), key);
    };
    Keys("ESC OK SEL OK UP OK" + fn(5) + " LEFT"); // Q01 <- timer (mode 5) <- I01, on its kind cell
    const CString t = P().m_strEditorElement;
    ASSERT_EQ(1, field(t, "number"));
    Keys("UP");
    EXPECT_EQ(6, field(t, "mode"));
    EXPECT_EQ(2, field(t, "number2")) << "stepped into two times";
    EXPECT_EQ(3, P().FreeSecondTimerNumber(1)) << "2 is booked";
    Keys("UP");
    EXPECT_EQ(0, field(t, "mode"));
    EXPECT_EQ(0, field(t, "number2")) << "stepped out of two times";
    EXPECT_EQ(2, P().FreeSecondTimerNumber(1)) << "given back";
    Keys("DOWN DOWN"); // through two times back to mode 5
    ASSERT_EQ(5, field(t, "mode"));
    EXPECT_EQ(0, field(t, "number2"));

    // Every other number taken: the step into two times is refused.
    while (P().PlaceElement(ELEM_TIMER, CPoint(400, 400), {}) == FBD_PLACE_DONE) {
    }
    ASSERT_EQ(0, P().FreeSecondTimerNumber(1));
    const auto frames = fbd_station::DownloadFrames(P());
    const std::vector<int> pins = P().PanelInputPins(t);
    const int undo = P().m_nUndoPosition;
    Keys("UP");
    EXPECT_EQ(5, field(t, "mode"));
    EXPECT_EQ(pins, P().PanelInputPins(t));
    EXPECT_EQ(frames, fbd_station::DownloadFrames(P()));
    EXPECT_EQ(undo, P().m_nUndoPosition);
    EXPECT_EQ(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor);

    // Placed by "Fn" in two times, saved and loaded: the number stays booked.
    Reset();
    Keys("ESC OK SEL OK UP OK" + fn(6));
    const CString first = P().m_strEditorElement;
    EXPECT_EQ(2, field(first, "number2"));
    const std::string path = MakeTestDir("FbdEditor") + "/two-times.hxf";
    ASSERT_TRUE(fbd_station::SaveFbd(P(), path));
    auto loaded = std::make_unique<CFBDProgram>();
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(*loaded, path));
    ExpectSameBlocks(*loaded, P());
    ShowOnThePanel(std::move(loaded));
    EXPECT_EQ(2, field(first, "number2"));
    Keys("ESC OK" + fn(6)); // another in front of Q01
    const CString next = P().m_strEditorElement;
    EXPECT_EQ(3, field(next, "number")) << "2 is the loaded timer's";
    EXPECT_EQ(4, field(next, "number2"));
}

// The two-times timer built on the panel, written to the relay emulator:
// its record carries the second number, and the monitor reads both times.
TEST_F(FbdEditorTest, ATwoTimesTimerFromThePanelIsWrittenAndMonitoredWithBothNumbers)
{
    Keys("ESC OK SEL OK UP OK SEL UP UP OK" + Repeat("UP", FbdEditorNewBlockRowOf(ELEM_TIMER, 6)) + " OK ESC");
    ASSERT_EQ(PANEL_PAGE_MAIN_MENU, machine->PageId());

    TcpLinkedController relay;
    relay.controller.SetFbdSide(true);
    relay.controller.SetModelCode(P().GetModelCode(P().m_nModel));
    ASSERT_TRUE(relay.Link(P(), 1));
    CRelayLink link = P().BoundLink();
    ASSERT_EQ(FBD_TRANSFER_DONE, WriteFbdImage(P(), link, nullptr));
    const std::vector<std::string> letters = relay.controller.RequestLog(), data = relay.controller.RequestDataLog();
    std::string timerRecord;
    for (const CFbdFrame& f : EncodeFbdImage(P(), 1).frames)
        if (f.command == CMD_FBD_DW_T78)
            timerRecord.assign(f.bytes.begin() + RELAY_POS_LETTERS + 2, f.bytes.end() - 3);
    ASSERT_FALSE(timerRecord.empty());
    EXPECT_EQ("02", timerRecord.substr(20, 2)) << "the second number in the record";
    EXPECT_NE(data.end(), std::find(data.begin(), data.end(), timerRecord)) << "sent as encoded";

    relay.controller.SetRunning(true);
    P().m_bMonitoring = 1;
    const size_t before = letters.size();
    std::unique_ptr<CMonitorCycle> cycle = P().PlanMonitorCycle();
    cycle->Exchange();
    P().m_bMonitoring = 0;
    std::vector<std::string> timers;
    const std::vector<std::string> sent = relay.controller.RequestLog(), sentData = relay.controller.RequestDataLog();
    for (size_t i = before; i < sent.size(); ++i)
        if (sent[i] == "BRT")
            timers.push_back(sentData[i]);
    EXPECT_EQ((std::vector<std::string>{"01", "02"}), timers);
    relay.Unlink(P());
}

// A fast counter placed on the panel counts a high-speed input on its input
// 1: the one of the same number when its place was fed by I01 or I02, else
// the first free one, any other source moving to input 2. Built so, it
// equals the counter placed and wired in the diagram; the input steps only
// between the high-speed inputs free for it, and DEL keeps it.
TEST_F(FbdEditorTest, FastCountersCountAHighSpeedInput)
{
    for (int mode : {6, 7}) {
        SCOPED_TRACE(mode);
        Reset(kHighSpeedModel);
        ASSERT_EQ(2u, P().PanelOperandNames(ELEM_HSINPUT).size());
        Place(ELEM_INPUT);
        Place(ELEM_OUTPUT);
        Place(ELEM_HSINPUT);
        const auto asked = [&](CItemBase& e, BOOL, BOOL&) {
            SetParamValue(e, "mode", mode);
            return IDOK;
        };
        CItemBase* c = Place(ELEM_COUNTER, asked);
        ASSERT_NE(nullptr, c);
        Wire("HS-I01", c->m_strName, 1);
        Wire("I01", c->m_strName, 2);
        Wire(c->m_strName, "Q01", 1);

        const int row = FbdEditorNewBlockRowOf(ELEM_COUNTER, mode);
        ASSERT_GE(row, 0);
        Keys("ESC OK SEL UP UP OK" + Repeat("UP", row) + " OK");
        const CString block = P().m_strEditorElement;
        EXPECT_EQ(c->m_strName, block);
        EXPECT_EQ(CString("HS-I01"), P().PanelPinSource(block, 1));
        EXPECT_EQ("I01", Line(0).substr(1, 3));
        Keys("SEL SEL OK UP OK ESC"); // input 2 <- I01
        EXPECT_EQ(PANEL_PAGE_MAIN_MENU, machine->PageId());
        ExpectSameBlocks(P(), V());
        EXPECT_EQ(fbd_station::DownloadFrames(V()), fbd_station::DownloadFrames(P()));
    }

    // The source the place had: I02 is counted, X01 moves to input 2.
    Reset(kHighSpeedModel);
    Keys("ESC OK SEL OK UP RIGHT UP OK"); // Q01 <- I02
    ASSERT_EQ(CString("I02"), P().PanelPinSource("Q01", 1));
    const int fast = FbdEditorNewBlockRowOf(ELEM_COUNTER, 6);
    Keys("SEL UP UP OK" + Repeat("UP", fast) + " OK");
    const CString first = P().m_strEditorElement;
    EXPECT_EQ(CString("HS-I02"), P().PanelPinSource(first, 1));
    EXPECT_EQ(CString(), P().PanelPinSource(first, 2));
    Keys("SEL OK UP OK"); // the other one is free: input 1 steps to it
    EXPECT_EQ(CString("HS-I01"), P().PanelPinSource(first, 1));
    EXPECT_EQ("I01", Line(0).substr(1, 3));

    Keys("ESC OK RIGHT RIGHT UP SEL OK UP UP OK"); // Q02 <- X01
    ASSERT_EQ(CString("X01"), P().PanelPinSource("Q02", 1));
    Keys("SEL UP UP OK" + Repeat("UP", fast) + " OK");
    const CString second = P().m_strEditorElement;
    EXPECT_EQ(CString("HS-I02"), P().PanelPinSource(second, 1)) << "the first free one";
    EXPECT_EQ(CString("X01"), P().PanelPinSource(second, 2));
    Keys("SEL OK UP OK");
    EXPECT_EQ(CString("HS-I02"), P().PanelPinSource(second, 1)) << "HS-I01 is counted by the other";
    ExpectDelChangesNothing();
    EXPECT_EQ(CString("HS-I02"), P().PanelPinSource(second, 1));

    // Both taken: a third fast counter is refused, nothing placed.
    const int count = P().m_ItemList.GetCount();
    Keys("ESC OK RIGHT RIGHT UP UP SEL OK UP OK"); // Q03 <- I01
    Keys("SEL UP UP OK" + Repeat("UP", fast) + " OK");
    EXPECT_EQ(CString("Q03"), P().m_strEditorElement);
    EXPECT_EQ(CString("I01"), P().PanelPinSource("Q03", 1));
    EXPECT_EQ(count + 2, P().m_ItemList.GetCount()) << "Q03 and I01 only";
}

// Each entry of the output menu (Up on the letter): its first operand fed
// from I01 on the panel equals the same placed and wired in the diagram.
TEST_F(FbdEditorTest, EachOutputKindBuiltOnThePanelEqualsTheDiagrams)
{
    // The model has no I/O link outputs: the menu passes over them.
    const int kinds[] = {ELEM_YOUTPUT, ELEM_MARKER, ELEM_NMARKER, ELEM_HMI, ELEM_PWM, ELEM_SHIFT};
    const int steps[] = {1, 2, 3, 4, 5, 6};
    for (size_t k = 0; k < sizeof kinds / sizeof kinds[0]; ++k) {
        const int type = kinds[k];
        SCOPED_TRACE(type);
        Reset();
        Place(ELEM_INPUT);
        CItemBase* out = Place(type);
        ASSERT_NE(nullptr, out);
        Wire("I01", out->m_strName, V().PanelInputPins(out->m_strName).front());

        Keys("ESC OK" + Repeat("UP", steps[k]));
        EXPECT_EQ(out->m_strName, P().m_strEditorElement);
        EXPECT_EQ(out->m_strName.Left(3).GetString(), Line(2).substr(6, 3));
        Keys("SEL OK UP OK ESC");
        EXPECT_EQ(PANEL_PAGE_MAIN_MENU, machine->PageId());
        ExpectSameBlocks(P(), V());
        EXPECT_EQ(fbd_station::DownloadFrames(V()), fbd_station::DownloadFrames(P()));
    }
}

// ESC drops a chosen way, source or new block without a change; each OK is
// one undo step; DEL changes nothing on any page, row or edit state.
TEST_F(FbdEditorTest, EscChangesNothingOkIsOneUndoStepDelChangesNothing)
{
    ExpectDelChangesNothing(); // the status screen
    Keys("ESC");
    ExpectDelChangesNothing(); // the menu
    Keys("OK");
    ExpectDelChangesNothing(); // the editor on an empty Q01
    const int undo = P().m_nUndoPosition;
    Keys("SEL UP UP OK UP ESC"); // a new block chosen, dropped
    Keys("SEL OK UP ESC");       // a source chosen, dropped
    EXPECT_EQ(0, P().m_ItemList.GetCount());
    EXPECT_EQ(undo, P().m_nUndoPosition);
    EXPECT_EQ("Nop", Line(2).substr(1, 3));

    Keys("SEL OK UP UP OK"); // Q01 <- X01
    EXPECT_EQ(CString("X01"), P().PanelPinSource("Q01", 1));
    EXPECT_EQ(undo + 1, P().m_nUndoPosition);
    EXPECT_EQ("X01", Line(2).substr(1, 3));
    ExpectDelChangesNothing(); // an output's source row

    Keys("SEL UP OK"); // an AND between X01 and Q01
    const CString gate = P().m_strEditorElement;
    EXPECT_EQ(gate, P().PanelPinSource("Q01", 1));
    EXPECT_EQ(CString("X01"), P().PanelPinSource(gate, 1));
    EXPECT_EQ("Q01", Line(2).substr(12, 3)) << "the block names what it feeds";

    DownToLine(1); // pin 1's row
    ExpectDelChangesNothing();
    EXPECT_EQ(CString("X01"), P().PanelPinSource(gate, 1));
    Keys("SEL OK");
    ASSERT_EQ(FBD_EDITOR_SOURCE, P().m_nPanelEditState);
    ExpectDelChangesNothing(); // while a source is chosen
    Keys("ESC RIGHT"); // the block's name
    ASSERT_EQ(FBD_EDITOR_NAME_CELL, P().m_nPanelCursor);
    ExpectDelChangesNothing();
    EXPECT_NE(nullptr, P().m_ItemList.FindByName(gate));
    EXPECT_EQ(gate, P().PanelPinSource("Q01", 1));
}

// The menu's first line enters the editor in the RUN layout as in STOP
// (monitored with the relay in RUN, the program is edited too), except
// while the station simulates: the simulation holds the diagram's elements,
// so the line enters nothing and the list stays.
TEST_F(FbdEditorTest, TheRunLayoutEntersTheEditorExceptWhileSimulating)
{
    P().m_bMonitoring = P().m_bRelayRunning = 1;
    Keys("ESC OK");
    EXPECT_EQ(FBD_MENU_ITEM_FBD, P().m_nPanelMenuItem);
    EXPECT_EQ(FBD_PAGE_BLOCK_EDITOR, P().m_nPanelFbdPage);
    EXPECT_EQ(FBD_EDITOR_OUTPUT_CELL, P().m_nPanelCursor);
    Keys("SEL OK UP OK"); // Q01 <- I01
    EXPECT_EQ(CString("I01"), P().PanelPinSource("Q01", 1));

    Reset();
    P().m_bSimulating = 1;
    Keys("ESC");
    const std::string list = Line(0) + Line(1);
    Keys("OK");
    EXPECT_EQ(PANEL_PAGE_MAIN_MENU, machine->PageId());
    EXPECT_EQ(0, P().m_nPanelCursor);
    EXPECT_EQ(list, Line(0) + Line(1));
    Keys("SEL OK UP OK");
    EXPECT_EQ(0, P().m_ItemList.GetCount()) << "nothing edited";
}

// "Nop" on an output's only input takes the output out; the page keeps
// showing it by name and a new source puts it back.
TEST_F(FbdEditorTest, NopTakesTheOutputOutAndThePageStaysDrawable)
{
    Keys("ESC OK SEL OK UP OK");
    ASSERT_NE(nullptr, P().m_ItemList.FindByName("Q01"));
    Keys("SEL OK DOWN OK"); // I01 back to Nop
    EXPECT_EQ(nullptr, P().m_ItemList.FindByName("Q01"));
    EXPECT_EQ("Q01", Line(2).substr(6, 3));
    EXPECT_EQ("Nop", Line(2).substr(1, 3));
    Keys("SEL OK UP OK");
    EXPECT_EQ(CString("I01"), P().PanelPinSource("Q01", 1));
}

// "Nop" on the input of an output that stores settings (an HMI screen, a
// PWM, a shift register) drops the wire only: the element and its settings
// stay, the page shows "Nop", and a new source finds them as they were, in
// the station file too.
TEST_F(FbdEditorTest, NopKeepsAnOutputWithSettingsAndDropsOnlyItsWire)
{
    struct Row {
        int type, steps; // the output menu's Up steps from Q
        const char* key;
        double value;
    };
    const Row rows[] = {{ELEM_HMI, 4, "mode", HMI_MODE_HIDDEN}, {ELEM_PWM, 5, "width", 123}, {ELEM_SHIFT, 6, "coilCount", 5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        Reset();
        Keys("ESC OK" + Repeat("UP", row.steps) + " SEL OK UP OK"); // the output <- I01
        const CString name = P().m_strEditorElement;
        ASSERT_EQ(row.type, P().m_ItemList.FindByName(name)->m_nType);
        int index = 0;
        while (P().m_ItemList.GetAt(index)->m_strName != name)
            ++index;
        ASSERT_TRUE(P().EditParameters(index, [&](CItemBase& e, BOOL, BOOL&) {
            SetParamValue(e, row.key, row.value);
            if (CHMI* hmi = dynamic_cast<CHMI*>(&e))
                hmi->m_chScreen[0] = 'W';
            return IDOK;
        }));
        const int pin = P().PanelInputPins(name).front();
        const int undo = P().m_nUndoPosition;
        Keys("SEL OK DOWN OK"); // I01 back to Nop
        const CItemBase* e = P().m_ItemList.FindByName(name);
        ASSERT_NE(nullptr, e) << "kept";
        EXPECT_EQ(row.value, ParamValue(*e, row.key));
        EXPECT_EQ(CString(), P().PanelPinSource(name, pin));
        EXPECT_EQ(undo + 1, P().m_nUndoPosition);
        EXPECT_EQ("Nop", Line(2).substr(1, 3));
        EXPECT_EQ(name.Left(3).GetString(), Line(2).substr(6, 3));

        const std::string path = MakeTestDir("FbdEditor") + "/nop.hxf";
        ASSERT_TRUE(fbd_station::SaveFbd(P(), path));
        CFBDProgram reloaded;
        ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
        ExpectSameBlocks(reloaded, P());

        Keys("SEL OK UP OK"); // a source again
        e = P().m_ItemList.FindByName(name);
        ASSERT_NE(nullptr, e);
        EXPECT_EQ(CString("I01"), P().PanelPinSource(name, pin));
        EXPECT_EQ(row.value, ParamValue(*e, row.key));
        if (const CHMI* hmi = dynamic_cast<const CHMI*>(e)) {
            EXPECT_EQ('W', hmi->m_chScreen[0]) << "the screen text stays";
        }
    }
}

// A new block the numbering refuses (every clock number used) changes
// nothing: no output left behind, no undo step, the page as it was.
TEST_F(FbdEditorTest, ARefusedNewBlockLeavesNothingBehind)
{
    while (P().PlaceElement(ELEM_RTC, CPoint(400, 400), {}) == FBD_PLACE_DONE) {
    }
    const int count = P().m_ItemList.GetCount(), undo = P().m_nUndoPosition;
    const auto frames = fbd_station::DownloadFrames(P());
    Keys("ESC OK SEL UP UP OK" + Repeat("UP", FbdEditorNewBlockRowOf(ELEM_RTC, 1)) + " OK");
    EXPECT_EQ(nullptr, P().m_ItemList.FindByName("Q01"));
    EXPECT_EQ(count, P().m_ItemList.GetCount());
    EXPECT_EQ(undo, P().m_nUndoPosition);
    EXPECT_EQ(frames, fbd_station::DownloadFrames(P()));
    EXPECT_EQ(CString("Q01"), P().m_strEditorElement);
    EXPECT_EQ(FBD_EDITOR_BROWSE, P().m_nPanelEditState);
    EXPECT_EQ("Q01", Line(2).substr(6, 3));
    EXPECT_EQ("Nop", Line(2).substr(1, 3));
    EXPECT_TRUE(P().m_EditorStack.empty());

    const std::string path = MakeTestDir("FbdEditor") + "/refused.hxf";
    ASSERT_TRUE(fbd_station::SaveFbd(P(), path));
    CFBDProgram reloaded;
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
    ExpectSameBlocks(reloaded, P());
}

// The output's letter and number step within the model's operands; the
// operand number wraps within its kind's capacity.
TEST_F(FbdEditorTest, OutputAndOperandNumbersStayWithinTheCapacity)
{
    Keys("ESC OK UP");
    EXPECT_EQ(CString("Y01"), P().m_strEditorElement);
    Keys("DOWN RIGHT RIGHT DOWN");
    const std::vector<CString> outputs = P().PanelOperandNames(ELEM_OUTPUT);
    EXPECT_EQ(outputs.back(), P().m_strEditorElement) << "Q01 down wraps to the last";
    Keys("SEL OK UP RIGHT DOWN");
    const std::vector<CString> inputs = P().PanelOperandNames(ELEM_INPUT);
    Keys("OK");
    EXPECT_EQ(inputs.back(), P().PanelPinSource(outputs.back(), 1));
    // A name past the capacity is refused by the door.
    EXPECT_FALSE(P().PanelSetPinSource(ELEM_OUTPUT, outputs.back(), 1, "I7F"));
    EXPECT_EQ(inputs.back(), P().PanelPinSource(outputs.back(), 1));
}

// Up and Down on a placed block's kind cell step its mode round its kind's
// cycle: one undo step and the modified mark each, the block keeps its name,
// what it feeds and the source of its first input.
TEST_F(FbdEditorTest, UpDownOnTheKindCellStepAPlacedBlocksMode)
{
    struct Case {
        int type, mode;
        const char* key;
        int expected;
    };
    const Case cases[] = {
        {ELEM_TIMER, 0, "UP", 1},          {ELEM_TIMER, 0, "DOWN", 6},
        {ELEM_TIMER, 6, "UP", 0},          {ELEM_COUNTER, 5, "UP", 0},
        {ELEM_COUNTER, 0, "DOWN", 5},      {ELEM_RTC, 2, "UP", 0},
        {ELEM_RTC, 0, "DOWN", 2},          {ELEM_ANALOG_COMPARE, 4, "UP", 0},
        {ELEM_ANALOG_COMPARE, 0, "DOWN", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " mode " << c.mode << " " << c.key);
        Reset();
        int modified = 0;
        P().m_onModified = [&] { ++modified; };
        Keys("ESC OK SEL OK UP UP OK"); // Q01 <- X01
        const int row = FbdEditorNewBlockRowOf(c.type, c.mode);
        ASSERT_GE(row, 0);
        Keys("SEL UP UP OK" + Repeat("UP", row) + " OK");
        const CString block = P().m_strEditorElement;
        ASSERT_EQ(c.type, P().m_ItemList.FindByName(block)->m_nType);
        Keys("LEFT");
        ASSERT_EQ(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor);
        const int undo = P().m_nUndoPosition, marks = modified;
        Keys(c.key);
        const CItemBase* e = P().m_ItemList.FindByName(block);
        ASSERT_NE(nullptr, e);
        EXPECT_EQ(c.expected, ParamInt(*e, "mode"));
        EXPECT_EQ(undo + 1, P().m_nUndoPosition);
        EXPECT_EQ(marks + 1, modified);
        EXPECT_EQ(CString("X01"), P().PanelPinSource(block, 1)) << "the first input's source stays";
        EXPECT_EQ(block, P().PanelPinSource("Q01", 1));
        EXPECT_EQ(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor);
        ASSERT_TRUE(P().Undo());
        EXPECT_EQ(c.mode, ParamInt(*P().m_ItemList.FindByName(block), "mode"));
    }
}

// Up and Down on the kind cell of a block without a mode cycle or a gate
// kind (a register, AS, BL, MX) walk as before: no edit.
TEST_F(FbdEditorTest, KindCellIsNoStopOfBlocksWithoutModes)
{
    for (int type : {ELEM_DR, ELEM_AS, ELEM_BL, ELEM_MX}) {
        SCOPED_TRACE(type);
        Reset();
        Keys("ESC OK SEL OK UP UP OK SEL UP UP OK" + Repeat("UP", FbdEditorNewBlockRowOf(type, 0)) + " OK");
        ASSERT_EQ(type, P().m_ItemList.FindByName(P().m_strEditorElement)->m_nType);
        const int undo = P().m_nUndoPosition;
        Keys("LEFT");
        EXPECT_NE(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor);
        Keys("UP DOWN");
        EXPECT_EQ(undo, P().m_nUndoPosition);
    }
}

// A gate's kind cell steps round the gate kinds (AND, AND with edge, NAND,
// NAND with edge, OR, NOR, XOR, RS, NOT, pulse): one undo step each, the
// gate keeps its name, what it feeds and the sources of the inputs the new
// kind has; the station file keeps the new kind.
TEST_F(FbdEditorTest, KindCellStepsAGatesKind)
{
    const int cycle[] = {ELEM_AND, ELEM_AND_EDGE, ELEM_NAND, ELEM_NAND_EDGE, ELEM_OR,
                         ELEM_NOR, ELEM_XOR,      ELEM_RS,   ELEM_NOT,       ELEM_PULSE};
    Keys("ESC OK SEL OK UP UP OK SEL UP OK LEFT"); // an AND between X01 and Q01, on its kind cell
    const CString gate = P().m_strEditorElement;
    ASSERT_EQ(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor);
    const auto typeNow = [&] { return P().m_ItemList.FindByName(gate)->m_nType; };
    for (int k = 1; k <= 10; ++k) {
        const int undo = P().m_nUndoPosition;
        Keys("UP");
        ASSERT_NE(nullptr, P().m_ItemList.FindByName(gate));
        EXPECT_EQ(cycle[k % 10], typeNow()) << k;
        EXPECT_EQ(undo + 1, P().m_nUndoPosition);
        EXPECT_EQ(CString("X01"), P().PanelPinSource(gate, 1)) << "the first input's source stays";
        EXPECT_EQ(gate, P().PanelPinSource("Q01", 1));
        EXPECT_EQ(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor);
        EXPECT_EQ(gate.GetString(), Line(0).substr(12, 4));
    }
    Keys("DOWN");
    EXPECT_EQ(ELEM_PULSE, typeNow()) << "Down from AND";
    Keys("DOWN DOWN");
    EXPECT_EQ(ELEM_RS, typeNow());
    EXPECT_TRUE(P().CheckComplete());

    const std::string path = MakeTestDir("FbdEditor") + "/gate.hxf";
    ASSERT_TRUE(fbd_station::SaveFbd(P(), path));
    CFBDProgram reloaded;
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
    ExpectSameBlocks(reloaded, P());
    ASSERT_TRUE(P().Undo());
    EXPECT_EQ(ELEM_NOT, typeNow());
}

// After a step of a gate's kind the page shows the gate the diagram now
// holds: the same page as walking out and into it again shows.
TEST_F(FbdEditorTest, AGateSteppedOnItsKindCellShowsItsNewKind)
{
    Keys("ESC OK SEL OK UP UP OK SEL UP OK LEFT"); // an AND between X01 and Q01, on its kind cell
    const CString gate = P().m_strEditorElement;
    for (int k = 1; k < 10; ++k) {
        Keys("UP");
        const int type = P().m_ItemList.FindByName(gate)->m_nType;
        SCOPED_TRACE(type);
        std::vector<std::string> stepped;
        for (int line = 0; line < 4; ++line)
            stepped.push_back(Line(line));
        Keys("RIGHT RIGHT LEFT LEFT"); // up to Q01 and back into the gate
        ASSERT_EQ(gate, P().m_strEditorElement);
        for (int line = 0; line < 4; ++line)
            EXPECT_EQ(Line(line), stepped[size_t(line)]) << line;
        EXPECT_EQ(type, P().m_nEditorElementType);
        Keys("LEFT");
        ASSERT_EQ(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor);
    }
}

// On a model that gives timers a single number, the timer's mode steps
// round 0-5: two times would need a second one.
TEST_F(FbdEditorTest, ATimerOfASingleNumberModelStepsItsModesWithoutTwoTimes)
{
    CBlockKindEntry& timers = *BlockKindOf(*P().m_pBlockNames, ELEM_TIMER);
    timers.m_used.assign(1, 0);
    timers.m_freeCount = 1;
    ASSERT_EQ(1, P().BlockCapacity(ELEM_TIMER));
    Keys("ESC OK SEL OK UP OK SEL UP UP OK" + Repeat("UP", FbdEditorNewBlockRowOf(ELEM_TIMER, 5)) + " OK LEFT");
    const CString t = P().m_strEditorElement;
    Keys("UP");
    EXPECT_EQ(0, ParamInt(*P().m_ItemList.FindByName(t), "mode")) << "5 up to 0";
    Keys("DOWN");
    EXPECT_EQ(5, ParamInt(*P().m_ItemList.FindByName(t), "mode")) << "0 down to 5";
}

// The arrows walk the signal chain: Left on a row fed by a function block
// descends into it (cursor on the name), Right climbs back (the output's
// letter on an I/O page, the name on a block page); Right walks an output's
// page and never climbs from it; a row fed by anything but a block is not
// entered; ESC while browsing leaves for the list from any depth.
TEST_F(FbdEditorTest, ArrowsDescendLeftAndClimbRight)
{
    const int timer = FbdEditorNewBlockRowOf(ELEM_TIMER, 0);
    const std::string chain = "ESC OK SEL OK UP OK SEL UP UP OK" + Repeat("UP", timer) + " OK SEL UP OK";
    struct Row {
        const char* what;
        std::string setup, keys;
        int depth; // the stack's size after the keys
        const char* element; // "" for the block two levels down, "1" one level down
        int cursor;
    };
    const Row rows[] = {
        {"Left on Q01's row descends into the timer", "ESC OK SEL OK UP OK SEL UP UP OK" + Repeat("UP", timer) + " OK RIGHT",
         "LEFT LEFT", 1, "1", FBD_EDITOR_NAME_CELL},
        {"Left from the name passes the kind cell to the first row, Right goes back to the name", chain,
         "LEFT LEFT RIGHT", 2, "", FBD_EDITOR_NAME_CELL},
        {"Right from the name climbs to the block page", chain, "RIGHT", 1, "1", FBD_EDITOR_NAME_CELL},
        {"Right climbs to the output's letter", chain, "RIGHT RIGHT", 0, "Q01", FBD_EDITOR_OUTPUT_CELL},
        {"Right walks the output's page and never climbs", chain, "RIGHT RIGHT LEFT RIGHT RIGHT RIGHT RIGHT", 0, "Q01",
         FBD_EDITOR_OUTPUT_CELL + 2},
        {"Left on a row fed by an operand stays", "ESC OK SEL OK UP OK", "LEFT LEFT", 0, "Q01", 2 * LCD_COLUMNS + 1},
        {"Left walks back from the number to the letter", "ESC OK", "RIGHT RIGHT LEFT", 0, "Q01", FBD_EDITOR_OUTPUT_CELL + 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reset();
        Keys(row.setup);
        const CString inner = P().m_strEditorElement;
        Keys(row.keys);
        EXPECT_EQ(size_t(row.depth), P().m_EditorStack.size());
        const CString q01 = "Q01";
        const CString expected = std::string(row.element).empty() ? inner
                                 : std::string(row.element) == "1" ? P().PanelPinSource(q01, 1)
                                                                   : CString(row.element);
        EXPECT_EQ(expected, P().m_strEditorElement);
        EXPECT_EQ(row.cursor, P().m_nPanelCursor);
        EXPECT_EQ(PANEL_PAGE_FBD_EDITOR, machine->PageId());
    }

    // Operands are never entered as blocks: Z01 on Q01's row.
    Reset();
    CItemBase* z = nullptr;
    ASSERT_EQ(FBD_PLACE_DONE, P().PlaceElement(ELEM_ZINPUT, CPoint(100, 100), {}, &z));
    ASSERT_TRUE(P().PanelSetPinSource(ELEM_OUTPUT, "Q01", 1, z->m_strName));
    Keys("ESC OK LEFT");
    const auto lcd = LcdCells();
    Keys("LEFT");
    EXPECT_EQ(CString("Q01"), P().m_strEditorElement);
    EXPECT_EQ(lcd, LcdCells());
    Keys("RIGHT");
    EXPECT_EQ(CString("Q01"), P().m_strEditorElement);
    EXPECT_EQ(FBD_EDITOR_OUTPUT_CELL, P().m_nPanelCursor);

    // ESC from two levels down leaves for the list, the stack emptied.
    Reset();
    Keys(chain);
    ASSERT_EQ(2u, P().m_EditorStack.size());
    Keys("ESC");
    EXPECT_EQ(PANEL_PAGE_MAIN_MENU, machine->PageId());
    EXPECT_TRUE(P().m_EditorStack.empty());

    // "Par" opens the parameter item on the block; ESC comes back on its name.
    Reset();
    Keys("ESC OK SEL OK UP OK SEL UP UP OK" + Repeat("UP", timer) + " OK");
    const CString block = P().m_strEditorElement;
    DownToLine(3);
    Keys("OK");
    EXPECT_EQ(FBD_MENU_ITEM_PARAMETER, P().m_nPanelMenuItem);
    EXPECT_EQ(block, P().m_strPanelElement);
    Keys("ESC");
    EXPECT_EQ(block, P().m_strEditorElement);
    EXPECT_EQ(FBD_EDITOR_NAME_CELL, P().m_nPanelCursor);
}

// Faults of an editor that points at elements and clones them, each row
// driven by the panel's keys and showing the sound behaviour.
TEST_F(FbdEditorTest, EditorKeepsToTheProgramsElements)
{
    struct Row {
        const char* what;
        std::function<void()> run;
    };
    const int timer = FbdEditorNewBlockRowOf(ELEM_TIMER, 0);
    const Row rows[] = {
        {"the element stack is empty on entry and after leaving",
         [&] {
             Keys("ESC OK SEL UP OK"); // an AND in front of Q01: one level down
             ASSERT_EQ(1u, P().m_EditorStack.size());
             Keys("ESC");
             EXPECT_EQ(PANEL_PAGE_MAIN_MENU, machine->PageId());
             EXPECT_TRUE(P().m_EditorStack.empty());
             Keys("OK");
             EXPECT_TRUE(P().m_EditorStack.empty());
             EXPECT_EQ(CString("Q01"), P().m_strEditorElement);
         }},
        {"ESC puts no copy of its own in place of an element",
         [&] {
             Keys("ESC OK SEL OK UP OK"); // Q01 <- I01
             const CItemBase* q = P().m_ItemList.FindByName("Q01");
             Keys("SEL UP UP OK UP ESC SEL OK DOWN ESC");
             EXPECT_EQ(q, P().m_ItemList.FindByName("Q01"));
             EXPECT_EQ(2, P().m_ItemList.GetCount());
             EXPECT_EQ(CString("I01"), P().PanelPinSource("Q01", 1));
         }},
        {"an element is found by its name after its mode changed",
         [&] {
             Keys("ESC OK SEL UP UP OK" + Repeat("UP", timer) + " OK LEFT UP");
             const CString block = P().m_strEditorElement;
             Keys("RIGHT RIGHT"); // the name, then up to Q01
             EXPECT_EQ(CString("Q01"), P().m_strEditorElement);
             Keys("LEFT LEFT"); // its input row, into what feeds it
             EXPECT_EQ(block, P().m_strEditorElement);
             const CItemBase* e = P().m_ItemList.FindByName(block);
             ASSERT_NE(nullptr, e);
             EXPECT_EQ(1, ParamInt(*e, "mode"));
             EXPECT_EQ(block, P().PanelPinSource("Q01", 1));
         }},
        {"a block reference steps through the other blocks only, never to a number without one",
         [&] {
             // Q01 <- timer B001 <- counter B002 <- counter B003.
             const std::string counter = " SEL UP UP OK" + Repeat("UP", FbdEditorNewBlockRowOf(ELEM_COUNTER, 1)) + " OK";
             Keys("ESC OK SEL UP UP OK" + Repeat("UP", timer) + " OK" + counter + counter + " RIGHT RIGHT");
             ASSERT_EQ(CString("B001"), P().m_strEditorElement);
             DownToLine(3);
             Keys("OK SEL" + Repeat("SEL", 5)); // the preset's source: V01, A01, AT01, AQ01, B002
             ASSERT_EQ("B002", Line(2).substr(4, 4));
             Keys("UP");
             EXPECT_EQ("B003", Line(2).substr(4, 4));
             Keys("UP");
             EXPECT_EQ("B002", Line(2).substr(4, 4)) << "round the two";
             Keys("DOWN OK");
             EXPECT_EQ(CString("B003"), P().PanelPinSource("B001", 2));
         }},
        {"a source numbered past the capacity (in a file) starts its choice on the last operand",
         [&] {
             Keys("ESC OK SEL OK UP OK ESC"); // Q01 <- I01
             const std::string path = MakeTestDir("FbdEditor") + "/far.hxf";
             ASSERT_TRUE(fbd_station::SaveFbd(P(), path));
             std::string bytes;
             {
                 std::ifstream in(path, std::ios::binary);
                 bytes.assign(std::istreambuf_iterator<char>(in), {});
             }
             for (size_t at = bytes.find("I01"); at != std::string::npos; at = bytes.find("I01", at))
                 bytes.replace(at, 3, "I7F");
             std::ofstream(path, std::ios::binary) << bytes;
             auto far = std::make_unique<CFBDProgram>();
             ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(*far, path));
             ShowOnThePanel(std::move(far));
             Keys("ESC OK");
             ASSERT_EQ(CString("I7F"), P().PanelPinSource("Q01", 1));
             const CString last = P().PanelOperandNames(ELEM_INPUT).back();
             Keys("SEL OK");
             EXPECT_EQ(last.GetString(), Line(2).substr(0, 3));
             Keys("ESC");
             EXPECT_EQ(CString("I7F"), P().PanelPinSource("Q01", 1)) << "ESC keeps it";
             Keys("SEL OK OK");
             EXPECT_EQ(last, P().PanelPinSource("Q01", 1));
         }},
        {"a fast counter's mode steps within the high-speed modes",
         [&] {
             Reset(kHighSpeedModel);
             Keys("ESC OK SEL UP UP OK" + Repeat("UP", FbdEditorNewBlockRowOf(ELEM_COUNTER, 6)) + " OK LEFT");
             const CString block = P().m_strEditorElement;
             for (int expected : {7, 6, 7}) {
                 Keys("UP");
                 EXPECT_EQ(expected, ParamInt(*P().m_ItemList.FindByName(block), "mode"));
                 EXPECT_EQ(CString("HS-I01"), P().PanelPinSource(block, 1));
             }
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reset();
        row.run();
    }
}

} // namespace
