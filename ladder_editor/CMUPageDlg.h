// The MU page: a Modbus block's function, link (RS485 or TCP/IP), slave ID,
// communication address (a constant or the data register holding it) and
// the data register read into or written from, with two hint lines.
#pragma once

#include "controls/CValidEdit.h"
#include "ladder_editor/CInstructionPage.h"

// The name of Modbus function 1-6 (empty for another value).
CString MuFunctionName(int function);
// The two hint lines of a Modbus block of that function: the address line
// for an address held in DR a or given as a constant, the data line for the
// data in DR d; " " where the function has none.
void MuHintLines(int function, BOOL addressInRegister, int a, int d, CString& first, CString& second);

class CMUPage : public CInstructionPage {
public:
    CMUPage();

    int m_nAddressForm = 0;  // 0 a constant, 1 held in a DR
    int m_nLink = 0;         // 0 RS485, 1 TCP/IP
    BOOL m_bLoading = FALSE;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowRecord() override;
    void ShowLiveValues() override;
    std::vector<int> LockedControls() const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg void OnSelchangeFunction();
    afx_msg void OnLinkRs485() { ChooseLink(0); }
    afx_msg void OnLinkTcpIp() { ChooseLink(1); }
    afx_msg void OnAddressConstant();
    afx_msg void OnAddressRegister();
    afx_msg void OnSelchangeAddressRegister();
    afx_msg void OnSelchangeDataRegister();
    afx_msg void OnChangeAddress();
    afx_msg void OnChangeSlaveId();
    DECLARE_MESSAGE_MAP()

private:
    void ChooseLink(int link);
    int AllowedLink(int stored);
    void ShowHints(int function);
    void ShowRadios();
    void WriteHexFields(const CString& address, const CString& slave);
    BOOL HasLinkPort() const;

    CHexMaskEdit m_address;
    CHexMaskEdit m_slaveId;
};
