// Row editing of the ladder program: lines and comment rows inserted and
// deleted with every per-row table, blocks of rows lifted, removed and
// pasted, and the refusals that must leave every byte as it was.
#include "tests/ladder_model/LadderFixture.h"

#include "ladder/LadderRowBlock.h"

#include <cstring>
#include <string>

namespace {

using ladder_fixture::PutCell;
using ladder_fixture::PutCoil;

// Series and contact count come first because ApplyLayoutLimits derives the line width and
// capacity from them. It also sets the row capacity, so the capacity for the series is written
// after it. A row count equal to the line capacity means that the program starts without comment
// rows.
std::unique_ptr<CLadderProgram> Station(int series = 0, int fiveContact = 0)
{
    auto p = std::make_unique<CLadderProgram>();
    p->m_nSeries = series;
    p->m_bFiveContact = fiveContact;
    p->SetModel(0, 3);
    p->ApplyLayoutLimits();
    p->m_nRowCapacity = p->IsSeries3() ? HX5_ROW_CAPACITY : HX4_ROW_CAPACITY;
    p->m_nRowCount = p->m_nLineCapacity;
    return p;
}

std::string Line(const CLadderProgram& p, int line)
{
    return std::string(p.m_LadderText + line * p.m_nLineWidth, p.m_nLineWidth);
}

// Two equal results show that an edit left text, attributes, row flags, comments and row count
// alone. The explicit sizes keep the zero bytes in the strings. The box states are not included.
std::string Everything(const CLadderProgram& p)
{
    return std::string(p.m_LadderText, sizeof p.m_LadderText) + std::string(p.m_CellAttr, sizeof p.m_CellAttr) +
           std::string(p.m_RowFlags, sizeof p.m_RowFlags) +
           std::string(&p.m_RowComments[0][0][0], sizeof p.m_RowComments) + std::to_string(p.m_nRowCount);
}

const CString kNoComment[LADDER_COMMENT_LINES];

TEST(LadderRowsTest, InsertingALineMovesLinesAndAttributesDownAndDropsTheEmptyLast)
{
    auto p = Station(1);
    PutCell(*p, 0, 0, "I01-");
    PutCoil(*p, 0, "\x07Q01");
    p->m_CellAttr[16 + 2] = 3;
    ASSERT_TRUE(p->InsertEmptyLine(0, FALSE));
    EXPECT_EQ(std::string(16, ' '), Line(*p, 0));
    EXPECT_EQ("I01-", Line(*p, 1).substr(0, 4));
    EXPECT_EQ(3, p->m_CellAttr[32 + 2]);
    // Below a comment row the new line goes directly under it.
    ASSERT_TRUE(p->InsertCommentRow(0, kNoComment));
    ASSERT_TRUE(p->InsertEmptyLine(0, TRUE));
    EXPECT_EQ(std::string(16, ' '), Line(*p, 0));
    EXPECT_EQ("I01-", Line(*p, 2).substr(0, 4));
    EXPECT_EQ(0, p->m_RowFlags[1]);
    // The last line in use: nothing moves, nothing is lost.
    PutCell(*p, p->m_nLineCapacity - 1, 0, "X01-");
    const std::string full = Everything(*p);
    EXPECT_FALSE(p->InsertEmptyLine(3, FALSE));
    EXPECT_FALSE(p->InsertEmptyLine(p->m_nRowCount - 1, TRUE));
    EXPECT_EQ(full, Everything(*p));
}

TEST(LadderRowsTest, CommentRowsMoveWithTheirCommentsAndBoxStates)
{
    auto p = Station(1);
    const CString a[LADDER_COMMENT_LINES] = {"first"};
    const CString b[LADDER_COMMENT_LINES] = {"second", "", "", CString('x', 60)};
    ASSERT_TRUE(p->InsertCommentRow(0, a));
    ASSERT_TRUE(p->InsertCommentRow(2, b));
    // The box state belongs to the display row, so the insertion at row 3 must carry it to row 4,
    // and deleting row 2 later brings it back to 3.
    p->m_PinnedBox[3] = 1;
    const CString c[LADDER_COMMENT_LINES] = {"third"};
    ASSERT_TRUE(p->InsertCommentRow(3, c));
    EXPECT_EQ(p->m_nLineCapacity + 3, p->m_nRowCount);
    EXPECT_EQ(1, p->m_RowFlags[3]);
    EXPECT_STREQ("third", p->m_RowComments[3][0]);
    EXPECT_EQ(1, p->m_PinnedBox[4]);
    EXPECT_EQ(51u, std::strlen(p->m_RowComments[2][3]));
    // Deleting a comment row leaves the program lines as they were.
    PutCell(*p, 0, 0, "I01-");
    const std::string lines(p->m_LadderText, sizeof p->m_LadderText);
    ASSERT_TRUE(p->DeleteRow(2));
    EXPECT_EQ(p->m_nLineCapacity + 2, p->m_nRowCount);
    EXPECT_STREQ("third", p->m_RowComments[2][0]);
    EXPECT_EQ(1, p->m_PinnedBox[3]);
    EXPECT_EQ(lines, std::string(p->m_LadderText, sizeof p->m_LadderText));
    // At the row limit no comment row is added.
    p->m_nRowCount = p->RowLimit();
    EXPECT_FALSE(p->InsertCommentRow(5, a));
}

TEST(LadderRowsTest, DeletingALineBringsABlankLineInAtTheEnd)
{
    auto p = Station(1);
    PutCell(*p, 0, 0, "I01-");
    PutCell(*p, 1, 0, "I02-");
    p->m_CellAttr[16 + 2] = 3;
    ASSERT_TRUE(p->DeleteRow(0));
    EXPECT_EQ("I02-", Line(*p, 0).substr(0, 4));
    EXPECT_EQ(0, p->m_CellAttr[2]);  // the first line has no line above
    const std::string last = Line(*p, p->m_nLineCapacity - 1);
    EXPECT_EQ(std::string("   \0   \0   \0    ", 16), last);
    EXPECT_EQ(p->m_nLineCapacity, p->m_nRowCount);
    // Past the rows in use nothing changes.
    const std::string before = Everything(*p);
    EXPECT_FALSE(p->DeleteRow(p->m_nRowCount));
    EXPECT_EQ(before, Everything(*p));
}

TEST(LadderRowsTest, BlocksCutAndPastedBackRestoreTheProgramAtTheLargestRowLimit)
{
    auto p = Station(0);
    ASSERT_EQ(1500, p->RowLimit());
    for (int line = 0; line < 10; ++line)
        PutCell(*p, line, 0, line % 2 ? "i01-" : "Q05-");
    ASSERT_TRUE(p->InsertCommentRow(2, kNoComment));
    ASSERT_TRUE(p->InsertCommentRow(595, kNoComment));
    std::strcpy(p->m_RowComments[595][0], "far down");
    const std::string original = Everything(*p);
    LadderRowBlock block;
    p->CopyRowsToBlock(1, 3, block);
    EXPECT_EQ(3, block.rows);
    EXPECT_EQ(2, block.lines);
    p->RemoveRows(1, 3);
    // Of 602 rows three go, but two blank lines come in at the end for the two program lines,
    // which leaves 601. The paste below can push those blanks out again, so the program ends up
    // byte for byte as it was.
    EXPECT_EQ(p->m_nLineCapacity + 1, p->m_nRowCount);
    EXPECT_STREQ("far down", p->m_RowComments[592][0]);
    EXPECT_EQ(ROW_PASTE_DONE, p->PasteRowBlock(1, block));
    EXPECT_EQ(-1, ladder_fixture::FirstDifference(original, Everything(*p)));
    // Pasted twice the block goes in twice.
    EXPECT_EQ(ROW_PASTE_DONE, p->PasteRowBlock(1, block));
    EXPECT_EQ(p->m_nLineCapacity + 3, p->m_nRowCount);
    EXPECT_EQ(p->m_LadderText[16], p->m_LadderText[48]);
}

TEST(LadderRowsTest, PastesThatDoNotFitOrComeFromTheOtherLayoutChangeNothing)
{
    auto p = Station(1);
    for (int line = 0; line < 3; ++line)
        PutCell(*p, line, 0, "I01-");
    LadderRowBlock block;
    p->CopyRowsToBlock(0, 2, block);
    // The block holds three lines, but only one empty line is left after this one, so a paste
    // would push X01 off the end and must be refused.
    PutCell(*p, p->m_nLineCapacity - 2, 0, "X01-");
    const std::string before = Everything(*p);
    EXPECT_EQ(ROW_PASTE_NO_ROOM, p->PasteRowBlock(0, block));
    EXPECT_EQ(before, Everything(*p));
    auto five = Station(1, 1);
    EXPECT_EQ(ROW_PASTE_OTHER_LAYOUT, five->PasteRowBlock(0, block));
    EXPECT_EQ(ROW_PASTE_EMPTY, p->PasteRowBlock(0, LadderRowBlock()));
}

} // namespace
