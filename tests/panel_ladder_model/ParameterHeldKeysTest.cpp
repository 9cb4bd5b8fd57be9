// SEL held on the PARAMETER page: Up and Down step the block number in any
// sub-state, show the new block's first sheet with the cursor on the kind
// cell, and store nothing; ESC does nothing.
#include "tests/panel_ladder_model/LadderBlockFixture.h"

namespace {

TEST(ParameterHeldKeysTest, HeldArrowsStepTheBlockInAnySubState)
{
    struct Row {
        const char* what;
        const char* keys;
        const char* header;
        int sheetGlyph; // cell 63 after, 0: not a two-sheet kind
        int cursor;
    } rows[] = {
        {"browsing a field: Down from T01 wraps to T1F", "DOWN +DOWN", "             T1F", 0, 13},
        {"editing a field: the edit is not stored", "DOWN SEL UP +UP", "             T02", 0, 13},
        {"choosing the kind: the number steps", "SEL +UP", "             T02", 0, 13},
        {"PI on its second sheet: the next block's first sheet", "SEL DOWN DOWN DOWN DOWN OK DOWN DOWN DOWN DOWN +UP",
         "            PI02", LCD_GLYPH_PAGE1, 13},
        {"MU 01 down wraps to 0F", "SEL DOWN OK +DOWN", "            MU0F", 0, 13},
        {"ESC with SEL held does nothing", "DOWN +ESC", "             T01", 0, 36},
    };
    for (const Row& row : rows) {
        LadderBlockStation s;
        s.SetRecord(BLOCK_T, 1, {0x81, 0x11, 0x12, 0x34});
        PanelEnterParameterPage(s.machine);
        s.Keys(row.keys);
        EXPECT_EQ(row.header, s.Line(0)) << row.what;
        EXPECT_EQ(row.cursor, s.p->m_nPanelCursor) << row.what;
        if (row.sheetGlyph) {
            EXPECT_EQ(row.sheetGlyph, s.machine.Lcd().Cell(63)) << row.what;
        }
        EXPECT_EQ(0x12, s.Record(BLOCK_T, 1)[2]) << row.what << ": nothing stored";
        EXPECT_EQ(0, s.modified) << row.what;
        EXPECT_EQ(0, s.p->m_bSelHeld) << row.what;
    }
}

} // namespace
