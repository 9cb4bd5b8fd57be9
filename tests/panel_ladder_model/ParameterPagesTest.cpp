// The PARAMETER item's pages: each kind's page from its record and live
// values (four LCD lines out), then key scripts through the panel machine:
// browsing, the kind and number choice, field editing and OK, whose record
// bytes must equal what the instruction pages' codec writes for the same
// values.
#include "tests/panel_ladder_model/PanelFixture.h"

#include "ladder/CoilRecords.h"
#include "link/RelayCommandTable.h"
#include "panel/CPanelMachine.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel_ladder/PanelPage_Parameter.h"
#include "panel_ladder/ParamPages.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace {

// Draws pages directly, without the key machine: a test writes records or run-time values into the
// program, calls Show and reads the LCD. State set for one drawing, such as live mode or the sheet
// flag, still holds at the next drawing of the same test.
class ParameterPageTest : public PanelFixture {
protected:
    void Show(char prefix, char letter, int number) { LcdShowParameterPage(panel, prefix, letter, number); }
};

TEST_F(ParameterPageTest, TimerPagesByModeTimeBaseAndSource)
{
    // The mode byte has the mode in its high digit and the time base in its low one. The time base
    // places the point in the same BCD digits 1234: base 1 gives 12.34, base 2 gives 123.4, and
    // bases 3 and 4 give 1234 in Sec and Min. Mode 0 hides the preset although the record still
    // holds one.
    struct Row {
        const char* what;
        int modeByte;
        BYTE preset[3]; // bytes 2, 3, 6
        const char* line2;
    } rows[] = {
        {"mode 0", 0x01, {0x12, 0x34, 0}, " NO PARAMETER   "},
        {"base 1", 0x11, {0x12, 0x34, 0}, " T =12.34Sec    "},
        {"base 2", 0x12, {0x12, 0x34, 0}, " T =123.4Sec    "},
        {"base 3", 0x13, {0x12, 0x34, 0}, " T =1234 Sec    "},
        {"base 4", 0x14, {0x12, 0x34, 0}, " T =1234 Min    "},
        {"a reference to T05", 0x13, {0xB5, 0, 0}, " T = T05 Sec    "},
    };
    for (const Row& row : rows) {
        SetRecord(BLOCK_T, 1, {0x81, row.modeByte, row.preset[0], row.preset[1], 'L', 'o', row.preset[2]});
        // Moved off the kind cell first, so the 13 expected below must come from this drawing and
        // not from the row before.
        p->m_nPanelCursor = 0;
        Show(' ', 'T', 1);
        EXPECT_EQ("             T01", Line(0)) << row.what;
        EXPECT_EQ(row.line2, Line(2)) << row.what;
        EXPECT_EQ(13, Cursor()) << row.what;
    }
}

TEST_F(ParameterPageTest, CounterClockAndComparatorPages)
{
    // Mode 8 spreads three values over the record: the on level takes bytes 2, 3 and 6 (00 12 56),
    // the off level bytes 4, 5 and 7 (00 34 78), and the interval bytes 8 and 9 (12 34).
    SetRecord(BLOCK_C, 2, {0x82, 0x81, 0x00, 0x12, 0x00, 0x34, 0x56, 0x78, 0x12, 0x34});
    Show(' ', 'C', 2);
    EXPECT_EQ(" I =12.34Sec    \n On=001256      \n Of=003478      ", Page().substr(17)) << "mode 8 stored";
    Live();
    p->m_SimCounters[1].gate = 1234;
    Show(' ', 'C', 2);
    EXPECT_EQ(" I =12.34       ", Line(1)) << "live: no unit";
    p->m_bSimulating = 0;

    SetRecord(BLOCK_R, 1, {0x81, 0x10, 8, 3, 0x07, 0x30, 0x17, 0x45});
    Show(' ', 'R', 1);
    EXPECT_EQ("ON  Mo 07:30    \nOFF We 17:45    ", Page().substr(34)) << "weekday 8 shows Monday";
    SetRecord(BLOCK_R, 1, {0x81, 0x40, 0, 5, 0x07, 0x30, 0, 0x15});
    Show(' ', 'R', 1);
    EXPECT_EQ("  Fr 07:30:15   ", Line(3)) << "mode 4: no off label";

    // R is in bytes 2 and 3, so 01 50 reads 01.50. Ax has its high byte in byte 6 and its low byte
    // in byte 4, here F3 and 01 for the reference A01.
    SetRecord(BLOCK_G, 1, {0x81, 0x40, 0x01, 0x50, 0x01, 0, 0xF3, 0});
    Show(' ', 'G', 1);
    EXPECT_EQ("             G01\n Ax= A01 V      \n                \n R =01.50V      ", Page());
    Live();
    p->m_SimCompares[0].c = 150;
    Show(' ', 'G', 1);
    EXPECT_EQ(" R = 01.50V     ", Line(3)) << "live: one column further, the unit again";

    Show(' ', 'F', 1);
    EXPECT_EQ("                ", Line(0)) << "no page for F";
}

