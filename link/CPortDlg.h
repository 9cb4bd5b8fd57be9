// The port dialog of the Link commands: serial ports of the machine and one
// TCP/IP entry per network adapter, the network units found from the chosen
// adapter, a new IP address for a unit, and the opening of the chosen
// connection on g_serialPort, remembered in the port memory file.
#pragma once

#include "link/CSerialEx.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/CEdit.h"

#include <vector>

// The one connection object on which the port dialog opens a port; the
// Link commands copy it into the station's program and link objects.
extern CSerialEx g_serialPort;

enum : int {
    PORT_MODE_SINGLE = 0,
    PORT_MODE_FIND_ID = 1,
    LINK_KIND_SERIAL = 0,
    LINK_KIND_TCPIP = 1,
    STATION_NUMBER_LIMIT = 100,   // station numbers run 0-99
};

class CPortDlg : public CDialog {
public:
    explicit CPortDlg(CWnd* pParentWnd = nullptr);

    // ---- port entries ----
    // Serial port names by their number (COM2 before COM10, ttyS2 before
    // ttyS10), exact repeats dropped.
    static std::vector<CString> SortPortNames(const std::vector<CString>& names);
    // "TCPIP:<address>(<description>)".
    static CString AdapterEntry(const CString& address, const CString& description);
    static BOOL IsTcpIpEntry(const CString& entry);
    // The adapter address of a TCP/IP entry, empty for a serial one.
    static CString AdapterAddressOfEntry(const CString& entry);
    // What Open is given for an entry: "TCPIP", a short name as it is, a
    // longer one behind the "\\.\" prefix.
    static CString DeviceNameForEntry(const CString& entry);

    // ---- controls ----
    CComboBox m_cbPort;
    CComboBox m_cbUnit;
    CButton m_btnUnitIp;
    CButton m_btnRefresh;
    CButton m_btnAssignIp;
    CButton m_btnConnect;
    CButton m_btnDisconnect;
    CEdit m_edFirstId;
    CEdit m_edLastId;

    // ---- values ----
    int m_nMode = PORT_MODE_SINGLE;
    int m_nFirstId = 0;
    int m_nLastId = STATION_NUMBER_LIMIT - 1;
    int m_nLinkKind = -1;
    int m_nPortIndex = 0;
    BOOL m_bTcpLayout = FALSE;
    CString m_strTip;
    BOOL m_bOpened = FALSE;       // out: this dialog opened the port
    CString m_strUnit;            // the unit combo's text at the last open
    std::vector<CSearchResult> m_units;
    BYTE m_bLinked = 0;           // in: the station's flags
    BYTE m_bTcpIp = 0;
    // Where the unit search broadcasts and listens (the units' protocol
    // unless a caller points it elsewhere).
    UnitSearchOptions m_searchOptions;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    afx_msg void OnDisconnect();
    afx_msg void OnSelectPort();
    // A port typed into the list (a pseudo-terminal path) is a serial port.
    afx_msg void OnEditPort();
    afx_msg void OnSelectUnit();
    afx_msg void OnRefresh();
    afx_msg void OnAssignIp();
    afx_msg void OnSingle();
    afx_msg void OnFindId();
    afx_msg void OnChangeFirstId();
    afx_msg void OnChangeLastId();
    DECLARE_MESSAGE_MAP()

private:
    int FillPortList();
    int SearchUnits();
    void ShowTcpIpChoice();
    void ShowSerialChoice();
    void ShowUnitCaption();
    void SetUnitCaption(const CString& caption);
    void SelectRememberedUnit(const CString& mac);
    void NameUnitsFromMemory();
    void SaveChoice();
    void ShowOpenFailure(LONG result, const CString& device);
    BOOL OpenChosenPort(const CString& device);
    void SetLinkKind(int kind);
    void ApplyLayout();
    void ClampStationNumber(int nID, int& value, int negativeValue);
    CString PortEntryText() const;

    CRect m_rcDialog;
    BOOL m_bLayoutApplied = FALSE;
    BOOL m_bShownTcpLayout = TRUE;
    int m_nRowRise = 0;   // pixels from the TCP/IP row down to the separator
};
