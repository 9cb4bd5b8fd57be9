// The FBD frame's Monitor, Run and Stop: monitoring a linked controller
// that runs its program (the worker exchanges, the GUI thread applies and
// repaints), and the Run and Stop that go to the controller when linked
// and to the simulation otherwise. Every failed exchange ends the command;
// the link layer has then closed the port and the link watch tells it.
#include "fbd/CFBDFrame.h"

#include "controls/CErrorDlg.h"
#include "controls/CMsgYesNoDlg.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/FbdSimPopups.h"
#include "ladder/image/LadderSettingsFrames.h"
#include "link/CMyThread.h"
#include "link/StationTimers.h"
#include "platform/CMenu.h"
#include "platform/CWinApp.h"
#include "resource.h"

#include <cstring>

namespace {

enum : int { FBD_RU = CMD_FBD_BASE + CMD_RU, FBD_ST = CMD_FBD_BASE + CMD_ST };

} // namespace

void CFBDFrame::OnMonitor()
{
    CFBDProgram* program = TakeActiveProgram();
    if (!program)
        return;
    // Monitoring ends on a link already lost too: the main frame's lost-link
    // handler ends it this way.
    if (program->m_bMonitoring)
        StopMonitoring(*program, TRUE);
    else if (program->m_bLinked && !program->m_bUploading && !program->m_bDownloading)
        StartMonitoring(*program);
}

void CFBDFrame::OnRun()
{
    CFBDProgram* program = TakeActiveProgram();
    if (!program)
        return;
    if (!program->m_bLinked) {
        if (!program->m_bSimulating)
            OnSimulator();
        return;
    }
    if (!program->m_bMonitoring && !program->m_bUploading && !program->m_bDownloading)
        StartMonitoring(*program);
}

void CFBDFrame::OnStop()
{
    CFBDProgram* program = TakeActiveProgram();
    if (!program)
        return;
    CFBDProgram& p = *program;
    if (p.m_bSimulating)
        OnSimulator();
    if (!p.m_bLinked)
        return;
    if (p.m_bMonitoring)
        StopMonitoring(p, FALSE);
    if (Exchange(&CRelayLink::BuildST, FBD_ST))
        p.m_bRelayRunning = 0;
    UpdateStatusPanes();
}

// The question whether to read the controller's program first. Yes orders
// the upload, run after it; FALSE when the command ends here.
BOOL CFBDFrame::OfferProgramRead(CFBDProgram& p, BOOL& upload)
{
    upload = FALSE;
    CMsgYesNoDlg dlg;
    dlg.m_strText.LoadString(IDS_READ_PROGRAM_FIRST);
    if (dlg.DoModal() != IDOK)
        return TRUE;
    if (!m_passwords.Settle(*this, p, m_model.bPassword) || !SaveBeforeRead())
        return FALSE;
    p.ApplyModelCode(m_model.nModelCode, TRUE);
    p.SetModel(p.m_nLinkedModel, p.m_nStationId);
    p.m_bUploading = 1;
    SetTimer(TIMER_UPLOAD, PERIOD_UPLOAD);
    upload = TRUE;
    return TRUE;
}

// The controller's edit mode and model, the offer to read its program,
// then its run command; monitoring starts only when all went through.
void CFBDFrame::StartMonitoring(CFBDProgram& p)
{
    BOOL fbdMode = FALSE;
    if (!ReadEditMode(fbdMode))
        return;
    if (!fbdMode) {
        ShowErrorString(IDS_READ_FBD_MODE, this);
        return;
    }
    BYTE settings[RELAY_BUFFER_SIZE];
    std::memcpy(settings, m_reply, sizeof settings);
    if (!ReadStationModel(p, m_model))
        return;
    EndSimulationForLink(p);
    BOOL upload = FALSE;
    if (!m_bStoppedForWrite && !OfferProgramRead(p, upload))
        return;
    m_bStoppedForWrite = FALSE;
    if (!AdoptSystemSettings(p, m_link, settings))
        return;
    if (upload) {
        p.m_bRunAfterUpload = 1;
        SetTimer(TIMER_RUN_AFTER_UPLOAD, PERIOD_RUN_AFTER_UPLOAD);
    } else {
        if (!Exchange(&CRelayLink::BuildRU, FBD_RU))
            return;
        p.m_bRelayRunning = 1;
    }
    p.m_bMonitoring = 1;
    EnableFileMenu(FALSE);
    p.m_bLinkLost = 0;
    ShowMonitoredValues(p, upload);
    KillTimer(TIMER_LINK_WATCH);
    SetTimer(TIMER_MONITOR_START, PERIOD_MONITOR_START);
    UpdateStatusPanes();
    CloseFbdHighSpeedValue();
    if (m_pToolRefresh)
        m_pToolRefresh->ReopenToolWindows(*this, FALSE);
    if (CFBDView* view = GetFbdView())
        view->Invalidate();
}

// The diagram shows what the cycles apply: each applied cycle repaints the
// view while the frame lives. A diagram that the upload is about to replace
// takes its display flags from the first cycle.
void CFBDFrame::ShowMonitoredValues(CFBDProgram& p, BOOL upload)
{
    p.m_bLiveDisplay = 1;
    if (!upload)
        p.ShowLiveValues(0, 1);
    const std::weak_ptr<CFBDFrame*> alive = m_alive;
    p.m_onMonitorApplied = [alive]() {
        if (const std::shared_ptr<CFBDFrame*> frame = alive.lock())
            if (CFBDView* view = (*frame)->GetFbdView())
                view->Invalidate();
    };
    if (CFBDView* view = GetFbdView())
        view->BuildPanelLayout(1, 0, 0);
}

// Monitoring ends: no new worker starts, a running one is waited for, and
// only then the flag clears and the live values go.
void CFBDFrame::EndMonitoring(CFBDProgram& p)
{
    if (m_pToolRefresh)
        m_pToolRefresh->CloseToolWindows(*this, FALSE);
    KillTimer(TIMER_MONITOR_REFRESH);
    KillTimer(TIMER_MONITOR_START);
    EndMonitorWorker(p);
    p.m_bMonitoring = 0;
    EnableFileMenu(TRUE);
    p.m_onMonitorApplied = nullptr;
    p.ClearLiveValues();
    if (CFBDView* view = GetFbdView())
        view->BuildPanelLayout(1, 0, 0);
    UpdateStatusPanes();
}

// A controller found stopped or a lost link ended monitoring: no stop
// command goes out then.
void CFBDFrame::StopMonitoring(CFBDProgram& p, BOOL sendStop)
{
    EndMonitoring(p);
    RestartLinkWatch();
    if (sendStop && !p.m_bLinkLost && p.m_bLinked && Exchange(&CRelayLink::BuildST, FBD_ST))
        p.m_bRelayRunning = 0;
    if (CFBDView* view = GetFbdView())
        view->Invalidate();
}

// The project's files stay as they are while monitoring: the File menu of
// the menu bar is off.
void CFBDFrame::EnableFileMenu(BOOL enable)
{
    CFrameWnd* main = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    CMenu* bar = main ? main->GetMenu() : nullptr;
    if (!bar)
        return;
    bar->EnableMenuItem(0, MF_BYPOSITION | (enable ? MF_ENABLED : MF_GRAYED));
    main->DrawMenuBar();
}