TEST_F(ParameterPageTest, ValueBlockPagesAndSheets)
{
    // The ~ in the expected text is the minus sign, which has a cell of its own before the five
    // digits. A reference is given as kind and number: kind 1, number 1 reads V01.
    BYTE* as = Record(BLOCK_AS, 1);
    SetNibbleCellConstant(as + ARITH_V2, -12);
    SetNibbleCellReference(as + ARITH_V3, 1, 1);
    Show('A', 'S', 1);
    EXPECT_EQ(" V2=~00012      \n V3=  V01       ", Page().substr(34));

    BYTE* pi = Record(BLOCK_PI, 1);
    SetNibbleCellConstant(pi + 8, 150);
    Show('P', 'I', 1);
    EXPECT_EQ(" Td= 001.50Sec 1", Line(3)) << "sheet 1 after another kind";
    p->m_bShownBlockSheet2 = 1;
    Show('P', 'I', 1);
    EXPECT_EQ(" Ts= 000.01Sec 2", Line(3)) << "the state's sheet 2 is drawn";

    // The sheet flag set for PI above is still 1, so AR comes up on its second sheet without being
    // asked to.
    BYTE* ar = Record(BLOCK_AR, 1);
    SetRampMode(ar, 2);
    Show('A', 'R', 1);
    EXPECT_EQ("            AR01\n L3= 00000      \n Mx= 01000      \n Ta= 0010.0    2", Page());
    ar[1] = 0x30; // a mode with no second sheet
    Show('A', 'R', 1);
    EXPECT_EQ("                \n                \n               2", Page().substr(17));

    BYTE* mu = Record(BLOCK_MU, 1);
    // The page shows hexadecimal while the record holds decimal digits. Bytes 8 and 9 are 1 and
    // 27, so the ID is 127 = 7F; bytes 2 to 4 are 04 00 01, so the address is 40001 = 9C41. In
    // bytes 5 and 6 the 80 marks a register and 05 is its number.
    SetRecord(BLOCK_MU, 1, {0x81, 0x10, 0x04, 0x00, 0x01, 0x80, 0x05, 0, 1, 0x27});
    Show('M', 'U', 1);
    EXPECT_EQ(" ID=7F          \n Ad=9C41        \n Dt=DR05        ", Page().substr(17));
    // The same pair 80 05 in the address bytes turns the address into a register as well; byte 4
    // keeps its old 01, which must not show.
    mu[2] = 0x80;
    mu[3] = 0x05;
    Show('M', 'U', 1);
    EXPECT_EQ(" Ad=DR05        ", Line(2));
}

// ---- key scripts through the machine ----

