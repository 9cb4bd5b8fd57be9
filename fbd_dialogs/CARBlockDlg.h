// The analog ramp's dialog: its typed number, its mode and the presets of
// the mode. Mode 1 has two levels, a maximum, a start/stop offset, a rate, a
// gain with two decimals and an offset; mode 2 four levels, a start/stop
// value and a time Ta with one decimal. Choosing a mode puts in its defaults.
#pragma once

#include "controls/CValidEdit.h"
#include "fbd_dialogs/CBlockDlg.h"

struct CBlockKindEntry;

class CARBlockDlg : public CBlockDlg {
public:
    enum : int { INT_FIELDS = 6 };  // level 1, level 2, maximum, start/stop, rate, offset

    explicit CARBlockDlg(CWnd* pParentWnd = nullptr);

    // The gain's text rule: "#.##" or "##.##", at most 10.
    static BOOL IsGainText(const CString& text);
    // The time Ta's text rule: up to "####.#", at most 3276.7, not below 0.1
    // once its tenths are typed.
    static BOOL IsTaText(const CString& text);

    int m_nDecimals = 0;
    int m_nOldNumber = 0;
    int m_bNameEnabled = 1;
    CMaskEdit m_edTa, m_edGain;
    CString m_strSymbol;
    int m_nCurrent = 0;
    CString m_strNumber;
    CString m_strValue[INT_FIELDS];  // in the order of INT_FIELDS
    CString m_strGain, m_strTa;
    int m_nMode = -1;  // list index: the mode minus 1
    int m_bLinked[INT_FIELDS] = {};
    int m_bLinkedGain = 0;
    CBlockKindEntry* m_pKind = nullptr;  // the ramps of the block name table

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnSelchangeMode();
    void OnChangeNumber();
    void OnChangeValue(int field);
    void OnChangeDecimal(int editId, CString& field, BOOL (*isText)(const CString&));
    void ShowModeLayout();

    DECLARE_MESSAGE_MAP()
};
