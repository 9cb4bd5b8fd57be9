// The Modbus block's dialog: its typed number, the Modbus function, the port
// (RS485 only when the model has the link port), the slave ID, the address
// (a constant or held in a data register) and the data register of the
// data, with two hint lines on which registers hold what.
#pragma once

#include "controls/CValidEdit.h"
#include "fbd_dialogs/CBlockDlg.h"

struct CBlockKindEntry;

class CMUBlockDlg : public CBlockDlg {
public:
    explicit CMUBlockDlg(CWnd* pParentWnd = nullptr);

    int m_nLastKey = 0;
    int m_nSlave = 0;
    int m_nMode = 1;
    int m_nAddrDR = 0;  // 0: the constant address
    int m_nAddress = 0;
    int m_nDataDR = 1;
    int m_bUpdating = 0;
    int m_bNameEnabled = 1;
    int m_nOldNumber = 0;
    int m_bRs485 = 1;
    CHexMaskEdit m_edSlave, m_edAddress;
    CString m_strNumber, m_strSymbol;
    int m_nAddrSource = -1;
    int m_nPort = 0;  // 0 RS485, 1 TCP/IP
    CBlockKindEntry* m_pKind = nullptr;  // the MU numbers of the block name table

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    void RefreshMUControls();
    void OnSelchangeMode();
    void OnAddressConstant();
    void OnAddressDR();
    void OnPortRs485();
    void OnPortTcpIp();
    void OnSelchangeAddrDR();
    void OnSelchangeDataDR();
    void OnChangeSlave();
    void OnChangeAddress();
    void OnChangeNumber();
    void ShowChoices();

    DECLARE_MESSAGE_MAP()
};