struct ParamStation {
    ParamStation() : p(new CLadderProgram), station(*p, [this] { ++modified; }), machine(station)
    {
        station.m_pcClock = FixedClock;
        machine.Show();
    }
    void Enter() { PanelEnterParameterPage(machine); }
    // Sends the blank-separated keys in turn, each as a press followed by the key itself, and
    // gathers the effects. An unknown name ends this script through ASSERT, but the calling test
    // goes on with its next statement, so one misspelt key can cause several failures. An empty
    // script does nothing.
    void Keys(const std::string& script)
    {
        std::istringstream in(script);
        std::string name;
        while (in >> name) {
            // "SEL+UP": released on Up after a press on SEL.
            const bool held = name.compare(0, 4, "SEL+") == 0;
            // For a held key the "SEL+" is cut off, so SEL+UP looks up UP. SEL then gets a press
            // but no key of its own, which would open the kind choice as a plain SEL does.
            const int key = PanelKeyFromName((held ? name.substr(4) : name).c_str());
            ASSERT_NE(PANEL_KEY_NONE, key) << name;
            if (held)
                effects |= machine.OnPress(PANEL_KEY_SEL);
            effects |= machine.OnPress(key);
            effects |= machine.OnKey(key);
        }
    }
    std::string Line(int l) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += CellChar(machine.Lcd().Cell(LCD_COLUMNS * l + c));
        return text;
    }
    int Cursor() const { return p->m_nPanelCursor; }
    int State() const { return p->m_nPanelEditState; }

    // Has to stay declared before station, and station before machine: members are initialised in
    // the order of declaration, and each of these is built from the one before.
    std::unique_ptr<CLadderProgram> p;
    LadderPanelStation station;
    CPanelMachine machine;
    // Adds up over the station's life, so a test that asks about its last keys has to clear it
    // first.
    PanelEffects effects;
    int modified = 0;
};

TEST(ParameterKeysTest, KindAndNumberChoice)
{
    // The kinds form a ring of ten. From T, Up passes C, R, G and AS to MD, and Down passes MU,
    // AR, MX and PI to the same MD; the later tests reach their blocks by these counts. A second
    // SEL steps like Up. The number wraps at the kind's own end: below 01 comes 1F for T but 0F
    // for MU.
    struct Row {
        const char* keys;
        const char* header;
        int cursor;
    } rows[] = {
        {"", "             T01", 13},
        {"SEL DOWN", "            MU01", 13},
        {"SEL UP", "             C01", 13},
        {"SEL UP DOWN", "             T01", 13},
        {"SEL UP UP", "             R01", 13},
        {"SEL UP DOWN DOWN", "            MU01", 13},
        {"SEL UP OK", "             C01", 13},
        {"SEL SEL", "             C01", 13},
        {"SEL+DOWN", "             T1F", 13},
        {"SEL+UP SEL+UP", "             T03", 13},
        {"SEL DOWN SEL+DOWN", "            MU0F", 13},
        {"SEL DOWN SEL+DOWN SEL+UP", "            MU01", 13},
    };
    for (const Row& row : rows) {
        ParamStation s;
        s.Enter();
        s.Keys(row.keys);
        EXPECT_EQ(row.header, s.Line(0)) << row.keys;
        EXPECT_EQ(row.cursor, s.Cursor()) << row.keys;
    }
    ParamStation s;
    s.Enter();
    s.Keys("SEL DOWN DOWN DOWN");
    EXPECT_EQ("            MX01", s.Line(0));
    EXPECT_EQ(1, s.p->m_bPanelPidArPage) << "a two-page kind";
    s.Keys("DOWN");
    EXPECT_EQ(1, s.p->m_bPanelPidArPage) << "PI";
    s.Keys("DOWN");
    EXPECT_EQ(0, s.p->m_bPanelPidArPage) << "MD";
    s.Keys("ESC");
    EXPECT_EQ("             T01", s.Line(0)) << "ESC puts the page back";
    EXPECT_EQ(PANEL_EDIT_PAGE, s.State());
}

