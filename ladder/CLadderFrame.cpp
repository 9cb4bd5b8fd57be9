// The ladder station frame: creation of its palette bars and status panes,
// the panes' texts, the frame's own entries and the named device commands,
// which report that they are still to be built.
#include "ladder/CLadderFrame.h"

#include "controls/CommandNotBuilt.h"
#include "ladder/CLADView.h"
#include "ladder/CLADView_Editors.h"
#include "link/CCompareDlg.h"
#include "link/CPasswordChangeDlg.h"
#include "link/CPasswordSetDlg.h"
#include "ladder/CLadderProgram.h"
#include "ladder/CNoteList.h"
#include "link/DigitConverters.h"
#include "link/StationFrameBars.h"
#include "link/CModelType.h"
#include "platform/CWinApp.h"
#include "resource.h"

namespace {

// Indicators of the five panes, in pane order.
const UINT kPaneIndicators[] = {IDS_PANE_LADDER_VERSION, IDS_PANE_STATUS, IDS_OFFLINE, IDS_PANE_MODEL,
                                IDS_PANE_ID};

// The label of a pane: its indicator text cut after the last ':'.
CString PaneLabel(int pane)
{
    return pane == PANE_LINK ? CString() : StatusPaneLabel(kPaneIndicators[pane]);
}

} // namespace

IMPLEMENT_DYNCREATE(CLadderFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CLadderFrame, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_COMMAND(ID_FILE_SAVE,    OnSaveAccelerator)
    ON_COMMAND(ID_PANEL_VIEW,   OnPanelView)
    ON_COMMAND(ID_DIAGRAM_VIEW, OnDiagramView)
    ON_UPDATE_COMMAND_UI(ID_PANEL_VIEW,   OnUpdatePanelView)
    ON_UPDATE_COMMAND_UI(ID_DIAGRAM_VIEW, OnUpdateDiagramView)
END_MESSAGE_MAP()

CLadderFrame::CLadderFrame() : m_pProgram(nullptr)
{
}

CLadderFrame::~CLadderFrame() = default;

int CLadderFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreatePaletteBar(m_toolBarInputs, IDR_LADDER_INPUTS_BAR) ||
        !CreatePaletteBar(m_toolBarOperands, IDR_LADDER_OPERANDS_BAR) ||
        !CreatePaletteBar(m_toolBarBlocks, IDR_LADDER_BLOCKS_BAR) || !CreateStatusPanes())
        return -1;
    for (CToolBar* bar : {&m_toolBarInputs, &m_toolBarOperands, &m_toolBarBlocks})
        bar->EnableDocking(CBRS_ALIGN_BOTTOM);
    EnableDocking(CBRS_ALIGN_BOTTOM);
    DockControlBar(&m_toolBarInputs);
    DockControlBarBeside(&m_toolBarOperands, &m_toolBarInputs);
    DockControlBarBeside(&m_toolBarBlocks, &m_toolBarOperands);
    m_statusBar.ShowWindow(SW_SHOWNORMAL);
    return 0;
}

void CLadderFrame::ShowPaletteBars(BOOL bShow)
{
    if (!m_toolBarInputs.IsWindow())
        return;
    for (CToolBar* bar : {&m_toolBarInputs, &m_toolBarOperands, &m_toolBarBlocks})
        ShowControlBar(bar, bShow, FALSE);
}

BOOL CLadderFrame::PaletteBarsShown() const
{
    return m_toolBarInputs.IsWindow() && m_toolBarInputs.IsVisible();
}

BOOL CLadderFrame::CreatePaletteBar(CToolBar& bar, UINT nIDResource)
{
    return CreateStationBar(this, bar, nIDResource);
}

BOOL CLadderFrame::CreateStatusPanes()
{
    return CreateStationStatusBar(this, m_statusBar, kPaneIndicators, kPaneCount, m_paneTexts);
}

void CLadderFrame::SetStatusPane(int pane, const CString& text)
{
    if (pane < 0 || pane >= kPaneCount)
        return;
    const CString lead = pane == PANE_ID ? CString() : CString(" ");
    m_paneTexts[pane] = lead + PaneLabel(pane) + text;
    if (m_statusBar.IsWindow())
        m_statusBar.SetPaneText(pane, m_paneTexts[pane]);
}

CString CLadderFrame::GetStatusPane(int pane) const
{
    return pane >= 0 && pane < kPaneCount ? m_paneTexts[pane] : CString();
}

CString CLadderFrame::RunStateText(const CLadderProgram& program)
{
    return StationRunStateText(program);
}

