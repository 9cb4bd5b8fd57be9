// The view of FBD stations: shows the function block diagram of the
// document's current FBD station (re-read at every paint) and edits it with
// the tool palette and the mouse. Split by concern over CFBDView_*.cpp; the
// drawing itself is CFbdDiagramPainter's. The mouse goes to the tool in hand
// (CurrentTool(), fbd/FbdTool.h), which keeps the state of its own gesture.
#pragma once

#include "fbd/CCommentBox.h"
#include "fbd/CFBDProgram.h"
#include "fbd/EElemType.h"
#include "fbd/FbdDiagramPainter.h"
#include "fbd/FbdPlaceTool.h"
#include "fbd/FbdSelectTool.h"
#include "fbd/FbdSplitTool.h"
#include "fbd/FbdWireTool.h"
#include "panel/PanelHost.h"
#include "platform/CDialog.h"
#include "platform/CScrollView.h"
#include "platform/CToolTipCtrl.h"

#include <deque>
#include <memory>
#include <vector>

class CFBDFrame;
class CItemBase;
class CStationDocument;

// The size of one diagram page in diagram units.
extern int g_nPageWidth;
extern int g_nPageHeight;

class CFBDView : public CScrollView {
    DECLARE_DYNCREATE(CFBDView)
public:
    CFBDView();
    ~CFBDView() override;

    // ---- program and station (CFBDView.cpp) ----
    CStationDocument* GetStationDocument() const;
    CFBDProgram* GetProgram() const;
    CFBDProgram* BindProgram();
    // Back to the select tool with nothing under way and nothing selected.
    void PutToolDown();
    void BuildPanelLayout(int nMode, int nArg1, int nArg2);
    // What a switch of panel, simulation or monitoring needs: the geometry
    // of the new mode and, in panel mode, the status screen and the tick.
    void OnPanelModeChanged();
    // The panel session of the station shown ends (CPanelMachine::EndSession):
    // the panel is left, or the program changes under it.
    void EndPanelSession();
    CPanelHost m_panel;
    // The string ("prompt\ntip") of an element tool's palette button; 0 for
    // a command that places no element.
    static UINT ElementToolText(UINT command);
    void OnInitialUpdate() override;
    // The frame's bars and panes for the station shown (the initial update
    // calls it; the frame refreshes the panes on each station change).
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    // Scroll sizes from the zoom and the page counts.
    void UpdateScrollSizes();
    void UpdateScrollSizes(const CFBDProgram& program);

    // ---- drawing (CFBDView_Draw.cpp) ----
    void OnDraw(CDC* pDC) override;
    void DrawDiagram(CDC* pDC);
    // The diagram's place in the client area at the present scroll position.
    FbdDiagramLayout CurrentLayout() const;
    FbdDiagramLayout LayoutOf(const CFBDProgram& program) const;
    FbdEditorMarks EditorMarks() const;

    // ---- lookups (CFBDView_Elements.cpp) ----
    BOOL HasAnalogComparator() const;
    static BOOL IsPointNear(int x, int y, int cx, int cy);

    // ---- selection and deletion (CFBDView_Selection.cpp) ----
    void ClearSelection();
    // Adds one element, comment box or wire to the selection.
    void SelectItem(int index);
    void SelectComment(int index);
    void SelectWire(int index);
    afx_msg void OnSelectAll();
    // Deletes the selection through the program's door, without the undo
    // step: the callers record it.
    void DeleteSelection();

    // ---- left button (CFBDView_Press.cpp) ----
    void OnDiagramLButtonDown(UINT nFlags, CPoint point);
    void ShowSimulationPopup(CFBDProgram& program, int highSpeedBlock, BOOL onNoBlock, CPoint point);
    // The diagram point of a client point.
    CPoint DiagramPointOf(CPoint client) const;
    // "%d-%c" of the page under a client point; empty on a border or margin.
    CString PageNameAt(CPoint client) const;
    void MarkDocumentModified();
    // The element dialogs as the program's doors ask for parameters.
    CFBDProgram::ParameterAsk ParameterAsk();
    // An element tool: a press places an element of the kind.
    static BOOL IsPlaceableTool(int tool);