TEST(ParameterKeysTest, BrowseStopsByKindAndMode)
{
    // The stops are the values that the mode shows, plus the kind cell 13, and they form a ring:
    // in counter mode 8 Down goes 20, 36, 52, 13. The comparator's Up also moves forward, from 13
    // to 20 and then to 52. A reference stops at 38, because column 5 holds the letter of T05 and
    // its number starts in column 6.
    struct Row {
        const char* what;
        EBlockTable table;
        std::vector<int> record;
        const char* choose; // keys that show the block
        const char* keys;
        std::vector<int> cursors; // after each key
    } rows[] = {
        {"timer: preset digit and back", BLOCK_T, {0x81, 0x11, 0x12, 0x34}, "", "DOWN DOWN UP UP", {36, 13, 36, 13}},
        {"timer reference: its number's first digit", BLOCK_T, {0x81, 0x13, 0xB5}, "", "DOWN", {38}},
        {"timer mode 0: no stops", BLOCK_T, {0x81, 0x01}, "", "DOWN UP", {13, 13}},
        {"counter mode 8", BLOCK_C, {0x81, 0x81}, "SEL UP OK", "DOWN DOWN DOWN DOWN UP", {20, 36, 52, 13, 52}},
        {"counter mode 1", BLOCK_C, {0x81, 0x11}, "SEL UP OK", "DOWN DOWN UP", {36, 13, 36}},
        {"comparator mode 5: Up walks Down's order", BLOCK_G, {0x81, 0x51, 0, 0, 0, 0, 0, 0, 0}, "SEL UP UP UP OK", "DOWN DOWN DOWN UP UP",
         {20, 52, 13, 20, 52}},
        {"clock mode 3", BLOCK_R, {0x81, 0x30}, "SEL UP UP OK", "DOWN DOWN DOWN", {36, 52, 13}},
    };
    for (const Row& row : rows) {
        ParamStation s;
        BYTE* r = s.p->BlockRecord(row.table, 1);
        for (size_t i = 0; i < row.record.size(); ++i)
            r[i] = BYTE(row.record[i]);
        s.Enter();
        s.Keys(row.choose);
        std::istringstream in(row.keys);
        std::string key;
        // The cursors drive the loop, so a row needs one number per key; keys beyond them are not
        // pressed.
        for (int expected : row.cursors) {
            in >> key;
            s.Keys(key);
            EXPECT_EQ(expected, s.Cursor()) << row.what << " after " << key;
        }
    }
}

// A PI block whose Td is 1.50 s.
std::vector<int> PiTd150()
{
    BYTE r[24] = {0x81};
    SetNibbleCellConstant(r + 8, 150);
    return std::vector<int>(r, r + 24);
}

std::vector<int> RampMode1()
{
    BYTE r[40] = {0x81};
    SetRampMode(r, 1);
    return std::vector<int>(r, r + 40);
}

TEST(ParameterKeysTest, LeftAndRightWithinTheValues)
{
    // Left and Right walk the digits of one value, stop at its ends and jump the point. In 12.34
    // the digits are cells 36, 37, 39 and 40, with the point in 38. In Td 001.50 they are 53 to
    // 55, 57 and 58, and Left stops at 53, short of the blank cell 52. While a kind is being
    // chosen the two places are 13 and 15, and the number's high digit in 14 is passed over.
    struct Row {
        const char* what;
        EBlockTable table;
        std::vector<int> record;
        const char* choose; // keys that show the block
        const char* keys;
        std::vector<int> cursors; // after each key
    } rows[] = {
        {"the kind cell: no move", BLOCK_T, {0x81, 0x11, 0x12, 0x34}, "", "RIGHT LEFT", {13, 13}},
        {"choosing: the kind letter and the number's low digit", BLOCK_T, {0x81, 0x11}, "SEL",
         "RIGHT RIGHT LEFT LEFT", {15, 15, 13, 13}},
        {"timer preset 12.34: over the point, not past the digits", BLOCK_T, {0x81, 0x11, 0x12, 0x34}, "",
         "DOWN RIGHT RIGHT RIGHT RIGHT LEFT LEFT LEFT", {36, 37, 39, 40, 40, 39, 37, 36}},
        {"counter preset, browsed and edited", BLOCK_C, {0x81, 0x11, 0x00, 0x12, 0x34}, "SEL UP OK",
         "DOWN RIGHT SEL RIGHT LEFT LEFT", {36, 37, 37, 38, 37, 36}},
        {"PI Td 001.50: over the point both ways", BLOCK_PI, PiTd150(), "SEL DOWN DOWN DOWN DOWN OK",
         "DOWN DOWN DOWN RIGHT RIGHT RIGHT RIGHT RIGHT LEFT LEFT LEFT LEFT LEFT LEFT", {21, 37, 53, 54, 55, 57, 58, 58, 57, 55, 54, 53, 53, 53}},
        {"Modbus ID: its two hex digits", BLOCK_MU, {0x81, 0x10, 0x04, 0x00, 0x01, 0x80, 0x05, 0, 1, 0x27},
         "SEL DOWN OK", "DOWN RIGHT LEFT LEFT RIGHT", {21, 21, 20, 20, 21}},
        {"AR mode 1: the first value's digits", BLOCK_AR, RampMode1(), "SEL DOWN DOWN OK",
         "DOWN RIGHT RIGHT RIGHT RIGHT RIGHT LEFT LEFT LEFT LEFT LEFT", {21, 22, 23, 24, 25, 25, 24, 23, 22, 21, 21}},
    };
    for (const Row& row : rows) {
        ParamStation s;
        BYTE* r = s.p->BlockRecord(row.table, 1);
        for (size_t i = 0; i < row.record.size(); ++i)
            r[i] = BYTE(row.record[i]);
        s.Enter();
        s.Keys(row.choose);
        std::istringstream in(row.keys);
        std::string key;
        for (int expected : row.cursors) {
            in >> key;
            s.Keys(key);
            EXPECT_EQ(expected, s.Cursor()) << row.what << " after " << key;
        }
    }
}

