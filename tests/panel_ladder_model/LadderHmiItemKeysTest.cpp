// Keys held with SEL on the ladder menu's item pages: the data register
// list pages by four lines with SEL held for Up and Down.
#include "tests/panel_ladder_model/LadderItemPagesFixture.h"

namespace {

using LadderHmiItemKeys = LadderItemPages;

TEST_F(LadderHmiItemKeys, SelHeldPagesTheRegisterList)
{
    Enter(PANEL_ITEM_DATA_REGISTER);
    // Each row: the key slid onto from SEL, the cursor cell and top line after.
    struct { int key; int cursor, top; } rows[] = {
        {PANEL_KEY_DOWN, 4 * 16 + 3, 4},
        {PANEL_KEY_DOWN, 8 * 16 + 3, 8},
        {PANEL_KEY_UP, 4 * 16 + 3, 4},
        {PANEL_KEY_UP, 0 * 16 + 3, 0},
        {PANEL_KEY_UP, 0 * 16 + 3, 0}, // at the top: stays
    };
    for (const auto& row : rows) {
        m.OnPress(PANEL_KEY_SEL);
        m.OnKey(row.key);
        EXPECT_EQ(row.cursor, Cursor()) << row.key;
        EXPECT_EQ(row.top, Top()) << row.key;
        EXPECT_EQ(PANEL_EDIT_NONE, State()) << "paging edits nothing";
    }
    Keys("DOWN DOWN");
    EXPECT_EQ(2 * 16 + 3, Cursor()) << "without SEL one line a key";
    for (int i = 0; i < 61; ++i) {
        m.OnPress(PANEL_KEY_SEL);
        m.OnKey(PANEL_KEY_DOWN);
    }
    EXPECT_EQ(239 * 16 + 3, Cursor()) << "past the end: the last register's number";
    EXPECT_EQ(236, Top());
    EXPECT_EQ("DRF0= 00000     ", Line(3));
}

} // namespace
