// The ladder station window in the running shell: the frame's three palette
// bars in one row at the bottom and its five status panes, every palette
// button arming its tool under its enabling rule, Esc disarming, and the
// view scrolling by whole rows with the bar and the wheel while it stores
// the program lines in view for the monitor.
#include "tests/app/LadderWindowFixture.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "platform/CCmdUI.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/GuiInput.h"
#include "platform/ImageFile.h"
#include "tests/support/ImageCheck.h"

#include <cstring>

namespace {

// Drives the real frame and view and then reads their public state back: commands go through the
// frame, scroll and draw calls go straight to the view. Open has to come first in a test, because
// the inherited view, ladderFrame and program pointers are null until it has run. The tests set
// program fields such as the model code, run flags and row flags by hand, and the enabling rules,
// scrolling and drawing pick them up from there. The expected positions rest on 62-pixel rows and
// on the window size that Open gives.
class LadderWindowTest : public LadderWindowFixture {
protected:
    void Open()
    {
        OpenLadderStation(700);
    }
    BOOL Enabled(UINT id)
    {
        // Asks the frame the way a menu or toolbar refresh does. With TRUE, as in MFC, a command
        // without a handler counts as disabled, so a lost handler shows up as a failure.
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(frame, TRUE);
        return ui.m_bEnabled;
    }

};

TEST_F(LadderWindowTest, ThreePaletteBarsInOneRowAndFiveStatusPanes)
{
    Open();
    EXPECT_EQ(5, ladderFrame->m_toolBarInputs.GetCount());
    EXPECT_EQ(9, ladderFrame->m_toolBarOperands.GetCount());
    EXPECT_EQ(19, ladderFrame->m_toolBarBlocks.GetCount());
    CRect inputs, operands, blocks, client;
    ladderFrame->m_toolBarInputs.GetWindowRect(&inputs);
    ladderFrame->m_toolBarOperands.GetWindowRect(&operands);
    ladderFrame->m_toolBarBlocks.GetWindowRect(&blocks);
    // Window rectangles are in screen coordinates, so bars and view can be compared directly.
    EXPECT_EQ(inputs.top, operands.top);
    EXPECT_EQ(inputs.top, blocks.top);
    EXPECT_LT(inputs.left, operands.left);
    EXPECT_LT(operands.left, blocks.left);
    CRect viewRect;
    view->GetWindowRect(&viewRect);
    EXPECT_GE(inputs.top, viewRect.bottom);
    ASSERT_EQ(5, ladderFrame->m_statusBar.GetCount());
    // The caller passes the bare value and the pane adds its own label: "07" becomes "ID:07".
    ladderFrame->SetStatusPane(PANE_ID, "07");
    EXPECT_EQ(CString("ID:07"), ladderFrame->m_statusBar.GetPaneText(PANE_ID));
    ladderFrame->SetStatusPane(PANE_VERSION, "3.51");
    EXPECT_EQ(CString(" Ver:3.51"), ladderFrame->m_statusBar.GetPaneText(PANE_VERSION));
    // The five panes are 0 to 4. Index 7 has to be ignored, and coming back from the call is the
    // whole check.
    ladderFrame->SetStatusPane(7, "x");
}

TEST_F(LadderWindowTest, EveryPaletteButtonArmsItsToolAndEscDisarms)
{
    Open();
    program->m_nModelCode |= 0x24; // a model with PWM outputs and the I/O link
    for (CToolBar* bar : {&ladderFrame->m_toolBarInputs, &ladderFrame->m_toolBarOperands,
                          &ladderFrame->m_toolBarBlocks}) {
        for (int i = 0; i < bar->GetCount(); ++i) {
            const UINT id = bar->GetItemID(i);
            // A separator has id 0 and no palette tool to look up.
            if (!id)
                continue;
            const PaletteTool* tool = FindPaletteTool(id);
            ASSERT_NE(nullptr, tool) << id;
            EXPECT_TRUE(bar->HasButtonPicture(i)) << id;
            EXPECT_TRUE(Enabled(id)) << id;
            Command(id);
            EXPECT_EQ(tool->tool, view->m_nTool) << id;
            // Arming a tool and select mode exclude each other: arming clears the flag, and
            // cancelling sets it again.
            EXPECT_EQ(0, view->m_bSelectMode) << id;
            // The armed tool shows its cursor over a cell it acts on.
            EXPECT_NE(UINT(IDC_ARROW), view->ToolCursorAt(CPoint(view->GridOrigin() + 10, 60))) << id;
        }
    }
    Command(ID_CANCEL_TOOL);
    EXPECT_EQ(TOOL_NONE, view->m_nTool);
    EXPECT_EQ(1, view->m_bSelectMode);
    // The point is measured from GridOrigin, so it stays in the first cell wherever the layout
    // puts the grid.
    EXPECT_EQ(UINT(163), view->ToolCursorAt(CPoint(view->GridOrigin() + 10, 60)));
}

TEST_F(LadderWindowTest, PaletteRulesFollowSeriesModelAndRunState)
{
    Open();
    program->m_nSeries = 1;
    program->m_nModelCode = 0;
    for (UINT id : {ID_TOOL_J, ID_TOOL_K, ID_TOOL_F, ID_TOOL_LG, ID_TOOL_MU, ID_TOOL_P, ID_TOOL_L})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(ID_TOOL_D));
    program->m_nModelCode = 0x24;
    for (UINT id : {ID_TOOL_MU, ID_TOOL_P, ID_TOOL_L})
        EXPECT_TRUE(Enabled(id)) << id;
    // Series 1 refuses some tools by itself, so it goes back to 0 before the run flags are tried.
    program->m_nSeries = 0;
    program->m_bSimulating = 1;
    for (UINT id : {ID_TOOL_I, ID_TOOL_AR, ID_TOOL_D, ID_TOOL_INSERT_COMMENT})
        EXPECT_FALSE(Enabled(id)) << id;
    // Cleared before monitoring is set, so that the refusal of Q comes from monitoring alone.
    program->m_bSimulating = 0;
    program->m_bMonitoring = 1;
    EXPECT_FALSE(Enabled(ID_TOOL_Q));
    program->m_bMonitoring = 0;
}

