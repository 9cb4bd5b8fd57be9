// The FBD station frame as the application shell needs it: creation by the
// main frame, the status panes, the frame's own entries and the named device
// commands, which report that they are still to be built.
#include "fbd/CFBDFrame.h"

#include "controls/CommandNotBuilt.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "link/StationCommands.h"
#include "link/StationTimers.h"
#include "platform/CCmdUI.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CFBDFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CFBDFrame, CMDIChildWnd)
    ON_WM_DESTROY()
    ON_WM_TIMER()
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

// ---- the generic device commands, through the link layer's procedures ----

CFBDProgram* CFBDFrame::LinkedProgram() const
{
    CFBDView* view = GetFbdView();
    CFBDProgram* program = view ? view->GetProgram() : nullptr;
    return program && program->m_bLinked ? program : nullptr;
}

// Only the SD copies unlock first: a password typed for one is kept apart
// from the station's own.
BOOL CFBDFrame::UnlockController(CFBDProgram& program)
{
    return ReadStationModel(program, m_model)
        && m_passwords.Settle(*this, program, m_model.bPassword, PASSWORD_ENTERED);
}

void CFBDFrame::StartSd(int operation, BOOL unlockFirst)
{
    CFBDProgram* program = LinkedProgram();
    if (program && (!unlockFirst || UnlockController(*program)))
        StartSdOperation(*program, operation, m_commandUi);
}

void CFBDFrame::OnPasswordSet()
{
    CFBDView* view = GetFbdView();
    CFBDProgram* program = view ? view->GetProgram() : nullptr;
    if (program && ReadStationModel(*program, m_model))
        m_passwords.Show(*this, *program, GetActiveDocument(), m_model.bPassword);
}

void CFBDFrame::OnModulePasswords()
{
    CFBDView* view = GetFbdView();
    if (CFBDProgram* program = view ? view->GetProgram() : nullptr)
        m_passwords.RunModulePasswords(*program);
}

void CFBDFrame::OnRelayToSD() { StartSd(SD_PROGRAM_TO_CARD, TRUE); }
void CFBDFrame::OnSDToRelay() { StartSd(SD_CARD_TO_PROGRAM, TRUE); }
void CFBDFrame::OnSDFormat() { StartSd(SD_FORMAT, FALSE); }
void CFBDFrame::OnRelayReadSD() { StartSd(SD_RELAY_READS_CARD, FALSE); }

void CFBDFrame::OnIAPEnter()
{
    if (CFBDProgram* program = LinkedProgram())
        SwitchFirmwareUpdate(*program, TRUE, m_commandUi);
}

void CFBDFrame::OnIAPCancel()
{
    if (CFBDProgram* program = LinkedProgram())
        SwitchFirmwareUpdate(*program, FALSE, m_commandUi);
}

void CFBDFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != TIMER_SD_POLL) {
        CMDIChildWnd::OnTimer(nIDEvent);
        return;
    }
    KillTimer(TIMER_SD_POLL);
    CFBDView* view = GetFbdView();
    if (CFBDProgram* program = view ? view->GetProgram() : nullptr)
        FollowSdOperation(*program, m_commandUi);
}

// The password windows close with the station they serve.
void CFBDFrame::OnDestroy()
{
    m_passwords.Destroy();
    CMDIChildWnd::OnDestroy();
}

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
