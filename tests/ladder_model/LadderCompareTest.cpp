// The compare of a station's program with its controller's: one table of
// single differences, each reported at its line, display row and cell with
// its kind; identical programs and comment rows report none.
#include "ladder/CoilRecords.h"
#include "ladder/LadderCompare.h"

#include "tests/ladder_model/LadderProgramBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace ladder_build;

std::unique_ptr<CLadderProgram> TenLines()
{
    // Series and model are set before ApplyLayoutLimits, and the limits before the lines are
    // placed in the text.
    auto p = std::make_unique<CLadderProgram>();
    p->m_nSeries = 0;
    p->m_nModelCode = 0x80;
    p->ApplyLayoutLimits();
    TenLineProgram(*p);
    return p;
}

// The controller's copy: the same program without the comment rows, which
// the controller never holds.
std::unique_ptr<CLadderProgram> ControllerCopy(const CLadderProgram& station)
{
    // Starts from a fresh ten-line program, then takes text and attributes from the station. Block
    // records are not copied: a change a test makes to the station's records beforehand does not
    // reach the controller's side.
    auto relay = TenLines();
    std::memset(relay->m_RowFlags, 0, sizeof relay->m_RowFlags);
    std::memcpy(relay->m_LadderText, station.m_LadderText, sizeof relay->m_LadderText);
    std::memcpy(relay->m_CellAttr, station.m_CellAttr, sizeof relay->m_CellAttr);
    return relay;
}

struct SingleDifference {
    const char* what;
    std::function<void(CLadderProgram&)> change;
    int line;
    int row;
    int column;
    int kind;
};

} // namespace

TEST(LadderCompare, IdenticalProgramsHaveNoDifference)
{
    auto station = TenLines();
    auto relay = ControllerCopy(*station);
    EXPECT_TRUE(CompareLadderPrograms(*station, *relay).empty());
}

TEST(LadderCompare, EachSingleDifferenceIsFoundAtItsRowAndCell)
{
    // Rows 0 and 7 are comment rows: line 0 shows on row 1, line 5 on row 7.
    const SingleDifference cases[] = {
        { "contact operand", [](CLadderProgram& r) { Contact(r, 2, 0, "I02"); }, 2, 3, 0, LADDER_DIFF_CELL },
        { "contact letter", [](CLadderProgram& r) { Contact(r, 0, 1, "N05"); }, 0, 1, 1, LADDER_DIFF_CELL },
        { "link for a contact", [](CLadderProgram& r) { Contact(r, 1, 2, "M01"); }, 1, 2, 2, LADDER_DIFF_CELL },
        { "vertical link", [](CLadderProgram& r) { VerticalLink(r, 5, 1); }, 5, 7, 1, LADDER_DIFF_VLINK },
        { "coil second digit", [](CLadderProgram& r) { Coil(r, 0, '\x07', "T02"); }, 0, 1, 3, LADDER_DIFF_COIL },
        { "coil prefix", [](CLadderProgram& r) { Coil(r, 1, 'r', "C01"); }, 1, 2, 3, LADDER_DIFF_COIL },
        { "timer preset", [](CLadderProgram& r) { r.BlockRecord(BLOCK_T, 1)[TIMER_PRESET] = 0x13; }, 0, 1, 3, LADDER_DIFF_BLOCK },
        { "AS record", [](CLadderProgram& r) { r.BlockRecord(BLOCK_AS, 1)[10] ^= 1; }, 5, 7, 3, LADDER_DIFF_BLOCK },
        { "DR record", [](CLadderProgram& r) { r.BlockRecord(BLOCK_DR, 1)[3] ^= 1; }, 7, 9, 3, LADDER_DIFF_BLOCK },
    };
    // Each case gets a new pair of programs, so changes do not add up.
    for (const SingleDifference& c : cases) {
        SCOPED_TRACE(c.what);
        auto station = TenLines();
        auto relay = ControllerCopy(*station);
        c.change(*relay);
        const std::deque<LadderDifference> diffs = CompareLadderPrograms(*station, *relay);
        // Exactly one difference is allowed, so turning coil T01 into T02 must be reported as the
        // coil alone, with no block difference beside it. It is an ASSERT because diffs[0] is read
        // next.
        ASSERT_EQ(1u, diffs.size());
        EXPECT_EQ(c.line, diffs[0].line);
        EXPECT_EQ(c.row, diffs[0].row);
        EXPECT_EQ(c.column, diffs[0].column);
        EXPECT_EQ(c.kind, diffs[0].kind);
    }
}

TEST(LadderCompare, ACellAndItsLinkAreListedInOrder)
{
    auto station = TenLines();
    auto relay = ControllerCopy(*station);
    // Two changes in one cell and a third two lines down. The cell is expected before its vertical
    // link, both on the same row, and then the later line.
    Contact(*relay, 4, 1, "X03");
    VerticalLink(*relay, 4, 1);
    Contact(*relay, 6, 0, "i09");
    const std::deque<LadderDifference> diffs = CompareLadderPrograms(*station, *relay);
    ASSERT_EQ(3u, diffs.size());
    EXPECT_EQ(LADDER_DIFF_CELL, diffs[0].kind);
    EXPECT_EQ(LADDER_DIFF_VLINK, diffs[1].kind);
    EXPECT_EQ(diffs[0].row, diffs[1].row);
    EXPECT_EQ(6, diffs[2].line);
}

TEST(LadderCompare, CommentRowsAndCommentsAreNoDifference)
{
    auto station = TenLines();
    auto relay = ControllerCopy(*station);
    // Made after the copy, so only the station has the new row and the changed comment.
    CommentRow(*station, 3, "Another note");
    std::strcpy(station->m_RowComments[0][1], "changed");
    EXPECT_TRUE(CompareLadderPrograms(*station, *relay).empty());
    EXPECT_EQ(4, DisplayRowOfLine(*station, 2));
}
