// The shift register block's dialog: the run of coils the bit moves through
// (kind Q, Y, M or N, first coil, 1 to 8 bits), which never passes the
// kind's last coil. The block keeps its name.
#pragma once

#include "platform/CComboBox.h"
#include "fbd_dialogs/CBlockDlg.h"

// Whether a typed start text may stand in the field for the kind (0 Q, 1 Y,
// 2 M, 3 N): empty or "0", else one or two hexadecimal digits of a start the
// kind has.
BOOL IsShiftStartText(const CString& text, int kind);

class CShiftBlockDlg : public CBlockDlg {
public:
    explicit CShiftBlockDlg(CWnd* pParentWnd = nullptr);

    int m_nBits = 8;
    int m_nCoil = 0;  // kind x 256 + first coil
    CString m_strNumber;
    CString m_strSymbol;
    BOOL m_bLive = FALSE;  // the simulator or the monitor runs

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void RefreshCoilControls();
    void OnSelchangeBits();
    void OnSelchangeCoilType();
    void OnChangeStart();

    DECLARE_MESSAGE_MAP()
};
