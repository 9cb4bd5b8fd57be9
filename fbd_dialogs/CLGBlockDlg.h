// The LG block's dialog: its name among the free LG names and its preset,
// a constant in milliseconds or the number of an operand it is read from.
#pragma once

#include "controls/CValidEdit.h"
#include "fbd_dialogs/CBlockNameDlg.h"

class CLGBlockDlg : public CBlockNameDlg {
public:
    explicit CLGBlockDlg(CWnd* pParentWnd = nullptr);

    int m_nPreset = 0;        // ms for a constant, else the operand's number
    CMaskEdit m_edPreset;
    CString m_strRef;
    int m_nPresetType = -1;   // 0 "N" to 5 "B"

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitOwnControls() override;
    void AfterSelchange() override;
    BOOL ReadOwnFields() override;
    void OnSelchangePresetType();
    void OnChangeRef();
    void RefreshPresetControls();

    DECLARE_MESSAGE_MAP()
};
