// The LCD editors' block pages through the panel machine: the moves between
// the fields per kind and mode, SEL, Up and Down on a field, and OK, whose
// record bytes must equal what the instruction pages' codec writes; the
// mode-changed mark kept to its page; the kind choice of the function block
// item; a page over the LCD ladder display's lines.
#include "tests/panel_ladder_model/PanelFixture.h"

#include "ladder/CoilRecords.h"
#include "panel/CPanelMachine.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel_ladder/PanelPage_Parameter.h"
#include "tests/support/PanelKeyScript.h"

#include <cstring>
#include <sstream>

namespace {

struct BlockStation {
    BlockStation() : p(new CLadderProgram), station(*p, [this] { ++modified; }), machine(station)
    {
        // The fixed clock goes in before Show, so the first drawing already uses it.
        station.m_pcClock = FixedClock;
        machine.Show();
    }
    void Open(char prefix, char letter, int number) { PanelOpenBlockPage(machine, prefix, letter, number, true); }
    void Keys(const std::string& script) { PressKeys(machine, script, &effects); }
    std::string Line(int l, int base = 0) const
    {
        // Reads the LCD's stored cells directly; base is the cell where the page starts, 0 unless
        // the page lies over ladder lines.
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += CellChar(machine.Lcd().Cell(base + LCD_COLUMNS * l + c));
        return text;
    }
    int Position() const { return p->m_nPanelCursor - machine.Lcd().PageBase(); }
    // Sets the cursor without a key, so a test can start on a cell whose walk it does not check.
    void Put(int position) { p->m_nPanelCursor = machine.Lcd().PageBase() + position; }
    BYTE* Record(EBlockTable table, int n) { return p->BlockRecord(table, n); }