TEST(ParameterKeysTest, RampBrowseWalksBothSheets)
{
    ParamStation s;
    SetRampMode(s.p->BlockRecord(BLOCK_AR, 1), 1);
    s.Enter();
    s.Keys("SEL DOWN DOWN OK");
    ASSERT_EQ("            AR01", s.Line(0));
    // Three Downs walk the value lines and the fourth leaves the sheet. Cell 63, the last on the
    // LCD, holds the sheet mark; it is needed here because the kind cell is 13 on both sheets.
    s.Keys("DOWN DOWN DOWN DOWN");
    EXPECT_EQ(13, s.Cursor()) << "from line 3 to the second sheet's kind cell";
    EXPECT_EQ(LCD_GLYPH_PAGE2, s.machine.Lcd().Cell(63));
    s.Keys("UP");
    EXPECT_EQ(3 * 16 + 5, s.Cursor()) << "Up on the kind cell: the other sheet's last line";
    EXPECT_EQ(LCD_GLYPH_PAGE1, s.machine.Lcd().Cell(63));
}

// PI and MX reach their second sheet as AR does: Down past the last line,
// Up on the kind cell.
TEST(ParameterKeysTest, PiAndMuxWalkIntoTheirSecondSheet)
{
    ParamStation s;
    s.Enter();
    s.Keys("SEL DOWN DOWN DOWN DOWN OK");
    ASSERT_EQ("            PI01", s.Line(0));
    s.Keys("DOWN DOWN DOWN");
    EXPECT_EQ(3 * 16 + 5, s.Cursor());
    s.Keys("DOWN");
    EXPECT_EQ(13, s.Cursor());
    EXPECT_EQ(LCD_GLYPH_PAGE2, s.machine.Lcd().Cell(63));
    EXPECT_EQ(" Sv=", s.Line(1).substr(0, 4));
    s.Keys("UP");
    EXPECT_EQ(LCD_GLYPH_PAGE1, s.machine.Lcd().Cell(63));
    EXPECT_EQ(3 * 16 + 5, s.Cursor()) << "Up on the kind cell: the other sheet's last line";

    // The three Ups climb from 53 through 37 and 21 to 13, since a kind is chosen from the kind
    // cell; one Up in the ring then leads from PI to MX. MX has two stops on its first sheet, so
    // the third Down already opens the second.
    s.Keys("UP UP UP SEL UP OK DOWN DOWN DOWN");
    ASSERT_EQ("            MX01", s.Line(0));
    EXPECT_EQ(13, s.Cursor());
    EXPECT_EQ(" V2=", s.Line(1).substr(0, 4)) << "values 2 and 3 on the second sheet";
}

