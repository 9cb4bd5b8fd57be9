// The ladder frame's Monitor, Run and Stop: the flow is the station's
// (link/StationMonitorFlow.h); this file gives what is the ladder's in it:
// the program check and the ladder mode and model reads before monitoring,
// the cell states, the palette tool and the panes. Each applied cycle
// repaints the view.
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderFrame_Common.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderProgram.h"
#include "ladder/image/LadderSettingsFrames.h"
#include "link/StationMonitorFlow.h"
#include "platform/CWinApp.h"
#include "resource.h"

void CLadderFrame::OnMonitor()
{
    TakeActiveProgram();
    if (m_pProgram)
        ToggleMonitoring(*m_pProgram, *this);
}

void CLadderFrame::OnRun()
{
    TakeActiveProgram();
    if (!m_pProgram)
        return;
    RunStation(*m_pProgram, *this);
    RepaintView();
}

void CLadderFrame::OnStop()
{
    TakeActiveProgram();
    if (!m_pProgram || !StopStation(*m_pProgram, *this))
        return;
    SetStatusPane(PANE_STATUS, LoadText(IDS_STATUS_STOPPED));
    RepaintView();
}

// ---- the ladder's part of the monitor flow ----

BOOL CLadderFrame::PrepareMonitoring(CProgramBase& station, BYTE* settings)
{
    CLadderProgram& p = static_cast<CLadderProgram&>(station);
    g_bLinkLostPosted = 0;
    if (p.m_bSimulating)
        StopSimulation(p);
    return p.ValidateProgram() && ReadLadderModeSettings(settings) && ReadModel();
}

BOOL CLadderFrame::AskReadProgramFirst()
{
    return AskFrameYesNo(IDS_READ_PROGRAM_FIRST);
}

BOOL CLadderFrame::SettleBeforeRead(CProgramBase&)
{
    return SettlePassword() && SaveBeforeRead();
}

int CLadderFrame::ControllerModelCode() const
{
    return m_model.nModelCode;
}

BOOL CLadderFrame::AdoptSettings(CProgramBase& station, const BYTE* settings)
{
    return AdoptSystemSettings(station, Link(), settings);
}

BOOL CLadderFrame::SendStationCommand(Builder build, int command)
{
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    (Link().*build)(frame);
    return Exchange(frame, command);
}

void CLadderFrame::SetStationTimer(UINT timer, UINT period)
{
    SetTimer(timer, period);
}

void CLadderFrame::KillStationTimer(UINT timer)
{
    KillTimer(timer);
}

void CLadderFrame::ShowMonitoringStarted(CProgramBase& station, BOOL)
{
    CLadderProgram& p = static_cast<CLadderProgram&>(station);
    p.InitCellStates();
    RepaintOnAppliedCycles(p);
    DisarmPaletteTool();
    if (CLADView* view = GetLadderView())
        view->BuildPanelLayout(1, 0, 0);
    SetStatusPane(PANE_STATUS, LoadText(IDS_STATUS_RUNNING));
    if (m_pToolRefresh)
        m_pToolRefresh->ReopenToolWindows(*this, FALSE);
    RecalcLayout();
    RepaintView();
}

// The live states go with the tool windows that show them.
void CLadderFrame::EndKindMonitoring(CProgramBase& station)
{
    CLadderProgram& p = static_cast<CLadderProgram&>(station);
    if (m_pToolRefresh)
        m_pToolRefresh->CloseToolWindows(*this, FALSE);
    EndMonitoring(p);
    p.ResetSimulationState();
}

void CLadderFrame::ShowMonitoringEnded(CProgramBase&)
{
    if (CLADView* view = GetLadderView())
        view->BuildPanelLayout(1, 0, 0);
    RepaintView();
}

// The view shows a cycle's states as soon as they are applied, while the
// frame lives; the end of monitoring drops the callback.
void CLadderFrame::RepaintOnAppliedCycles(CLadderProgram& p)
{
    const std::weak_ptr<CLadderFrame*> alive = m_alive;
    p.m_onMonitorApplied = [alive]() {
        if (const std::shared_ptr<CLadderFrame*> frame = alive.lock())
            (*frame)->RepaintView();
    };
}

void CLadderFrame::StartStationSimulation(CProgramBase& station)
{
    StartSimulation(static_cast<CLadderProgram&>(station));
}

void CLadderFrame::StopStationSimulation(CProgramBase& station)
{
    StopSimulation(static_cast<CLadderProgram&>(station));
}
