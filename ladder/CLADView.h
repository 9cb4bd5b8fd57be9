// The editor view of a ladder station: shows the program of the document's
// current station (taken up by AttachProgram) as the ladder diagram with its
// legend and function-block boxes, scrolls by whole rows, arms the palette's
// tools and tells the station which lines are in view. Split by concern over
// CLADView_*.cpp; the drawing itself is CLadderPainter's.
#pragma once

#include "ladder/HmiRender.h"
#include "ladder/LadderPainter.h"
#include "ladder/LadderRowBlock.h"
#include "link/DigitConverters.h"
#include "link/ParamText.h"
#include "panel/PanelHost.h"
#include "platform/CButton.h"
#include "platform/CScrollView.h"

#include <memory>

class CStationDocument;
class CLadderFrame;
class CLadderProgram;
class CLadderSymbolList;

// The armed palette tool; element tools carry the operand kind they place.
enum ELadderTool : int {
    TOOL_CLEARED = -1,
    TOOL_NONE = 0,
    TOOL_I = 1, TOOL_X = 2, TOOL_Z = 3, TOOL_Q = 4, TOOL_Y = 5, TOOL_M = 6, TOOL_T = 7,
    TOOL_C = 8, TOOL_R = 9, TOOL_G = 10, TOOL_D = 11, TOOL_H = 12, TOOL_P = 13, TOOL_L = 14,
    TOOL_HLINE = 15, TOOL_VLINE = 16, TOOL_DELETE = 17, TOOL_INSERT_LINE = 18,
    TOOL_INSERT_COMMENT = 19, TOOL_AS = 20, TOOL_MD = 21, TOOL_PI = 22, TOOL_MX = 23,
    TOOL_AR = 24, TOOL_N = 26, TOOL_DR = 31, TOOL_S = 32, TOOL_INSERT_LINE_BELOW = 33,
    TOOL_MU = 34, TOOL_F = 35, TOOL_J = 36, TOOL_K = 37, TOOL_LG = 40,
};

// The palette command of a tool and its enabling rule.
struct PaletteTool {
    UINT command;
    ELadderTool tool;
    int rule;
};
const PaletteTool* FindPaletteTool(UINT command);
// Whether a palette button is enabled for a station (null: no program).
BOOL IsPaletteToolEnabled(const PaletteTool& tool, const CLadderProgram* program);

// Tool groups. Row tools act on whole rows; element tools place at a contact
// cell and never in a link column; contact and coil tools open the contact
// or the coil editor (the five-contact layout has no F contact and no K coil).
bool IsRowTool(ELadderTool tool);
bool IsElementTool(ELadderTool tool, BOOL three);
bool IsContactTool(ELadderTool tool, BOOL three);
bool IsCoilEditorTool(ELadderTool tool, BOOL three);

class CLADView : public CScrollView {
    DECLARE_DYNCREATE(CLADView)
public:
    CLADView();
    ~CLADView() override;

    // ---- program and station ----
    CStationDocument* GetStationDocument() const;
    // The document's current ladder program, null for another station kind.
    CLadderProgram* GetProgram() const;
    // Follows the document's current station: its program, the drawing
    // width, the legend's buttons for its layout and mode, and the front
    // panel in panel mode. Every station switch ends here; the paint only
    // reads what it set.
    void AttachProgram();
    // The ladder view keeps no per-station state to refresh on a switch.
    void OnStationActivated() {}
    // The station shown changes: the symbol window lets go of the old one.
    void ForgetStationWindows();
    void OnInitialUpdate() override;
    // Rebuilds the panel geometry for the station's model and mode.
    void BuildPanelLayout(int nMode, int nArg1, int nArg2);
    // Pushes an undo snapshot of the program and the cell selection.
    void PushUndoSnapshot();
    void StartUndoHistoryIfEmpty();
    void ResetUndoHistory();
    // The cell selection of an undo slot, for the frame's Undo and Redo.
    void TakeSelectionFromSnapshot(int slot);
    BOOL IsThreeContact() const;

    // ---- parameter cell texts (the shared converters) ----
    static CString FormatParam(const BYTE* cell, int width, int encoding)
    {
        return ::FormatParam(cell, width, encoding);
    }
    static CString GetParamSourcePrefix(int source) { return ::GetParamSourcePrefix(source); }

