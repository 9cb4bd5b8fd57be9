// The analog outputs AQ1-AQ4 of a ladder station: each one's mode (voltage
// or current, reset or hold at stop) and preset, a constant raw output value
// or an operand with its number. The opener fills the copies before DoModal
// and takes them back after OK.
#pragma once

#include "platform/CDialog.h"
#include "platform/CString.h"

class CLadderProgram;

enum : int {
    AQ_CHANNELS = 4,
    AQ_TABLE_BYTES = 50,
    AQ_RAW_VOLTAGE_MAX = 4095,
    AQ_RAW_CURRENT_MAX = 2047,
};

class CAQOutputSetDlg : public CDialog {
public:
    explicit CAQOutputSetDlg(CWnd* pParentWnd = nullptr);

    static BOOL IsCurrentMode(int mode) { return mode == 1 || mode == 3; }
    // The shown value (hundredths of a volt, or quarter hundredths of a
    // milliampere) of a raw output value: raw x 1000 / 4096, rounded.
    static int DisplayValue(int raw) { return int(raw * 1000.0 / 4096.0 + 0.5); }
    // The channel line: the mode text, then the constant as volts or
    // milliamperes ("  DRD4--AQ output:10.00 V"); just the mode text for an
    // operand source.
    CString ChannelLine(int channel) const;

    BYTE m_aqTable[AQ_TABLE_BYTES];
    int m_nPresetRaw[AQ_CHANNELS];
    CLadderProgram* m_pLadderProgram = nullptr;
    int m_nSource[AQ_CHANNELS];
    CString m_strValue[AQ_CHANNELS];
    CString m_strNumber[AQ_CHANNELS];
    int m_nMode[AQ_CHANNELS];

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnSelchangeSource(UINT nID);
    afx_msg void OnSelchangeMode(UINT nID);
    afx_msg void OnChangeValue(UINT nID);
    afx_msg void OnChangeNumber(UINT nID);
    afx_msg void OnSetFocusField(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    BYTE* Cell(int channel) { return m_aqTable + 1 + 10 * channel + 1; }
    const BYTE* Cell(int channel) const { return m_aqTable + 1 + 10 * channel + 1; }
    int LargestRaw(int channel) const;
    void RefreshChannels();
    void ShowMembers();
    int ChannelOf(UINT nID, const int* ids) const;

    BOOL m_bExchanging = FALSE;
};
