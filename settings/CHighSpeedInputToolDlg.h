// The modeless high-speed input tool: the simulated values of the two
// high-speed inputs HS-I01 and HS-I02, taken over by the station's program
// with the Set button or Enter.
#pragma once

#include "platform/CDialog.h"
#include "settings/ToolStation.h"

class CFBDProgram;

class CHighSpeedInputToolDlg : public CDialog {
public:
    // The station frame and program the window works on.
    ToolStation m_station;
    explicit CHighSpeedInputToolDlg(CWnd* pParentWnd = nullptr);

    int m_hsValue1 = 1;
    int m_hsValue2 = 1;

    // Button "Set": the two values into the current station's program.
    afx_msg void OnSet();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter applies the values and keeps the window open; Escape is ignored.
    void OnOK() override { OnSet(); }
    void OnCancel() override {}

private:
    void SetFbdFrequencies(CFBDProgram& program);

    DECLARE_MESSAGE_MAP()
};