// OK stores the field into the record; the bytes equal the codec's.
TEST(ParameterKeysTest, TimerPresetAndTimeBaseStoredAsTheInstructionPageStoresThem)
{
    ParamStation s;
    BYTE* r = s.p->BlockRecord(BLOCK_T, 5);
    r[1] = 0x11;
    SetBcdWordValue(r + TIMER_PRESET, 150);
    s.Enter();
    s.Keys("SEL+UP SEL+UP SEL+UP SEL+UP");
    ASSERT_EQ("             T05", s.Line(0));
    // Taken after the moves to T05, so the count below covers the edit alone.
    const int depth = s.p->m_UndoRing.m_nUndoDepth;
    s.Keys("DOWN SEL UP UP OK");
    // The cursor stands on the first digit: 0 -> 2 in two steps.
    EXPECT_EQ(" T =21.50Sec    ", s.Line(2));
    BYTE expected[10] = {};
    // The copy is taken after OK, so the first compare tests the preset bytes. The later steps
    // change expected through the codec alone, and their compares also hold the rest of the ten
    // bytes to their old values.
    std::memcpy(expected, r, 10);
    SetBcdWordValue(expected + TIMER_PRESET, 2150);
    EXPECT_EQ(0, std::memcmp(expected, r, 10));
    EXPECT_EQ(depth + 1, s.p->m_UndoRing.m_nUndoDepth) << "one undo step per OK";
    EXPECT_EQ(1, s.modified);
    EXPECT_EQ(PANEL_EDIT_PAGE, s.State());

    // The unit cell: Down from the dot after two digits gives the minutes;
    // OK stores time base 4, the mode kept.
    s.p->m_nPanelCursor = 2 * 16 + 9;
    s.Keys("SEL DOWN OK");
    EXPECT_EQ(" T =2150 Min    ", s.Line(2));
    SetTimerTimeBase(expected, 4);
    EXPECT_EQ(0, std::memcmp(expected, r, 10));

    // SEL on the preset switches its source; OK stores a reference to T01.
    s.p->m_nPanelCursor = 2 * 16 + 6;
    // The first SEL opens the edit and the next three step the source to kind 3, which is T. The
    // unit stays Min because the time base is not part of this field.
    s.Keys("SEL SEL SEL SEL OK");
    EXPECT_EQ(" T = T01 Min    ", s.Line(2));
    SetPackedCellReference(expected[TIMER_PRESET], expected[TIMER_PRESET + 1], expected[TIMER_BLOCK], 3, 1);
    // The codec is handed TIMER_BLOCK for its third byte, but the record must hold 0 there,
    // whatever the codec wrote.
    expected[TIMER_BLOCK] = 0;
    EXPECT_EQ(0, std::memcmp(expected, r, 10)) << std::hex << int(r[2]) << " " << int(r[3]) << " " << int(r[6]);
}

TEST(ParameterKeysTest, CounterIntervalStoresItsThirdByteInTheCounterTable)
{
    ParamStation s;
    BYTE* r = s.p->BlockRecord(BLOCK_C, 1);
    r[1] = 0x81;
    BYTE cell[3] = {0x12, 0x34, 0x00};
    SetCounterCell(s.p->m_CounterParams, 0, COUNTER_CELL_INTERVAL, cell);
    s.Enter();
    s.Keys("SEL UP OK DOWN SEL UP OK");
    EXPECT_EQ(" I =22.34Sec    ", s.Line(1));
    BYTE stored[3];
    GetCounterCell(s.p->m_CounterParams, 0, COUNTER_CELL_INTERVAL, stored);
    EXPECT_EQ(0x22, stored[0]);
    EXPECT_EQ(0x34, stored[1]);
    EXPECT_EQ(0x00, stored[2]);
    // A reference: its third byte goes to the counter's extra byte.
    s.Keys("SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL OK");
    EXPECT_EQ(" I =AR01 Sec    ", s.Line(1));
    GetCounterCell(s.p->m_CounterParams, 0, COUNTER_CELL_INTERVAL, stored);
    BYTE expected[3];
    // Kind 12 follows from the thirteen SELs above: one opens the edit and twelve step the source.
    SetPackedCellReference(expected, 12, 1);
    EXPECT_EQ(expected[0], stored[0]);
    EXPECT_EQ(expected[1], stored[1]);
    EXPECT_EQ(expected[2], stored[2]);
}

