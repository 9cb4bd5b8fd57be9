// The ladder frame's timers: the simulation scan and clocks, the link watch
// with its keep-alive and the monitor worker, the one-shot transfer and run
// ticks, the panel ticks, the storage-card poll and the rule delays; and the
// simulator commands that arm and end the simulation's timers. Each tick
// works on the program of the frame's view at that moment.
#include "ladder/CLadderFrame.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderProgram.h"
#include "link/StationTimers.h"
#include "ladder/LadderSimHost.h"
#include "ladder/LadderSimScan.h"
#include "link/CMyThread.h"
#include "link/LinkSequence.h"
#include "link/ProgramBaseUi.h"
#include "panel/PanelStation.h"
#include "platform/Shell.h"
#include "resource.h"

#include <algorithm>

namespace {

// The simulation's timers and tool windows are those of the frame that
// runs it.
class CFrameSimHost : public CLadderSimHost {
public:
    void SetFrameTimer(int id, int ms) override
    {
        if (frame)
            frame->SetTimer(UINT_PTR(id), UINT(ms));
    }
    void KillFrameTimer(int id) override
    {
        if (frame)
            frame->KillTimer(UINT_PTR(id));
    }
    void RefreshInputStatus() override
    {
        if (frame && frame->m_pToolRefresh)
            frame->m_pToolRefresh->RefreshInputStatus(*frame);
    }
    void RefreshLinkBits() override
    {
        if (frame && frame->m_pToolRefresh)
            frame->m_pToolRefresh->RefreshLinkBits(*frame);
    }
    void SwitchAnalogToolChannel(int channel, int on) override
    {
        if (frame && frame->m_pToolRefresh)
            frame->m_pToolRefresh->SwitchAnalogChannel(*frame, channel, on);
    }

    CLadderFrame* frame = nullptr;
};

CFrameSimHost g_frameSimHost;

// What the simulator's stop ends: the scan, the clocks, the pulse timers.
const UINT kSimulationTimers[] = {
    TIMER_SIM_SCAN, TIMER_SIM_CLOCK, TIMER_FREQUENCY_GATE, TIMER_SIM_ELAPSED_A, TIMER_SIM_ELAPSED_B,
};

// The status image starts cleared; the M markers keep their states unless
// the controller's M-clear setting says the run starts with them off.
void ClearStatusForSimulation(CLadderProgram& program)
{
    int markers[STATUS_T - STATUS_M];
    std::copy(program.m_StatusImage + STATUS_M, program.m_StatusImage + STATUS_T, markers);
    program.ResetSimulationState();
    if (!program.m_nSysSetting1)
        std::copy(markers, markers + (STATUS_T - STATUS_M), program.m_StatusImage + STATUS_M);
}

} // namespace

CLadderProgram* CLadderFrame::TimerProgram()
{
    CLADView* view = GetLadderView();
    m_pProgram = view ? view->GetProgram() : nullptr;
    return m_pProgram;
}

void CLadderFrame::RepaintView()
{
    if (CLADView* view = GetLadderView())
        view->Invalidate();
}

void CLadderFrame::OnTimer(UINT_PTR nIDEvent)
{
    CLadderProgram* program = TimerProgram();
    if (!program) {
        KillTimer(nIDEvent);
        return;
    }
    if (IsSimRuleTimer(nIDEvent)) {
        ApplySimRuleAction(*program, int(nIDEvent - TIMER_SIM_RULE_BASE));
        RepaintView();
        return;
    }
    switch (nIDEvent) {
    case TIMER_SIM_SCAN: RunSimulationScan(*program); FollowActiveHmiScreens(*program); RepaintView(); break;
    case TIMER_SIM_CLOCK: AdvanceSimClock(*program); RepaintView(); break;
    case TIMER_FREQUENCY_GATE: AdvanceFrequencyGate(*program); break;
    case TIMER_SIM_ELAPSED_A: AdvancePwmPhase(*program, 0); Invalidate(); break;
    case TIMER_SIM_ELAPSED_B: AdvancePwmPhase(*program, 1); Invalidate(); break;
    case TIMER_LINK_WATCH: OnLinkWatchTick(*program); break;
    case TIMER_RESTART_WATCH: OnRestartWatchTick(*program); break;
    case TIMER_UPLOAD:
    case TIMER_DOWNLOAD: OnTransferTimer(nIDEvent); break;
    case TIMER_RUN_AFTER_UPLOAD: OnRunAfterUploadTick(*program); break;
    case TIMER_MONITOR_START:
        KillTimer(TIMER_MONITOR_START);
        SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH_MONITOR);
        SetTimer(TIMER_MONITOR_REFRESH, PERIOD_MONITOR_REFRESH);
        break;
    case TIMER_MONITOR_REFRESH: OnMonitorRefreshTick(*program); break;
    case TIMER_SD_POLL: OnSdPollTick(*program); break;
    default: break;
    }
}

