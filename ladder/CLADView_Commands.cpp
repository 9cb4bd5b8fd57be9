// The view's own commands besides the palette: the symbol window, the print
// title, the HEX display option, and the run-control buttons of the device toolbar, which the view passes on to
// its ladder frame with their enabling by the station's state.
#include "ladder/CLADView.h"

#include "controls/FrameCommands.h"
#include "ladder/CLADView_Editors.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "platform/CCmdUI.h"
#include "resource.h"

void CLADView::OnPrintTitle()
{
    m_pProgram = GetProgram();
    CLadderElementEditors* dialogs = GetLadderElementEditors();
    if (!m_pProgram || IsStationRunning())
        return;
    const int result = dialogs ? dialogs->EditPrintTitle(this, m_pProgram->m_PrintTitle) : -1;
    if (result == -1)
        OnNotBuilt(ID_PRINT_TITLE);
    else if (result == IDOK)
        MarkDocumentModified();
}

// Each "..." button of the legend shows the symbol window on its operand
// type ("More..." on N); any of them hides the window while it is shown.
void CLADView::OnSymbolList(UINT nID)
{
    static const struct { UINT id; int type; } kTypes[] = {
        {ID_SYMBOL_LIST_M, 6}, {ID_SYMBOL_LIST_N, 7}, {ID_SYMBOL_LIST_T, 8}, {ID_SYMBOL_LIST_C, 9},
        {ID_SYMBOL_LIST_R, 10}, {ID_SYMBOL_LIST_G, 11}, {ID_SYMBOL_LIST_H, 12}, {ID_SYMBOL_LIST_MORE, 7},
    };
    for (const auto& entry : kTypes)
        if (entry.id == nID && !ToggleSymbolWindow(entry.type))
            OnNotBuilt(nID);
}

BOOL CLADView::ToggleSymbolWindow(int type)
{
    m_pProgram = GetProgram();
    CLadderElementEditors* dialogs = GetLadderElementEditors();
    if (!m_pSymbolDlg && dialogs)
        m_pSymbolDlg = dialogs->MakeSymbolList();
    if (!m_pSymbolDlg)
        return FALSE;
    if (m_pSymbolDlg->IsShown())
        m_pSymbolDlg->Hide();
    else if (m_pProgram)
        m_pSymbolDlg->Show(this, m_pProgram, type);
    return TRUE;
}

void CLADView::OnHexDisplay()
{
    m_pProgram = GetProgram();
    if (!m_pProgram)
        return;
    m_pProgram->m_bHexDisplay = !m_pProgram->m_bHexDisplay;
    InvalidateBlockBoxColumn();
}

void CLADView::OnPause() { ForwardToFrame(*this, &CLadderFrame::OnPause); }
void CLADView::OnQuit() { ForwardToFrame(*this, &CLadderFrame::OnQuit); }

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

void CLADView::ForgetStationWindows()
{
    if (m_pSymbolDlg)
        m_pSymbolDlg->ForgetStation();
}