    // ---- mouse move, button up and double-click (CFBDView_Mouse.cpp) ----
    void OnDiagramMouseMove(UINT nFlags, CPoint point);
    void OnDiagramLButtonUp(UINT nFlags, CPoint point);
    // A client point in the three coordinates of the tools.
    FbdMouse MouseAt(UINT nFlags, CPoint client) const;
    // The mark over what lies under the mouse, the button up: the mouse is
    // free again.
    void HoverAt(CPoint diagram);
    // What lies under the mouse becomes the whole selection and its dialog
    // opens; a comment box wins over an element beneath it.
    void OpenDialogAt(CPoint diagram);
    // The logical point (scrolled client point) of a client point.
    CPoint LogicalPointOf(CPoint client) const;
    // Whether a logical point lies in the pages less a right and a bottom margin.
    BOOL InPageArea(CPoint logical, int right, int bottom) const;
    // The element's parameter dialog; an OK is one undo step.
    void EditElementProperties(int index);
    void EditCommentText();
    void ToggleSimulatedElement(CPoint diagram);
    // A click on an operand of the monitored diagram forces it online.
    void ForceMonitoredElement(CPoint diagram);

    // ---- clipboard (CFBDView_Clipboard.cpp) ----
    // Neither simulated nor monitored: the diagram may be edited.
    BOOL IsEditable() const;
    void CopySelection(bool takeGlyphs);
    // Copy without the user glyphs, then delete: one undo step.
    void CutSelection();
    // FBD_PASTE_*; a refusal shows "Block over range!" over errorParent.
    int PasteClipboard(CPoint shift, bool mergeGlyphs, CWnd* errorParent);
    // The frame's Paste: a step down and right, the glyphs merged.
    int PasteFromFrame(CWnd* errorParent);
    // The diagram point of the last right click: where Paste Here puts the copy.
    CPoint m_ptContextMenu;

    // ---- front-panel state ----
    int m_nScreenWidth;
    int m_nScreenHeight;
    // The emulated front panel in panel mode (CFBDView_Panel.cpp): its
    // geometry, the panel host over the station and the paint.
    void DrawPanelFace(CDC* pDC, const CFBDProgram& program);
    void AttachPanel();
    void LayOutPanel();
    void PreparePanelFace();
    void ListenTo(CFBDProgram& program);
    void ShowBoundProgram();
    void SizeScrollingToDiagram();
    // The parameter item's page of the element of that name on the LCD.
    void OpenPanelBlockPage(const CString& name);
    // A device command of the panel's menu: the frame's menu command.
    void RunPanelCommand(int command);
    CSize m_panelArea;

    // ---- tools (CFBDView_Tools.cpp) ----
    // The tool in hand: the one of the chosen tool id.
    CFbdTool& CurrentTool();
    // The wire tool's gesture (drawing a wire, re-attaching a wire's end).
    CFbdWireTool& WireTool() { return m_wireTool; }
    // The select tool's marquee and drags; the place tool's element.
    CFbdSelectTool& SelectTool() { return m_selectTool; }
    CFbdPlaceTool& PlaceTool() { return m_placeTool; }
    // Over a pin an element or comment tool lends itself to the wire tool;
    // with no wire started it comes back.
    void LendWireToolOverPin(int pin);
    // The lent tool back after its one wire.
    void ReturnLentTool();
    // No editing tool in hand (a simulation starts or stops): the select
    // tool, no wire drawn; the selection stays.
    void DropTool();
    // The tool of the id in hand (FBD_TOOL_* or an element kind).
    void TakeTool(int id);

