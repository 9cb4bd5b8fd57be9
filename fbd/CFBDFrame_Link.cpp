// The FBD frame's Link: the link layer's Link sequence over this frame's
// port dialog, boxes, status panes, monitor and link watch.
#include "fbd/CFBDFrame.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "link/CFrameLinkUi.h"

namespace {

const int kLinkIdPane = 4;

} // namespace

void CFBDFrame::OnLink()
{
    CFBDProgram* program = TakeActiveProgram();
    if (!program)
        return;
    // The FBD frame has no ID pane: its fifth pane shows the page.
    CFrameLinkUi ui(this,
                    [this](int pane, const CString& text) {
                        if (pane != kLinkIdPane)
                            SetStatusPane(pane, text);
                    },
                    [this] { OnMonitor(); });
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
