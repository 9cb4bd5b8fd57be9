// The ramp block's second sheet on the function block item, walked with the
// mouse on the keys: the cursor leaves the last line's first cell with
// every arrow that has somewhere to go.
#include "tests/panel/LadderPanelWindowFixture.h"

#include "ladder/CoilRecords.h"
#include "tests/support/PanelViewImage.h"

namespace {

class LadderRampWindowTest : public LadderPanelWindowFixture {
protected:
    int Position() const { return program->m_nPanelCursor; }
    int Sheet() const { return view->m_panel.Machine()->Lcd().Cell(63); }
};

TEST_F(LadderRampWindowTest, ArrowsMoveOffTheSecondSheetsLastLine)
{
    SetRampMode(program->BlockRecord(BLOCK_AR, 1), 1);
    Command(ID_PANEL_VIEW);
    Click(PANEL_KEY_ESC);
    Click(PANEL_KEY_DOWN);
    Click(PANEL_KEY_OK);
    ASSERT_EQ(PANEL_ITEM_FUN_BLOCK, program->m_nPanelMenuItem);
    Click(PANEL_KEY_SEL);
    Clicks(PANEL_KEY_DOWN, 2);
    ASSERT_EQ("AR01", PanelScreenLine(view, 2).substr(12));
    Click(PANEL_KEY_OK);

    // To line 3 of the first sheet, on to the second, down its lines.
    Click(PANEL_KEY_LEFT);
    Clicks(PANEL_KEY_DOWN, 5);
    ASSERT_EQ(LCD_GLYPH_PAGE2, Sheet());
    ASSERT_EQ(3 * LCD_COLUMNS + 5, Position());
    Click(PANEL_KEY_LEFT);
    ASSERT_EQ(3 * LCD_COLUMNS + 4, Position()) << "line 3, column 4";
    Paint("panel-ramp-second-sheet-line3");

    const struct {
        int key;
        int to;
    } moves[] = {
        {PANEL_KEY_LEFT, 3 * LCD_COLUMNS + 4}, // the field's first cell
        {PANEL_KEY_RIGHT, 3 * LCD_COLUMNS + 5},
        {PANEL_KEY_LEFT, 3 * LCD_COLUMNS + 4},
        {PANEL_KEY_UP, 2 * LCD_COLUMNS + 5}, // the value line's first digit
        {PANEL_KEY_DOWN, 3 * LCD_COLUMNS + 5},
    };
    for (const auto& move : moves) {
        Click(move.key);
        EXPECT_EQ(move.to, Position()) << "key " << move.key;
    }
}

} // namespace