// ---- simulation ----

void CLadderFrame::OnSimulator()
{
    CLadderProgram* program = TimerProgram();
    if (!program)
        return;
    if (program->m_bSimulating)
        StopSimulation(*program);
    else
        StartSimulation(*program);
    RepaintView();
}

void CLadderFrame::StartSimulation(CLadderProgram& program)
{
    if (!program.ValidateProgram())
        return;
    if (!program.CheckNestingDepth())
        return;
    g_frameSimHost.frame = this;
    SetLadderSimHost(&g_frameSimHost);
    ClearStatusForSimulation(program);
    DisarmPaletteTool();
    program.m_bSimulating = 1;
    program.m_bSimPaused = 0;
    program.m_bFirstScan = 1;
    SetTimer(TIMER_SIM_SCAN, PERIOD_SIM_SCAN);
    SetTimer(TIMER_SIM_CLOCK, PERIOD_SIM_CLOCK);
    SetStatusPane(1, LoadText(IDS_STATUS_RUNNING));
    if (m_pToolRefresh)
        m_pToolRefresh->ReopenToolWindows(*this, TRUE);
    if (CLADView* view = GetLadderView())
        view->OnPanelModeChanged();
    // The faceplate of the run may differ from the one the tools opened by.
    if (m_pToolRefresh)
        m_pToolRefresh->KeepToolsClear(*this);
}

// Every simulation timer ends with the simulation, the rules' delays too:
// nothing of it fires after the stop.
void CLadderFrame::StopSimulation(CLadderProgram& program)
{
    for (UINT id : kSimulationTimers)
        KillTimer(id);
    for (int n = 0; n < SIM_RULE_LIMIT; ++n)
        KillTimer(TIMER_SIM_RULE_BASE + n);
    if (m_pToolRefresh) {
        m_pProgram = &program;
        m_pToolRefresh->CloseToolWindows(*this, TRUE);
    }
    program.m_bSimulating = 0;
    program.m_bSimPaused = 0;
    program.ResetSimulationState();
    SetStatusPane(1, LoadText(IDS_STATUS_STOPPED));
    if (g_frameSimHost.frame == this) {
        SetLadderSimHost(nullptr);
        g_frameSimHost.frame = nullptr;
    }
    if (CLADView* view = GetLadderView())
        view->OnPanelModeChanged();
}

void CLadderFrame::OnPause()
{
    CLadderProgram* program = TimerProgram();
    if (!program || !program->m_bSimulating)
        return;
    program->m_bSimPaused = !program->m_bSimPaused;
    if (program->m_bSimPaused) {
        KillTimer(TIMER_SIM_SCAN);
        KillTimer(TIMER_SIM_CLOCK);
    } else {
        SetTimer(TIMER_SIM_SCAN, PERIOD_SIM_SCAN);
        SetTimer(TIMER_SIM_CLOCK, PERIOD_SIM_CLOCK);
    }
    SetStatusPane(PANE_STATUS, RunStateText(*program));
}

void CLadderFrame::OnQuit()
{
    CLadderProgram* program = TimerProgram();
    if (!program)
        return;
    if (program->m_bSimulating)
        StopSimulation(*program);
    // The controller keeps running: no stop command goes out.
    if (program->m_bMonitoring)
        StopStationMonitoring(*program, *this, FALSE);
    KillTimer(TIMER_MONITOR_REFRESH);
    SetStatusPane(1, LoadText(IDS_STATUS_STOPPED));
    if (CLADView* view = GetLadderView())
        view->OnPanelModeChanged();
    RepaintView();
}

// ---- link watch and monitor ----

