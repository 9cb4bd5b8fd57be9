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

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace {

// The model list's 24 V DC model with its two high-speed inputs.
const int kHighSpeedModel = 1;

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

// Keys that start the choice of the shown block's first source and go on
// into the box, onto its kind cell.
const std::string kKindCell = " SEL OK RIGHT RIGHT";

// "Fn" on the pin row SEL chose: a new timer of the mode, placed by OK.
std::string NewTimer(int mode)
{
    std::string keys = " SEL UP UP OK";
    for (int i = 0; i < mode; ++i)
        keys += " UP";
    return keys + " OK";
}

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
    // An AND placed in the diagram, fed by I01, I02 and I03, feeding Q01;
    // its name, empty when the diagram refused it.
    CString AndOfThreeInputsFeedingQ01()
    {
        CItemBase* g = PlaceIn(P(), ELEM_AND);
        bool joined = g != nullptr;
        for (int pin = 1; joined && pin <= 3; ++pin)
            joined = P().PanelSetPinSource(ELEM_AND, g->m_strName, pin, CString("I0") + char('0' + pin));
        return joined && P().PanelSetPinSource(ELEM_OUTPUT, "Q01", 1, g->m_strName) ? g->m_strName : CString();
    }
    // The model's timer-mode selector: the capacity of its block table's
    // sixteenth entry (P).
    void SetTimerModeSelector(int capacity)
    {
        CBlockKindEntry& pwm = P().m_pBlockNames->m_P;
        pwm.m_used.assign(size_t(capacity), 0);
        pwm.m_freeCount = capacity;
    }
    static std::string Repeat(const char* key, int n)
    {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += std::string(" ") + key;
        return s;
    }
    // Down until the cursor stands on the line's row (its start, or the
    // cell after a blank start). The kind cell walks to no row: SEL and ESC
    // put the cursor on the first one.
    void DownToLine(int line)
    {
        if (P().m_nPanelCursor == FBD_EDITOR_KIND_CELL)
            Keys("SEL ESC");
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
    CItemBase* Place(int type, const CFBDProgram::ParameterAsk& ask = {}) { return PlaceIn(V(), type, ask); }
    static CItemBase* PlaceIn(CFBDProgram& program, int type, const CFBDProgram::ParameterAsk& ask = {})
    {
        CItemBase* item = nullptr;
        EXPECT_EQ(FBD_PLACE_DONE, program.PlaceElement(type, CPoint(100, 100), ask, &item)) << type;
        return item;
    }
    void Wire(const CString& from, const CString& to, int pin) { WireIn(V(), from, to, pin); }
    static void WireIn(CFBDProgram& program, const CString& from, const CString& to, int pin)
    {
        program.WirePins(program.FindPin(from, 0, PIN_OUTPUT), program.FindPin(to, pin, PIN_INPUT));
    }
    // A block of the kind and mode placed in the panel's program, fed from
    // X01 on its first input and feeding Q01; its name.
    CString PlaceFedBlock(int type, int mode)
    {
        CItemBase* b = PlaceIn(P(), type, DialogDefaults(P(), type, mode));
        EXPECT_NE(nullptr, b);
        if (!b)
            return CString();
        const CString name = b->m_strName;
        // The first input the editor shows on a row.
        const FbdEditorLook* look = FbdEditorLookOf(type, mode);
        const int* pin = look ? std::find_if(look->pins, look->pins + 4, [](int p) { return p != 0; }) : nullptr;
        if (pin && pin != look->pins + 4) {
            EXPECT_TRUE(P().PanelSetPinSource(type, name, *pin, "X01"));
        }
        EXPECT_TRUE(P().PanelSetPinSource(ELEM_OUTPUT, "Q01", 1, name));
        return name;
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

// A block of each kind the panel makes: Q01 <- block <- I01 on its first
// input, and a value where the kind has one. "Nr" makes the AND, whose kind
// cell steps it to the other gates; "Fn" makes a timer, whose mode its kind
// cell steps before OK places it.
struct KindScript {
    int type, mode;
    const char* value; // the value's key, or null
    double setting;
};
const KindScript kKinds[] = {
    {ELEM_AND, 0, nullptr, 0},       {ELEM_TIMER, 2, "preset1", 5}, {ELEM_TIMER, 0, "preset1", 1.5},
    {ELEM_AND_EDGE, 0, nullptr, 0},  {ELEM_NAND, 0, nullptr, 0},    {ELEM_NAND_EDGE, 0, nullptr, 0},
    {ELEM_OR, 0, nullptr, 0},        {ELEM_NOR, 0, nullptr, 0},     {ELEM_XOR, 0, nullptr, 0},
    {ELEM_RS, 0, nullptr, 0},        {ELEM_NOT, 0, nullptr, 0},     {ELEM_PULSE, 0, nullptr, 0},
    // The other modes of the new timer, with the dialog's defaults.
    {ELEM_TIMER, 1, nullptr, 0},     {ELEM_TIMER, 3, nullptr, 0},   {ELEM_TIMER, 4, nullptr, 0},
    {ELEM_TIMER, 5, nullptr, 0},     {ELEM_TIMER, 6, nullptr, 0},
};

// The gate kinds in the order Up steps them on the kind cell.
const int kGateCycle[] = {ELEM_AND, ELEM_AND_EDGE, ELEM_NAND, ELEM_NAND_EDGE, ELEM_OR,
                          ELEM_NOR, ELEM_XOR,      ELEM_RS,   ELEM_NOT,       ELEM_PULSE};

std::string MakeOnThePanel(const KindScript& k)
{
    if (k.type == ELEM_TIMER)
        return NewTimer(k.mode);
    const int steps = int(std::find(std::begin(kGateCycle), std::end(kGateCycle), k.type) - std::begin(kGateCycle));
    std::string keys = " SEL UP OK";
    if (steps > 0) {
        keys += kKindCell;
        for (int i = 0; i < steps; ++i)
            keys += " UP";
        keys += " OK";
    }
    return keys;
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
        Keys(MakeOnThePanel(k));
        EXPECT_EQ(FBD_EDITOR_BROWSE, P().m_nPanelEditState);
        EXPECT_EQ(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor) << "OK on the kind cell leaves the cursor there";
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
// it or OK on its kind cell puts it into two times, given back when it
// leaves them, the mode refused (mode, pins and undo unchanged) when no
// number is free. Stepped and not yet placed, nothing is booked. The
// station file keeps it, and a loaded one keeps the number it stores.
TEST_F(FbdEditorTest, ATwoTimesTimerBooksItsSecondNumber)
{
    const auto field = [&](const CString& name, const char* key) {
        return ParamInt(*P().m_ItemList.FindByName(name), key);
    };
    Keys("ESC OK SEL OK UP OK" + NewTimer(5)); // Q01 <- timer (mode 5) <- I01
    const CString t = P().m_strEditorElement;
    ASSERT_EQ(1, field(t, "number"));
    Keys(kKindCell + " UP");
    EXPECT_EQ(5, field(t, "mode")) << "held until OK";
    EXPECT_EQ(2, P().FreeSecondTimerNumber(1)) << "nothing booked yet";
    Keys("OK");
    EXPECT_EQ(6, field(t, "mode"));
    EXPECT_EQ(2, field(t, "number2")) << "put into two times";
    EXPECT_EQ(3, P().FreeSecondTimerNumber(1)) << "2 is booked";
    Keys(kKindCell + " UP OK");
    EXPECT_EQ(0, field(t, "mode"));
    EXPECT_EQ(0, field(t, "number2")) << "out of two times";
    EXPECT_EQ(2, P().FreeSecondTimerNumber(1)) << "given back";
    Keys(kKindCell + " DOWN DOWN OK"); // past two times back to mode 5
    ASSERT_EQ(5, field(t, "mode"));
    EXPECT_EQ(0, field(t, "number2"));

    // Every other number taken: OK into two times is refused.
    while (P().PlaceElement(ELEM_TIMER, CPoint(400, 400), {}) == FBD_PLACE_DONE) {
    }
    ASSERT_EQ(0, P().FreeSecondTimerNumber(1));
    const auto frames = fbd_station::DownloadFrames(P());
    const std::vector<int> pins = P().PanelInputPins(t);
    const int undo = P().m_nUndoPosition;
    Keys(kKindCell + " UP OK");
    EXPECT_EQ(5, field(t, "mode"));
    EXPECT_EQ(pins, P().PanelInputPins(t));
    EXPECT_EQ(frames, fbd_station::DownloadFrames(P()));
    EXPECT_EQ(undo, P().m_nUndoPosition);
    EXPECT_EQ(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor);
    EXPECT_EQ(FBD_EDITOR_BROWSE, P().m_nPanelEditState);

    // Placed by "Fn" in two times, saved and loaded: the number stays booked.
    Reset();
    Keys("ESC OK SEL OK UP OK" + NewTimer(6));
    const CString first = P().m_strEditorElement;
    EXPECT_EQ(2, field(first, "number2"));
    const std::string path = MakeTestDir("FbdEditor") + "/two-times.hxf";
    ASSERT_TRUE(fbd_station::SaveFbd(P(), path));
    auto loaded = std::make_unique<CFBDProgram>();
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(*loaded, path));
    ExpectSameBlocks(*loaded, P());
    ShowOnThePanel(std::move(loaded));
    EXPECT_EQ(2, field(first, "number2"));
    Keys("ESC OK" + NewTimer(6)); // another in front of Q01
    const CString next = P().m_strEditorElement;
    EXPECT_EQ(3, field(next, "number")) << "2 is the loaded timer's";
    EXPECT_EQ(4, field(next, "number2"));
}

// The two-times timer built on the panel, written to the relay emulator:
// its record carries the second number, and the monitor reads both times.
TEST_F(FbdEditorTest, ATwoTimesTimerFromThePanelIsWrittenAndMonitoredWithBothNumbers)
{
    Keys("ESC OK SEL OK UP OK" + NewTimer(6) + " ESC");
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

// A fast counter counts a high-speed input on its input 1: on the panel
// the input steps only between the high-speed inputs free for it, its
// mode's kind cell steps within the high-speed modes and keeps the input it
// counts, and DEL keeps it.
TEST_F(FbdEditorTest, FastCountersCountAHighSpeedInput)
{
    Reset(kHighSpeedModel);
    ASSERT_EQ(2u, P().PanelOperandNames(ELEM_HSINPUT).size());
    const auto fast = [&](CItemBase& e, BOOL, BOOL&) {
        SetParamValue(e, "mode", 6);
        return IDOK;
    };
    PlaceIn(P(), ELEM_HSINPUT);
    CItemBase* one = PlaceIn(P(), ELEM_COUNTER, fast);
    CItemBase* two = PlaceIn(P(), ELEM_COUNTER, fast);
    ASSERT_TRUE(one && two);
    const CString first = one->m_strName, second = two->m_strName;
    WireIn(P(), "HS-I01", first, 1);
    ASSERT_TRUE(P().PanelSetPinSource(ELEM_OUTPUT, "Q01", 1, first));
    ASSERT_TRUE(P().PanelSetPinSource(ELEM_OUTPUT, "Q02", 1, second));

    Keys("ESC OK LEFT LEFT"); // into the first counter
    ASSERT_EQ(first, P().m_strEditorElement);
    EXPECT_EQ("I01", Line(0).substr(1, 3));
    Keys("SEL OK UP OK"); // the other one is free: input 1 steps to it
    EXPECT_EQ(CString("HS-I02"), P().PanelPinSource(first, 1));
    for (int expected : {7, 6}) {
        Keys(kKindCell + " UP OK");
        EXPECT_EQ(expected, ParamInt(*P().m_ItemList.FindByName(first), "mode"));
        EXPECT_EQ(CString("HS-I02"), P().PanelPinSource(first, 1));
    }

    Keys("ESC OK RIGHT RIGHT UP LEFT LEFT LEFT LEFT"); // Q02, into the second counter
    ASSERT_EQ(second, P().m_strEditorElement);
    EXPECT_EQ("I01", Line(0).substr(1, 3)) << "the first free one";
    Keys("SEL OK UP OK");
    EXPECT_EQ(CString("HS-I01"), P().PanelPinSource(second, 1)) << "HS-I02 is counted by the other";
    ExpectDelChangesNothing();
    EXPECT_EQ(CString("HS-I01"), P().PanelPinSource(second, 1));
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

// A new block the numbering refuses (every timer number used, or none
// left for the second time of a timer of two times) changes nothing: no
// output left behind, no undo step, the pin's row as it was.
TEST_F(FbdEditorTest, ARefusedNewBlockLeavesNothingBehind)
{
    for (int mode : {0, 6}) {
        SCOPED_TRACE(mode);
        Reset();
        while (P().PlaceElement(ELEM_TIMER, CPoint(400, 400), {}) == FBD_PLACE_DONE) {
        }
        if (mode == 6) { // one number left: the timer's own, none for its second time
            ASSERT_TRUE(P().PanelDeleteElement(P().m_ItemList.GetAt(0)->m_strName));
        }
        const int count = P().m_ItemList.GetCount(), undo = P().m_nUndoPosition;
        const auto frames = fbd_station::DownloadFrames(P());
        Keys("ESC OK" + NewTimer(mode));
        EXPECT_EQ(nullptr, P().m_ItemList.FindByName("Q01"));
        EXPECT_EQ(count, P().m_ItemList.GetCount());
        EXPECT_EQ(undo, P().m_nUndoPosition);
        EXPECT_EQ(frames, fbd_station::DownloadFrames(P()));
        EXPECT_EQ(CString("Q01"), P().m_strEditorElement);
        EXPECT_EQ(FBD_EDITOR_BROWSE, P().m_nPanelEditState);
        EXPECT_EQ(2, P().m_nPanelCursor / LCD_COLUMNS) << "on Q01's row";
        EXPECT_EQ("Q01", Line(2).substr(6, 3));
        EXPECT_EQ("Nop", Line(2).substr(1, 3));
        EXPECT_TRUE(P().m_EditorStack.empty());

        const std::string path = MakeTestDir("FbdEditor") + "/refused.hxf";
        ASSERT_TRUE(fbd_station::SaveFbd(P(), path));
        CFBDProgram reloaded;
        ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
        ExpectSameBlocks(reloaded, P());
    }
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

// "Fn" holds a new timer on the kind cell, not yet in the program: Up and
// Down step its mode round 0-6 (0-5 where the timer-mode selector is 1), the
// page drawing each mode with the pin's old source on input 1; OK places
// it in front of the pin, that source moving to its input 1, as one undo
// step; ESC leaves nothing and comes back to the pin's row.
TEST_F(FbdEditorTest, FnHoldsANewTimerWhoseModeTheKindCellStepsUntilOk)
{
    struct Case {
        const char* what;
        bool selectorOne;
        const char* keys; // on the kind cell after "Fn"
        int mode;         // the mode held after them
    };
    const Case cases[] = {
        {"Up from 0", false, "UP", 1},
        {"Down from 0 wraps to 6", false, "DOWN", 6},
        {"Up from 6 wraps to 0", false, "DOWN UP", 0},
        {"round the seven modes", false, "UP UP UP UP UP UP UP", 0},
        {"selector 1: Down from 0 wraps to 5", true, "DOWN", 5},
        {"selector 1: Up from 5 wraps to 0", true, "DOWN UP", 0},
        {"Left and Right stay on the kind cell", false, "UP LEFT RIGHT", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        if (c.selectorOne)
            SetTimerModeSelector(1);
        Keys("ESC OK SEL OK UP OK"); // Q01 <- I01
        const int undo = P().m_nUndoPosition, count = P().m_ItemList.GetCount();
        Keys("SEL DOWN"); // the way: Co, Fn
        EXPECT_EQ("Fn", Line(2).substr(0, 2));
        Keys("OK");
        EXPECT_EQ(FBD_EDITOR_SELECT, P().m_nPanelEditState);
        EXPECT_EQ(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor);
        EXPECT_EQ("B001", Line(0).substr(12, 4)) << "the name it will be placed under";
        EXPECT_EQ("Q01", Line(2).substr(12, 3)) << "what it will feed";
        EXPECT_EQ("I01", Line(1).substr(1, 3)) << "the pin's source on its input 1";
        Keys(c.keys);
        EXPECT_EQ(FBD_EDITOR_SELECT, P().m_nPanelEditState);
        EXPECT_EQ(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor);
        EXPECT_EQ(c.mode, P().m_nEditorHeldMode);
        EXPECT_EQ(count, P().m_ItemList.GetCount()) << "not yet in the program";
        EXPECT_EQ(undo, P().m_nUndoPosition);
        const std::vector<std::string> held = {Line(0), Line(1), Line(2), Line(3)};

        Keys("OK");
        const CString block = P().m_strEditorElement;
        ASSERT_EQ(CString("B001"), block);
        const CItemBase* e = P().m_ItemList.FindByName(block);
        ASSERT_NE(nullptr, e);
        EXPECT_EQ(ELEM_TIMER, e->m_nType);
        EXPECT_EQ(c.mode, ParamInt(*e, "mode"));
        EXPECT_EQ(block, P().PanelPinSource("Q01", 1));
        EXPECT_EQ(CString("I01"), P().PanelPinSource(block, 1)) << "the old source moved to its input 1";
        EXPECT_EQ(undo + 1, P().m_nUndoPosition);
        EXPECT_EQ(FBD_EDITOR_BROWSE, P().m_nPanelEditState);
        EXPECT_EQ(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor);
        EXPECT_EQ(std::vector<CString>{"Q01"}, P().m_EditorStack);
        for (int line = 0; line < 4; ++line)
            EXPECT_EQ(held[size_t(line)], Line(line)) << "held as placed, line " << line;
        ASSERT_TRUE(P().Undo());
        EXPECT_EQ(CString("I01"), P().PanelPinSource("Q01", 1));
    }

    // ESC: nothing placed, not even Q01 of an empty program; the pin's row.
    Reset();
    Keys("ESC OK SEL UP UP OK UP DEL SEL");
    EXPECT_EQ(1, P().m_nEditorHeldMode) << "DEL and SEL change nothing";
    Keys("ESC");
    EXPECT_EQ(0, P().m_ItemList.GetCount());
    EXPECT_EQ(FBD_EDITOR_BROWSE, P().m_nPanelEditState);
    EXPECT_EQ(CString("Q01"), P().m_strEditorElement);
    EXPECT_EQ(2, P().m_nPanelCursor / LCD_COLUMNS);
    EXPECT_EQ("Nop", Line(2).substr(1, 3));
    EXPECT_TRUE(P().m_EditorStack.empty());
    Keys("ESC OK");
    EXPECT_EQ(CString("Q01"), P().m_strEditorElement);
    EXPECT_EQ(0, P().m_nEditorHeldKind);
}

// "Fn" on a gate's second input: the timer goes in front of that pin and
// the pin's old source moves to the timer's input 1; the gate's other
// inputs keep theirs.
TEST_F(FbdEditorTest, FnOnAGatesSecondInputMovesItsSourceToTheNewTimer)
{
    const CString gate = AndOfThreeInputsFeedingQ01();
    ASSERT_FALSE(gate.IsEmpty());
    Keys("ESC OK LEFT LEFT SEL SEL DOWN"); // the gate's pin 2 row, the way Fn
    EXPECT_EQ("Fn", Line(2).substr(0, 2));
    Keys("OK");
    EXPECT_EQ("I02", Line(1).substr(1, 3)) << "the pin's source on the new timer's input 1";
    EXPECT_EQ(gate.GetString(), Line(2).substr(12, 4)) << "what it will feed";
    Keys("OK");
    const CString timer = P().m_strEditorElement;
    ASSERT_EQ(ELEM_TIMER, P().m_ItemList.FindByName(timer)->m_nType);
    EXPECT_EQ(CString("I02"), P().PanelPinSource(timer, 1));
    EXPECT_EQ(timer, P().PanelPinSource(gate, 2));
    EXPECT_EQ(CString("I01"), P().PanelPinSource(gate, 1));
    EXPECT_EQ(CString("I03"), P().PanelPinSource(gate, 3));
    Keys("RIGHT"); // back to the gate
    EXPECT_EQ(gate, P().m_strEditorElement);
    EXPECT_EQ(timer.GetString(), Line(2).substr(0, 4));
}

// The kind cell of a block in the program: Right past the end of its first
// source's choice enters it; Up and Down hold the next mode of the kind's
// cycle, or the next gate kind, and change nothing; OK makes the block that
// kind or mode (one undo step and the modified mark; name, values, what it
// feeds and its first input's source kept); ESC keeps it as it was; Left
// goes back to the source.
TEST_F(FbdEditorTest, TheKindCellStepsAPlacedBlocksModeOnOk)
{
    struct Case {
        int type, mode;
        const char* key;
        int expected;
    };
    const Case cases[] = {
        {ELEM_TIMER, 0, "UP", 1},          {ELEM_TIMER, 0, "DOWN", 6},
        {ELEM_TIMER, 6, "UP", 0},          {ELEM_COUNTER, 5, "UP", 0},
        {ELEM_COUNTER, 0, "DOWN", 5},
        {ELEM_RTC, 2, "UP", 0},            {ELEM_RTC, 0, "DOWN", 2},
        {ELEM_ANALOG_COMPARE, 4, "UP", 0}, {ELEM_ANALOG_COMPARE, 0, "DOWN", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " mode " << c.mode << " " << c.key);
        Reset();
        const CString block = PlaceFedBlock(c.type, c.mode);
        const CString first = P().PanelPinSource(block, 1);
        int modified = 0;
        P().m_onModified = [&] { ++modified; };
        Keys("ESC OK LEFT LEFT");
        ASSERT_EQ(block, P().m_strEditorElement);
        const int undo = P().m_nUndoPosition;
        Keys(kKindCell + " " + c.key);
        ASSERT_EQ(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor);
        EXPECT_EQ(FBD_EDITOR_SOURCE, P().m_nPanelEditState);
        EXPECT_EQ(c.expected, P().m_nEditorHeldMode);
        EXPECT_EQ(c.mode, ParamInt(*P().m_ItemList.FindByName(block), "mode")) << "held";
        EXPECT_EQ(undo, P().m_nUndoPosition);
        Keys("ESC");
        EXPECT_EQ(c.mode, ParamInt(*P().m_ItemList.FindByName(block), "mode"));
        EXPECT_EQ(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor);
        EXPECT_EQ(FBD_EDITOR_BROWSE, P().m_nPanelEditState);
        Keys(kKindCell + " " + c.key + " LEFT");
        EXPECT_EQ(FBD_EDITOR_SOURCE, P().m_nPanelEditState) << "Left: the source again";
        EXPECT_EQ(0, P().m_nEditorHeldKind);
        Keys("RIGHT RIGHT " + std::string(c.key) + " OK");
        const CItemBase* e = P().m_ItemList.FindByName(block);
        ASSERT_NE(nullptr, e);
        EXPECT_EQ(c.expected, ParamInt(*e, "mode"));
        EXPECT_EQ(undo + 1, P().m_nUndoPosition);
        EXPECT_EQ(1, modified);
        EXPECT_EQ(first, P().PanelPinSource(block, 1)) << "the first input's source stays";
        EXPECT_EQ(block, P().PanelPinSource("Q01", 1));
        EXPECT_EQ(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor);
        EXPECT_EQ(FBD_EDITOR_BROWSE, P().m_nPanelEditState);
        P().m_onModified = nullptr;
        ASSERT_TRUE(P().Undo());
        EXPECT_EQ(c.mode, ParamInt(*P().m_ItemList.FindByName(block), "mode"));
    }
}

// A block whose kind cell steps nothing (a register, AS, BL, MX, and a mode
// outside its kind's cycle: the timer's coil, the counter's mode 8, the
// clock switch's modes 3 and 4, the comparator's mode 5) keeps the cursor on
// its source: Right goes no further, Up and Down step the source only.
TEST_F(FbdEditorTest, BlocksWithoutAKindCellKeepTheCursorOnTheirSource)
{
    const FbdKindMode blocks[] = {{ELEM_DR, 0},  {ELEM_AS, 0},     {ELEM_BL, 0},  {ELEM_MX, 0},
                                  {ELEM_TIMER, 7}, {ELEM_COUNTER, 8}, {ELEM_RTC, 3}, {ELEM_RTC, 4},
                                  {ELEM_ANALOG_COMPARE, 5}};
    for (const FbdKindMode& b : blocks) {
        SCOPED_TRACE(::testing::Message() << b.kind << " mode " << b.mode);
        Reset();
        const CString block = PlaceFedBlock(b.kind, b.mode);
        Keys("ESC OK LEFT LEFT");
        ASSERT_EQ(block, P().m_strEditorElement);
        const int undo = P().m_nUndoPosition;
        Keys(kKindCell + " RIGHT");
        EXPECT_NE(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor);
        EXPECT_EQ(0, P().m_nEditorHeldKind);
        Keys("ESC");
        EXPECT_EQ(undo, P().m_nUndoPosition);
        EXPECT_EQ(b.mode, ParamInt(*P().m_ItemList.FindByName(block), "mode"));
    }
}

// A mode held on the kind cell and placed keeps the block's values and
// moves a wired setting with the mode: a timer's preset fed from an analog
// value on input 2 in mode 0 is on input 3 in mode 1, never on its second
// input row (held or placed).
TEST_F(FbdEditorTest, AModeChangeKeepsTheBlocksValuesAndItsWiredSetting)
{
    const CString t = PlaceFedBlock(ELEM_TIMER, 0);
    int index = 0;
    while (P().m_ItemList.GetAt(index)->m_strName != t)
        ++index;
    ASSERT_TRUE(P().EditParameters(index, [](CItemBase& e, BOOL, BOOL&) {
        SetParamValue(e, "preset1", 42);
        return IDOK;
    }));
    ASSERT_TRUE(P().PanelSetPinSource(ELEM_TIMER, t, 2, "V01"));
    Keys("ESC OK LEFT LEFT" + kKindCell + " UP");
    EXPECT_EQ("Nop", Line(2).substr(1, 3)) << "the held mode's second input has no source";
    Keys("OK");
    const CItemBase* e = P().m_ItemList.FindByName(t);
    ASSERT_EQ(1, ParamInt(*e, "mode"));
    EXPECT_EQ(42, ParamValue(*e, "preset1"));
    EXPECT_EQ(CString("V01"), P().PanelPinSource(t, 3)) << "the preset's source on its pin in mode 1";
    EXPECT_EQ(CString(), P().PanelPinSource(t, 2));
    EXPECT_EQ(CString("X01"), P().PanelPinSource(t, 1));
    EXPECT_EQ("Nop", Line(2).substr(1, 3));
}

// A gate's kind cell steps round the gate kinds (AND, AND with edge, NAND,
// NAND with edge, OR, NOR, XOR, RS, NOT, pulse), held until OK: the held
// page is the page of the gate OK makes, and each OK is one undo step that
// keeps the gate's name, what it feeds and the sources of the inputs the
// new kind has; ESC keeps the gate as it was; the station file keeps the
// new kind.
TEST_F(FbdEditorTest, KindCellStepsAGatesKind)
{
    Keys("ESC OK SEL OK UP UP OK SEL UP OK"); // an AND between X01 and Q01
    const CString gate = P().m_strEditorElement;
    ASSERT_EQ(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor) << "Nr leaves the cursor on the kind cell";
    const auto typeNow = [&] { return P().m_ItemList.FindByName(gate)->m_nType; };
    // What the diagram gave the gate stays with it: its symbol, its place
    // in the list (the order the scan and the write take).
    P().m_ItemList.FindByName(gate)->m_strSymbol = "MIXER";
    const auto placeOf = [&] {
        int i = 0;
        while (P().m_ItemList.GetAt(i)->m_strName != gate)
            ++i;
        return i;
    };
    const int place = placeOf();
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        const int undo = P().m_nUndoPosition;
        Keys(kKindCell + " UP");
        EXPECT_EQ(kGateCycle[(k - 1) % 10], typeNow()) << "held";
        EXPECT_EQ(undo, P().m_nUndoPosition);
        const std::vector<std::string> held = {Line(0), Line(1), Line(2), Line(3)};
        Keys("OK");
        ASSERT_NE(nullptr, P().m_ItemList.FindByName(gate));
        EXPECT_EQ(kGateCycle[k % 10], typeNow());
        EXPECT_EQ(undo + 1, P().m_nUndoPosition);
        EXPECT_EQ(CString("X01"), P().PanelPinSource(gate, 1)) << "the first input's source stays";
        EXPECT_EQ(gate, P().PanelPinSource("Q01", 1));
        EXPECT_EQ(CString("MIXER"), P().m_ItemList.FindByName(gate)->m_strSymbol);
        EXPECT_EQ(place, placeOf());
        EXPECT_EQ(FBD_EDITOR_KIND_CELL, P().m_nPanelCursor);
        for (int line = 0; line < 4; ++line)
            EXPECT_EQ(held[size_t(line)], Line(line)) << line;
        Keys("RIGHT LEFT LEFT"); // up to Q01 and back into the gate
        ASSERT_EQ(gate, P().m_strEditorElement);
        for (int line = 0; line < 4; ++line)
            EXPECT_EQ(held[size_t(line)], Line(line)) << "walked out and in, line " << line;
        EXPECT_EQ(kGateCycle[k % 10], P().m_nEditorElementType);
    }
    Keys(kKindCell + " DOWN OK");
    EXPECT_EQ(ELEM_PULSE, typeNow()) << "Down from AND";
    Keys(kKindCell + " DOWN DOWN OK");
    EXPECT_EQ(ELEM_RS, typeNow());
    const int undo = P().m_nUndoPosition;
    Keys(kKindCell + " UP ESC");
    EXPECT_EQ(ELEM_RS, typeNow()) << "ESC keeps it";
    EXPECT_EQ(undo, P().m_nUndoPosition);
    EXPECT_TRUE(P().CheckComplete());

    const std::string path = MakeTestDir("FbdEditor") + "/gate.hxf";
    ASSERT_TRUE(fbd_station::SaveFbd(P(), path));
    CFBDProgram reloaded;
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
    ExpectSameBlocks(reloaded, P());
    ASSERT_TRUE(P().Undo());
    EXPECT_EQ(ELEM_PULSE, typeNow()) << "the two steps held were one edit";
}

// A gate of three wired inputs made one of fewer keeps the sources of the
// inputs the new kind has; the others go with the inputs.
TEST_F(FbdEditorTest, AGateOfFewerInputsKeepsTheSourcesOfTheInputsItHas)
{
    struct Case {
        int type;
        std::vector<CString> sources; // inputs 1-3 after OK
    };
    const Case cases[] = {
        {ELEM_AND_EDGE, {"I01", "I02", "I03"}}, {ELEM_XOR, {"I01", "I02", ""}}, {ELEM_PULSE, {"I01", "", ""}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Reset();
        const CString gate = AndOfThreeInputsFeedingQ01();
        ASSERT_FALSE(gate.IsEmpty());
        const int steps = int(std::find(std::begin(kGateCycle), std::end(kGateCycle), c.type) - std::begin(kGateCycle));
        const int down = 10 - steps;
        Keys("ESC OK LEFT LEFT" + kKindCell + Repeat(down < steps ? "DOWN" : "UP", std::min(steps, down)) + " OK");
        ASSERT_EQ(c.type, P().m_ItemList.FindByName(gate)->m_nType);
        for (int pin = 1; pin <= 3; ++pin)
            EXPECT_EQ(c.sources[size_t(pin - 1)], P().PanelPinSource(gate, pin)) << pin;
        EXPECT_EQ(gate, P().PanelPinSource("Q01", 1));
    }
}

// On a model whose timer-mode selector (the capacity in the sixteenth
// place of its block table) is 1, a placed timer's mode steps round 0-5 on
// its kind cell; the timers' own count does not choose.
TEST_F(FbdEditorTest, ATimerStepsItsModesWithoutTwoTimesWhereTheSelectorIsOne)
{
    SetTimerModeSelector(1);
    ASSERT_LT(1, P().BlockCapacity(ELEM_TIMER));
    Keys("ESC OK SEL OK UP OK" + NewTimer(5) + kKindCell + " UP OK");
    const CString t = P().m_strEditorElement;
    EXPECT_EQ(0, ParamInt(*P().m_ItemList.FindByName(t), "mode")) << "5 up to 0";
    Keys(kKindCell + " DOWN OK");
    EXPECT_EQ(5, ParamInt(*P().m_ItemList.FindByName(t), "mode")) << "0 down to 5";
}

// The arrows walk the signal chain: Left on a row fed by a function block
// descends into it (cursor on the name), Right climbs back (the output's
// letter on an I/O page, the name on a block page); Right walks an output's
// page and never climbs from it; a row fed by anything but a block is not
// entered; ESC while browsing leaves for the list from any depth.
TEST_F(FbdEditorTest, ArrowsDescendLeftAndClimbRight)
{
    // Q01 <- timer <- AND, the cursor on the AND's kind cell.
    const std::string chain = "ESC OK SEL OK UP OK" + NewTimer(0) + " SEL UP OK";
    struct Row {
        const char* what;
        std::string setup, keys;
        int depth; // the stack's size after the keys
        const char* element; // "" for the block two levels down, "1" one level down
        int cursor;
    };
    const Row rows[] = {
        {"Left on Q01's row descends into the timer", "ESC OK SEL OK UP OK" + NewTimer(0) + " RIGHT",
         "LEFT LEFT", 1, "1", FBD_EDITOR_NAME_CELL},
        {"Left from the name goes to the first row, Right goes back to the name", chain,
         "SEL ESC RIGHT LEFT RIGHT", 2, "", FBD_EDITOR_NAME_CELL},
        {"Left, Up and Down on the kind cell stay", chain, "LEFT UP DOWN", 2, "", FBD_EDITOR_KIND_CELL},
        {"Right from the kind cell climbs to the block page", chain, "RIGHT", 1, "1", FBD_EDITOR_NAME_CELL},
        {"Right from the name climbs to the block page", chain, "SEL ESC RIGHT RIGHT", 1, "1", FBD_EDITOR_NAME_CELL},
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
    Keys("ESC OK SEL OK UP OK" + NewTimer(0));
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
             Keys("ESC OK" + NewTimer(0) + kKindCell + " UP OK");
             const CString block = P().m_strEditorElement;
             Keys("RIGHT"); // from the kind cell up to Q01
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
             // Q01 <- timer B001 <- counter B002 <- counter B003, from the diagram.
             const CString timer = PlaceFedBlock(ELEM_TIMER, 0);
             const CString b2 = PlaceFedBlock(ELEM_COUNTER, 1), b3 = PlaceFedBlock(ELEM_COUNTER, 1);
             ASSERT_TRUE(P().PanelSetPinSource(ELEM_OUTPUT, "Q01", 1, timer));
             ASSERT_TRUE(P().PanelSetPinSource(ELEM_TIMER, timer, 1, b2));
             ASSERT_TRUE(P().PanelSetPinSource(ELEM_COUNTER, b2, 1, b3));
             ASSERT_EQ((std::vector<CString>{"B001", "B002", "B003"}), (std::vector<CString>{timer, b2, b3}));
             Keys("ESC OK LEFT LEFT");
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
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reset();
        row.run();
    }
}

} // namespace
