// The timer block's dialog: the typed timer number, nine modes (the
// stopwatch only on the HX5 series), the time unit and preset of the on time
// and, in the two-time mode 6, of the off time. The values the caller reads
// change only when OK is accepted.
#pragma once

#include "controls/CValidEdit.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/CEdit.h"

struct CBlockKindEntry;

// A preset in `decimals` places after `digits` integer places: "%4.2f", the
// integer part padded with zeros, the fraction cut (7.25 in 3, 1 is 007.2).
CString FormatPresetText(float value, int digits, int decimals);
// The preset text of a value moved from one unit to another: the count of
// units stays, the point moves (12.34 from 0.01 s to 0.1 s is 123.4).
CString ConvertPresetText(float value, int oldUnit, int newUnit);
// The combo item of a stored mode and back.
int TimerModeItem(int mode);
int TimerItemMode(int item);

class CTimerBlockDlg : public CDialog {
public:
    explicit CTimerBlockDlg(CWnd* pParentWnd = nullptr);

    int m_nOldNumber = 0;
    int m_nSecondNumber = 0;
    CEdit m_edNumber;
    CMaskEdit m_edOffPreset;
    CMaskEdit m_edOnPreset;
    CComboBox m_cbOffUnit;
    CComboBox m_cbOnUnit;
    CComboBox m_cbMode;
    float m_fOnCurrent = 0;
    float m_fOffCurrent = 0;
    CString m_strDesc;
    CString m_strSymbol;
    CString m_strNumber;
    int m_nMode = 0;
    int m_nOldMode = -1;
    int m_nOnUnit = 0;
    int m_nOffUnit = 0;
    int m_nOnUnitEdit = 0;
    int m_nOffUnitEdit = 0;
    int m_bNameEnabled = 1;
    float m_fOnPresetEdit = 0;
    float m_fOffPresetEdit = 0;
    float m_fOnPreset = 0;
    float m_fOffPreset = 0;
    int m_bOnPresetWired = 0;
    int m_bOffPresetWired = 0;
    CBlockKindEntry* m_pKind = nullptr;  // the timers of the block name table
    BOOL m_bSeries3 = TRUE;              // the stopwatch mode is offered

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeMode();
    void OnSelchangeOnUnit() { ChangeUnit(0, TRUE); }
    void OnSelchangeOffUnit() { ChangeUnit(1, TRUE); }
    void OnChangeOnPreset();
    void OnChangeOffPreset();
    void OnChangeNumber();

    // Column 0 is Ton, 1 Toff: takes the unit of its combo, converts the
    // preset to it and sets the mask; with `words` also the unit words.
    void ChangeUnit(int column, BOOL words);
    void ShowOffColumn(BOOL show);
    BOOL CheckNumberFree(int n) const;

public:
    // The second timer number mode 6 would take beside `first`: the block's
    // own second number when it can stay, else the first number free or the
    // block's own; 0 when there is none, and then mode 6 is refused.
    int SecondTimerNumber(int first) const;

protected:

    DECLARE_MESSAGE_MAP()
};
