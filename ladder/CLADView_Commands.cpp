// The view's own commands besides the palette: the HEX display option, and
// the run-control buttons of the device toolbar, which the view passes on to
// its ladder frame with their enabling by the station's state.
#include "ladder/CLADView.h"

#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "platform/CCmdUI.h"

void CLADView::OnHexDisplay()
{
    m_pProgram = GetProgram();
    if (!m_pProgram)
        return;
    m_pProgram->m_bHexDisplay = !m_pProgram->m_bHexDisplay;
    InvalidateBlockBoxColumn();
}

void CLADView::OnPause()
{
    if (CLadderFrame* frame = GetLadderFrame())
        frame->OnPause();
}

void CLADView::OnQuit()
{
    if (CLadderFrame* frame = GetLadderFrame())
        frame->OnQuit();
}

// Power off ends a simulation; with none running it does nothing.
void CLADView::OnPower()
{
    CLadderProgram* program = GetProgram();
    if (program && program->m_bSimulating)
        OnSimulator();
}

void CLADView::OnUpdateMonitor(CCmdUI* pCmdUI)
{
    const CLadderProgram* p = GetProgram();
    pCmdUI->Enable(p && p->m_bLinked);
}

void CLADView::OnUpdateSimulator(CCmdUI* pCmdUI)
{
    const CLadderProgram* p = GetProgram();
    pCmdUI->Enable(p && !p->m_bMonitoring);
}

void CLADView::OnUpdateRun(CCmdUI* pCmdUI)
{
    const CLadderProgram* p = GetProgram();
    pCmdUI->Enable(p && !p->m_bMonitoring && !p->m_bDownloading && !p->m_bUploading);
    pCmdUI->SetCheck(p && (p->m_bSimulating || p->m_bMonitoring));
}

void CLADView::OnUpdateStop(CCmdUI* pCmdUI)
{
    const CLadderProgram* p = GetProgram();
    pCmdUI->Enable(p != nullptr);
    pCmdUI->SetCheck(p && !p->m_bSimulating && !p->m_bMonitoring);
}

void CLADView::OnUpdatePause(CCmdUI* pCmdUI)
{
    const CLadderProgram* p = GetProgram();
    pCmdUI->Enable(p && p->m_bSimulating);
    pCmdUI->SetCheck(p && p->m_bSimPaused);
}

void CLADView::OnUpdatePower(CCmdUI* pCmdUI)
{
    const CLadderProgram* p = GetProgram();
    pCmdUI->Enable(p && p->m_bSimulating);
}

void CLADView::OnUpdateStoppedOnly(CCmdUI* pCmdUI)
{
    const CLadderProgram* p = GetProgram();
    pCmdUI->Enable(p && !p->m_bSimulating && !p->m_bMonitoring);
}
