// The FBD frame in the running shell: its six status panes, the edit bar
// shown with the three palettes hidden, the palette switches showing one
// palette at a time, and the tools enabled by free numbers, series and run
// state.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/ElementFactory.h"
#include "link/CBlockNameTable.h"
#include "fbd/BlockNumbers.h"

namespace {

// Drives the FBD frame through its commands and status pane calls, then compares what the frame
// shows and what the view holds. A palette command changes two things that must agree: which
// toolbars are visible and which tool the view has in m_nTool. Pane texts are composed from
// program state, so tests set program flags directly and ask the frame to refresh. Enabling and
// check marks are read through command updates, the same route a toolbar button uses.
class FbdFrameTest : public FbdWindowFixture {
protected:
    BOOL Shown(CToolBar& bar) { return bar.IsWindow() && bar.IsVisible(); }
    CString Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }
    // Runs the command's update starting at the view and reads the check mark it leaves; any
    // nonzero state counts as checked.
    BOOL Checked(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(view, TRUE);
        return ui.m_nCheck != 0;
    }
};

} // namespace

TEST_F(FbdFrameTest, AFreshFrameShowsTheEditBarAndSixPanes)
{
    CFBDFrame fresh;
    // The null entry stands for the offline text, which comes from the string table and not from a
    // literal.
    const char* const texts[] = {"Ver: *.*", "Status: Stop", nullptr, "Model: HX4-xxxx-x", " Page:1-A",
                                 "Capacity:"};
    for (int pane = 0; pane < 6; ++pane)
        EXPECT_EQ(texts[pane] ? CString(texts[pane]) : Text(IDS_OFFLINE), fresh.GetStatusPane(pane)) << pane;

    ASSERT_EQ(6, fbdFrame->m_wndStatusBar.GetCount());
    EXPECT_TRUE(Shown(fbdFrame->m_wndEditBar));
    EXPECT_FALSE(Shown(fbdFrame->m_wndIoPalette));
    EXPECT_FALSE(Shown(fbdFrame->m_wndLogicPalette));
    EXPECT_FALSE(Shown(fbdFrame->m_wndBlockPalette));
    EXPECT_EQ(9, fbdFrame->m_wndEditBar.GetCount() - 4);
    EXPECT_EQ(23, fbdFrame->m_wndIoPalette.GetCount() - 2);
    EXPECT_EQ(11, fbdFrame->m_wndLogicPalette.GetCount());
    EXPECT_EQ(12, fbdFrame->m_wndBlockPalette.GetCount());
}

TEST_F(FbdFrameTest, PanesComposeTheirLabelsWithTheValues)
{
    // The refresh replaces the initial texts: "Ver: *.*" becomes " Ver:*.*", with the space before
    // the label and none after the colon.
    fbdFrame->UpdateStatusPanes();
    EXPECT_EQ(CString("Capacity:500"), fbdFrame->m_wndStatusBar.GetPaneText(FBD_PANE_CAPACITY));
    EXPECT_EQ(" " + Text(IDS_OFFLINE), fbdFrame->GetStatusPane(FBD_PANE_ONLINE));
    EXPECT_EQ(" Status:" + Text(IDS_STATUS_STOPPED), fbdFrame->GetStatusPane(FBD_PANE_RUN_STATE));
    EXPECT_EQ(CString(" Ver:*.*"), fbdFrame->GetStatusPane(FBD_PANE_VERSION));
    program->m_bSimulating = 1;
    fbdFrame->UpdateStatusPanes();
    // The flag can be cleared before the check because the pane keeps the text composed at the
    // last refresh.
    program->m_bSimulating = 0;
    EXPECT_EQ(" Status:" + Text(IDS_STATUS_RUNNING), fbdFrame->GetStatusPane(FBD_PANE_RUN_STATE));
    fbdFrame->SetStatusPane(FBD_PANE_VERSION, "2.3");
    EXPECT_EQ(CString(" Ver:2.3"), fbdFrame->GetStatusPane(FBD_PANE_VERSION));
    // Panes are numbered 0 to 5, so 6 is one past the end: the call must be harmless and leave the
    // version text as it was.
    fbdFrame->SetStatusPane(6, "x");
    EXPECT_EQ(CString(" Ver:2.3"), fbdFrame->GetStatusPane(FBD_PANE_VERSION));

    // Each placement counts against the 500 blocks.
    Place(ID_FBD_PLACE_AND, CPoint(100, 100));
    // No refresh is called here: the placement itself must update the pane, from 500 to 499.
    EXPECT_EQ(CString("Capacity:499"), fbdFrame->GetStatusPane(FBD_PANE_CAPACITY));
}

