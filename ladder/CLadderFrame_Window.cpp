// The ladder frame's whole-program editing and window commands: Clear
// Comments, and the switch between the ladder diagram and the emulated
// front panel (each station remembers which it shows).
#include "ladder/CLadderFrame.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderProgram.h"
#include "ladder/image/LadderSettingsFrames.h"
#include "link/CStationDocument.h"
#include "platform/CCmdUI.h"
#include "resource.h"

#include <cstring>

void CLadderFrame::MarkModified()
{
    if (CStationDocument* doc = StationDocumentOf(GetActiveDocument()))
        doc->SetModifiedFlag();
}

// Every comment row goes: the rows are the program lines again.
void CLadderFrame::OnClearComments()
{
    TakeActiveProgram();
    CLADView* view = GetLadderView();
    if (!m_pProgram || !view || m_pProgram->m_nRowCount - m_pProgram->m_nLineCapacity < 1)
        return;
    CLadderProgram& p = *m_pProgram;
    p.m_nRowCount = p.m_nLineCapacity;
    std::memset(p.m_RowFlags, 0, sizeof p.m_RowFlags);
    std::memset(p.m_RowComments, 0, sizeof p.m_RowComments);
    MarkModified();
    view->RefreshKeepScroll();
    view->Invalidate();
}

void CLadderFrame::ClearProgramFromPanel()
{
    TakeActiveProgram();
    CLADView* view = GetLadderView();
    // A running scan or the monitor worker reads the program: no edit then.
    if (!m_pProgram || !view || m_pProgram->m_bSimulating || m_pProgram->m_bMonitoring)
        return;
    const int fiveBefore = m_pProgram->m_bFiveContact;
    m_pProgram->ClearProgram();
    // A linked controller's program goes too; a failed exchange drops the
    // link as every one does.
    if (m_pProgram->m_bLinked)
        ClearRelayProgram(*m_pProgram, Link());
    view->EndPanelSession();
    view->ClearMarks();
    view->PushUndoSnapshot();
    MarkModified();
    if (fiveBefore)
        view->SendMessage(WM_INITIALUPDATE, 0, 0);
    view->RefreshKeepScroll();
    view->Invalidate();
}

// The command and its key switch between the panel and the diagram.
void CLadderFrame::OnPanelView()
{
    TakeActiveProgram();
    CLADView* view = GetLadderView();
    if (m_pProgram && view && m_pProgram->m_bPanelMode) {
        OnDiagramView();
        return;
    }
    if (!m_pProgram || !view || !m_pProgram->ValidateProgram())
        return;
    CLadderProgram& p = *m_pProgram;
    p.m_nPanelScreenMode = 1;
    p.m_nPanelEditState = 0;
    if (p.m_bMonitoring) {
        KillTimer(TIMER_LINK_WATCH);
        SetTimer(TIMER_MONITOR_START, PERIOD_MONITOR_START);
    }
    p.m_bPanelMode = 1;
    ShowDisplayOfMode(*view);
}

void CLadderFrame::OnDiagramView()
{
    TakeActiveProgram();
    CLADView* view = GetLadderView();
    if (!m_pProgram || !view || !m_pProgram->m_bPanelMode)
        return;
    CLadderProgram& p = *m_pProgram;
    // The panel session ends first: an edit is dropped as ESC drops it.
    view->EndPanelSession();
    p.m_bPanelHmiFieldMode = p.m_bPanelHmiFieldSelected = p.m_bPanelHmiFieldEditing = 0;
    p.m_bPanelPasswordEntry = p.m_bPanelPasswordItemPage = 0;
    p.m_nPanelMenuItem = PANEL_ITEM_MAIN;
    MarkModified();
    KillTimer(TIMER_LINK_WATCH);
    if (p.m_bLinked)
        SetTimer(TIMER_LINK_WATCH, p.m_bMonitoring ? PERIOD_LINK_WATCH_MONITOR : PERIOD_LINK_WATCH);
    p.m_nPanelScreenMode = 1;
    p.m_nPanelEditState = 0;
    p.m_nPanelCursor = 0;
    p.m_bPanelMode = 0;
    ShowDisplayOfMode(*view);
    if (m_pToolRefresh)
        m_pToolRefresh->RefreshInputStatus(*this);
}

// The view takes the scroll sizes and palette bars of the mode shown.
void CLadderFrame::ShowDisplayOfMode(CLADView& view)
{
    view.SendMessage(WM_INITIALUPDATE, 0, 0);
    view.OnPanelModeChanged();
    RecalcLayout();
    if (m_pToolRefresh)
        m_pToolRefresh->KeepToolsClear(*this);
    view.Invalidate();
}

void CLadderFrame::OnUpdatePanelView(CCmdUI* pCmdUI)
{
    CLADView* view = GetLadderView();
    if (CLadderProgram* p = view ? view->GetProgram() : nullptr)
        pCmdUI->SetCheck(p->m_bPanelMode ? 1 : 0);
}

void CLadderFrame::OnUpdateDiagramView(CCmdUI* pCmdUI)
{
    CLADView* view = GetLadderView();
    if (CLadderProgram* p = view ? view->GetProgram() : nullptr)
        pCmdUI->SetCheck(p->m_bPanelMode ? 0 : 1);
}
