// The FBD station frame as the application shell needs it: creation by the
// main frame, the status panes, the frame's own entries and the named device
// commands, which report that they are still to be built.
#include "fbd/CFBDFrame.h"

#include "controls/CommandNotBuilt.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "platform/CCmdUI.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CFBDFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CFBDFrame, CMDIChildWnd)
    ON_COMMAND(ID_CLEAR_COMMENTS,             OnClearComments)
    ON_UPDATE_COMMAND_UI(ID_CLEAR_COMMENTS,   OnUpdateClearComments)
    ON_UPDATE_COMMAND_UI(ID_EDIT_FIND,        OnUpdateFind)
    ON_COMMAND(ID_HMI_TEXT,                   OnHMIText)
    ON_COMMAND(ID_SYMBOL,                     OnSymbol)
    ON_COMMAND(ID_IO_DISPLAY_SET,             OnIODisplaySet)
    ON_COMMAND(ID_PANEL_VIEW,                 OnShowKeypadPanel)
    ON_COMMAND_RANGE(ID_SIM_QUIT, ID_SIM_QUIT, OnNotBuilt)
    ON_COMMAND_RANGE(ID_EDIT_PASTE, ID_EDIT_PASTE, OnNotBuilt)
    ON_COMMAND_RANGE(ID_EDIT_COPY, ID_EDIT_CUT, OnNotBuilt)
    ON_COMMAND_RANGE(ID_PROPERTIES, ID_PROPERTIES, OnNotBuilt)
    ON_COMMAND_RANGE(ID_DIAGRAM_VIEW, ID_DIAGRAM_VIEW, OnNotBuilt)
END_MESSAGE_MAP()

CFBDFrame::CFBDFrame() : m_alive(std::make_shared<CFBDFrame*>(this)) {}

CFBDFrame::~CFBDFrame() = default;

void CFBDFrame::SetStatusPane(int pane, const CString& text)
{
    static const char* const kLabels[kPaneCount] = {"Ver:", "Status:", "", "Model:", "Page:",
                                                     "Capacity:"};
    if (pane >= 0 && pane < kPaneCount)
        m_paneTexts[pane] = CString(kLabels[pane]) + text;
}

CString CFBDFrame::GetStatusPane(int pane) const
{
    return pane >= 0 && pane < kPaneCount ? m_paneTexts[pane] : CString();
}

void CFBDFrame::UpdateStatusPanes()
{
    CFBDView* view = GetFbdView();
    CFBDProgram* program = view ? view->GetProgram() : nullptr;
    if (!program)
        return;
    SetStatusPane(kCapacityPane, program->CapacityText());
    const std::weak_ptr<CFBDFrame*> alive = m_alive;
    program->m_onCapacityText = [alive](const CString& text) {
        if (const std::shared_ptr<CFBDFrame*> frame = alive.lock())
            (*frame)->SetStatusPane(kCapacityPane, text);
    };
}

CFBDView* CFBDFrame::GetFbdView() const
{
    return DYNAMIC_DOWNCAST(CFBDView, GetActiveView());
}

void CFBDFrame::OnUpdateFind(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CFBDFrame::OnUpdateClearComments(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CFBDFrame::OnNotBuilt(UINT nID) { ReportCommandNotBuilt(nID); }
void CFBDFrame::OnClearComments() { ReportCommandNotBuilt(ID_CLEAR_COMMENTS); }
void CFBDFrame::OnHMIText() { ReportCommandNotBuilt(ID_HMI_TEXT); }
void CFBDFrame::OnSymbol() { ReportCommandNotBuilt(ID_SYMBOL); }
void CFBDFrame::OnIODisplaySet() { ReportCommandNotBuilt(ID_IO_DISPLAY_SET); }
void CFBDFrame::OnShowKeypadPanel() { ReportCommandNotBuilt(ID_PANEL_VIEW); }

void CFBDFrame::OnLink() { ReportCommandNotBuilt(ID_LINK); }
void CFBDFrame::OnRead() { ReportCommandNotBuilt(ID_READ); }
void CFBDFrame::OnWrite() { ReportCommandNotBuilt(ID_WRITE); }
void CFBDFrame::OnSimulator() { ReportCommandNotBuilt(ID_SIMULATOR); }
void CFBDFrame::OnMonitor() { ReportCommandNotBuilt(ID_MONITOR); }
void CFBDFrame::OnStop() { ReportCommandNotBuilt(ID_STOP); }
void CFBDFrame::OnRun() { ReportCommandNotBuilt(ID_RUN); }
void CFBDFrame::OnPause() { ReportCommandNotBuilt(ID_PAUSE); }
void CFBDFrame::OnPasswordSet() { ReportCommandNotBuilt(ID_PASSWORD); }
void CFBDFrame::OnModulePasswords() { ReportCommandNotBuilt(ID_MODULE_PASSWORD); }
void CFBDFrame::OnRelayToSD() { ReportCommandNotBuilt(ID_PROGRAM_TO_SD); }
void CFBDFrame::OnSDToRelay() { ReportCommandNotBuilt(ID_SD_TO_MODULE); }
void CFBDFrame::OnSDFormat() { ReportCommandNotBuilt(ID_SD_FORMAT); }
void CFBDFrame::OnRelayReadSD() { ReportCommandNotBuilt(ID_MODULE_READS_SD); }
void CFBDFrame::OnIAPEnter() { ReportCommandNotBuilt(ID_IAP_ENTER); }
void CFBDFrame::OnIAPCancel() { ReportCommandNotBuilt(ID_IAP_CANCEL); }

// Undo and Redo rebuild the diagram from a snapshot; the view starts over
// on it with nothing selected.
void CFBDFrame::OnUndo()
{
    StepUndoHistory(FALSE);
}

void CFBDFrame::OnRedo()
{
    StepUndoHistory(TRUE);
}

void CFBDFrame::StepUndoHistory(BOOL bRedo)
{
    CFBDView* view = GetFbdView();
    CFBDProgram* program = view ? view->GetProgram() : nullptr;
    if (!program || !(bRedo ? program->Redo() : program->Undo()))
        return;
    view->ClearSelection();
    view->Invalidate();
    UpdateStatusPanes();
}
