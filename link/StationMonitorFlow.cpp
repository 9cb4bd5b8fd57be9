// One Monitor, Run and Stop flow for both station kinds.
#include "link/StationMonitorFlow.h"

#include "link/CMyThread.h"
#include "link/CProgramBase.h"
#include "link/StationTimers.h"

namespace {

// Yes orders the upload (password and save settled first), run after it;
// FALSE when the command ends here.
BOOL OfferProgramRead(CProgramBase& p, CMonitorFlowUi& ui, BOOL& upload)
{
    upload = FALSE;
    if (!ui.AskReadProgramFirst())
        return TRUE;
    if (!ui.SettleBeforeRead(p))
        return FALSE;
    p.ApplyModelCode(ui.ControllerModelCode(), TRUE);
    p.SetModel(p.m_nLinkedModel, p.m_nStationId);
    p.m_bUploading = 1;
    ui.SetStationTimer(TIMER_UPLOAD, PERIOD_UPLOAD);
    upload = TRUE;
    return TRUE;
}

// The controller runs now, or after the upload that was ordered.
BOOL StartController(CProgramBase& p, CMonitorFlowUi& ui, BOOL upload)
{
    if (upload) {
        p.m_bRunAfterUpload = 1;
        ui.SetStationTimer(TIMER_RUN_AFTER_UPLOAD, PERIOD_RUN_AFTER_UPLOAD);
        return TRUE;
    }
    if (!ui.SendStationCommand(&CRelayLink::BuildRU, CMD_RU))
        return FALSE;
    p.m_bRelayRunning = 1;
    // A run left waiting by an upload that lost the link would hold the
    // monitor worker back for good.
    p.m_bRunAfterUpload = 0;
    return TRUE;
}

void RestartLinkWatch(CProgramBase& p, CMonitorFlowUi& ui)
{
    ui.KillStationTimer(TIMER_LINK_WATCH);
    if (p.m_bLinked)
        ui.SetStationTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH);
}

} // namespace

void ToggleMonitoring(CProgramBase& p, CMonitorFlowUi& ui)
{
    // Monitoring ends on a link already lost too: the main frame's
    // lost-link handler ends it this way.
    if (p.m_bMonitoring)
        StopStationMonitoring(p, ui, TRUE);
    else
        StartStationMonitoring(p, ui);
}

void RunStation(CProgramBase& p, CMonitorFlowUi& ui)
{
    if (!p.m_bLinked) {
        if (!p.m_bSimulating)
            ui.StartStationSimulation(p);
        return;
    }
    if (!p.m_bMonitoring)
        StartStationMonitoring(p, ui);
}

BOOL StopStation(CProgramBase& p, CMonitorFlowUi& ui)
{
    if (p.m_bSimulating)
        ui.StopStationSimulation(p);
    if (!p.m_bLinked)
        return TRUE;
    if (p.m_bMonitoring)
        StopStationMonitoring(p, ui, FALSE);
    if (!ui.SendStationCommand(&CRelayLink::BuildST, CMD_ST))
        return FALSE;
    p.m_bRelayRunning = 0;
    return TRUE;
}

void StartStationMonitoring(CProgramBase& p, CMonitorFlowUi& ui)
{
    if (!p.m_bLinked || p.m_bUploading || p.m_bDownloading)
        return;
    BYTE settings[RELAY_BUFFER_SIZE] = {};
    if (!ui.PrepareMonitoring(p, settings))
        return;
    BOOL upload = FALSE;
    if (!p.m_bStoppedForWrite && !OfferProgramRead(p, ui, upload))
        return;
    p.m_bStoppedForWrite = 0;
    if (!ui.AdoptSettings(p, settings) || !StartController(p, ui, upload))
        return;
    p.m_bMonitoring = 1;
    p.m_bLinkLost = 0;
    ui.KillStationTimer(TIMER_LINK_WATCH);
    ui.SetStationTimer(TIMER_MONITOR_START, PERIOD_MONITOR_START);
    ui.ShowMonitoringStarted(p, upload);
}

void StopStationMonitoring(CProgramBase& p, CMonitorFlowUi& ui, BOOL sendStop)
{
    ui.EndKindMonitoring(p);
    RestartLinkWatch(p, ui);
    // A controller found stopped or a lost link ended monitoring: no stop
    // command goes out then.
    if (sendStop && !p.m_bLinkLost && p.m_bLinked && ui.SendStationCommand(&CRelayLink::BuildST, CMD_ST))
        p.m_bRelayRunning = 0;
    ui.ShowMonitoringEnded(p);
}

void EndStationMonitor(CProgramBase& p, CMonitorFlowUi& ui)
{
    ui.KillStationTimer(TIMER_MONITOR_REFRESH);
    ui.KillStationTimer(TIMER_MONITOR_START);
    EndMonitorWorker(p);
    p.m_bMonitoring = 0;
    p.m_onMonitorApplied = nullptr;
}