TEST(ParameterKeysTest, ValueBlockFieldsStoredAsNibbleCells)
{
    ParamStation s;
    BYTE* r = s.p->BlockRecord(BLOCK_AS, 1);
    SetNibbleCellConstant(r + ARITH_V1, 32767);
    s.Enter();
    s.Keys("SEL UP UP UP UP OK");
    ASSERT_EQ("            AS01", s.Line(0));
    // The last digit of 32767: an 8 would pass the largest value, so Up goes round to 0, and Down
    // from 0 returns to 7, the largest digit that still fits.
    s.p->m_nPanelCursor = 16 + 9;
    s.Keys("SEL UP");
    EXPECT_EQ(" V1= 32760      ", s.Line(1)) << "Up on 7 at the cap wraps to 0";
    s.Keys("DOWN");
    EXPECT_EQ(" V1= 32767      ", s.Line(1));
    // The edit is still open, so moving the cursor by hand to the sign cell keeps the digits, and
    // Up there changes the sign alone.
    s.p->m_nPanelCursor = 16 + 4;
    s.Keys("UP OK");
    BYTE expected[3];
    SetNibbleCellConstant(expected, -32767);
    EXPECT_EQ(0, std::memcmp(expected, r + ARITH_V1, 3));
    s.p->m_nPanelCursor = 2 * 16 + 5;
    s.Keys("SEL SEL SEL OK");
    EXPECT_EQ(" V2=  A01       ", s.Line(2));
    SetNibbleCellReference(expected, 2, 1);
    EXPECT_EQ(0, std::memcmp(expected, r + ARITH_V2, 3));
}

// The value blocks' fields: the keys on a field, then OK; the three bytes
// must equal the nibble cell the codec makes of the value shown.
TEST(ParameterKeysTest, ValueBlockEditsStoreTheCodecsCells)
{
    // A digit steps by itself, without carry or borrow: Down on the last digit of 00010 gives
    // 00019. It also stays within the value's range: Down on a leading 0 goes to 3, as 40000 would
    // exceed 32767. A sign on zero shows as ~00000 but is stored as plain 0, which is why a row
    // gives the value and the line separately.
    struct Row {
        const char* what;
        const char* choose; // SEL ... OK from T01
        int sheetKeys;      // Downs that bring the sheet (AR: from the kind cell)
        int cursor;
        const char* keys;
        EBlockTable table;
        int byte;
        int initial;        // the stored constant before
        int value;          // the constant the cells show after
        const char* line;
    } rows[] = {
        {"MD value 3 made negative", "SEL UP UP UP UP UP OK", 0, 3 * 16 + 4, "SEL UP OK", BLOCK_MD, 7, 1, -1,
         " V3=~00001      "},
        {"a minus sign on zero stores zero", "SEL UP UP UP UP UP OK", 0, 3 * 16 + 4, "SEL UP OK", BLOCK_MD, 7, 0, 0,
         " V3=~00000      "},
        {"PI gain, signed", "SEL DOWN DOWN DOWN DOWN OK", 0, 16 + 9, "SEL DOWN OK", BLOCK_PI, 2, 10, 19,
         " Kp= 00019      "},
        {"PI derivative time ddd.dd", "SEL DOWN DOWN DOWN DOWN OK", 0, 3 * 16 + 10, "SEL UP OK", BLOCK_PI, 8, 0, 1,
         " Td= 000.01Sec 1"},
        {"MX value 1: Down on a 0 gives the largest first digit", "SEL DOWN DOWN DOWN OK", 0, 2 * 16 + 5,
         "SEL DOWN OK", BLOCK_MX, 5, 0, 30000, " V1= 30000      "},
        {"AR level 2 within 0-32767", "SEL DOWN DOWN OK", 0, 2 * 16 + 5, "SEL DOWN OK", BLOCK_AR, 5, 0, 30000,
         " L2= 30000      "},
    };
    for (const Row& row : rows) {
        ParamStation s;
        BYTE* r = s.p->BlockRecord(row.table, 1);
        ASSERT_NE(nullptr, r);
        std::fill(r + 1, r + 23, BYTE(0));
        if (row.table == BLOCK_AR)
            r[1] = 0x10;
        SetNibbleCellConstant(r + row.byte, row.initial);
        s.Enter();
        s.Keys(row.choose);
        s.p->m_nPanelCursor = row.cursor; // Left and Right are the LCD editor's
        s.Keys(row.keys);
        EXPECT_EQ(row.line, s.Line(row.cursor / 16)) << row.what;
        BYTE expected[3];
        SetNibbleCellConstant(expected, row.value);
        EXPECT_EQ(0, std::memcmp(expected, r + row.byte, 3)) << row.what << ": " << std::hex << int(r[row.byte]) << " "
                                                             << int(r[row.byte + 1]) << " " << int(r[row.byte + 2]);
    }
}

