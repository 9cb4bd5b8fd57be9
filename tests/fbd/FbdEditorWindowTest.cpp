// The FBD block editor under the mouse: keys clicked on the faceplate build
// Q01 <- timer <- I01 from an empty diagram; the diagram holds the result
// when the panel is left and the project is marked modified.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/KindParams.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ModalScript.h"

namespace {

class FbdEditorWindowTest : public FbdWindowFixture {
protected:
    std::string LcdLine(int line) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += LcdGlyphToChar(view->m_panel.Machine()->Screen().cells[LCD_COLUMNS * line + c]);
        return text;
    }
    CPoint ClientOfKey(int key) const
    {
        const CPoint at = view->m_panel.Layout().m_keyPointerPoints[key];
        const CPoint scroll = view->GetScrollPosition();
        return CPoint(at.x - scroll.x, at.y - scroll.y);
    }
    void Click(int key, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            SimulateMouse(view, WM_LBUTTONDOWN, ClientOfKey(key));
            SimulateMouse(view, WM_LBUTTONUP, ClientOfKey(key));
        }
    }
};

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

} // namespace
