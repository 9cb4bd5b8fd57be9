// The filter block's dialog: the typed filter number, the mode (filter,
// average, maximum, minimum), the presets of the data source and of Sn, the
// sample count of mode 1 and the time base of mode 2.
#pragma once

#include "controls/CValidEdit.h"
#include "platform/CComboBox.h"
#include "fbd_dialogs/CBlockDlg.h"

struct CBlockKindEntry;

class CFilterBlockDlg : public CBlockDlg {
public:
    explicit CFilterBlockDlg(CWnd* pParentWnd = nullptr);

    int m_nSource = 0, m_nSn = 0;
    CMaskEdit m_edSn, m_edSource;
    CString m_strSymbol, m_strSource, m_strSn, m_strNumber, m_strDesc;
    int m_nMode = 0;  // index: the mode minus 1
    int m_nCurSource = 0, m_nCurSn = 0;
    int m_nSampling = 0, m_nTimeBase = 0;
    int m_nOldNumber = 0;
    BOOL m_bNameEnabled = TRUE;  // FALSE while simulated or monitored: number and mode stay
    CBlockKindEntry* m_pKind = nullptr;  // the filters of the block name table

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeList();
    void OnChangeNumber();
    void UpdateModeControls();

    DECLARE_MESSAGE_MAP()
};
