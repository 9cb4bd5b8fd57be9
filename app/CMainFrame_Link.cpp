// The Link command: a ladder station's frame runs its own Link; an FBD
// station is linked here over the FBD frame until that frame has its own.
// Both run the one Link sequence of the link layer.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "fbd/CFBDFrame.h"
#include "link/CFrameLinkUi.h"
#include "link/CProgramBase.h"
#include "link/StationTimers.h"
#include "resource.h"

namespace {


class CFbdLinkUi : public CFrameLinkUi {
public:
    CFbdLinkUi(CMainFrame* main, CFBDFrame* frame) : CFrameLinkUi(frame), m_pMain(main), m_pFbd(frame) {}

    void SetPane(int pane, const CString& text) override
    {
        if (m_pFbd)
            m_pFbd->SetStatusPane(pane, text);
    }
    void StartMonitor() override { m_pMain->OnMonitor(); }
    void RestartLinkWatch(CProgramBase& program) override
    {
        if (!m_pFbd)
            return;
        m_pFbd->KillTimer(TIMER_LINK_WATCH);
        if (program.m_bLinked)
            m_pFbd->SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH);
    }
    void ShowOffline() override
    {
        if (!m_pFbd)
            return;
        m_pFbd->KillTimer(TIMER_LINK_WATCH);
        CString offline;
        offline.LoadString(IDS_OFFLINE);
        m_pFbd->SetStatusPane(2, offline);
    }

private:
    CMainFrame* m_pMain;
    CFBDFrame* m_pFbd;
};

} // namespace

void CMainFrame::OnLink()
{
    CProgramBase* program = GetActiveProgram();
    if (!program)
        return;
    if (GetDocument() && GetDocument()->GetCurrentStationKind() == STATION_FBD)
        LinkFbdStation(*program);
    else
        RouteToStationFrame(ID_LINK);
}

void CMainFrame::LinkFbdStation(CProgramBase& program)
{
    CFbdLinkUi ui(this, m_pFbdFrame);
    RunLinkSequence(program, ui);
}