    // ---- view core and editing state ----
    CFBDProgram* m_pProgram = nullptr;
    int m_nHoverItem = -1;
    // The chosen tool (FBD_TOOL_* or an element kind) and, while it is lent
    // to the wire tool over a pin, the one to return to.
    int m_nTool = FBD_TOOL_SELECT;
    int m_nPrevTool = -1;
    int m_bToolOneShot = 0;
    int m_nHoverPin = 0;
    CToolTipCtrl m_tip;
    int m_nSelItems = 0;
    int m_nSelComments = 0;
    int m_nSelWires = 0;
    std::deque<int> m_selComments;
    std::deque<int> m_selItems;
    std::deque<int> m_selWires;
    int m_bHasSelection = 0;
    int m_bAllPalettes = 0;
    // Lives as long as the view: the program's modified hook holds it weakly.
    std::shared_ptr<CFBDView*> m_alive = std::make_shared<CFBDView*>(this);
    // The modeless page format window, from command 32918 to the next one.
    std::unique_ptr<CDialog> m_pageFormatDlg;

protected:
    CFBDFrame* GetFbdFrame() const;
    // The connection check of a wire being drawn, shown as a tool tip.
    void UpdateConnectionTip(CFBDProgram& program);
    void DropConnectionTip();

    // The element tools come from one table rather than the map.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;

    // ---- mouse ----
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    // The wheel scrolls the diagram and repaints all of it; the painter
    // covers the whole client area, so there is no background to erase.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;

    // ---- palette (CFBDView_Palette.cpp) ----
    void HidePalettes();
    void ShowPalette(int palette);
    void ChooseTool(int tool);
    afx_msg void OnToolSelect();
    afx_msg void OnToolWire();
    afx_msg void OnShowIoPalette();
    afx_msg void OnShowLogicPalette();
    afx_msg void OnShowBlockPalette();
    afx_msg void OnShowAllPalettes();
    afx_msg void OnToolSplit();
    afx_msg void OnToolbarDelete();
    afx_msg void OnToolComment();
    afx_msg void OnUpdateToolSelect(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToolWire(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowIoPalette(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowLogicPalette(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowBlockPalette(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowAllPalettes(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToolSplit(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToolbarDelete(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToolComment(CCmdUI* pCmdUI);

    // ---- command handlers ----
    afx_msg void OnMonitor();
    afx_msg void OnRun();
    afx_msg void OnStop();
    afx_msg void OnSimulator();
    afx_msg void OnUpdateSimulator(CCmdUI* pCmdUI);
    afx_msg void OnPageFormat();
    afx_msg void OnPrintStation();
    afx_msg void OnPrintPreview();
    CFBDProgram* ProgramToPrint(UINT nID);
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    afx_msg void OnNotBuilt(UINT nID);
    afx_msg void OnNoFbdCommand();
    afx_msg void OnUpdateNoFbdCommand(CCmdUI* pCmdUI);
    // Clipboard and view commands.
    afx_msg void OnEditCopy();
    afx_msg void OnEditCut();
    afx_msg void OnPasteHere();
    afx_msg void OnUpdateEditCopy(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePasteHere(CCmdUI* pCmdUI);
    afx_msg void OnZoomOut();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomBack();
    afx_msg void OnProperties();
    afx_msg void OnUpdateProperties(CCmdUI* pCmdUI);
    void RefreshAfterZoom();
    // The right button (CFBDView_Context.cpp).
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnDiagramRButtonDown(UINT nFlags, CPoint point);
    bool SelectUnderRightClick(CPoint diagram);
    void ShowContextMenu(UINT menuId);

    DECLARE_MESSAGE_MAP()

private:
    // The tools; CurrentTool() answers the one in hand.
    CFbdSelectTool m_selectTool;
    CFbdWireTool m_wireTool;
    CFbdPlaceTool m_placeTool;
    CFbdCommentTool m_commentTool;
    CFbdSplitTool m_splitTool;
    // The marquee shrinks to the point: none stays drawn.
    void ResetMarquee(CPoint at);
};
