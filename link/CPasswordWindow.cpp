// The password windows' exchange and typing filter. Requests go to the
// station's own number: on a shared line only its controller may answer.
#include "link/CPasswordWindow.h"

#include "link/CProgramBase.h"
#include "link/PasswordText.h"

namespace {

// Reply byte of "PA": '1' refused.
const int PA_ANSWER = 7;

} // namespace

CPasswordWindow::CPasswordWindow(UINT nIDTemplate) : CDialog(nIDTemplate)
{
}

CRelayLink& CPasswordWindow::Link()
{
    m_link.BindTo(m_program);
    return m_link;
}

BOOL CPasswordWindow::Exchange(const BYTE* frame, int command)
{
    if (!m_program)
        return FALSE;
    return m_link.SendCommand(*m_program, frame, command, m_reply) != EXCHANGE_FAILED;
}

BOOL CPasswordWindow::SendPassword(int password)
{
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    return Link().BuildPA(frame, password & 0xFFFF) && Exchange(frame, CMD_PA);
}

BOOL CPasswordWindow::PasswordRefused() const
{
    return m_reply[PA_ANSWER] == '1';
}

void KeepHexPasswordText(CDialog& dlg, int nID, CString& lastValid)
{
    CString text;
    dlg.GetDlgItemText(nID, text);
    if (IsHexPasswordText(text))
        lastValid = text;
    else if (text != lastValid)
        dlg.SetDlgItemText(nID, lastValid);
}
