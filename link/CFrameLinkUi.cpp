// The port dialog and the station search of a Link, run over the global
// port object that the dialog opens; the opened port becomes the station's.
#include "link/CFrameLinkUi.h"

#include "controls/CErrorDlg.h"
#include "link/CConnectPortDlg.h"
#include "link/CPortDlg.h"
#include "link/CFrameCommandUi.h"
#include "link/CProgramBase.h"
#include "link/StationTimers.h"
#include "platform/CFrameWnd.h"
#include "platform/Shell.h"
#include "resource.h"

namespace {

// The status pane that says whether the station is online, alike on both
// kinds.
const int kOnlinePane = 2;

} // namespace

BOOL CFrameLinkUi::ChoosePort(CProgramBase& program, LinkPortChoice& choice)
{
    CPortDlg dlg(m_pFrame);
    dlg.m_bLinked = program.m_bLinked;
    dlg.m_bTcpIp = program.m_bTcpIp;
    // The dialog works on the global port, so a linked station's own port is put there first for
    // its Disconnect to act on.
    if (program.m_bLinked)
        g_serialPort = program.m_serial;
    const int result = dlg.DoModal();
    // Checked ahead of the dialog's result, because the user may disconnect and then cancel; the
    // station must go offline in that case too.
    if (program.m_bLinked && !dlg.m_bLinked) {
        program.m_bLinked = 0;
        program.m_bTcpIp = 0;
        ShowOffline();
    }
    // On this way out neither the choice nor the station's port is changed.
    if (result != IDOK || !dlg.m_bOpened)
        return FALSE;
    // Find-ID gives mode 1 and every other mode 0; the two IDs are copied in either case.
    choice.nMode = dlg.m_nMode == PORT_MODE_FIND_ID ? 1 : 0;
    choice.nFirstId = dlg.m_nFirstId;
    choice.nLastId = dlg.m_nLastId;
    choice.bTcpIp = dlg.m_nLinkKind == LINK_KIND_TCPIP;
    program.m_serial = g_serialPort;
    return TRUE;
}

BOOL CFrameLinkUi::SearchStation(CProgramBase& program, int first, int last)
{
    CConnectPortDlg search(m_pFrame);
    // The search talks over the station's own port, which ChoosePort has set from the one the
    // dialog opened.
    search.m_link.m_serial = program.m_serial;
    search.m_nFirst = first;
    search.m_nLast = last;
    // The search keeps only a pointer to this local host, which is enough because DoModal returns
    // before the host goes out of scope.
    CStationExchangeHost host(program);
    search.m_pHost = &host;
    // IDOK alone does not mean success, since a search that found nothing closes with it too.
    return search.DoModal() == IDOK && search.m_bFound;
}

void CFrameLinkUi::ShowErrorString(UINT stringId)
{
    ::ShowErrorString(stringId, m_pFrame);
}

void CFrameLinkUi::ShowMessage(const CString& text)
{
    AfxMessageBox(text);
}

void CFrameLinkUi::RecalcLayout()
{
    if (m_pFrame)
        m_pFrame->RecalcLayout();
}

void CFrameLinkUi::Repaint()
{
    if (m_pFrame)
        m_pFrame->Invalidate();
}

void CFrameLinkUi::RestartLinkWatch(CProgramBase& program)
{
    if (m_pFrame)
        RestartStationLinkWatch(*m_pFrame, &program);
}

// The watch is killed before the pane changes; without a frame only the pane text is written,
// through the callback given to the constructor.
void CFrameLinkUi::ShowOffline()
{
    if (m_pFrame)
        m_pFrame->KillTimer(TIMER_LINK_WATCH);
    CString offline;
    offline.LoadString(IDS_OFFLINE);
    SetPane(kOnlinePane, offline);
}
