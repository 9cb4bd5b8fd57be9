// The data register block's dialog: the typed register number (01 to F0,
// within the model's registers), its preset, signed or unsigned by the
// station's setting, and the description of a reserved register.
#pragma once

#include "fbd_dialogs/CBlockDlg.h"

struct CBlockKindEntry;

class CDRBlockDlg : public CBlockDlg {
public:
    explicit CDRBlockDlg(CWnd* pParentWnd = nullptr);

    // TRUE when the preset text may stand: at most six characters, digits
    // (a leading '-' when signed), within the 16-bit range of the kind.
    static BOOL IsPresetText(const CString& text, BOOL isSigned);

    int m_bSigned = 0;
    int m_nOldNumber = 0;
    int m_bNameEnabled = 1;
    int m_bLinked = 0;
    CString m_strSymbol;
    int m_nCurrent = 0;
    CString m_strNumber, m_strPreset;
    CBlockKindEntry* m_pKind = nullptr;  // the data registers of the block name table

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnChangeNumber();
    void OnChangePreset();
    void ShowRegisterText(int n);

    DECLARE_MESSAGE_MAP()
};
