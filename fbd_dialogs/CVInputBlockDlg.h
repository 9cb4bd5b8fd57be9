// The V block's dialog: its name among the free V names, the analog channel
// it scales and that channel's input value, gain and offset, kept in the
// program's channel tables, which OK writes.
#pragma once

#include "controls/CValidEdit.h"
#include "fbd_dialogs/CBlockNameDlg.h"

class CFBDProgram;

class CVInputBlockDlg : public CBlockNameDlg {
public:
    explicit CVInputBlockDlg(CWnd* pParentWnd = nullptr);

    // The channel of a V name: the decimal value of its characters 2 and 3,
    // 0 when that is no channel of the tables.
    static int ChannelOf(const CString& name);

    CFBDProgram* m_pProgram = nullptr;  // whose channel tables are shown and written
    CMaskEdit m_editValue;
    CString m_strChannel;
    int m_nGain = 0;
    CString m_strOffset;
    CString m_strResult;
    CString m_strValueText;
    float m_fValue = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitOwnControls() override;
    void OnSelchangeName() override;
    BOOL ReadOwnFields() override;
    void OnChangeGain();
    void OnChangeOffset();
    void OnChangeValue() {}

    DECLARE_MESSAGE_MAP()
};

// 1 when an offset text may stand in the field: empty, or a sign or digit
// 1-9 followed by at most two digits, the value within -50..50, no leading 0.
BOOL IsOffsetText(const CString& text);