    // The order of these members matters: the station is built on *p and the machine on the
    // station, and they are destroyed in reverse. The station's callback captures this, so a
    // BlockStation must stay where it was built.
    std::unique_ptr<CLadderProgram> p;
    LadderPanelStation station;
    CPanelMachine machine;
    PanelEffects effects;
    int modified = 0;
};

TEST(BlockEditMovesTest, MoveTablesByKindAndMode)
{
    struct Row {
        const char* what;
        EBlockTable table;
        char prefix, letter;
        std::vector<int> record;
        const char* keys;
        std::vector<int> positions; // after each key
    } rows[] = {
        {"timer mode 1", BLOCK_T, ' ', 'T', {0x81, 0x11, 0x01, 0x50, 'L', 'o', 0}, "DOWN DOWN DOWN DOWN UP UP",
         {4, 18, 36, 4, 36, 18}},
        {"timer mode 2: the second input", BLOCK_T, ' ', 'T', {0x81, 0x21, 0x01, 0x50, 'I', 3, 0},
         "DOWN DOWN DOWN DOWN DOWN UP", {48, 4, 18, 36, 48, 36}},
        {"counter mode 1: Low is no number", BLOCK_C, ' ', 'C', {0x81, 0x10, 0, 0, 'I', 1, 'L', 'o', 0},
         "DOWN UP UP UP", {48, 37, 16, 4}},
        {"comparator mode 4 on the function block item", BLOCK_G, ' ', 'G', {0x81, 0x40, 0, 0, 0, 0, 0, 0, 0},
         "DOWN DOWN DOWN DOWN UP", {56, 4, 24, 45, 24}},
        {"clock switch mode 0: both keys to the mode", BLOCK_R, ' ', 'R', {0x81, 0x00}, "DOWN DOWN", {18, 45}},
    };
    for (const Row& row : rows) {
        BlockStation s;
        BYTE* r = s.Record(row.table, 1);
        // The record is filled before Open because its mode nibble decides which fields the page
        // has.
        for (size_t i = 0; i < row.record.size(); ++i)
            r[i] = BYTE(row.record[i]);
        s.Open(row.prefix, row.letter, 1);
        ASSERT_EQ(45, s.Position()) << row.what;
        std::istringstream in(row.keys);
        std::string key;
        // Keys and positions advance together, so a row needs exactly one key word per position;
        // surplus keys would never be pressed.
        for (int expected : row.positions) {
            in >> key;
            s.Keys(key);
            EXPECT_EQ(expected, s.Position()) << row.what << " after " << key;
        }
    }
}

TEST(BlockEditMovesTest, RampWalksIntoItsSecondPage)
{
    BlockStation s;
    SetRampMode(s.Record(BLOCK_AR, 1), 1);
    s.Open('A', 'R', 1);
    s.Put(53);
    s.Keys("DOWN");
    EXPECT_EQ(LCD_GLYPH_PAGE2, s.machine.Lcd().Cell(63)) << "Down from line 3 of page 1 shows page 2";
    EXPECT_EQ(5, s.Position());
    s.Put(21);
    s.Keys("UP");
    EXPECT_EQ(5, s.Position()) << "Up on line 1 of page 2 goes to line 0 in mode 1";
}

// OK stores the edited field; the bytes equal the codec's for the value.
TEST(BlockEditOkTest, TimerPresetAndModeStoredAsTheInstructionPageStoresThem)
{
    BlockStation s;
    BYTE* r = s.Record(BLOCK_T, 1);
    const BYTE initial[10] = {0x81, 0x11, 0x01, 0x50, 'L', 'o', 0, 0, 0, 0};
    std::memcpy(r, initial, 10);
    s.Open(' ', 'T', 1);
    // Read after Open, so the later depth + 1 counts only what the edit itself pushed.
    const int depth = s.p->m_UndoRing.m_nUndoDepth;
    // Three Downs reach cell 36, the preset's first digit; Up turns 0150 into 1150, shown as 11.50
    // in time base 1.
    s.Keys("DOWN DOWN DOWN SEL UP OK");
    EXPECT_EQ("   |11.50SecoT01", s.Line(2));
    BYTE expected[10];
    std::memcpy(expected, initial, 10);
    SetBcdWordValue(expected + TIMER_PRESET, 1150);
    EXPECT_EQ(0, std::memcmp(expected, r, 10));
    EXPECT_EQ(depth + 1, s.p->m_UndoRing.m_nUndoDepth);
    EXPECT_EQ(PANEL_EDIT_PAGE, s.p->m_nPanelEditState);

    // The mode digit: OK stores it only after Up or Down changed it.
    s.Keys("DOWN SEL OK");
    EXPECT_EQ(0, std::memcmp(expected, r, 10)) << "an unchanged mode digit stores nothing";
    // The cursor is still on the mode digit after the OK, so SEL edits it again and Up goes from
    // mode 1 to 2.
    s.Keys("SEL UP");
    EXPECT_EQ("LowL        +   ", s.Line(3)) << "the page of mode 2: its second input";
    EXPECT_EQ(1, s.p->m_bPanelBlockModeChanged);
    EXPECT_EQ(0x11, r[1]) << "Up changes the page, not the record";
    s.Keys("OK");
    SetTimerMode(expected, 2);
    SetBcdWordValue(expected + TIMER_PRESET, 0); // the new mode starts from preset 0, input Low
    EXPECT_EQ(0, std::memcmp(expected, r, 10));
    EXPECT_EQ(0, s.p->m_bPanelBlockModeChanged);
}

// Stopped, the program changed under the shown page (a Read or an Undo
// before the page was drawn again): the edit starts from the program's
// value, not from the digits the LCD still shows.
TEST(BlockEditOkTest, AnEditStartsFromTheProgramNotTheShownDigits)
{
    BlockStation s;
    BYTE* r = s.Record(BLOCK_T, 1);
    r[1] = 0x11;
    SetBcdWordValue(r + TIMER_PRESET, 150);
    s.Open(' ', 'T', 1);
    s.Keys("DOWN DOWN DOWN");
    ASSERT_EQ("   |01.50SecoT01", s.Line(2));
    // Written straight into the record while the LCD still shows 01.50. Up on the first digit must
    // now give 3250; starting from the old digits would give 1150.
    SetBcdWordValue(r + TIMER_PRESET, 2250);
    s.Keys("SEL");
    EXPECT_EQ("   |22.50SecoT01", s.Line(2)) << "SEL shows the value it edits";
    s.Keys("UP OK");
    BYTE expected[2] = {0, 0};
    SetBcdWordValue(expected, 3250);
    EXPECT_EQ(0, std::memcmp(expected, r + TIMER_PRESET, 2));
}

TEST(BlockEditOkTest, TimeBaseStepRedrawsTheStoredPresetAndOkStoresTheBase)
{
    BlockStation s;
    BYTE* r = s.Record(BLOCK_T, 1);
    // The high nibble is the mode, 1, and the low nibble the time base, 4. Only the low one
    // changes below: Up wraps 4 to 1, then goes to 2, so the byte ends as 0x12.
    r[1] = 0x14;
    SetBcdWordValue(r + TIMER_PRESET, 1234);
    s.Open(' ', 'T', 1);
    s.Keys("DOWN DOWN");
    ASSERT_EQ(18, s.Position());
    s.Keys("SEL UP");
    EXPECT_EQ("   |12.34SecoT01", s.Line(2)) << "base 4 -> 1: the point after two digits";
    s.Keys("UP");
    EXPECT_EQ("   |123.4SecoT01", s.Line(2));
    EXPECT_EQ(0, s.p->m_bPanelBlockModeChanged) << "the time base is no mode";
    s.Keys("OK");
    EXPECT_EQ(0x12, r[1]);
}

// The filter's parameter is stored in the form its page shows: BCD digits.
TEST(BlockEditOkTest, FilterParameterStoredAsThePageShowsIt)
{
    BlockStation s;
    BYTE* r = s.Record(BLOCK_F, 1);
    r[1] = 0x11;
    SetPackedCellDigits(r + FILTER_DATA, 4, 123);
    s.Open(' ', 'F', 1);
    s.Keys("DOWN DOWN DOWN");
    ASSERT_EQ(39, s.Position());
    // Cell 39 is the tens digit of the four in columns 5 to 8, so one Up makes 0123 into 0133.
    s.Keys("SEL UP OK");
    EXPECT_EQ("0133", s.Line(2).substr(5, 4));
    BYTE expected[3] = {0, 0, 0};
    SetPackedCellDigits(expected, 4, 133);
    EXPECT_EQ(0, std::memcmp(expected, r + FILTER_DATA, 3));
    s.Open(' ', 'F', 1);
    EXPECT_EQ("0133", s.Line(2).substr(5, 4)) << "the page shows what was stored";
}

TEST(BlockEditOkTest, TheModeChangedMarkEndsWithItsPage)
{
    BlockStation s;
    BYTE* t1 = s.Record(BLOCK_T, 1);
    BYTE* t2 = s.Record(BLOCK_T, 2);
    t1[1] = 0x13;
    // Mode 3 with I2 as an operand gives the second block something to lose: storing a changed
    // mode resets preset and input, as the timer test above shows.
    t2[1] = 0x33;
    t2[4] = 'I';
    t2[5] = 2;
    BYTE before[10];
    std::memcpy(before, t2, 10);
    s.Open(' ', 'T', 1);
    s.Keys("DOWN SEL UP ESC");
    EXPECT_EQ(0, s.p->m_bPanelBlockModeChanged) << "ESC drops the change and its mark";
    EXPECT_EQ(0x13, t1[1]);
    EXPECT_EQ("   +1       +   ", s.Line(0)) << "the page drawn again from the record";
    s.Open(' ', 'T', 2);
    // Down lands on the mode digit and no Up or Down follows, so a mark left over from T01 is the
    // only thing that could make this OK store a mode.
    s.Keys("DOWN SEL OK");
    EXPECT_EQ(0, std::memcmp(before, t2, 10)) << "OK on another block's unchanged mode keeps its operands";
}

TEST(BlockEditOkTest, CounterIntervalAndArithmeticValues)
{
    BlockStation s;
    s.Record(BLOCK_C, 1)[1] = 0x81;
    s.Open(' ', 'C', 1);
    // Two Ups take the first of six BCD digits from 0 to 2, hence the bytes 20 00 00.
    s.Put(21); // the interval's first digit (Right's walk is the LCD editor's)
    s.Keys("SEL UP UP OK");
    BYTE stored[3];
    // The codec getter collects the three bytes because they do not lie side by side in the
    // record. Its counter index starts at 0, while Record numbers blocks from 1.
    GetCounterCell(s.p->m_CounterParams, 0, COUNTER_CELL_INTERVAL, stored);
    EXPECT_EQ(0x20, stored[0]);
    EXPECT_EQ(0x00, stored[1]);
    EXPECT_EQ(0x00, stored[2]) << "the third byte in the counter table's extra byte";

    BYTE* as = s.Record(BLOCK_AS, 1);
    // 1234 fills the five digit cells as 01234, so the cursor at 21 stands on a leading 0 and Down
    // turns the value into 31234.
    SetNibbleCellConstant(as + ARITH_V1, 1234);
    s.Open('A', 'S', 1);
    s.Put(21);
    s.Keys("SEL DOWN OK");
    BYTE expected[3];
    SetNibbleCellConstant(expected, 31234);
    EXPECT_EQ(0, std::memcmp(expected, as + ARITH_V1, 3)) << "Down on a 0 gives the largest first digit";
    // Cell 20 is just left of the digits; Down there flips plus to minus and leaves 31234 as it
    // is.
    s.Put(20);
    s.Keys("SEL DOWN OK");
    SetNibbleCellConstant(expected, -31234);
    EXPECT_EQ(0, std::memcmp(expected, as + ARITH_V1, 3)) << "the sign cell";
    s.Put(28);
    // The first SEL opens the edit and the second steps the coil kind, here to M.
    s.Keys("SEL SEL OK");
    BYTE coil[2] = {0, 0};
    SetErrorCoilKind(coil, ERROR_COIL_M);
    EXPECT_EQ(coil[0], as[ARITH_ERROR_COIL]);
    EXPECT_EQ(coil[1], as[ARITH_ERROR_COIL + 1]);

    // A value whose cells name no reference stores nothing.
    std::memcpy(expected, as + ARITH_V2, 3);
    s.Put(37);
    s.Keys("SEL");
    for (int c = 5; c <= 9; ++c)
        s.machine.Lcd().Put(2 * 16 + c, CharToLcdGlyph(c == 9 ? ' ' : 'Q'));
    s.Keys("OK");
    EXPECT_EQ(0, std::memcmp(expected, as + ARITH_V2, 3));
}

TEST(BlockEditOkTest, DataRegisterValueWithinItsSignSetting)
{
    // Both rows edit the first of five digits. Type 0 allows up to 65535: 6 goes to 7, 75535 is
    // too large, and the digit wraps to 0, leaving 05535. Type 1 stops at 32767, so Down from 0
    // passes over 9 to 4 and settles on 3.
    struct Row {
        int registerType;
        int initial;
        const char* keys;
        int stored;
    } rows[] = {
        {0, 65535, "SEL UP OK", 5535},    // 7 would pass 65535: the digit becomes 0
        {1, 0, "SEL DOWN OK", 30000},     // signed: the largest first digit within 32767
    };
    for (const Row& row : rows) {
        BlockStation s;
        s.p->m_nRegisterType = row.registerType;
        BYTE* r = s.Record(BLOCK_DR, 1);
        SetNibbleCellWideConstant(r + REGISTER_VALUE, row.initial);
        s.Open('D', 'R', 1);
        s.Put(38);
        s.Keys(row.keys);
        BYTE expected[3];
        SetNibbleCellWideConstant(expected, row.stored);
        EXPECT_EQ(0, std::memcmp(expected, r + REGISTER_VALUE, 3)) << row.stored;
    }
}

TEST(BlockEditKindTest, KindChoiceOrderAndTheTwoPageMark)
{
    BlockStation s;
    s.p->m_nModelCode = 0;
    s.p->m_nSeries = 1;
    s.Open(' ', 'T', 1);
    // With the cursor on the block letter, SEL opens the kind choice; each later SEL moves one
    // kind on.
    s.Keys("SEL");
    ASSERT_EQ(PANEL_EDIT_BLOCK_KIND, s.p->m_nPanelEditState);
    const char* order[] = {"oC01", "oR01", "oG01", "oH01", "oS01", "AS01", "MD01", "PI01", "MX01", "AR01", "oT01"};
    // Matches order entry by entry: only PI and AR have a second page.
    const int twoPages[] = {0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0};
    // Eleven steps close the circle, so the last one is back at T, the kind the page was opened
    // with.
    for (int i = 0; i < 11; ++i) {
        s.Keys("SEL");
        EXPECT_EQ(order[i], s.Line(2).substr(12)) << i;
        EXPECT_EQ(twoPages[i], s.p->m_bPanelPidArPage) << order[i];
        EXPECT_EQ(45, s.Position());
    }
    // One more SEL leaves T for the next kind, so the T seen afterwards can only come from ESC.
    s.Keys("SEL ESC");
    EXPECT_EQ("oT01", s.Line(2).substr(12)) << "ESC puts the page back";
    EXPECT_EQ(PANEL_EDIT_PAGE, s.p->m_nPanelEditState);
}

// A machine made anew over the station (its store blank) refreshes the
// block and sheet the station's state names, not a page read from its
// blank cells.
TEST(BlockEditRedisplayTest, ARebuiltMachineRefreshesTheBlockTheStateNames)
{
    struct Row {
        const char* what;
        EBlockTable table;
        char prefix, letter;
        const char* toSheet; // keys that turn to the second sheet
    } rows[] = {
        {"T01", BLOCK_T, ' ', 'T', ""},
        {"AR01 on its second sheet", BLOCK_AR, 'A', 'R', "DOWN"},
    };
    for (const Row& row : rows) {
        BlockStation s;
        // Set before Open, so the first machine's page is drawn from it; the second machine must
        // arrive at the same cells from the same record.
        s.Record(row.table, 1)[1] = 0x12;
        s.Open(row.prefix, row.letter, 1);
        s.Put(53);
        s.Keys(row.toSheet);
        // The new machine shares the station, and with it the cursor and page state, but has its
        // own LCD. Matching cells therefore show that Refresh drew them from that state.
        CPanelMachine again(s.station);
        again.Refresh();
        for (int cell = 0; cell < LCD_PAGE_CELLS; ++cell)
            EXPECT_EQ(s.machine.Lcd().Cell(cell), again.Lcd().Cell(cell)) << row.what << ": cell " << cell;
    }
}

TEST(BlockEditOkTest, APageOverTheLadderLinesCountsFromItsFirstLine)
{
    BlockStation s;
    BYTE* r = s.Record(BLOCK_T, 3);
    r[1] = 0x13;
    s.p->m_nPanelScreenMode = PANEL_MODE_MENU;
    s.p->m_nPanelMenuItem = PANEL_ITEM_LADDER;
    s.machine.Lcd().m_nLcdTopLine = 40;
    PanelOpenBlockPage(s.machine, ' ', 'T', 3, false);
    EXPECT_EQ(640 + 45, s.p->m_nPanelCursor);
    EXPECT_EQ("   |0000 SecoT03", s.Line(2, 640));
    // The walk is the same as on a page at cell 0: three Downs reach the preset's first digit, and
    // Up makes 0000 into 1000, stored as BCD bytes 10 and 00.
    s.Keys("DOWN DOWN DOWN SEL UP OK");
    EXPECT_EQ(0x10, r[2]);
    EXPECT_EQ(0x00, r[3]);
}

} // namespace
