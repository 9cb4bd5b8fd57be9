// The function block item on the ladder view's panel, walked with the mouse
// on the keys: the kind chosen, a field of the I/O link page stepped and
// stored; the record is the one the instruction page's codec writes, the
// project is marked modified and one undo takes the edit back.
#include "tests/panel/LadderPanelWindowFixture.h"

#include "ladder/CoilRecords.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/GuiInput.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/PanelViewImage.h"

#include <algorithm>
#include <cstring>

namespace {

class LadderBlockPagesWindowTest : public LadderPanelWindowFixture {
protected:
    std::string LcdLine(int line) const { return PanelScreenLine(view, line); }
};

TEST_F(LadderBlockPagesWindowTest, TheLinkPageEditedWithTheMouse)
{
    program->m_nModelCode |= 0x24; // a model with I/O link and PWM coils
    BYTE* link = program->BlockRecord(BLOCK_L, 1);
    link[1] = 0x21, link[2] = 'M', link[3] = 0x21, link[4] = 0x09;
    program->ResetUndoHistory();
    frame->GetDocument()->SetModifiedFlag(FALSE);
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    Click(PANEL_KEY_ESC);
    Click(PANEL_KEY_DOWN);
    Click(PANEL_KEY_OK);
    ASSERT_EQ(PANEL_ITEM_FUN_BLOCK, program->m_nPanelMenuItem);
    EXPECT_EQ("T01", LcdLine(2).substr(13));

    // The kind: SEL on its letter, Up through C, R, G and H to L, OK.
    Click(PANEL_KEY_SEL);
    Clicks(PANEL_KEY_UP, 5);
    EXPECT_EQ("L01", LcdLine(2).substr(13));
    Click(PANEL_KEY_OK);

    // The operand letter: Down to the mode, the count, Right to the letter.
    Clicks(PANEL_KEY_DOWN, 2);
    Click(PANEL_KEY_RIGHT);
    EXPECT_EQ(LCD_COLUMNS + 4, program->m_nPanelCursor);
    Click(PANEL_KEY_SEL);
    Click(PANEL_KEY_UP);
    EXPECT_EQ("2 Y01", LcdLine(1).substr(2, 5)) << "M -> Y, the start back to 01";
    Paint("panel-block-pages");
    Click(PANEL_KEY_OK);

    BYTE expected[10] = {link[0], 0x21, 'Y', 0x01, 0x09};
    EXPECT_EQ(0, std::memcmp(expected, link, 5));
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    Command(ID_PANEL_VIEW);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ('M', link[2]) << "one undo step takes the panel's edit back";
    EXPECT_EQ(0x21, link[3]);
}

} // namespace
