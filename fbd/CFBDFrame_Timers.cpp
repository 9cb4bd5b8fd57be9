// The FBD frame's device ticks: the link watch with its keep-alive and the
// monitor worker, the one-shot transfer and run ticks and the start of the
// monitor's timers. Each tick works on the station of the frame's view at
// that moment; the simulation's ticks are not handled here.
#include "fbd/CFBDFrame.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "link/CMyThread.h"
#include "link/StationTimers.h"
#include "platform/Shell.h"
#include "resource.h"

BOOL CFBDFrame::OnDeviceTimer(UINT_PTR nIDEvent)
{
    const BOOL device = nIDEvent == TIMER_LINK_WATCH || nIDEvent == TIMER_UPLOAD ||
                        nIDEvent == TIMER_DOWNLOAD || nIDEvent == TIMER_RUN_AFTER_UPLOAD ||
                        nIDEvent == TIMER_MONITOR_START || nIDEvent == TIMER_MONITOR_REFRESH;
    if (!device)
        return FALSE;
    CFBDProgram* program = TakeActiveProgram();
    if (!program) {
        KillTimer(nIDEvent);
        return TRUE;
    }
    if (nIDEvent == TIMER_LINK_WATCH) {
        OnLinkWatchTick(*program);
    } else if (nIDEvent == TIMER_UPLOAD) {
        RunUpload();
    } else if (nIDEvent == TIMER_DOWNLOAD) {
        RunDownload();
    } else if (nIDEvent == TIMER_RUN_AFTER_UPLOAD) {
        KillTimer(TIMER_RUN_AFTER_UPLOAD);
        if (Exchange(&CRelayLink::BuildRU, CMD_FBD_BASE + CMD_RU))
            program->m_bRunAfterUpload = 0;
    } else if (nIDEvent == TIMER_MONITOR_START) {
        KillTimer(TIMER_MONITOR_START);
        if (program->m_bLinked)
            SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH);
        SetTimer(TIMER_MONITOR_REFRESH, PERIOD_MONITOR_REFRESH);
    } else if (CFBDView* view = GetFbdView()) {
        view->Invalidate();
    }
    return TRUE;
}

// A lost link is told once: the watch stops before the box opens, so no
// tick runs under it.
void CFBDFrame::ReportOffline(BOOL bTellUser)
{
    KillTimer(TIMER_LINK_WATCH);
    CString offline;
    offline.LoadString(IDS_OFFLINE);
    SetStatusPane(FBD_PANE_ONLINE, offline);
    if (bTellUser)
        AfxMessageBox("Offline!");
}

// Nothing is exchanged while a transfer owns the link; the worker starts
// only on a station still linked after the keep-alive.
void CFBDFrame::OnLinkWatchTick(CFBDProgram& program)
{
    if (!program.m_bLinked) {
        KillTimer(TIMER_LINK_WATCH);
        if (program.m_bMonitoring)
            EndMonitoring(program);
        CString offline;
        offline.LoadString(IDS_OFFLINE);
        SetStatusPane(FBD_PANE_ONLINE, offline);
        return;
    }
    if (program.m_bUploading || program.m_bDownloading)
        return;
    if (!KeepAlive(program))
        return;
    if (program.m_bMonitoring) {
        RunMonitorWorker(program);
        RefreshToolWindows();
        if (CFBDView* view = GetFbdView())
            view->Invalidate();
    }
}

// The same refresh path as the ladder frame's ticks.
void CFBDFrame::RefreshToolWindows()
{
    if (!m_pToolRefresh)
        return;
    m_pToolRefresh->RefreshLinkBits(*this);
    m_pToolRefresh->RefreshInputStatus(*this);
}

BOOL CFBDFrame::KeepAlive(CFBDProgram& program)
{
    BOOL modelChanged = FALSE;
    if (KeepLinkAlive(program, modelChanged) == LINK_WATCH_LOST) {
        if (program.m_bMonitoring)
            EndMonitoring(program);
        ReportOffline();
        return FALSE;
    }
    ShowStationPanes(program);
    RecalcLayout();
    return TRUE;
}

// One worker at a time; none while an upload or its run command is due.
void CFBDFrame::RunMonitorWorker(CFBDProgram& program)
{
    if (!program.m_bUploading && !program.m_bRunAfterUpload)
        StartMonitorCycle(program);
}
