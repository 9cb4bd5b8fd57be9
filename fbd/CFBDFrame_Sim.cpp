// The FBD frame's simulation commands: Simulator on and off, Pause, Power,
// Quit, the scan timer and the presses on simulated inputs. The simulator
// keeps its own clocks (timers, gates, PWM phases, rule delays) and runs
// them inside Advance, so the frame's one scan timer drives it all.
#include "fbd/CFBDFrame.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CItemBase.h"
#include "fbd/FbdSimPopups.h"
#include "fbd/sim/CFBDSimulator.h"
#include "fbd/sim/FbdSimReset.h"
#include "link/CMyThread.h"
#include "link/StationTimers.h"
#include "resource.h"

#include <algorithm>
#include <iterator>

namespace {

CString Loaded(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace

void CFBDFrame::OnSimulator()
{
    CFBDProgram* program = TakeActiveProgram();
    if (!program)
        return;
    if (program->m_bSimulating)
        StopSimulation(*program);
    else if (!program->m_bMonitoring && !program->m_bUploading && !program->m_bDownloading)
        StartSimulation(*program);
    program->m_bSimPaused = 0;
    if (CFBDView* view = GetFbdView()) {
        if (program->m_bPanelMode)
            view->OnPanelModeChanged(); // the live faceplate and its status screen
        view->Invalidate();
    }
    if (program->m_bSimulating && m_pToolRefresh)
        m_pToolRefresh->KeepToolsClear(*this);
}

void CFBDFrame::StartSimulation(CFBDProgram& program)
{
    m_pSimulator = std::make_unique<CFBDSimulator>(program);
    m_pSimulator->Start();
    program.ShowLiveValues(1, 0);
    SetStatusPane(FBD_PANE_RUN_STATE, Loaded(IDS_STATUS_RUNNING));
    PrepareSimulationView();
    SetTimer(TIMER_SIM_SCAN, PERIOD_SIM_SCAN);
    if (m_pToolRefresh)
        m_pToolRefresh->ReopenToolWindows(*this, TRUE);
}

// No editing while simulating: the palettes go, a half-drawn wire or
// placement is dropped and nothing stays selected.
void CFBDFrame::PrepareSimulationView()
{
    for (int palette = FBD_PALETTE_IO; palette <= FBD_PALETTE_BLOCKS; ++palette) {
        ShowBar(PaletteBar(palette), FALSE);
        PaletteShown(palette) = 0;
    }
    if (CFBDView* view = GetFbdView()) {
        view->DropTool();
        view->ClearSelection();
    }
    RecalcLayout();
}

// The tool windows go first: the AT tool's return to 0 still reaches the
// running simulation.
void CFBDFrame::StopSimulation(CFBDProgram& program)
{
    KillTimer(TIMER_SIM_SCAN);
    CloseFbdHighSpeedValue();
    if (m_pToolRefresh)
        m_pToolRefresh->CloseToolWindows(*this, TRUE);
    if (m_pSimulator)
        m_pSimulator->Stop();
    m_pSimulator.reset();
    // Whatever ends the run (Stop, a Link, Run, a Read) leaves no pause.
    program.m_bSimulating = 0;
    program.m_bSimPaused = 0;
    program.m_bLiveDisplay = 0;
    program.ShowLiveValues(0, 0);
    ResetAfterSimulation(program);
    if (CFBDView* view = GetFbdView())
        view->DropTool();
    SetStatusPane(FBD_PANE_RUN_STATE, Loaded(IDS_STATUS_STOPPED));
}

BOOL CFBDFrame::OnSimulationTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != TIMER_SIM_SCAN)
        return FALSE;
    CFBDProgram* program = TakeActiveProgram();
    // A tick for a station no longer simulated (or of a simulator made for
    // another station) ends the timer.
    if (!program || !program->m_bSimulating || !m_pSimulator) {
        KillTimer(TIMER_SIM_SCAN);
        return TRUE;
    }
    if (program->m_bSimPaused)
        return TRUE;
    int shared[kSharedInputs];
    std::copy_n(program->m_StatusImage + STATUS_I + kFirstSharedInput, kSharedInputs, shared);
    m_pSimulator->Advance(PERIOD_SIM_SCAN);
    FollowSharedInputs(*program, shared);
    RefreshToolWindows();
    if (CFBDView* view = GetFbdView())
        view->Invalidate();
    return TRUE;
}

// A simulation rule that switched one of I09..I0C switched the analog
// tool's channel on that terminal too.
void CFBDFrame::FollowSharedInputs(const CFBDProgram& program, const int* before)
{
    if (!m_pToolRefresh)
        return;
    for (int ch = 0; ch < kSharedInputs; ++ch) {
        const int now = program.m_StatusImage[STATUS_I + kFirstSharedInput + ch];
        if (now != before[ch])
            m_pToolRefresh->SwitchAnalogChannel(*this, ch, now);
    }
}

BOOL CFBDFrame::SetSimulatedValue(int index, int value)
{
    CFBDProgram* program = TakeActiveProgram();
    if (!program || !program->m_bSimulating || !m_pSimulator || index < 0 ||
        index >= program->m_ItemList.GetCount())
        return FALSE;
    m_pSimulator->SetInput(program->m_ItemList.GetAt(index)->m_strName, value);
    // The outputs follow without waiting for the next tick.
    if (!program->m_bSimPaused)
        m_pSimulator->RunScan();
    if (CFBDView* view = GetFbdView())
        view->Invalidate();
    return TRUE;
}

void CFBDFrame::OnPause()
{
    CFBDProgram* program = TakeActiveProgram();
    if (!program || !program->m_bSimulating)
        return;
    program->m_bSimPaused = !program->m_bSimPaused;
    if (program->m_bSimPaused)
        KillTimer(TIMER_SIM_SCAN);
    else
        SetTimer(TIMER_SIM_SCAN, PERIOD_SIM_SCAN);
    SetStatusPane(FBD_PANE_RUN_STATE, StationRunStateText(*program));
}

void CFBDFrame::OnPower()
{
    CFBDProgram* program = TakeActiveProgram();
    if (program && program->m_bSimulating)
        OnSimulator();
}

void CFBDFrame::OnQuit()
{
    CFBDProgram* program = TakeActiveProgram();
    if (!program)
        return;
    if (program->m_bSimulating)
        OnSimulator();
    if (program->m_bMonitoring)
        EndMonitoringForQuit(*program);
    if (CFBDView* view = GetFbdView())
        view->Invalidate();
}

// Quit leaves the controller as it runs: no stop goes out, only the PC side
// of monitoring ends and its values clear.
void CFBDFrame::EndMonitoringForQuit(CFBDProgram& program)
{
    if (m_pToolRefresh)
        m_pToolRefresh->CloseToolWindows(*this, FALSE);
    KillTimer(TIMER_LINK_WATCH);
    EndMonitoring(program);
    if (!program.m_bPanelMode)
        ShowEditBar(TRUE);
    SetStatusPane(FBD_PANE_RUN_STATE, Loaded(IDS_STATUS_STOPPED));
    RecalcLayout();
}
