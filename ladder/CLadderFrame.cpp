// The ladder station frame as the application shell needs it: creation by
// the main frame, the status panes, the frame's own entries and the named
// device commands, which report that they are still to be built.
#include "ladder/CLadderFrame.h"

#include "controls/CommandNotBuilt.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderProgram.h"
#include "platform/CWinApp.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CLadderFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CLadderFrame, CMDIChildWnd)
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_COMMAND(ID_FILE_SAVE,    OnSaveAccelerator)
    ON_COMMAND(ID_PANEL_VIEW,   OnPanelView)
    ON_COMMAND(ID_DIAGRAM_VIEW, OnDiagramView)
END_MESSAGE_MAP()

CLadderFrame::CLadderFrame() : m_pProgram(nullptr)
{
}

CLadderFrame::~CLadderFrame() = default;

void CLadderFrame::SetStatusPane(int pane, const CString& text)
{
    static const char* const kLabels[kPaneCount] = {"Ver:", "Status:", "", "Model:", "ID:"};
    if (pane >= 0 && pane < kPaneCount)
        m_paneTexts[pane] = CString(kLabels[pane]) + text;
}

CString CLadderFrame::GetStatusPane(int pane) const
{
    return pane >= 0 && pane < kPaneCount ? m_paneTexts[pane] : CString();
}

void CLadderFrame::UpdateStatusPanes()
{
    CLADView* view = GetLadderView();
    m_pProgram = view ? view->GetProgram() : nullptr;
}

CLADView* CLadderFrame::GetLadderView() const
{
    CView* view = GetActiveView();
    return view && view->IsKindOf(RUNTIME_CLASS(CLADView)) ? static_cast<CLADView*>(view) : nullptr;
}

// A simulation running when the frame closes ends with it: its timers and
// the simulation's hold on the frame go.
void CLadderFrame::OnDestroy()
{
    CLADView* view = GetLadderView();
    if (CLadderProgram* program = view ? view->GetProgram() : nullptr)
        if (program->m_bSimulating)
            StopSimulation(*program);
    CMDIChildWnd::OnDestroy();
}

// Ctrl+S saves the project, as the File menu's Save item says.
void CLadderFrame::OnSaveAccelerator()
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND, ID_SAVE_PROJECT);
}

void CLadderFrame::OnPanelView() { ReportCommandNotBuilt(ID_PANEL_VIEW); }
void CLadderFrame::OnDiagramView() { ReportCommandNotBuilt(ID_DIAGRAM_VIEW); }

void CLadderFrame::OnMonitor() { ReportCommandNotBuilt(ID_MONITOR); }
void CLadderFrame::OnStop() { ReportCommandNotBuilt(ID_STOP); }
void CLadderFrame::OnRun() { ReportCommandNotBuilt(ID_RUN); }
void CLadderFrame::OnCompare() { ReportCommandNotBuilt(ID_COMPARE); }
void CLadderFrame::OnCheckError() { ReportCommandNotBuilt(ID_CHECK_ERROR); }
void CLadderFrame::OnPassword() { ReportCommandNotBuilt(ID_PASSWORD); }
void CLadderFrame::OnPasswordSettings() { ReportCommandNotBuilt(ID_MODULE_PASSWORD); }
void CLadderFrame::OnCopyRelayToSd() { ReportCommandNotBuilt(ID_PROGRAM_TO_SD); }
void CLadderFrame::OnCopySdToRelay() { ReportCommandNotBuilt(ID_SD_TO_MODULE); }
void CLadderFrame::OnSdFormat() { ReportCommandNotBuilt(ID_SD_FORMAT); }
void CLadderFrame::OnRelayReadSd() { ReportCommandNotBuilt(ID_MODULE_READS_SD); }
void CLadderFrame::OnIapEnter() { ReportCommandNotBuilt(ID_IAP_ENTER); }
void CLadderFrame::OnIapCancel() { ReportCommandNotBuilt(ID_IAP_CANCEL); }
void CLadderFrame::OnUndo() { ReportCommandNotBuilt(ID_EDIT_UNDO); }
void CLadderFrame::OnRedo() { ReportCommandNotBuilt(ID_EDIT_REDO); }
void CLadderFrame::OnClearComments() { ReportCommandNotBuilt(ID_CLEAR_COMMENTS); }
void CLadderFrame::OnFind() { ReportCommandNotBuilt(ID_EDIT_FIND); }
void CLadderFrame::OnReplace() { ReportCommandNotBuilt(ID_EDIT_REPLACE); }
void CLadderFrame::OnHmiText() { ReportCommandNotBuilt(ID_HMI_TEXT); }
void CLadderFrame::OnSymbol() { ReportCommandNotBuilt(ID_SYMBOL); }
void CLadderFrame::OnDataRegisterSet() { ReportCommandNotBuilt(ID_DATA_REGISTER_SET); }
void CLadderFrame::OnAnalogOutputSet() { ReportCommandNotBuilt(ID_ANALOG_OUTPUT_SET); }
