// A new ladder program's layout, limits and default block records, the link
// coils' W start, the undo ring's transitions with wrap-around, and the
// operand notation helpers.
#include "tests/ladder_model/LadderFixture.h"

#include "ladder/CoilRecords.h"
#include "ladder/OperandNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace ladder_fixture;

namespace {

class LadderProgramTablesTest : public ::testing::Test {
protected:
    void SetUp() override { UseProgramDirectory(); }
};

TEST_F(LadderProgramTablesTest, NewProgramIsEmptyAtHx5Limits)
{
    CLadderProgram p;
    // A line of 16 characters is four cells of four: three contacts, then the coil at characters
    // 12 to 15. In a contact cell the fourth character is the link, which starts as a zero byte
    // while the name characters are blanks.
    EXPECT_EQ(std::string(LADDER_TEXT_BYTES, ' ').substr(0, 3), Bytes(p.m_LadderText, 3));
    EXPECT_EQ(0, p.m_LadderText[3]); // link character of contact cell 0
    EXPECT_EQ(' ', p.m_LadderText[15]); // the coil cell stays blank
    EXPECT_EQ(std::string(LADDER_TEXT_BYTES, '\0'), Bytes(p.m_CellAttr, LADDER_TEXT_BYTES));
    EXPECT_EQ(16, p.m_nLineWidth);
    EXPECT_EQ(600, p.m_nLineCapacity);
    EXPECT_EQ(1500, p.m_nRowCapacity);
    EXPECT_EQ(600, p.m_nRowCount);
    EXPECT_EQ(2400, p.m_nFreeCells);
    EXPECT_EQ(' ', p.m_HmiScreens[0].codes[63]);
    EXPECT_EQ(15, p.m_UsedLegend[3].GetLength());
}

TEST_F(LadderProgramTablesTest, DefaultRecordsAsTabled)
{
    CLadderProgram p;
    struct Row { EBlockTable table; int number; std::string bytes; };
    // The lengths are given because the records hold zero bytes, and a string built from the bare
    // literal would end at the first one. Only bytes.size() bytes are compared, so a row may list
    // just the start of a record, as timer 31 does.
    const Row rows[] = {
        {BLOCK_T, 1, std::string("\x81\x11\0\0\x4C\x6F\0\x4C\x6F\0", 10)},
        {BLOCK_T, 31, std::string("\x9F\x11", 2)},
        {BLOCK_DR, 240, std::string("\xF0\0\0\0\0\0\0\0\0\0", 10)},
        {BLOCK_C, 2, std::string("\x82\x10\0\0\x4C\x6F\x4C\x6F\0\0", 10)},
        {BLOCK_G, 3, std::string("\x83\x12\0\0\x01\x02\xF3\xF3\0\0", 10)},
        {BLOCK_L, 1, std::string("\x81\x11\x49\x01\x01", 5)},
        {BLOCK_S, 1, std::string("\x81\x01\x51\x01\x4C\x6F\0\0\0\0", 10)},
        {BLOCK_MU, 15, std::string("\x8F\x11\0\0\x01\x80\x01\0\0\x01", 10)},
        {BLOCK_P, 2, std::string("\x82\x11\0\0\x01\0\0\0\0\0\x01", 11)},
        {BLOCK_AR, 1, std::string("\x81\x10\0\0\0\0\0\0\0\x10\0\0\0\0\0\0\x10\0\x01\0\0\0\0\x4C\x6F\x4C\x6F\0\0\0", 30)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.bytes, Bytes(p.BlockRecord(row.table, row.number), row.bytes.size()))
            << row.table << " " << row.number;
    // Record numbers start at 1: timer 31 above is found, while 32 and 0 give a null pointer.
    EXPECT_EQ(nullptr, p.BlockRecord(BLOCK_T, 32));
    EXPECT_EQ(nullptr, p.BlockRecord(BLOCK_P, 0));
}

TEST_F(LadderProgramTablesTest, ComparatorDefaultsFollowTheModel)
{
    const int codes[] = {8, 11, 24, 27};
    for (int code : codes) {
        // The constructor has already filled the records, so the model is set first and
        // ResetBlockParameters run again for the defaults to follow it.
        CLadderProgram p;
        p.m_nModelCopy = char(code);
        p.ResetBlockParameters();
        EXPECT_EQ(5, p.BlockRecord(BLOCK_G, 1)[CMP_AX_LOW]) << code;
        EXPECT_EQ(6, p.BlockRecord(BLOCK_G, 31)[CMP_AY_LOW]) << code;
    }
    CLadderProgram other;
    other.m_nModelCopy = 12;
    other.ResetBlockParameters();
    EXPECT_EQ(1, other.BlockRecord(BLOCK_G, 1)[CMP_AX_LOW]);
}

TEST_F(LadderProgramTablesTest, LayoutLimitsBySeriesAndContacts)
{
    struct Row { int series, five, width, lines; };
    // Width times lines is constant within a series: 16 x 600 and 24 x 400 are both 9600
    // characters, 16 x 300 and 24 x 200 both 4800.
    const Row rows[] = {{0, 0, 16, 600}, {0, 1, 24, 400}, {1, 0, 16, 300}, {1, 1, 24, 200}};
    for (const Row& row : rows) {
        auto p = std::make_unique<CLadderProgram>();
        p->m_nSeries = row.series;
        p->m_bFiveContact = row.five;
        // A horizontal link in the second cell of the third line.
        std::memset(p->m_PowerFlow, 0, sizeof p->m_PowerFlow);
        std::memcpy(p->m_LadderText + 2 * row.width + 4, "----", 4);
        p->ApplyLayoutLimits();
        EXPECT_EQ(row.width, p->m_nLineWidth);
        EXPECT_EQ(row.lines, p->m_nLineCapacity);
        EXPECT_EQ(row.lines, p->m_nLayoutLines);
        EXPECT_EQ(1500, p->m_nRowCapacity);
        // The scan's cell states: '-' cells conduct, every power pair is on.
        const int last = p->CellsPerLine() - 1;
        EXPECT_EQ(1, p->m_CellStateTable[2][1]);
        EXPECT_EQ(0, p->m_CellStateTable[2][0]);
        for (const SimPowerFlow& f : { p->m_PowerFlow[0][0], p->m_PowerFlow[row.lines - 1][last] }) {
            EXPECT_EQ(1, f.current);
            EXPECT_EQ(1, f.previous);
        }
    }
    // A new program starts the same way.
    auto fresh = std::make_unique<CLadderProgram>();
    EXPECT_EQ(1, fresh->m_PowerFlow[599][3].current);
}

TEST_F(LadderProgramTablesTest, LinkCoilsTakeTheWStartOfTheStation)
{
    CLadderProgram p;
    p.m_nModelCode = 0x20 | 0x80;
    p.m_nStationId = 10;
    // Record 2 is made a receiver before the update. It lies between records 1 and 8, which take
    // the station's start, so its value of 1 comes from the mode and not from its number.
    p.BlockRecord(BLOCK_L, 2)[LINK_MODE_COUNT] = 0x10 | LINK_MODE_RECEIVE;
    p.UpdateLinkCoils();
    EXPECT_EQ(0x17, p.BlockRecord(BLOCK_L, 1)[LINK_WORD]);
    EXPECT_EQ(0x01, p.BlockRecord(BLOCK_L, 2)[LINK_WORD]);
    EXPECT_EQ(0x17, p.BlockRecord(BLOCK_L, 8)[LINK_WORD]);
    EXPECT_EQ(0x01, p.BlockRecord(BLOCK_L, 9)[LINK_WORD]);
    p.m_nStationId = 7;
    p.UpdateLinkCoils();
    EXPECT_EQ(0x57, p.BlockRecord(BLOCK_L, 1)[LINK_WORD]);
    CLadderProgram plain;
    plain.m_nModelCode = 0x80;
    plain.m_nStationId = 10;
    plain.UpdateLinkCoils();
    EXPECT_EQ(0x01, plain.BlockRecord(BLOCK_L, 1)[LINK_WORD]);
}

TEST_F(LadderProgramTablesTest, UndoRingTransitions)
{
    CLadderProgram p;
    // The ring has four slots and the current one holds the present state, so at most three steps
    // can be undone. Pushing 'e' wraps from slot 3 to 0 and overwrites 'a' with the depth still 3,
    // so the undos end at 'b'. Pushing 'f' while 'c' is current takes slot 3 and drops the redo
    // count from 2 to 0, so 'd' and 'e' can't be reached again.
    struct Step { char op; int slot, depth, redo; BOOL acted; char text; };
    // 'p' pushes the state with text[0] = the step's letter; 'u' undoes, 'r' redoes.
    const Step steps[] = {
        {'p', 0, 0, 0, TRUE, 'a'}, {'u', 0, 0, 0, FALSE, 'a'}, {'p', 1, 1, 0, TRUE, 'b'},
        {'p', 2, 2, 0, TRUE, 'c'}, {'p', 3, 3, 0, TRUE, 'd'},  {'p', 0, 3, 0, TRUE, 'e'},
        {'u', 3, 2, 1, TRUE, 'd'}, {'u', 2, 1, 2, TRUE, 'c'},  {'r', 3, 2, 1, TRUE, 'd'},
        {'u', 2, 1, 2, TRUE, 'c'}, {'u', 1, 0, 3, TRUE, 'b'},  {'u', 1, 0, 3, FALSE, 'b'},
        {'r', 2, 1, 2, TRUE, 'c'}, {'p', 3, 2, 0, TRUE, 'f'},  {'r', 3, 2, 0, FALSE, 'f'},
    };
    for (const Step& s : steps) {
        BOOL acted = TRUE;
        if (s.op == 'p') {
            p.m_LadderText[0] = s.text;
            p.PushUndoSnapshot();
        } else {
            // No snapshot holds '?', so the right letter can only come back through the undo or
            // redo itself.
            p.m_LadderText[0] = '?';
            acted = s.op == 'u' ? p.UndoStep() : p.RedoStep();
            // A refused step restores nothing, so the letter is put back by hand; the slot, depth,
            // redo count and return value carry the check.
            if (!acted)
                p.m_LadderText[0] = s.text;
        }
        EXPECT_EQ(s.acted, acted) << s.op << s.text;
        EXPECT_EQ(s.slot, p.m_UndoRing.m_nUndoSlot) << s.op << s.text;
        EXPECT_EQ(s.depth, p.m_UndoRing.m_nUndoDepth) << s.op << s.text;
        EXPECT_EQ(s.redo, p.m_UndoRing.m_nRedoCount) << s.op << s.text;
        EXPECT_EQ(s.text, p.m_LadderText[0]) << s.op << s.text;
    }
}

// Undo takes back an edit to any record of any block table, the last
// records of the long tables included; the analog calibration, set in its
// own window, is no edit of the diagram and stays.
TEST_F(LadderProgramTablesTest, UndoTakesBackEveryBlockTableWhole)
{
    CLadderProgram p;
    // Undo goes back to the snapshot before the current one, so one push is needed before the
    // edits and one after them.
    p.PushUndoSnapshot();
    for (int t = 0; t < BLOCK_TABLE_COUNT; ++t) {
        const EBlockTable table = EBlockTable(t);
        // Record numbers start at 1, so the count is also the number of the last record. XOR with
        // a nonzero mask changes the byte whatever its default is.
        p.BlockRecord(table, CLadderProgram::BlockRecordCount(table))[1] ^= 0x5A;
    }
    p.PushUndoSnapshot();
    ASSERT_TRUE(p.UndoStep());
    CLadderProgram fresh;
    for (int t = 0; t < BLOCK_TABLE_COUNT; ++t) {
        const EBlockTable table = EBlockTable(t);
        const int last = CLadderProgram::BlockRecordCount(table);
        const BYTE expected = fresh.BlockRecord(table, last)[1] ^ (table == BLOCK_AI_CAL ? 0x5A : 0);
        EXPECT_EQ(expected, p.BlockRecord(table, last)[1]) << "table " << t;
    }
    ASSERT_TRUE(p.RedoStep());
    EXPECT_EQ(fresh.BlockRecord(BLOCK_DR, 240)[1] ^ 0x5A, p.BlockRecord(BLOCK_DR, 240)[1]);
}

// A snapshot keeps the comments up to the last row that has one; undo
// brings back those rows and empties every row commented after the push.
TEST_F(LadderProgramTablesTest, UndoRestoresCommentsAndClearsLaterOnes)
{
    CLadderProgram p;
    std::strcpy(p.m_RowComments[5][2], "pump");
    p.PushUndoSnapshot();
    std::strcpy(p.m_RowComments[5][2], "fan");
    // With 1500 rows these are rows 750 and 1499. Row 5 is the last commented row of the first
    // snapshot, so undo has to clear both although that snapshot has no text for them.
    std::strcpy(p.m_RowComments[p.m_nRowCapacity / 2][0], "later");
    std::strcpy(p.m_RowComments[p.m_nRowCapacity - 1][3], "last");
    p.PushUndoSnapshot();
    ASSERT_TRUE(p.UndoStep());
    EXPECT_STREQ("pump", p.m_RowComments[5][2]);
    EXPECT_STREQ("", p.m_RowComments[p.m_nRowCapacity / 2][0]);
    EXPECT_STREQ("", p.m_RowComments[p.m_nRowCapacity - 1][3]);
    ASSERT_TRUE(p.RedoStep());
    EXPECT_STREQ("fan", p.m_RowComments[5][2]);
    EXPECT_STREQ("later", p.m_RowComments[p.m_nRowCapacity / 2][0]);
    EXPECT_STREQ("last", p.m_RowComments[p.m_nRowCapacity - 1][3]);
}

TEST(OperandNames, DigitsAndNumberTexts)
{
    struct Row { char c; int value; };
    const Row rows[] = {{'7', 7}, {'c', 12}, {'C', 12}, {'F', 15}, {'G', -1}, {' ', -1}, {char(0xB1), -1}};
    for (const Row& row : rows)
        EXPECT_EQ(row.value, HexDigitValue(row.c)) << int(row.c);
    EXPECT_EQ(CString("01"), OperandNumberText(0));
    // The argument counts from 0 and the text is the number plus one in two hex digits: 30 gives
    // 31, written 1F, and 239 gives 240, written F0. OperandNumber turns two digits into their
    // value without subtracting one.
    EXPECT_EQ(CString("1F"), OperandNumberText(30));
    EXPECT_EQ(CString("F0"), OperandNumberText(239));
    EXPECT_EQ(0x3F, OperandNumber('3', 'F'));
    EXPECT_EQ(std::string("N"), OperandSourceNames[0]);
    EXPECT_EQ(std::string("F"), OperandSourceNames[15]);
}

} // namespace
