// The main frame's update handlers: one handler gathers the current
// station's flags and applies the rule table (CommandRules) to the item.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "app/CommandRules.h"
#include "ladder/CLADView.h"
#include "platform/CCmdUI.h"

StationFlags CMainFrame::CurrentFlags()
{
    StationFlags flags = StationFlagsOf(GetDocument());
    CFrameWnd* frame = GetActiveStationFrame();
    flags.bActiveFrame = frame != nullptr;
    CView* view = frame ? frame->GetActiveView() : nullptr;
    if (view && view->IsKindOf(RUNTIME_CLASS(CLADView))) {
        const CLADView* lad = static_cast<CLADView*>(view);
        flags.bShowIO = lad->m_bShowLegend;
        flags.bShowFunction = lad->m_bShowBlockBoxes;
        flags.bShowCapacity = lad->m_bShowCapacity;
    }
    return flags;
}

void CMainFrame::OnUpdateByRule(CCmdUI* pCmdUI)
{
    ApplyCommandRule(pCmdUI, CurrentFlags());
}

void CMainFrame::OnUpdateNothing(CCmdUI*)
{
}
