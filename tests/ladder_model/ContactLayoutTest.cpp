// The switch between three and five contacts per line on the program alone:
// head cells and coil survive the round trip, capacity and rows follow the
// layout, the undo history starts again, and a switch that would drop a used
// cell or line is refused with the program untouched.
#include "ladder/CLadderProgram.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

std::unique_ptr<CLadderProgram> BlankThreeContactProgram()
{
    auto p = std::make_unique<CLadderProgram>();
    p->m_nSeries = 0;
    p->m_bFiveContact = 0;
    p->ApplyLayoutLimits();
    std::memset(p->m_LadderText, ' ', sizeof p->m_LadderText);
    std::memset(p->m_CellAttr, 0, sizeof p->m_CellAttr);
    p->m_nRowCount = 700;
    p->m_UndoRing.m_nUndoDepth = 3;
    p->m_nFreeCells = 1234;
    return p;
}

// A three-contact line: cells a-l, coil "Q01 ", attributes 1-16.
void FillThreeContactLine(CLadderProgram& p, int line)
{
    std::memcpy(p.m_LadderText + line * 16, "abcdefghijklQ01 ", 16);
    for (int i = 0; i < 16; ++i)
        p.m_CellAttr[line * 16 + i] = char(i + 1);
}

std::string Text(const CLadderProgram& p)
{
    return std::string(p.m_LadderText, sizeof p.m_LadderText);
}

} // namespace

TEST(ContactLayoutTest, RoundTripKeepsHeadCellsAndCoil)
{
    auto p = BlankThreeContactProgram();
    FillThreeContactLine(*p, 0);
    FillThreeContactLine(*p, 399);
    const std::string text(p->m_LadderText, 400 * 16), attr(p->m_CellAttr, 400 * 16);

    ASSERT_EQ(LAYOUT_SWITCHED, p->SwitchContactLayout(TRUE));
    EXPECT_TRUE(p->m_bFiveContact);
    EXPECT_EQ(400, p->m_nLineCapacity);
    EXPECT_EQ(24, p->m_nLineWidth);
    EXPECT_EQ(500, p->m_nRowCount);
    EXPECT_EQ(1234, p->m_nFreeCells) << "the free-cell count is left alone";
    EXPECT_EQ(-1, p->m_UndoRing.m_nUndoDepth);
    EXPECT_EQ(std::string("abcdefghijkl        Q01 "), std::string(p->m_LadderText + 399 * 24, 24));
    EXPECT_EQ(13, p->m_CellAttr[399 * 24 + 20]);
    EXPECT_EQ(0, p->m_CellAttr[399 * 24 + 12]);
    EXPECT_EQ(LAYOUT_UNCHANGED, p->SwitchContactLayout(TRUE));

    ASSERT_EQ(LAYOUT_SWITCHED, p->SwitchContactLayout(FALSE));
    EXPECT_FALSE(p->m_bFiveContact);
    EXPECT_EQ(600, p->m_nLineCapacity);
    EXPECT_EQ(700, p->m_nRowCount);
    EXPECT_EQ(text, std::string(p->m_LadderText, 400 * 16));
    EXPECT_EQ(attr, std::string(p->m_CellAttr, 400 * 16));
}

TEST(ContactLayoutTest, RefusesASwitchThatWouldLoseCells)
{
    struct Row {
        const char* name;
        bool fromFive;
        int offset;   // into the text, or the attributes when attr
        bool attr;
    } rows[] = {
        { "fourth contact on the last line", true, 399 * 24 + 13, false },
        { "fifth contact", true, 10 * 24 + 17, false },
        { "link into the fourth contact", true, 11 * 24 + 14, true },
        { "line 400 used", false, 400 * 16 + 5, false },
        { "line 599 coil number", false, 599 * 16 + 13, false },
    };
    for (const Row& row : rows) {
        auto p = BlankThreeContactProgram();
        if (row.fromFive) {
            ASSERT_EQ(LAYOUT_SWITCHED, p->SwitchContactLayout(TRUE)) << row.name;
        }
        (row.attr ? p->m_CellAttr : p->m_LadderText)[row.offset] = row.attr ? char(1) : 'I';
        const std::string before = Text(*p);
        const int rowsBefore = p->m_nRowCount;
        EXPECT_EQ(LAYOUT_WOULD_LOSE_CELLS, p->SwitchContactLayout(row.fromFive ? FALSE : TRUE)) << row.name;
        EXPECT_EQ(row.fromFive, bool(p->m_bFiveContact)) << row.name;
        EXPECT_EQ(rowsBefore, p->m_nRowCount) << row.name;
        EXPECT_EQ(before, Text(*p)) << row.name;
    }
}

// Lines beyond the five-contact capacity need only be empty as the editor
// sees them: plain wire attributes and characters outside the contact
// letters do not block the switch.
TEST(ContactLayoutTest, FiveContactsAcceptLinesTheEditorCallsEmpty)
{
    auto p = BlankThreeContactProgram();
    p->m_CellAttr[450 * 16 + 3] = 1;
    p->m_LadderText[599 * 16 + 2] = 'x';
    EXPECT_EQ(LAYOUT_SWITCHED, p->SwitchContactLayout(TRUE));
    EXPECT_EQ(1234, p->m_nFreeCells);
}
