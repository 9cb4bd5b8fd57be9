// The FBD frame's Link: the link layer's Link sequence over this frame's
// port dialog, boxes, status panes, monitor and link watch.
#include "fbd/CFBDFrame.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "link/CFrameLinkUi.h"
#include "link/StationTimers.h"
#include "resource.h"

namespace {

const int kLinkIdPane = 4;

class CFbdLinkUi : public CFrameLinkUi {
public:
    explicit CFbdLinkUi(CFBDFrame* frame) : CFrameLinkUi(frame), m_pFbd(frame) {}

    // The FBD frame has no ID pane: its fifth pane shows the page.
    void SetPane(int pane, const CString& text) override
    {
        if (pane != kLinkIdPane)
            m_pFbd->SetStatusPane(pane, text);
    }
    void StartMonitor() override { m_pFbd->OnMonitor(); }
    void RestartLinkWatch(CProgramBase& program) override
    {
        m_pFbd->KillTimer(TIMER_LINK_WATCH);
        if (program.m_bLinked)
            m_pFbd->SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH);
    }
    void ShowOffline() override
    {
        m_pFbd->KillTimer(TIMER_LINK_WATCH);
        CString offline;
        offline.LoadString(IDS_OFFLINE);
        m_pFbd->SetStatusPane(FBD_PANE_ONLINE, offline);
    }

private:
    CFBDFrame* m_pFbd;
};

} // namespace

void CFBDFrame::OnLink()
{
    CFBDProgram* program = TakeActiveProgram();
    if (!program)
        return;
    CFbdLinkUi ui(this);
    RunLinkSequence(*program, ui);
}

CFBDProgram* CFBDFrame::TakeActiveProgram()
{
    CFBDView* view = GetFbdView();
    m_pProgram = view ? view->GetProgram() : nullptr;
    return m_pProgram;
}

CRelayLink& CFBDFrame::Link()
{
    m_link.BindTo(m_pProgram);
    return m_link;
}
