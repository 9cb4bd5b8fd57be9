// The FBD station's two faces: Ctrl+K shows the emulated front panel for a
// complete program only, the diagram command comes back to the diagram and
// offers to rearrange it.
#include "tests/fbd/FbdWindowFixture.h"

#include "controls/CTextBoxDlg.h"
#include "platform/ImageFile.h"
#include "tests/support/ImageCheck.h"

namespace {

// Drives the frame's view commands and reads the result from the program's panel flag, the edit
// bar and the command check marks. Pins are looked up by element name and number, so clicks land
// where the element really put them.
class FbdPanelModeTest : public FbdWindowFixture {
protected:
    CPoint PinAt(const char* name, int number, int direction) const
    {
        return program->m_PinList.GetAt(program->FindPin(name, number, direction)).m_ptPos;
    }
    void ClickPin(CPoint pin)
    {
        // The move comes first so that the view has the pointer over the pin before the button
        // goes down.
        SimulateMouse(view, WM_MOUSEMOVE, ClientOf(pin));
        ClickAt(pin);
    }
    void PlaceInputToOutput()
    {
        Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
        Place(ID_FBD_PLACE_OUTPUT, CPoint(400, 300));
        // The wire tool stays chosen across both clicks: the first starts the wire at the output,
        // the second ends it at the input.
        Command(ID_FBD_TOOL_WIRE);
        ClickPin(PinAt("I01", 0, PIN_OUTPUT));
        ClickPin(PinAt("Q01", 1, PIN_INPUT));
        Command(ID_FBD_TOOL_SELECT);
    }
    BOOL Checked(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        // Runs the frame's update routing without a menu; the handler leaves its check state in
        // ui.
        ui.DoUpdate(frame, TRUE);
        return ui.m_nCheck != 0;
    }
};

} // namespace

TEST_F(FbdPanelModeTest, AnIncompleteProgramStaysInTheDiagram)
{
    // A lone input, with no output and no wire, makes the program incomplete.
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
    ModalScript script;
    CString shown;
    // The text is copied while the box is open, because the box is gone once the command returns.
    script.Dialog(0, IDOK, [&](CDialog& box) { shown = static_cast<CTextBoxDlg&>(box).m_strText; });
    Command(ID_PANEL_VIEW);
    EXPECT_EQ(1u, script.dialogsShown.size());
    CString incomplete;
    incomplete.LoadString(IDS_FBD_PANEL_INCOMPLETE);
    EXPECT_EQ(incomplete, shown);
    EXPECT_FALSE(program->m_bPanelMode);
    EXPECT_TRUE(fbdFrame->m_wndEditBar.IsVisible());
}

TEST_F(FbdPanelModeTest, ThePanelComesAndGoesAndNoKeepsTheDiagramAsItWas)
{
    PlaceInputToOutput();
    // Copied by value, so the later comparison would notice a rearranged diagram.
    const CPoint q01 = Element("Q01")->m_ptPos;
    EXPECT_TRUE(Checked(ID_DIAGRAM_VIEW));
    EXPECT_FALSE(Checked(ID_PANEL_VIEW));
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    EXPECT_TRUE(Checked(ID_PANEL_VIEW));
    EXPECT_FALSE(fbdFrame->m_wndEditBar.IsVisible());
    // Shown again: nothing more happens.
    Command(ID_PANEL_VIEW);
    EXPECT_TRUE(program->m_bPanelMode);

    view->Invalidate();
    ASSERT_TRUE(SaveWindowImage(fbdFrame, ScreenshotPath("fbd-panel").c_str()));

    {
        ModalScript script;
        // Cancel declines the offer to rearrange.
        script.Dialog(0, IDCANCEL);
        Command(ID_DIAGRAM_VIEW);
        EXPECT_EQ(1u, script.dialogsShown.size());
    }
    EXPECT_FALSE(program->m_bPanelMode);
    EXPECT_TRUE(fbdFrame->m_wndEditBar.IsVisible());
    EXPECT_EQ(q01, Element("Q01")->m_ptPos);
    EXPECT_EQ(1, program->m_WireList.GetCount());
    // Back in the diagram: the diagram command does nothing.
    Command(ID_DIAGRAM_VIEW);
    EXPECT_FALSE(program->m_bPanelMode);
}
