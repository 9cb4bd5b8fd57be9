// The main frame's update handlers: one handler gathers the current
// station's flags and applies the rule table (CommandRules) to the item.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "app/CommandRules.h"
#include "fbd/CFBDFrame.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "platform/CCmdUI.h"
#include "settings/StationToolWindows.h"

namespace {

BOOL IsShown(const CWnd& window)
{
    return window.IsWindow() && window.IsWindowVisible();
}

// The View menu checks a tool window while it is on screen.
void TakeToolWindowFlags(const StationToolWindows& tools, StationFlags& flags)
{
    flags.bInputStatusTool = IsShown(tools.inputStatus);
    flags.bIOLinkStatusTool = IsShown(tools.ioLink);
    flags.bAnalogTool = IsShown(tools.analog);
    flags.bExpandAnalogTool = IsShown(tools.expandAnalog);
    flags.bHighSpeedInputTool = IsShown(tools.highSpeed);
    flags.bATTool = IsShown(tools.at);
}

} // namespace

StationFlags CMainFrame::CurrentFlags()
{
    StationFlags flags = StationFlagsOf(GetDocument());
    CFrameWnd* frame = GetActiveStationFrame();
    flags.bActiveFrame = frame != nullptr;
    CView* view = frame ? frame->GetActiveView() : nullptr;
    if (const CLADView* lad = DYNAMIC_DOWNCAST(CLADView, view)) {
        flags.bShowIO = lad->m_bShowLegend;
        flags.bShowFunction = lad->m_bShowBlockBoxes;
        flags.bShowCapacity = lad->m_bShowCapacity;
    }
    if (m_pLadderFrame && frame == m_pLadderFrame) {
        if (m_pLadderFrame->m_pToolWindows)
            TakeToolWindowFlags(*m_pLadderFrame->m_pToolWindows, flags);
        flags.bLadderToolbars = m_pLadderFrame->PaletteBarsShown();
    }
    if (m_pFbdFrame && frame == m_pFbdFrame && m_pFbdFrame->m_pToolWindows)
        TakeToolWindowFlags(*m_pFbdFrame->m_pToolWindows, flags);
    return flags;
}

void CMainFrame::OnUpdateByRule(CCmdUI* pCmdUI)
{
    ApplyCommandRule(pCmdUI, CurrentFlags());
}

// Items whose state no rule sets stay as the menu made them.
void CMainFrame::OnUpdateNothing(CCmdUI*)
{
}
