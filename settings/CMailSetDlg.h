// The SMTP page of Network Set: the station's mail account, either the
// built-in default one (never shown: placeholders stand in its fields) or
// the user's own, whose server is given by address or by a host name
// resolved here into addresses to choose from. The owner puts its copies in
// before the page's window is made and reads them after TakeOverSettings.
#pragma once

#include "link/StationSettings.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/CIPAddressCtrl.h"
#include "platform/CString.h"

class CMailSetDlg : public CDialog {
public:
    explicit CMailSetDlg(CWnd* pParentWnd = nullptr);
    ~CMailSetDlg() override;

    // TRUE when the text is not a mail address: a dotted name of letters,
    // digits, '_' and '-', an '@', and another such name.
    static BOOL IsInvalidAddress(const CString& text);
    static int PortOfText(const CString& text);

    // Reads the page into m_server and m_urlSettings; FALSE (after its
    // message) when the sender or receiver is no address.
    BOOL TakeOverSettings();
    // Shows the fields of the account chosen.
    void ShowAccountFields();

    CMailServerSettings m_server;
    CMailUrlSettings m_urlSettings;
    CIPAddressCtrl m_ipCtrl;
    CString m_portText;
    CString m_senderText;
    CString m_codeText;
    CString m_receiverText;
    int m_accountChoice = -1;
    int m_useUrl = 0;
    CString m_urlText;
    CComboBox m_addressCombo;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnDefaultAccount();
    afx_msg void OnUserAccount();
    afx_msg void OnUseIP();
    afx_msg void OnUseURL();
    afx_msg void OnResolveUrls();
    DECLARE_MESSAGE_MAP()

private:
    void ReadRadios();
    void ShowRadios();
    void EnableServerChoice(BOOL byHost);
    void TakeLookup(BOOL ok, const std::vector<CString>& addresses);

    int m_nLookup = 0; // the lookup running, 0 none
};
