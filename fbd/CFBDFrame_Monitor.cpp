// The FBD frame's Monitor, Run and Stop: the flow is the station's
// (link/StationMonitorFlow.h); this file gives what is the FBD's in it:
// the FBD edit mode and model reads before monitoring, the live values the
// diagram shows (each applied cycle repaints the view), the File menu and
// the panes.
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

void CFBDFrame::OnMonitor()
{
    if (CFBDProgram* program = TakeActiveProgram())
        ToggleMonitoring(*program, *this);
}

void CFBDFrame::OnRun()
{
    if (CFBDProgram* program = TakeActiveProgram())
        RunStation(*program, *this);
}

void CFBDFrame::OnStop()
{
    CFBDProgram* program = TakeActiveProgram();
    if (!program)
        return;
    const BOOL linked = program->m_bLinked;
    StopStation(*program, *this);
    if (linked)
        UpdateStatusPanes();
}

// ---- the FBD's part of the monitor flow ----

BOOL CFBDFrame::PrepareMonitoring(CProgramBase& station, BYTE* settings)
{
    CFBDProgram& p = static_cast<CFBDProgram&>(station);
    BOOL fbdMode = FALSE;
    if (!ReadEditMode(fbdMode))
        return FALSE;
    if (!fbdMode) {
        ShowErrorString(IDS_READ_FBD_MODE, this);
        return FALSE;
    }
    std::memcpy(settings, m_reply, sizeof m_reply);
    if (!ReadStationModel(p, m_model))
        return FALSE;
    EndSimulationForLink(p);
    return TRUE;
}

BOOL CFBDFrame::AskReadProgramFirst()
{
    CMsgYesNoDlg dlg;
    dlg.m_strText.LoadString(IDS_READ_PROGRAM_FIRST);
    return dlg.DoModal() == IDOK;
}

BOOL CFBDFrame::SettleBeforeRead(CProgramBase& station)
{
    return m_passwords.Settle(*this, station, m_model.bPassword) && SaveBeforeRead();
}

int CFBDFrame::ControllerModelCode() const
{
    return m_model.nModelCode;
}

BOOL CFBDFrame::AdoptSettings(CProgramBase& station, const BYTE* settings)
{
    return AdoptSystemSettings(station, Link(), settings);
}

BOOL CFBDFrame::SendStationCommand(Builder build, int command)
{
    return Exchange(build, CMD_FBD_BASE + command);
}

void CFBDFrame::SetStationTimer(UINT timer, UINT period)
{
    SetTimer(timer, period);
}

void CFBDFrame::KillStationTimer(UINT timer)
{
    KillTimer(timer);
}

void CFBDFrame::ShowMonitoringStarted(CProgramBase& station, BOOL upload)
{
    EnableFileMenu(FALSE);
    ShowMonitoredValues(static_cast<CFBDProgram&>(station), upload);
    UpdateStatusPanes();
    CloseFbdHighSpeedValue();
    if (m_pToolRefresh)
        m_pToolRefresh->ReopenToolWindows(*this, FALSE);
    if (CFBDView* view = GetFbdView())
        view->Invalidate();
}

void CFBDFrame::EndKindMonitoring(CProgramBase& station)
{
    EndMonitoring(static_cast<CFBDProgram&>(station));
}

void CFBDFrame::ShowMonitoringEnded(CProgramBase&)
{
    if (CFBDView* view = GetFbdView())
        view->Invalidate();
}

void CFBDFrame::StartStationSimulation(CProgramBase&)
{
    OnSimulator();
}

void CFBDFrame::StopStationSimulation(CProgramBase&)
{
    OnSimulator();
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
    EndStationMonitor(p, *this);
    EnableFileMenu(TRUE);
    p.ClearLiveValues();
    if (CFBDView* view = GetFbdView())
        view->BuildPanelLayout(1, 0, 0);
    UpdateStatusPanes();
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