TEST_F(FbdFrameTest, PaletteSwitchesShowOnePaletteAndChooseItsFirstTool)
{
    Command(ID_FBD_SHOW_LOGIC_PALETTE);
    EXPECT_TRUE(Shown(fbdFrame->m_wndLogicPalette));
    EXPECT_EQ(ELEM_AND, view->m_nTool);
    Command(ID_FBD_SHOW_BLOCK_PALETTE);
    EXPECT_TRUE(Shown(fbdFrame->m_wndBlockPalette));
    EXPECT_FALSE(Shown(fbdFrame->m_wndLogicPalette));
    EXPECT_EQ(ELEM_TIMER, view->m_nTool);
    // The same switch pressed again hides its palette, and the tool falls back to select.
    Command(ID_FBD_SHOW_BLOCK_PALETTE);
    EXPECT_FALSE(Shown(fbdFrame->m_wndBlockPalette));
    EXPECT_EQ(FBD_TOOL_SELECT, view->m_nTool);

    Command(ID_FBD_SHOW_ALL_PALETTES);
    EXPECT_TRUE(Shown(fbdFrame->m_wndIoPalette) && Shown(fbdFrame->m_wndLogicPalette) &&
                Shown(fbdFrame->m_wndBlockPalette));
    EXPECT_EQ(ELEM_INPUT, view->m_nTool);
    EXPECT_TRUE(Checked(ID_FBD_SHOW_LOGIC_PALETTE));
    // With all three showing, the switch of a visible palette does not hide it: it narrows the
    // display to that one and ends the all-palettes state.
    Command(ID_FBD_SHOW_IO_PALETTE);
    EXPECT_TRUE(Shown(fbdFrame->m_wndIoPalette));
    EXPECT_FALSE(Shown(fbdFrame->m_wndLogicPalette) || Shown(fbdFrame->m_wndBlockPalette));
    EXPECT_FALSE(view->m_bAllPalettes);

    // Taking a tool that is on no palette closes the open one.
    Command(ID_FBD_TOOL_WIRE);
    EXPECT_EQ(FBD_TOOL_WIRE, view->m_nTool);
    EXPECT_FALSE(Shown(fbdFrame->m_wndIoPalette));
    EXPECT_TRUE(Checked(ID_FBD_TOOL_WIRE));
    // Esc is the way back to the select tool.
    Command(ID_CANCEL_TOOL);
    EXPECT_EQ(FBD_TOOL_SELECT, view->m_nTool);
    EXPECT_FALSE(view->PlaceTool().placing);
}

TEST_F(FbdFrameTest, ToolsFollowSeriesWiresAndRunState)
{
    program->m_nSeries = 1;
    for (UINT id : {ID_FBD_PLACE_FILTER, ID_FBD_PLACE_NAINPUT, ID_FBD_PLACE_NAQ, ID_FBD_PLACE_LG})
        EXPECT_FALSE(Enabled(id)) << id;
    for (UINT id : {ID_FBD_PLACE_HIGH, ID_FBD_PLACE_LOW, ID_FBD_PLACE_AND, ID_FBD_PLACE_INPUT})
        EXPECT_TRUE(Enabled(id)) << id;
    program->m_nSeries = 0;
    // The diagram has no wire here, so there is nothing to split.
    EXPECT_FALSE(Enabled(ID_FBD_TOOL_SPLIT));
    program->m_bMonitoring = 1;
    for (UINT id : {ID_FBD_TOOL_SELECT, ID_FBD_TOOL_WIRE, ID_FBD_TOOL_COMMENT, ID_FBD_TOOL_SPLIT,
                    ID_FBD_TOOLBAR_DELETE})
        EXPECT_FALSE(Enabled(id)) << id;
    // Monitoring blocks editing, but the palettes can still be shown and hidden.
    EXPECT_TRUE(Enabled(ID_FBD_SHOW_IO_PALETTE));
    EXPECT_TRUE(Enabled(ID_FBD_SHOW_ALL_PALETTES));
    program->m_bMonitoring = 0;
}