void CLadderFrame::UpdateStatusPanes()
{
    CLADView* view = GetLadderView();
    m_pProgram = view ? view->GetProgram() : nullptr;
    if (!m_pProgram)
        return;
    CString text;
    SetStatusPane(PANE_VERSION, m_pProgram->m_strFirmware);
    SetStatusPane(PANE_STATUS, RunStateText(*m_pProgram));
    text.LoadString(m_pProgram->m_bLinked ? IDS_ONLINE : IDS_OFFLINE);
    SetStatusPane(PANE_LINK, text);
    SetStatusPane(PANE_MODEL, m_pProgram->StationModelName());
    text.Format("%.2d", m_pProgram->m_nStationId);
    SetStatusPane(PANE_ID, text);
}

CLADView* CLadderFrame::GetLadderView() const
{
    return DYNAMIC_DOWNCAST(CLADView, GetActiveView());
}

// A simulation or monitoring running when the frame closes ends with it:
// its timers, the simulation's hold on the frame and the worker go.
void CLadderFrame::OnDestroy()
{
    CLADView* view = GetLadderView();
    if (CLadderProgram* program = view ? view->GetProgram() : nullptr) {
        if (program->m_bSimulating)
            StopSimulation(*program);
        // The monitor worker reads this station: it ends before the frame.
        if (program->m_bMonitoring)
            EndMonitoring(*program);
    }
    if (m_pCompareDlg && m_pCompareDlg->IsWindow())
        m_pCompareDlg->DestroyWindow();
    DestroyPasswordWindows();
    m_pFindDlg.reset();
    m_pReplaceDlg.reset();
    CMDIChildWnd::OnDestroy();
}

// Ctrl+S saves the project, as the File menu's Save item says.
void CLadderFrame::OnSaveAccelerator()
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND, ID_SAVE_PROJECT);
}


void CLadderFrame::OnUndo() { StepUndoRing(FALSE); }
void CLadderFrame::OnRedo() { StepUndoRing(TRUE); }

// Undo and Redo restore a snapshot of the view's ring with its cell
// selection; not while the station runs, whose scan reads the program.
void CLadderFrame::StepUndoRing(BOOL bRedo)
{
    CLADView* view = GetLadderView();
    CLadderProgram* program = view ? view->GetProgram() : nullptr;
    if (!program || program->m_bMonitoring || program->m_bSimulating)
        return;
    if (!(bRedo ? program->RedoStep() : program->UndoStep()))
        return;
    // The panel's page shows the program it has now.
    view->EndPanelSession();
    view->AttachProgram();
    view->TakeSelectionFromSnapshot(program->m_UndoRing.m_nUndoSlot);
    view->MarkDocumentModified();
    view->FinishEdit();
    int column = 0, row = 0;
    if (view->FindSelectedCell(column, row))
        view->EnsureRowVisible(row);
}
void CLadderFrame::OnFind()
{
    if (!OpenSearchWindow(m_pFindDlg, FALSE))
        ReportCommandNotBuilt(ID_EDIT_FIND);
}

void CLadderFrame::OnReplace()
{
    if (!OpenSearchWindow(m_pReplaceDlg, TRUE))
        ReportCommandNotBuilt(ID_EDIT_REPLACE);
}

BOOL CLadderFrame::OpenSearchWindow(std::unique_ptr<CLadderSearchWindow>& window, BOOL replace)
{
    CLadderElementEditors* dialogs = GetLadderElementEditors();
    if (!window && dialogs)
        window = replace ? dialogs->MakeReplaceWindow() : dialogs->MakeFindWindow();
    if (!window)
        return FALSE;
    window->Open(this);
    return TRUE;
}

void CLadderFrame::ForgetStationWindows()
{
    for (CLadderSearchWindow* window : {m_pFindDlg.get(), m_pReplaceDlg.get()})
        if (window)
            window->ForgetStation();
    if (CLADView* view = GetLadderView())
        view->ForgetStationWindows();
}
// The HMI/Text editor on screen H01 of this station.
void CLadderFrame::OnHmiText()
{
    CLADView* view = GetLadderView();
    CLadderProgram* program = view ? view->GetProgram() : nullptr;
    CLadderElementEditors* editors = GetLadderElementEditors();
    if (!program)
        return;
    HmiTextRequest request;
    request.program = program;
    request.view = view;
    for (int s = 0; s < 31; ++s) {
        const BYTE* h = program->BlockRecord(BLOCK_H, s + 1);
        request.showFlags[s] = h && IsHmiModeShown(h[1]);
    }
    if (!editors || editors->EditHmiText(view, request) < 0)
        ReportCommandNotBuilt(ID_HMI_TEXT);
}
// The symbol window on type I, or hidden when it is shown.
void CLadderFrame::OnSymbol()
{
    CLADView* view = GetLadderView();
    if (!view || !view->ToggleSymbolWindow(NOTE_I))
        ReportCommandNotBuilt(ID_SYMBOL);
}
