// The counter block's dialog: the typed counter number, one of ten modes,
// the preset or, for the 1 kHz comparison counter, the interval and the On
// and Off values. The high-speed modes are offered only while the station
// has high-speed input units free for this counter.
#pragma once

#include "controls/CValidEdit.h"
#include "platform/CComboBox.h"
#include "fbd_dialogs/CBlockDlg.h"

struct CBlockKindEntry;

class CCounterBlockDlg : public CBlockDlg {
public:
    explicit CCounterBlockDlg(CWnd* pParentWnd = nullptr);

    // The mode stored for a list item and the item that shows a mode.
    static int ModeOfItem(int item, int itemCount);
    static int ItemOfMode(int mode, int itemCount);
    // The interval as shown: always two integer digits ("05.00").
    static CString IntervalText(float seconds);

    int m_nOldNumber = 0;
    CMaskEdit m_edOn, m_edInterval, m_edPreset, m_edOff;
    int m_nCurrent = 0;
    CString m_strSymbol, m_strDesc, m_strNumber;
    int m_nMode = 0, m_nPrevMode = 0;
    int m_bNameEnabled = 1;
    int m_nModeItems = 0;
    int m_nPreset = 0;
    float m_fInterval = 0;
    int m_nOnValue = 0, m_nOffValue = 0;
    CBlockKindEntry* m_pKind = nullptr;  // the counters of the block name table
    int m_nHsUnits = 0;                  // high-speed units the station's counters take
    int m_nModelFlags = 0;
    BOOL m_bSeries3 = TRUE;
    int m_bLinked[3] = {0, 0, 0};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeMode();
    void OnChangeNumber();
    void AddModeItems();
    void ShowComparisonFields();
    void ShowPresetField();

    DECLARE_MESSAGE_MAP()
};
