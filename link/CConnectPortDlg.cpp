// The station search: timer 1 runs one probe and hands over to timer 2,
// which only re-arms timer 1, so the dialog stays responsive between the
// probes. An error reply of the previous probe ends the search at once.
#include "link/CConnectPortDlg.h"

#include "controls/CErrorDlg.h"
#include "platform/CDataExchange.h"
#include "resource.h"

namespace {

// The first probe waits longer than the 40 ms between the later timer switches.
const UINT FIRST_PROBE_DELAY_MS = 300;
const UINT PROBE_PERIOD_MS = 40;

// Looks at the first two bytes only, so a buffer whose first byte was zeroed never counts as an
// error reply.
BOOL IsErrorReply(const BYTE* reply)
{
    return reply[0] == RELAY_STX && reply[1] == '%';
}

} // namespace

CConnectPortDlg::CConnectPortDlg(CWnd* pParentWnd)
    : CDialog(IDD_CONNECT_PORT, pParentWnd)
{
}

void CConnectPortDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SEARCH_PROGRESS, m_progress);
}

BOOL CConnectPortDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_bFound = 0;
    m_nProbe = m_nFirst;
    // ProbeStep tests the reply left by the probe before it; clearing the first byte keeps an
    // earlier search's error from ending this one at its first tick.
    m_reply[0] = 0;
    SetTimer(TIMER_SEARCH_PROBE, FIRST_PROBE_DELAY_MS);
    return TRUE;
}

void CConnectPortDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == TIMER_SEARCH_PROBE) {
        KillTimer(TIMER_SEARCH_PROBE);
        // Armed before the probe because Finish, called inside ProbeStep, kills both timers;
        // arming it afterwards would leave a timer running on an ended dialog.
        SetTimer(TIMER_SEARCH_REARM, PROBE_PERIOD_MS);
        ProbeStep();
        m_nProbe++;
    } else if (nIDEvent == TIMER_SEARCH_REARM) {
        KillTimer(TIMER_SEARCH_REARM);
        SetTimer(TIMER_SEARCH_PROBE, PROBE_PERIOD_MS);
    }
}

void CConnectPortDlg::ProbeStep()
{
    if (HasEnded())
        return;
    if (m_progress.IsWindow())
        m_progress.SetRange32(0, m_nLast - m_nFirst);
    // With a range of 1 to 3, the first three ticks probe stations 1, 2 and 3, and the fourth
    // comes here with m_nProbe at 4.
    if (m_nProbe > m_nLast) {
        ProbeLinkStation();
        return;
    }
    if (m_progress.IsWindow())
        m_progress.SetPos(m_nProbe - m_nFirst);
    m_link.Compose(m_frame, "MR", "", CMD_MR, m_nProbe);
    // m_reply still holds the previous station's answer here, since the frame just composed goes
    // out only in Probe below.
    if (IsErrorReply(m_reply)) {
        Finish(0);
        return;
    }
    if (Probe())
        Finish(1);
}

void CConnectPortDlg::ProbeLinkStation()
{
    m_link.BuildMR(m_frame);
    int found = Probe() ? 1 : 0;
    if (!found)
        ShowErrorString(IDS_COMM_ERROR, this);
    Finish(found);
}

BOOL CConnectPortDlg::Probe()
{
    // Without a host nothing is sent and the probe counts as unanswered.
    return m_pHost && m_link.SendCommand(*m_pHost, m_frame, CMD_MR, m_reply);
}

// The dialog ends with IDOK whether or not a station answered, so the caller has to read m_bFound
// as well.
void CConnectPortDlg::Finish(int found)
{
    KillTimer(TIMER_SEARCH_PROBE);
    KillTimer(TIMER_SEARCH_REARM);
    m_bFound = found;
    EndDialog(IDOK);
}
