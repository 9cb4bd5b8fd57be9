// The PARAMETER item's timer page in the ladder view's panel, driven with
// the mouse on the keys: browsing to the preset, editing it, OK storing it
// into the block table; SEL held (pressed on SEL, released on Up) steps the
// block number. Kept as a screenshot.
#include "tests/panel/LadderPanelWindowFixture.h"

#include "panel_ladder/PanelPage_Parameter.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/GuiInput.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/PanelViewImage.h"

#include <algorithm>

namespace {

class PanelParamWindowTest : public LadderPanelWindowFixture {
protected:
    std::string LcdLine(int line) const { return PanelLcdLine(view, line); }
};

TEST_F(PanelParamWindowTest, TimerPresetEditedWithTheMouseOnTheKeys)
{
    BYTE* t2 = program->BlockRecord(BLOCK_T, 2);
    t2[1] = 0x11;
    t2[2] = 0x01;
    t2[3] = 0x50;
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    PanelEnterParameterPage(*view->m_panel.Machine());
    EXPECT_EQ("             T01", LcdLine(0));
    Slide(PANEL_KEY_SEL, PANEL_KEY_UP);
    EXPECT_EQ("             T02", LcdLine(0)) << "SEL held for Up: the next timer";
    EXPECT_EQ(0, program->m_bSelHeld) << "the release ends the hold";
    Click(PANEL_KEY_DOWN);
    EXPECT_EQ(2 * 16 + 4, program->m_nPanelCursor);
    Click(PANEL_KEY_SEL);
    Click(PANEL_KEY_UP);
    EXPECT_EQ(" T  11.50Sec    ", LcdLine(2)) << "the separator reads as a blank";
    Click(PANEL_KEY_OK);
    EXPECT_EQ(0x11, t2[2]);
    EXPECT_EQ(0x50, t2[3]);
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    Paint("panel-param-timer");
    Command(ID_PANEL_VIEW);
}

} // namespace
