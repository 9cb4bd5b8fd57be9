// The value fields of an FBD HMI screen that name a data register (D) or an
// analog output (O), and fields whose block is gone, edited on the status
// screen with the panel machine's keys: OK stores the value or the chosen
// source and leaves the edit; a field that names no block stores nothing,
// stays in its edit, and ESC leaves it.
#include "tests/fbd_model/FbdSimFixture.h"
#include "tests/panel_ladder_model/PanelFixture.h"

#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdPanelStation.h"

#include <cstring>

namespace {

class FbdHmiValueFieldTest : public FbdSimTest {
protected:
    FbdHmiValueFieldTest() : station(p, [this] { ++modified; }), m(station)
    {
        station.m_pcClock = FixedClock;
        p.BuildCharMap();
        reg = &Add<CDR>(ELEM_DR, "B001", 2);
        reg->m_nRegister = 1, reg->m_nPreset = 100;
        p.m_nRegisterType = 1; // signed registers
        aq = &Add<CAQ>(ELEM_AQ, "AQ01", 1);
        aq->m_nPreset = 250;
        Add(ELEM_VINPUT, "V01");
        p.PushUndo();
    }
    void Screen(const char* row)
    {
        CItemBase* shown = p.m_ItemList.FindByName("H01");
        CHMI& h = shown ? static_cast<CHMI&>(*shown) : Add<CHMI>(ELEM_HMI, "H01");
        std::memset(h.m_chScreen, ' ', sizeof h.m_chScreen);
        std::memcpy(h.m_chScreen, row, std::strlen(row));
    }
    std::string Lcd(int l) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += CellChar(m.Lcd().Cell(LCD_COLUMNS * l + c));
        return text;
    }
    void Keys(const char* script)
    {
        for (const char* k = script; *k; ++k) {
            const int key = *k == 'S' ? PANEL_KEY_SEL : *k == 'U' ? PANEL_KEY_UP : *k == 'R' ? PANEL_KEY_RIGHT
                          : *k == 'O' ? PANEL_KEY_OK : PANEL_KEY_ESC;
            m.OnPress(key);
            m.OnKey(key);
        }
    }
    // SEL held: browsing, then the first field picked and its edit begun.
    void EditFirstField()
    {
        m.Show();
        m.OnPress(PANEL_KEY_SEL);
        m.OnTick(PANEL_TICK_MS);
        m.OnKey(PANEL_KEY_SEL);
        Keys("SS");
    }

    int modified = 0;
    CDR* reg = nullptr;
    CAQ* aq = nullptr;
    FbdPanelStation station;
    CPanelMachine m;
};

// A constant typed into a D or O field is stored by OK and the edit ends;
// an output in current mode stores a quarter of the digits shown.
TEST_F(FbdHmiValueFieldTest, RegisterAndOutputConstantsAreStoredAndTheEditEnds)
{
    struct Case {
        const char* row;
        int aqMode;
        const char* keys; // after the edit began
        const char* shown;
        int register_, output;
    };
    const Case cases[] = {
        {"\xF0" "D01 1", 0, "RRRRRU", " DR01= 00101    ", 101, 250},
        {"\xF0O01 1", 0, "RU", " AQ01=03.50V    ", 100, 350},
        {"\xF0O01 1", 1, "RU", " AQ01=11.00mA   ", 100, 275},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row + 1);
        reg->m_nPreset = 100, aq->m_nPreset = 250;
        p.m_nAqMode[0] = c.aqMode;
        Screen(c.row);
        EditFirstField();
        ASSERT_TRUE(p.m_bPanelHmiFieldEditing);
        Keys(c.keys);
        EXPECT_EQ(c.shown, Lcd(0));
        Keys("O");
        EXPECT_FALSE(p.m_bPanelHmiFieldEditing) << "the edit ends";
        EXPECT_EQ(c.register_, reg->m_nPreset);
        EXPECT_EQ(c.output, aq->m_nPreset);
        m.OnKey(PANEL_KEY_ESC);
        m.OnKey(PANEL_KEY_ESC);
    }
}