TEST_F(LadderWindowTest, ScrollsByWholeRowsAndStoresTheLinesInView)
{
    Open();
    CRect client;
    view->GetClientRect(&client);
    // Whole rows only; a partly visible row at the bottom is dropped by the division.
    const int rowsShown = client.Height() / 62;
    view->OnVScroll(SB_LINEDOWN, 0, nullptr);
    EXPECT_EQ(62, view->GetScrollPosition().y);
    // The thumb stands at 2510, 30 pixels into row 40, and the view settles on that row's top at
    // 2480.
    view->OnVScroll(SB_THUMBTRACK, 62 * 40 + 30, nullptr);
    EXPECT_EQ(62 * 40, view->GetScrollPosition().y);
    EXPECT_EQ(38, program->m_MonitorValues[0]);
    EXPECT_EQ(38 + 3 + rowsShown, program->m_MonitorValues[1]);
    // Page up moves a single row, from 40 to 39, not a screenful.
    view->OnVScroll(SB_PAGEUP, 0, nullptr);
    EXPECT_EQ(62 * 39, view->GetScrollPosition().y);
    ASSERT_TRUE(SimulateWheel(view, CPoint(200, 200), -120));
    EXPECT_EQ(62 * 40, view->GetScrollPosition().y);
    ASSERT_TRUE(SimulateWheel(view, CPoint(200, 200), 120));
    EXPECT_EQ(62 * 39, view->GetScrollPosition().y);
    // With Ctrl held the wheel is left unhandled and the position stays.
    EXPECT_FALSE(view->OnMouseWheel(MK_CONTROL, 120, CPoint(200, 200)));
    EXPECT_EQ(62 * 39, view->GetScrollPosition().y);
    // Ten comment rows above the view count out of the first line.
    for (int row = 0; row < 10; ++row)
        program->m_RowFlags[row] = 1;
    // Comment rows take up rows but no program lines, so the row count grows while the line
    // capacity stays.
    program->m_nRowCount += 10;
    view->RefreshKeepScroll();
    view->OnVScroll(SB_TOP, 0, nullptr);
    // Two rows above row 0 would be negative; the first line stops at 0.
    EXPECT_EQ(0, program->m_MonitorValues[0]);
    view->OnVScroll(SB_THUMBTRACK, 62 * 30, nullptr);
    EXPECT_EQ(28 - 10, program->m_MonitorValues[0]);
    view->OnVScroll(SB_BOTTOM, 0, nullptr);
    // At the bottom the last line is held to the line capacity, although there are ten more rows
    // than lines.
    EXPECT_EQ(program->m_nLineCapacity, program->m_MonitorValues[1]);
}

