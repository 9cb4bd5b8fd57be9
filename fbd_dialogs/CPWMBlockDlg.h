// The PWM block's dialog: the block's number among the free PWM numbers,
// the mode, and either eight pairs of period T and pulse width t or one pair
// of PN and PF values, each a constant or an operand's number. The modes 3-5
// of the HX5 series take both PWM outputs, so they are offered only to the
// first number while no other PWM block is placed.
#pragma once

#include "controls/CValidEdit.h"
#include "fbd_dialogs/CBlockNameDlg.h"

enum : int { PWM_DLG_PAIRS = 8 };

class CPWMBlockDlg : public CBlockNameDlg {
public:
    explicit CPWMBlockDlg(CWnd* pParentWnd = nullptr);

    static BOOL IsPairLayout(int modeIndex) { return modeIndex == 0 || modeIndex == 2; }

    CMaskEdit m_edWidthPreset, m_edPeriodPreset, m_edPnPreset, m_edPfPreset;
    int m_nModeIndex = 0;
    int m_nOutputIndex = 0;
    CString m_strPeriodSource, m_strWidthSource;
    int m_nPair = 0;
    int m_nPeriodSourceType = 0, m_nWidthSourceType = 0;
    CString m_strNumber;
    int m_nOldModeIndex = 0;
    int m_anWidth[PWM_DLG_PAIRS] = {};
    int m_anPeriod[PWM_DLG_PAIRS] = {};
    int m_anWidthSource[PWM_DLG_PAIRS] = {};
    int m_anPeriodSource[PWM_DLG_PAIRS] = {};
    BOOL m_bSeries3 = TRUE;
    // The PWM kind's free count as the dialog's mode choices leave it.
    int m_nFreeCount = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeName() override;
    CString ItemText(int index) const override;
    void OnPaint() override;
    void OnSelchangeMode();
    void OnSelchangePair();
    void OnSelchangePeriodSourceType() { ChangeSourceType(0); }
    void OnSelchangeWidthSourceType() { ChangeSourceType(1); }
    void OnChangePeriodSource() { ChangeSourceNumber(0); }
    void OnChangeWidthSource() { ChangeSourceNumber(1); }
    void OnSelchangeOutput() { UpdateData(TRUE); }

    void FillList();
    void FillModeList();
    void ShowPair();
    void StoreShownPair();
    void ChangeSourceType(int side);
    void ChangeSourceNumber(int side);
    BOOL CheckSinglePair();
    BOOL CheckPairs();
    void SetMasks();

    DECLARE_MESSAGE_MAP()
};