// SEL steps a D or O field to a source; OK wires it to the block's input
// (pin 2 of the register, pin 1 of the output) and the edit ends.
TEST_F(FbdHmiValueFieldTest, RegisterAndOutputSourcesAreWired)
{
    struct Case {
        const char* row;
        const char* name;
        int pin;
    };
    const Case cases[] = {{"\xF0" "D01 1", "B001", 2}, {"\xF0O01 1", "AQ01", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen(c.row);
        EditFirstField();
        Keys("S"); // V01
        Keys("O");
        EXPECT_FALSE(p.m_bPanelHmiFieldEditing);
        EXPECT_EQ(" V01", std::string(p.GetOperandCode(E(c.name), c.pin).GetString()));
        m.OnKey(PANEL_KEY_ESC);
        m.OnKey(PANEL_KEY_ESC);
    }
}

// A field whose block is gone offers nothing to pick. Gone while its edit
// is open, the field names nothing: OK stores nothing and the edit stays
// (the next OK tries again); ESC leaves it.
TEST_F(FbdHmiValueFieldTest, AFieldWhoseBlockIsGoneStoresNothing)
{
    Screen("\xF0" "D01 1");
    EditFirstField();
    ASSERT_TRUE(p.m_bPanelHmiFieldEditing);
    Keys("RRRRRU");
    delete p.m_ItemList.RemoveAt(0); // the register, deleted from the diagram
    const int undo = p.m_nUndoPosition;
    Keys("O");
    EXPECT_TRUE(p.m_bPanelHmiFieldEditing) << "nothing named: the edit stays";
    EXPECT_EQ(undo, p.m_nUndoPosition);
    EXPECT_EQ(0, modified);
    Keys("E");
    EXPECT_FALSE(p.m_bPanelHmiFieldEditing);

    Keys("EE"); // browsing ends
    m.OnPress(PANEL_KEY_SEL);
    m.OnTick(PANEL_TICK_MS);
    m.OnKey(PANEL_KEY_SEL);
    Keys("S");
    EXPECT_FALSE(p.m_bPanelHmiFieldSelected) << "no field to pick";
}

// Every kind letter of a value field finds its block: T, C, G and D by the
// block's number, R the clock switch, O and W the output and the AT input by
// their names' numbers; a letter of no kind finds nothing.
TEST_F(FbdHmiValueFieldTest, EveryFieldKindFindsItsBlock)
{
    CTimer& t = Add<CTimer>(ELEM_TIMER, "B002", 3);
    t.m_nNumber = 2;
    CRTC& r = Add<CRTC>(ELEM_RTC, "B003", 1);
    r.m_nNumber = 3;
    Add(ELEM_AT, "AT02");
    struct Case {
        const char* line;
        const char* found;
    };
    const Case cases[] = {{"\xF0T02 1", "B002"}, {"\xF0R03 1", "B003"}, {"\xF0" "D01 1", "B001"},
                          {"\xF0O01 1", "AQ01"}, {"\xF0W02 1", "AT02"}, {"\xF0W01 1", ""},
                          {"\xF0T05 1", ""},      {"\xF0Z01 1", ""}};
    for (const Case& c : cases) {
        const CItemBase* e = FbdHmiFieldBlock(p, reinterpret_cast<const BYTE*>(c.line));
        EXPECT_EQ(c.found, e ? std::string(e->m_strName.GetString()) : std::string()) << c.line + 1;
    }
}

} // namespace

namespace {

// Value lines as the HMI screen lays them out: label in cells 1-4, the
// value from cell 5, the unit after it, and the cell a field edit starts on
// marked; a wired preset shows its source until the station runs.
TEST_F(FbdHmiValueFieldTest, ValueLinesAndTheirEditableCells)
{
    CTimer& t = Add<CTimer>(ELEM_TIMER, "B002", 3);
    t.m_nMode = 1, t.m_nNumber = 1, t.m_nBase1 = TIMEBASE_100MS, t.m_fPreset1 = 12.5f;
    Add(ELEM_AINPUT, "A02");
    struct Case {
        const char* what;
        const char* row;
        bool wired, live, signedRegisters;
        const char* shown;
        int marked;
    };
    const Case cases[] = {
        {"timer preset, base 0.1 s", "\xF0T01 1", false, false, true, " T01=012.5Sec   ", 5},
        {"wired preset: the source", "\xF0T01 1", true, false, true, " T01= A02 Sec   ", 6},
        {"wired preset, running: the digits", "\xF0T01 1", true, true, true, " T01=012.5Sec   ", 6},
        {"signed register", "\xF0" "D01 1", false, false, true, " DR01= 00100    ", 6},
        {"unsigned register", "\xF0" "D01 1", false, false, false, " DR01= 00100    ", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.wired)
            Join("A02", "B002", 3);
        p.m_nRegisterType = c.signedRegisters ? 1 : 0;
        p.m_bSimulating = c.live;
        Screen(c.row);
        p.m_nPanelHmiScreen = 1;
        station.LcdShowHmiScreen(m.Lcd());
        EXPECT_EQ(c.shown, Lcd(0));
        int first = -1;
        for (int cell = 0; cell < LCD_COLUMNS && first < 0; ++cell)
            if (p.m_HmiEditCells[cell])
                first = cell;
        EXPECT_EQ(c.marked, first);
        if (c.wired)
            p.UnwireInput(t, 3);
    }
}

} // namespace