// Monitoring ends: no new worker starts, a running one is waited for while
// the station is still monitored, so its last exchanges run as monitoring
// ones; only then the flag clears. A link that last cycle lost is told
// here, since the lost-link message then finds monitoring over.
void CLadderFrame::EndMonitoring(CLadderProgram& program)
{
    const BOOL wasLinked = program.m_bLinked;
    EndStationMonitor(program, *this);
    SetStatusPane(1, LoadText(IDS_STATUS_STOPPED));
    if (wasLinked && !program.m_bLinked)
        ReportOffline();
}

// A lost link is told once: the watch stops before the box opens, so no
// tick runs under it.
void CLadderFrame::ReportOffline()
{
    KillTimer(TIMER_LINK_WATCH);
    SetStatusPane(2, LoadText(IDS_OFFLINE));
    AfxMessageBox("Offline!");
}

void CLadderFrame::OnLinkWatchTick(CLadderProgram& program)
{
    if (!program.m_bLinked) {
        KillTimer(TIMER_LINK_WATCH);
        if (program.m_bMonitoring)
            EndMonitoring(program);
        ReportOffline();
        RepaintView();
        return;
    }
    if (!program.m_bUploading && !program.m_bDownloading && !program.m_bMonitoring && !KeepAlive(program))
        return;
    if (program.m_bMonitoring && m_pToolRefresh) {
        m_pToolRefresh->RefreshInputStatus(*this);
        m_pToolRefresh->FeedMonitorValues(*this);
    }
    RunMonitorWorker(program);
}

// The keep-alive of an idle linked station; FALSE when the link is lost.
BOOL CLadderFrame::KeepAlive(CLadderProgram& program)
{
    BOOL modelChanged = FALSE;
    if (KeepLinkAlive(program, modelChanged) == LINK_WATCH_LOST) {
        ReportOffline();
        return FALSE;
    }
    SetStatusPane(2, LoadText(IDS_ONLINE));
    if (modelChanged) {
        if (CLADView* view = GetLadderView()) {
            view->BuildPanelLayout(1, 0, 0);
            view->Invalidate();
        }
    }
    RecalcLayout();
    return TRUE;
}

// One worker at a time; none while an upload or its run command is due.
// The view repaints when a cycle is applied (RepaintOnAppliedCycles).
void CLadderFrame::RunMonitorWorker(CLadderProgram& program)
{
    if (program.m_bMonitoring) {
        if (!program.m_bUploading && !program.m_bRunAfterUpload)
            StartMonitorCycle(program);
    } else if (program.m_pMonitorThread) {
        EndMonitorWorker(program);
    }
}

// The SEL hold of the emulated panel. Its panel steps (the HMI-browse flag,
// the next enabled HMI screen, the pending-SEL marker) belong to the panel
// windows, which are not part of the program yet; the watch comes back.
void CLadderFrame::OnRestartWatchTick(CLadderProgram& program)
{
    KillTimer(TIMER_RESTART_WATCH);
    if (program.m_bLinked)
        SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH);
    Invalidate();
}

// The panel shows the HMI screens the scan switched on, and the status
// pages again when they all went off.
void CLadderFrame::FollowActiveHmiScreens(CLadderProgram& program)
{
    if (UpdateActiveHmiScreens(program) && program.m_bPanelMode)
        if (CLADView* view = GetLadderView())
            view->ShowPanelStatusScreen();
}

void CLadderFrame::OnMonitorRefreshTick(CLadderProgram& program)
{
    if (program.m_bMonitoring && program.m_bLinked) {
        program.ResolveBlockPresets();
        RepaintView();
    } else {
        if (program.m_bMonitoring)
            EndMonitoring(program);
        KillTimer(TIMER_MONITOR_REFRESH);
    }
    Invalidate();
}

// ---- the run tick and the card poll ----

void CLadderFrame::OnRunAfterUploadTick(CLadderProgram& program)
{
    KillTimer(TIMER_RUN_AFTER_UPLOAD);
    CRelayLink link = program.BoundLink();
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    link.BuildRU(frame);
    if (link.SendCommand(program, frame, CMD_RU, reply) != EXCHANGE_FAILED)
        program.m_bRunAfterUpload = 0;
}

void CLadderFrame::OnSdPollTick(CLadderProgram& program)
{
    KillTimer(TIMER_SD_POLL);
    FollowSdOperation(program, m_commandUi);
}