    // ---- drawing (CLADView_Draw.cpp) ----
    void OnDraw(CDC* pDC) override;
    void DrawLadder(CDC* pTarget);
    void DrawLadderFive(CDC* pTarget);
    void DrawCells(CDC* pDC);
    void DrawCellsFive(CDC* pDC);
    void DrawBlockBoxes(CDC* pDC);
    void DrawBlockBoxesFive(CDC* pDC);
    // The display state the painter reads.
    LadderPaintState PaintState() const;
    int GridOrigin() const;
    // The width the grid is laid out for: the view's, but never so narrow
    // that the row numbers meet the legend.
    int LayoutWidth() const;

    // ---- printing (CLADView_Print.cpp; the pages are the installed printer's) ----
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    afx_msg void OnPrintStation();
    afx_msg void OnPrintPreview();

    // ---- HMI/Text screens (CLADView_Hmi.cpp) ----
    void BuildHmiGlyphs();
    void RenderHmiField(char letter, int number, int format, int cell, int screen);
    void RenderHmiValue(char letter, int number, int format, int out[HMI_VALUE_CELLS]);
    int HmiCharToGlyph(BYTE ch) const;
    void DrawGlyph(CDC* pDC, int x, int y, int marker, int value, float scale);

    // ---- scrolling and refresh (CLADView_Scroll.cpp) ----
    // Whole rows by the bar's codes; the thumb stops on row boundaries.
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    // One row per wheel message; not with Ctrl or Shift held.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    void UpdateVisibleLines(int& first, int& last);
    void RefreshKeepScroll();
    void InvalidateBlockBoxColumn();

    // ---- palette (CLADView_Palette.cpp) ----
    // The cursor the armed tool shows at a logical point.
    UINT ToolCursorAt(CPoint logical) const;

    // ---- editing at a cell (CLADView_Edit.cpp); points are logical ----
    // Applies the armed tool at a point of the grid.
    void ApplyToolAt(int x, int y);
    // The text offset of the cell under a point; -1 in a link column except
    // for the row tools, which take the cell left of it.
    int CellOffsetAt(int x, int y) const;
    // The offset of the link character of the link column under a point;
    // -1 on a comment row or a cell column.
    int LinkOffsetAt(int x, int y) const;
    void InvalidateLadder();
    void EnsureRowVisible(int row);
    // The used-number legend and the free-cell count, from the whole text.
    void RebuildUsedNumbers();
    // What every edit ends with: legend, HMI references, repaint in place.
    void FinishEdit();
    void MarkDocumentModified();
    BOOL IsStationRunning() const;
    BOOL FindSelectedCell(int& column, int& row) const;
    void SelectCell(int column, int row);
    int CoilColumn() const { return IsThreeContact() ? 6 : 10; }
    // The cell right of a column, the coil column at most.
    int NextCellColumn(int column) const { return column + 2 < CoilColumn() ? column + 2 : CoilColumn(); }
    BOOL IsInGrid(CPoint logical) const;
    int ColumnAt(int x) const;
    static int RowAt(int y) { return (y - LADDER_GRID_TOP) / LADDER_ROW_HEIGHT; }
    BOOL IsCommentRow(int row) const;
    // The logical point tools are applied at for a selected cell.
    CPoint CellAnchor(int column, int row) const;

    // ---- element editors (CLADView_Editors.cpp) ----
    void EditCoilAt(int offset);
    void EditContactAt(int offset);
    // The comment of a comment row through the row comment dialog.
    void EditRowCommentAt(int row);
    // A new comment row at a display row through the row comment dialog.
    void InsertCommentRowAt(int row);
    // The double-click steps at a logical point (also the Space key).
    void OpenEditorAt(CPoint logical);

    // ---- row blocks (CLADView_Blocks.cpp) ----
    afx_msg void OnMarkStart();
    afx_msg void OnMarkEnd();
    afx_msg void OnCutBlock();
    afx_msg void OnCopyBlock();
    afx_msg void OnPasteBlock();
    afx_msg void OnDeleteBlock();
    afx_msg void OnSelectAll();
    // The marked rows in order; FALSE when nothing is marked.
    BOOL MarkedRows(int& lo, int& hi) const;
    void ClearMarks();
    void ShowContextMenu(CPoint client);
    LadderRowBlock m_block;
    // The symbol window the legend's buttons and the frame's Symbol command
    // show and hide; made on first use.
    std::unique_ptr<CLadderSymbolList> m_pSymbolDlg;
    // Shows the symbol window on a type, or hides it when shown; FALSE when
    // no symbol window is installed.
    BOOL ToggleSymbolWindow(int type);