// A D or O line whose source the diagram lacks (and the station does not
// name) is refused on OK: an 'x' goes left of the reference (into the blank
// before a one-letter operand, before the B of a block), nothing is stored
// and the edit stays. The next key on the line takes the mark away; a source
// that exists is then wired.
TEST_F(FbdHmiValueFieldTest, ASourceTheDiagramLacksIsMarkedAndRefused)
{
    Add<CTimer>(ELEM_TIMER, "B002", 3).m_nNumber = 2;
    struct Case {
        const char* row;
        const char* name;
        int pin;
        const char* pick; // after the edit began
        const char* marked;
        const char* fix; // keys that step back to a source the diagram has
        const char* wired;
    };
    const Case cases[] = {
        {"\xF0" "D01 1", "B001", 2, "SSSSSU", " DR01=xB003     ", "", ""},
        {"\xF0" "D01 1", "B001", 2, "SU", " DR01= xV02     ", "D", " V01"},
        {"\xF0O01 1", "AQ01", 1, "SU", " AQ01=xV02 V    ", "D", " V01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        Screen(c.row);
        EditFirstField();
        Keys(c.pick);
        const int undo = p.m_nUndoPosition;
        Keys("O");
        EXPECT_EQ(c.marked, Lcd(0));
        EXPECT_TRUE(p.m_bPanelHmiFieldEditing) << "the edit stays";
        EXPECT_EQ(undo, p.m_nUndoPosition) << "nothing stored";
        m.OnTick(PANEL_TICK_MS);
        EXPECT_EQ(c.marked, Lcd(0)) << "the mark stays while the line is not edited";
        Keys("O");
        EXPECT_EQ(c.marked, Lcd(0)) << "a second OK refuses the same line again";
        if (*c.fix) {
            m.OnKey(PANEL_KEY_DOWN);
            EXPECT_EQ(std::string::npos, Lcd(0).find('x')) << "an edit of the line clears the mark";
            Keys("O");
            EXPECT_FALSE(p.m_bPanelHmiFieldEditing);
            EXPECT_EQ(c.wired, std::string(p.GetOperandCode(E(c.name), c.pin).GetString()));
        }
        m.OnKey(PANEL_KEY_ESC);
        m.OnKey(PANEL_KEY_ESC);
        m.OnKey(PANEL_KEY_ESC);
        EXPECT_EQ(std::string::npos, Lcd(0).find('x')) << "leaving the screen drops the mark";
    }
}

namespace {

// What OK stores is the value held since the edit began, laid out as the
// field shows it: a 0.1 s timer's constant chosen with SEL shows "00.00"
// and stores the digits shown; a comparator's compared value without a
// source starts on A01, which OK wires.
TEST_F(FbdHmiValueFieldTest, OkStoresTheHeldValueAsShown)
{
    CTimer& t = Add<CTimer>(ELEM_TIMER, "B002", 3);
    t.m_nMode = 1, t.m_nNumber = 1, t.m_nBase1 = TIMEBASE_100MS, t.m_fPreset1 = 50.0f;
    CAnalogCompare& g = Add<CAnalogCompare>(ELEM_ANALOG_COMPARE, "B003", 4);
    g.m_nMode = 0, g.m_nNumber = 1, g.m_fPresetAx = 1.5f;
    Add(ELEM_AINPUT, "A01");
    p.PushUndo();

    Screen("\xF0T01 1");
    EditFirstField();
    Keys("SSSSSS"); // V01, A01, AT01, AQ01, B001, the constant
    EXPECT_EQ(" T01=00.00Sec   ", Lcd(0));
    Keys("UO");
    EXPECT_FLOAT_EQ(10.0f, t.m_fPreset1) << "10.00 shown, 10 s stored";
    Keys("EE");

    Screen("\xF0G01 1");
    EditFirstField();
    EXPECT_EQ(" G01= A01 V x   ", Lcd(0));
    Keys("O");
    EXPECT_FALSE(p.m_bPanelHmiFieldEditing);
    EXPECT_EQ(" A01", std::string(p.GetOperandCode(g, 2).GetString()));
}

} // namespace
