// Asks for the MAC address of a network unit and the IP address it should
// take; the port dialog hands both to the connection's setIPAddress. The MAC
// is checked and written back as six upper-case hex pairs.
#pragma once

#include "platform/CDialog.h"

class CAssignIpDlg : public CDialog {
public:
    explicit CAssignIpDlg(CWnd* pParentWnd = nullptr);

    // The MAC as six groups split at '-' (missing groups are 0), formatted
    // "%.2X-...". FALSE for a character outside hex digits and '-', or a
    // group above 0xFF.
    static BOOL NormalizeMac(const CString& typed, CString& normalized);

    CString m_strIp;
    CString m_strMac;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
