// The "Network Set" dialog: the module's addresses, its network role, the
// four network I/O mapping tables, the Modbus TCP channels and the mail
// account, all as copies that the caller fills before DoModal and reads
// after OK. The caller's gates decide whether "Write" and the role show.
#pragma once

#include "controls/CEditListCtrl.h"
#include "link/StationSettings.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/CIPAddressCtrl.h"
#include "platform/CTabCtrl.h"
#include "settings/CMailSetDlg.h"

enum : int {
    NET_MAP_INPUTS = 63,
    NET_MAP_OUTPUTS = 63,
    NET_MAP_ANALOG_INPUTS = 31,
    NET_MAP_ANALOG_OUTPUTS = 15,
    NET_MODBUS_CHANNELS = 8,
    NET_PAGE_COUNT = 4,
};

class CNetworkSetDlg : public CDialog {
public:
    explicit CNetworkSetDlg(CWnd* pParentWnd = nullptr);

    // Whether the role may be set: always offline, else firmware above
    // 1.27 (0.39 for the "TALVIR" brand word).
    static BOOL RoleGate(BOOL bLinked, float firmwareVersion, const CString& brand);

    // Shows the controls of page 0 (addresses, role, "Write"), 1 (mapping
    // tables), 2 (Modbus TCP) or 3 (mail), keeping the choices made so far.
    void ShowPage(int page);
    int CurrentPage() const { return m_page; }

    // The texts the mapping list shows: the type's letters (a blank for an
    // unknown type) and the number as at least two hexadecimal digits.
    static CString TypeText(const CNetMapEntry& entry);
    static CString NumberText(const CNetMapEntry& entry);

    CNetMapEntry m_netInputMap[NET_MAP_INPUTS];
    CNetMapEntry m_netOutputMap[NET_MAP_OUTPUTS];
    CNetMapEntry m_netAnalogInputMap[NET_MAP_ANALOG_INPUTS];
    CNetMapEntry m_netAnalogOutputMap[NET_MAP_ANALOG_OUTPUTS];
    int m_writeAvailable = 1;
    int m_roleAvailable = 1;
    CString m_ipAddressText;
    CString m_maskText;
    CString m_gatewayText;
    CString m_masterText;
    CIpEntry m_modbusChannels[NET_MODBUS_CHANNELS];
    CMailServerSettings m_mailServer;
    CMailUrlSettings m_mailUrl;
    int m_mailAccountChoice = 0;

    // The controls: the four addresses, the lists edited in place, the tabs.
    CIPAddressCtrl m_ipCtrl;
    CIPAddressCtrl m_gatewayCtrl;
    CIPAddressCtrl m_maskCtrl;
    CIPAddressCtrl m_masterCtrl;
    CEditListCtrl m_mapList;
    CEditListCtrl m_channelList;
    CTabCtrl m_tab;
    // The SMTP page, its window made on the first visit of the page.
    CMailSetDlg m_mailPage;

    int m_tableIndex = 0;     // 0 J-NI, 1 K-NQ, 2 NAI, 3 NAQ
    int m_writeToModule = 0;  // the "Write" box
    int m_modbusMode = 0;     // 0 "MODBUS TCPIP", 1 "MODBUS Via TCPIP"
    int m_isNetworkMaster = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    afx_msg void OnFieldchangedIP();
    afx_msg void OnSelchangeTab();
    afx_msg void OnSelchangeTable();
    // A click passed on by either list: opens the editor of the cell.
    afx_msg LRESULT OnListButtonDown(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

public:
    // Load a list from the working copies, and copy its edits back.
    void FillMappingList(int table);
    void TakeOverMappingList(int table);
    void FillChannelList();
    void TakeOverChannelList();

private:
    void ShowControls(const int* ids, int count, BOOL bShow);
    void ShowMailPage(BOOL bShow);
    void TakeOverMailPage();
    void ReadAddressTexts();
    void SetPageTitles();
    void PrepareLists();
    // Table 0 to 3 (J-NI, K-NQ, NAI, NAQ) and its length.
    CNetMapEntry* MappingTable(int table, int& count);
    void OpenMappingEditor(int row, int column);
    void OpenChannelEditor(int row, int column);
    void FillTypeChoices(CComboBox& combo, const CListMapEntry& entry);
    void FillNumberChoices(CComboBox& combo, const CListMapEntry& entry);

    int m_page = 0;
    // The table the mapping list was filled from, -1 before the first fill;
    // a list never filled holds nothing to take over.
    int m_filledTable = -1;
    BOOL m_bChannelsFilled = FALSE;
};