TEST_F(LadderWindowTest, UndoSnapshotsCarryTheCellSelection)
{
    Open();
    std::memset(view->m_cellSel, 0, sizeof view->m_cellSel);
    view->m_cellSel[4][9] = 1;
    view->PushUndoSnapshot();
    // Read after the push, when it names the slot just filled.
    const int slot = program->m_UndoRing.m_nUndoSlot;
    view->m_cellSel[4][9] = 0;
    // A second cell is set so that the restore has to clear as well as set; merging the two
    // selections would fail.
    view->m_cellSel[0][0] = 1;
    view->TakeSelectionFromSnapshot(slot);
    EXPECT_EQ(1, view->m_cellSel[4][9]);
    EXPECT_EQ(0, view->m_cellSel[0][0]);
}

TEST_F(LadderWindowTest, SixteenByteGlyphsDrawFromTheStationAndBlankOutsideTheTables)
{
    Open();
    // 16 rows of two bytes, highest bit leftmost: byte 31 is the right half of row 15.
    std::memset(program->m_UserGlyphs[3], 0, 32);
    program->m_UserGlyphs[3][0] = 0x80; // row 0, leftmost pixel
    program->m_UserGlyphs[3][31] = 0x01; // row 15, rightmost pixel
    CDC dc;
    CBitmap bitmap;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 100, 40));
    dc.SelectObject(&bitmap);
    // Green is neither ink nor paper, so pixels the glyph leaves alone can be told apart.
    dc.FillSolidRect(CRect(0, 0, 100, 40), RGB(0, 128, 0));
    view->DrawGlyph(&dc, 0, 0, LCD_GLYPH_WIDE_USER, 3, 1.0f);
    EXPECT_EQ(RGB(0, 0, 0), dc.GetPixel(2, 2));
    // The glyph sits 2 pixels in from the given corner, so its pixel 15 lands at 2 + 15 = 17.
    EXPECT_EQ(RGB(0, 0, 0), dc.GetPixel(17, 17));
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(3, 2));
    EXPECT_EQ(RGB(0, 128, 0), dc.GetPixel(21, 2));
    // Indices outside the tables draw a blank square, never a stray read.
    for (int index : {-1, 60, 200}) {
        // Refilled for every index, or the white of the previous square would pass for this one.
        dc.FillSolidRect(CRect(0, 0, 100, 40), RGB(0, 128, 0));
        view->DrawGlyph(&dc, 30, 0, index == 200 ? LCD_GLYPH_WIDE_BUILTIN : LCD_GLYPH_WIDE_USER, index, 1.0f);
        EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(32, 2)) << index;
        EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(47, 17)) << index;
    }
}

} // namespace

// A narrow view (a small or 150 % screen) keeps the row numbers right of the
// legend's "..." buttons, and a wide one lays the grid out as before.
TEST_F(LadderWindowTest, RowNumbersStayClearOfTheLegendButtonsOnANarrowView)
{
    Open();
    const int wideOrigin = view->GridOrigin();
    EXPECT_EQ(view->m_rcView.left + view->m_rcView.Width() / 3, wideOrigin);
    for (const int width : {640, 500}) {
        // A resize grows this width but does not shrink it, so the narrow width is set by hand.
        view->m_rcView = CRect(0, 0, width, 600);
        ladderFrame->MoveWindow(0, 0, width + 40, 700);
        view->OnVScroll(SB_TOP, 0, nullptr);
        CDC dc;
        CBitmap bitmap;
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, 1000, 600);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(CRect(0, 0, 1000, 600), RGB(255, 255, 255));
        view->OnDraw(&dc);
        // The row numbers start 60 pixels left of the grid. Taking off the scroll offset gives
        // client coordinates, the same as the button rectangles below. At width 640 a plain third
        // would put them at 213 - 60 = 153.
        const int numbersLeft = view->GridOrigin() - 60 - view->GetScrollPosition().x;
        for (const UINT id : {ID_SYMBOL_LIST_M, ID_SYMBOL_LIST_T, ID_SYMBOL_LIST_C, ID_SYMBOL_LIST_R,
                              ID_SYMBOL_LIST_G, ID_SYMBOL_LIST_H}) {
            CWnd* button = view->GetDlgItem(id);
            ASSERT_NE(nullptr, button) << id;
            CRect rect;
            button->GetWindowRect(&rect);
            view->ScreenToClient(&rect);
            EXPECT_LT(rect.right, numbersLeft) << width << " " << id;
        }
        if (width == 640)
            SaveScreenshot(CopyDCImage(dc), "ladder_view_narrow_legend_and_row_numbers");
    }
}