TEST(ParameterKeysTest, ClockAndModbusFields)
{
    ParamStation s;
    BYTE* r = s.p->BlockRecord(BLOCK_R, 1);
    r[1] = 0x30;
    r[2] = 0x23;
    r[4] = 0x03;
    r[5] = 0x30;
    s.Enter();
    s.Keys("SEL UP UP OK DOWN");
    ASSERT_EQ(36, s.Cursor());
    // The low digit of the month. Stepping 03 to 02 would leave the 30th of February, so the day
    // is pulled back to 28, the month's end in the year 23, and OK must store both bytes.
    s.p->m_nPanelCursor = 2 * 16 + 8;
    s.Keys("SEL DOWN");
    EXPECT_EQ("ON  23.02.28    ", s.Line(2)) << "the day follows February";
    s.Keys("OK");
    EXPECT_EQ(0x02, r[4]);
    EXPECT_EQ(0x28, r[5]);

    BYTE* mu = s.p->BlockRecord(BLOCK_MU, 1);
    mu[8] = mu[9] = 0;
    s.p->m_nPanelCursor = 13;
    s.Keys("SEL DOWN DOWN DOWN OK DOWN");
    ASSERT_EQ("            MU01", s.Line(0));
    EXPECT_EQ(16 + 5, s.Cursor());
    s.Keys("SEL UP OK");
    EXPECT_EQ(0, mu[8]);
    EXPECT_EQ(0x01, mu[9]) << "slave 01";
    s.p->m_nPanelCursor = 16 + 4;
    s.Keys("SEL DOWN OK");
    EXPECT_EQ(" ID=71          ", s.Line(1)) << "the high digit runs 0-7";
    // Byte 8 holds the hundreds of the ID and byte 9 its last two decimal digits as BCD.
    EXPECT_EQ(1, mu[8]);
    EXPECT_EQ(0x13, mu[9]) << "113 = 0x71";
}

// On a monitored, linked station OK keeps the edit in the program: nothing
// goes to the controller until the next Write.
TEST(ParameterKeysTest, MonitoredEditStaysInTheProgram)
{
    struct Row {
        const char* what;
        EBlockTable table;
        BYTE record[10];
        const char* open; // keys to the block's page
        const char* edit;
        int byte;
        BYTE stored;
    };
    // Both edits step a leading 0 to 1, which makes the stored BCD byte 10: the preset 0000
    // becomes 1000, and the on level 001256 becomes 101256.
    const Row rows[] = {
        {"timer preset", BLOCK_T, {0x00, 0x13}, "", "DOWN SEL UP OK", TIMER_PRESET, 0x10},
        {"counter mode 8 on level", BLOCK_C, {0x81, 0x81, 0x00, 0x12, 0x00, 0x34, 0x56, 0x78, 0x12, 0x34}, "SEL UP OK",
         "DOWN DOWN SEL UP OK", 2, 0x10},
    };
    for (const Row& row : rows) {
        ParamStation s;
        std::memcpy(s.p->BlockRecord(row.table, 1), row.record, 10);
        s.Enter();
        s.Keys(row.open);
        s.p->m_bMonitoring = 1;
        s.p->m_bLinked = 1;
        // Cleared after the page is open, so that the frames checked below can come from the edit
        // keys alone.
        s.effects = PanelEffects();
        s.Keys(row.edit);
        EXPECT_EQ(row.stored, s.p->BlockRecord(row.table, 1)[row.byte]) << row.what;
        EXPECT_TRUE(s.effects.frames.empty()) << row.what;
    }
}

} // namespace
