// The FBD block editor under the mouse: keys clicked on the faceplate build
// Q01 <- timer <- I01 from an empty diagram; the diagram holds the result
// when the panel is left and the project is marked modified.
#include "tests/fbd/FbdPanelWindowFixture.h"

#include "fbd/AllElements.h"
#include "fbd/KindParams.h"
#include "tests/support/ModalScript.h"

namespace {

class FbdEditorWindowTest : public FbdPanelWindowFixture {};

TEST_F(FbdEditorWindowTest, ABlockBuiltWithTheMouseIsInTheDiagram)
{
    ASSERT_TRUE(app->OpenGlyphFont());
    frame->GetDocument()->SetModifiedFlag(FALSE);
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    Click(PANEL_KEY_ESC);
    Click(PANEL_KEY_OK); // the FBD item
    EXPECT_EQ("Q01", LcdLine(2).substr(6, 3));
    Click(PANEL_KEY_SEL);
    Click(PANEL_KEY_UP, 2); // "Fn": a new block
    EXPECT_EQ("Fn", LcdLine(2).substr(0, 2));
    Click(PANEL_KEY_OK);
    Click(PANEL_KEY_UP, 2); // the timer of mode 2
    Click(PANEL_KEY_OK);
    Click(PANEL_KEY_SEL);
    Click(PANEL_KEY_OK);
    Click(PANEL_KEY_UP); // I01
    Click(PANEL_KEY_OK);
    const CString timer = program->m_strEditorElement;
    EXPECT_EQ(timer.Left(4).GetString(), LcdLine(0).substr(12, 4));
    EXPECT_EQ("I01", LcdLine(1).substr(1, 3)) << "the timer's first input on line 1, its name right-aligned";
    EXPECT_EQ("Par", LcdLine(3).substr(1, 3));
    view->Invalidate();
    AfxPumpMessages(50);
    EXPECT_TRUE(SaveWindowImage(fbdFrame, ScreenshotPath("fbd-panel-block-editor").c_str()));

    {
        ModalScript script;
        script.Dialog(0, IDCANCEL);
        Command(ID_DIAGRAM_VIEW);
    }
    EXPECT_FALSE(program->m_bPanelMode);
    const CItemBase* block = Element(timer.GetString());
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(ELEM_TIMER, block->m_nType);
    EXPECT_EQ(2, ParamInt(*block, "mode"));
    EXPECT_EQ(timer, program->PanelPinSource("Q01", 1));
    EXPECT_EQ(CString("I01"), program->PanelPinSource(timer, 1));
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

// A PWM block placed in the diagram, its page reached from the block
// editor by clicks on the faceplate's keys: the values typed and stored
// there are the diagram block's, one undo step together when the panel is
// left.
TEST_F(FbdEditorWindowTest, APwmValueSetOnItsPageIsInTheDiagram)
{
    ASSERT_TRUE(app->OpenGlyphFont());
    program->m_nModel = 8; // a transistor model: it has PWM outputs
    program->LoadModelTables();
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
    Place(ID_FBD_PLACE_PWM, CPoint(400, 100));
    const CItemBase* pwm = Element("P01");
    ASSERT_NE(nullptr, pwm);
    Command(ID_FBD_TOOL_WIRE); // I01 enables it: the panel opens on a complete program
    ClickPin(PinAt("I01", 0, PIN_OUTPUT));
    ClickPin(PinAt("P01", 1, PIN_INPUT));
    Command(ID_FBD_TOOL_SELECT);
    ASSERT_TRUE(program->CheckComplete());
    frame->GetDocument()->SetModifiedFlag(FALSE);
    const int undo = program->m_nUndoPosition;

    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    Click(PANEL_KEY_ESC);
    Click(PANEL_KEY_OK); // the FBD item: Q01
    for (int i = 0; i < 12 && LcdLine(2).substr(6, 3) != "P01"; ++i)
        Click(PANEL_KEY_UP);
    ASSERT_EQ("P01", LcdLine(2).substr(6, 3));
    Click(PANEL_KEY_OK); // the PWM's page
    EXPECT_EQ("PWM01", LcdLine(0).substr(0, 5));
    Click(PANEL_KEY_DOWN); // line 3: TT, the period
    Click(PANEL_KEY_SEL);
    Click(PANEL_KEY_RIGHT, 2);
    Click(PANEL_KEY_UP, 2); // 00201
    Click(PANEL_KEY_OK);
    EXPECT_EQ("00201", LcdLine(3).substr(5, 5));
    Click(PANEL_KEY_UP); // line 2: TP, the width
    Click(PANEL_KEY_SEL);
    Click(PANEL_KEY_RIGHT, 3);
    Click(PANEL_KEY_UP, 5); // 00050
    Click(PANEL_KEY_OK);
    EXPECT_EQ("00050", LcdLine(2).substr(5, 5));
    view->Invalidate();
    AfxPumpMessages(50);
    EXPECT_TRUE(SaveWindowImage(fbdFrame, ScreenshotPath("fbd-panel-pwm-page").c_str()));
    EXPECT_EQ(undo, program->m_nUndoPosition) << "nothing recorded while the panel shows";

    {
        ModalScript script;
        script.Dialog(0, IDCANCEL);
        Command(ID_DIAGRAM_VIEW);
    }
    EXPECT_FALSE(program->m_bPanelMode);
    EXPECT_EQ(undo + 1, program->m_nUndoPosition) << "both values: one step for the session";
    pwm = Element("P01");
    ASSERT_NE(nullptr, pwm);
    EXPECT_EQ(201, ParamInt(*pwm, "period", 0));
    EXPECT_EQ(50, ParamInt(*pwm, "width", 0));
    EXPECT_EQ(PWM_SOURCE_N, ParamInt(*pwm, "widthSource", 0));
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

} // namespace
