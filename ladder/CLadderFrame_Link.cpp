// The ladder frame's Link: the link layer's Link sequence over this frame's
// port dialog, boxes, status panes, monitor and link watch.
#include "ladder/CLadderFrame.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderProgram.h"
#include "link/CFrameLinkUi.h"
#include "resource.h"

namespace {

class CLadderLinkUi : public CFrameLinkUi {
public:
    explicit CLadderLinkUi(CLadderFrame* frame) : CFrameLinkUi(frame), m_pLadder(frame) {}

    void SetPane(int pane, const CString& text) override { m_pLadder->SetStatusPane(pane, text); }
    void StartMonitor() override { m_pLadder->OnMonitor(); }
    void RestartLinkWatch(CProgramBase& program) override
    {
        m_pLadder->KillTimer(TIMER_LINK_WATCH);
        if (program.m_bLinked)
            m_pLadder->SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH);
    }
    void ShowOffline() override
    {
        m_pLadder->KillTimer(TIMER_LINK_WATCH);
        CString offline;
        offline.LoadString(IDS_OFFLINE);
        m_pLadder->SetStatusPane(2, offline);
    }

private:
    CLadderFrame* m_pLadder;
};

} // namespace

void CLadderFrame::OnLink()
{
    CLADView* view = GetLadderView();
    m_pProgram = view ? view->GetProgram() : nullptr;
    if (!m_pProgram)
        return;
    CLadderLinkUi ui(this);
    RunLinkSequence(*m_pProgram, ui);
}
