// The FBD frame's two faces: the emulated front panel (Ctrl+K) and the
// diagram. The panel works on the program's signal paths, so only a
// complete program enters it; leaving it tidies what the panel edited and
// offers to rearrange the diagram.
#include "fbd/CFBDFrame.h"

#include "controls/CErrorDlg.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindParams.h"
#include "fbd/CSplitBlock.h"
#include "fbd/FbdSimPopups.h"
#include "ladder/CLadderFrame_Common.h"
#include "link/StationTimers.h"
#include "platform/CCmdUI.h"
#include "resource.h"

#include <algorithm>

namespace {

BOOL NamedByAnyPin(const CFBDProgram& program, const CString& name)
{
    for (int k = 0; k < program.m_PinList.GetCount(); ++k)
        if (program.m_PinList.GetAt(k).m_strSource == name)
            return TRUE;
    return FALSE;
}

} // namespace

void CFBDFrame::OnUpdateShowKeypadPanel(CCmdUI* pCmdUI)
{
    CFBDView* view = GetFbdView();
    const CFBDProgram* program = view ? view->GetProgram() : nullptr;
    pCmdUI->SetCheck(program && program->m_bPanelMode);
}

void CFBDFrame::OnUpdateShowDiagram(CCmdUI* pCmdUI)
{
    CFBDView* view = GetFbdView();
    const CFBDProgram* program = view ? view->GetProgram() : nullptr;
    pCmdUI->SetCheck(program && !program->m_bPanelMode);
}

void CFBDFrame::OnShowKeypadPanel()
{
    CFBDProgram* program = TakeActiveProgram();
    CFBDView* view = GetFbdView();
    if (!program || !view || program->m_bPanelMode)
        return;
    program->BuildCharMap();
    program->m_bPanelEdited = 0;
    // Monitoring pauses while the panel comes up and resumes by itself.
    if (program->m_bMonitoring) {
        KillTimer(TIMER_LINK_WATCH);
        SetTimer(TIMER_MONITOR_START, PERIOD_MONITOR_START);
    }
    if (!program->CheckComplete()) {
        ShowErrorString(IDS_FBD_INCOMPLETE, this);
        return;
    }
    program->m_bPanelMode = 1;
    CloseFbdHighSpeedValue();
    HidePaletteBars();
    ShowEditBar(TRUE);
    RecalcLayout();
    view->OnPanelModeChanged();
    if (m_pToolRefresh)
        m_pToolRefresh->KeepToolsClear(*this);
}

void CFBDFrame::OnShowDiagram()
{
    CFBDProgram* program = TakeActiveProgram();
    CFBDView* view = GetFbdView();
    if (!program || !view || !program->m_bPanelMode)
        return;
    RemoveOrphanSplitPoints();
    view->MarkDocumentModified();
    KillTimer(TIMER_LINK_WATCH);
    program->RepairWires();
    // The panel session ends: an edit dropped as ESC drops it, what the
    // panel changed (tidied above) one undo step.
    view->EndPanelSession();
    program->EndPanelEdits();
    if (AskFrameYesNo(IDS_FBD_REPLACE_ALL_ITEMS))
        OnAlignAutomatic();
    if (program->m_bLinked)
        SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH);
    program->m_bPanelMode = 0;
    program->m_nPanelScreenMode = PANEL_MODE_STATUS;
    program->m_nPanelEditState = PANEL_EDIT_RESET;
    program->m_nPanelMenuItem = PANEL_ITEM_MAIN;
    program->m_nSetSubPage = 1;
    view->OnPanelModeChanged();
    if (!program->m_bMonitoring)
        ShowEditBar(TRUE);
    RecalcLayout();
    view->UpdateScrollSizes();
    if (m_pToolRefresh)
        m_pToolRefresh->KeepToolsClear(*this);
    view->Invalidate();
}

// A split point comes as a pair; removing one removes its partner, two
// entries before the walk's place at most, so the walk steps back by two.
void CFBDFrame::RemoveOrphanSplitPoints()
{
    CFBDProgram* program = TakeActiveProgram();
    if (!program)
        return;
    for (int i = 0; i < program->m_ItemList.GetCount(); ++i) {
        const CItemBase& e = *program->m_ItemList.GetAt(i);
        if (!IsSplitPoint(e) || ParamInt(e, "side") != SPLIT_TARGET_SIDE ||
            NamedByAnyPin(*program, e.m_strName))
            continue;
        program->RemoveSplitPoint(e.m_strName);
        i = std::max(-1, i - 2);
    }
}
