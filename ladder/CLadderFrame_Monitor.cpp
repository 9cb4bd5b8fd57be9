// The ladder frame's Monitor, Run and Stop: monitoring a linked controller
// that runs its program (the worker reads, the link watch on the GUI thread
// repaints), and the Run and Stop that choose between the simulation and
// the controller. Every failed exchange ends the command; the link layer
// has then closed the port and the link watch tells "Offline!".
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderFrame_Common.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderProgram.h"
#include "link/CMyThread.h"
#include "link/ProgramBaseUi.h"
#include "link/RelayExchangeHost.h"
#include "platform/CWinApp.h"
#include "resource.h"

void CLadderFrame::OnMonitor()
{
    TakeActiveProgram();
    if (!m_pProgram)
        return;
    if (m_pProgram->m_bMonitoring)
        StopMonitoring(*m_pProgram, TRUE);
    else
        StartMonitoring(*m_pProgram);
}

void CLadderFrame::OnRun()
{
    TakeActiveProgram();
    if (!m_pProgram)
        return;
    CLadderProgram& p = *m_pProgram;
    if (!p.m_bSimulating && !p.m_bLinked)
        StartSimulation(p);
    else if (p.m_bLinked && !p.m_bMonitoring)
        StartMonitoring(p);
    RepaintView();
}

void CLadderFrame::OnStop()
{
    TakeActiveProgram();
    if (!m_pProgram)
        return;
    CLadderProgram& p = *m_pProgram;
    if (p.m_bSimulating)
        StopSimulation(p);
    else if (p.m_bLinked && p.m_bMonitoring)
        StopMonitoring(p, FALSE);
    if (p.m_bLinked) {
        BYTE frame[RELAY_BUFFER_SIZE] = {};
        m_link.BuildST(frame);
        if (!Exchange(frame, CMD_ST))
            return;
        p.m_bRelayRunning = 0;
    }
    SetStatusPane(PANE_STATUS, LoadText(IDS_STATUS_STOPPED));
    RepaintView();
}

// The controller's edit mode, model and settings, the offer to read its
// program, then its run command; monitoring starts only when all went
// through.
void CLadderFrame::StartMonitoring(CLadderProgram& p)
{
    g_bLinkLostPosted = 0;
    if (p.m_bSimulating)
        StopSimulation(p);
    if (!p.ValidateProgram())
        return;
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    BYTE settings[RELAY_BUFFER_SIZE];
    if (!ReadLadderModeSettings(settings) || !ReadModel())
        return;
    BOOL upload = FALSE;
    if (!m_bWasRunningAtWrite && !OfferProgramRead(p, upload))
        return;
    m_bWasRunningAtWrite = 0;
    if (!AdoptSystemSettings(p, m_link, settings))
        return;
    if (upload) {
        p.m_bRunAfterUpload = 1;
        SetTimer(TIMER_RUN_AFTER_UPLOAD, PERIOD_RUN_AFTER_UPLOAD);
    } else {
        m_link.BuildRU(frame);
        if (!Exchange(frame, CMD_RU))
            return;
        p.m_bRelayRunning = 1;
    }
    p.InitCellStates();
    DisarmPaletteTool();
    p.m_bMonitoring = 1;
    p.m_bLinkLost = 0;
    if (CLADView* view = GetLadderView())
        view->BuildPanelLayout(1, 0, 0);
    KillTimer(TIMER_LINK_WATCH);
    SetTimer(TIMER_MONITOR_START, PERIOD_MONITOR_START);
    SetStatusPane(PANE_STATUS, LoadText(IDS_STATUS_RUNNING));
    if (m_pToolRefresh)
        m_pToolRefresh->ReopenToolWindows(*this, FALSE);
    RecalcLayout();
    RepaintView();
}

// The question whether to read the controller's program first. Yes orders
// the upload (with the password and the save offered first); FALSE when
// the command ends here.
BOOL CLadderFrame::OfferProgramRead(CLadderProgram& p, BOOL& upload)
{
    upload = FALSE;
    if (!AskFrameYesNo(IDS_READ_PROGRAM_FIRST))
        return TRUE;
    if (!SettlePassword() || !SaveBeforeRead())
        return FALSE;
    p.ApplyModelCode(m_model.nModelCode, TRUE);
    p.SetModel(p.m_nLinkedModel, p.m_nStationId);
    p.m_bUploading = 1;
    SetTimer(TIMER_UPLOAD, PERIOD_UPLOAD);
    upload = TRUE;
    return TRUE;
}

// Monitoring ends: the worker is waited for, the live states cleared and,
// unless the link is gone or the caller stops the controller itself, the
// controller is stopped.
void CLadderFrame::StopMonitoring(CLadderProgram& p, BOOL sendStop)
{
    if (m_pToolRefresh)
        m_pToolRefresh->CloseToolWindows(*this, FALSE);
    EndMonitoring(p);
    p.ResetSimulationState();
    if (CLADView* view = GetLadderView())
        view->BuildPanelLayout(1, 0, 0);
    KillTimer(TIMER_LINK_WATCH);
    if (p.m_bLinked)
        SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH);
    if (sendStop && !p.m_bLinkLost && p.m_bLinked) {
        BYTE frame[RELAY_BUFFER_SIZE] = {};
        m_link.BuildST(frame);
        if (Exchange(frame, CMD_ST))
            p.m_bRelayRunning = 0;
    }
    RepaintView();
}