    CRect m_rcView;
    CLadderProgram* m_pProgram;
    LadderSelection m_cellSel;
    int m_bShowLegend;
    CButton* m_symbolButtons[8];
    int m_bShowCapacity;
    int m_bShowOperands;
    int m_bShowSymbols;
    int m_bShiftDown;
    int m_bShowBlockBoxes;
    int m_bMarkStartSet;
    int m_bMarkEndSet;
    int m_bBlockCopied;
    int m_bBlockCut;
    int m_bBlockFilled;
    int m_nMarkStartRow;
    int m_nMarkEndRow;
    int m_nHoverRow;
    int m_bSelectMode;
    int m_nDragCol;
    int m_nDragRow;
    ELadderTool m_nTool;
    HmiGlyphScreens m_hmiGlyphs;
    // ---- emulated front panel (CLADView_Panel.cpp) ----
    // The station's panel shows its current page again (values changed).
    void ShowPanelStatusScreen();
    // What a switch of panel, simulation or monitoring needs: the geometry
    // of the new mode and, in panel mode, the status screen and the tick.
    void OnPanelModeChanged();
    // The panel session of the station shown ends (CPanelMachine::EndSession):
    // the panel is left, or the program changes under it.
    void EndPanelSession();
    void DrawPanel(CDC* pDC);
    // The function block item of the panel menu: the page of one block at
    // the top of the LCD, the cursor on its kind letter.
    void OpenPanelBlockPage(char prefix, char letter, int number);
    // The panel's tick paused (a transfer runs) or running again.
    void SetPanelTicking(BOOL on);
    CPanelHost m_panel;
    // The area the faceplate is centred in, fixed at construction.
    CSize m_panelArea;
    int m_analogCursorDigit[PANEL_ANALOG_CHANNELS] = {};

protected:
    CLadderFrame* GetLadderFrame() const;
    void CreateSymbolButtons();
    void FitViewToClient();
    void ArrangeSymbolButtons();
    void ShowPaletteBars(BOOL bShow);
    void DrawDiagram(CDC* pTarget);

    // ---- message handlers ----
    void OnSize(UINT nType, int cx, int cy) override;
    BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnDestroy() override;

    // ---- command handlers ----
    afx_msg void OnPaletteTool(UINT nID);
    afx_msg void OnUpdatePaletteTool(CCmdUI* pCmdUI);
    afx_msg void OnCancelTool();
    afx_msg void OnMonitor();
    afx_msg void OnRun();
    afx_msg void OnStop();
    afx_msg void OnSimulator();
    // Clear Comments is the frame's command; the view's entry only keeps
    // the id from falling through to "not available yet".
    afx_msg void OnClearComments() {}
    afx_msg void OnNotBuilt(UINT nID);
    afx_msg void OnZoomKey(UINT) {}
    afx_msg void OnUpdateZoomKey(CCmdUI* pCmdUI);
    afx_msg void OnUpdateMarkCommand(CCmdUI* pCmdUI);
    afx_msg void OnUpdateCopyBlock(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePasteBlock(CCmdUI* pCmdUI);
    afx_msg void OnUpdateBlockCommand(CCmdUI* pCmdUI);
    afx_msg void OnHexDisplay();
    afx_msg void OnPrintTitle();
    afx_msg void OnSymbolList(UINT nID);
    afx_msg void OnPause();
    afx_msg void OnQuit();
    afx_msg void OnPower();
    afx_msg void OnUpdateMonitor(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSimulator(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRun(CCmdUI* pCmdUI);
    afx_msg void OnUpdateStop(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePause(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePower(CCmdUI* pCmdUI);
    afx_msg void OnUpdateStoppedOnly(CCmdUI* pCmdUI);

private:
    // The panel's station adapter over this view's program, made anew when
    // the view shows another station.
    void AttachPanel();
    // A device command a panel page asks for, run as the frame's menu runs it.
    void RunPanelCommand(int command);
    BOOL PanelButtonDown(CPoint point);
    void PanelButtonUp(CPoint point);
    void ApplyHorizontalLink(int offset, int column, int row);
    void ApplyVerticalLink(int link, int row);
    void ApplyDelete(int offset, int link, int column, int row);
    void ApplyRowTool(int row);
    void AskDeleteRow(int row);
    void RemoveMarkedBlock();
    void ScrollToTargetRow(int row);
    void PinBlockBox(int column, int row);
    void MarkDragged(UINT nFlags, CPoint logical);
    BOOL MoveSelectionByKey(UINT nChar, int column, int row, BOOL ctrl);
    int ToolForLetterKey(UINT nChar, int column, int row, BOOL ctrl, BOOL& refused);
    void OfferClockAfterDaylightError();

    DECLARE_MESSAGE_MAP()
};
