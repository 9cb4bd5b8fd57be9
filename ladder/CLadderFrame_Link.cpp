// The ladder frame's Link: the link layer's Link sequence over this frame's
// port dialog, boxes, status panes, monitor and link watch.
#include "ladder/CLadderFrame.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderProgram.h"
#include "link/CFrameLinkUi.h"

void CLadderFrame::OnLink()
{
    CLADView* view = GetLadderView();
    m_pProgram = view ? view->GetProgram() : nullptr;
    if (!m_pProgram)
        return;
    CFrameLinkUi ui(this, [this](int pane, const CString& text) { SetStatusPane(pane, text); },
                    [this] { OnMonitor(); });
    RunLinkSequence(*m_pProgram, ui);
}
