// The analog comparator's dialog: its mode (the list shows the coil mode 5
// first, as "0"), its typed number bounded by the model's comparators, the
// presets of Ax, Ay and the reference, and a hidden setting carried through.
#pragma once

#include "controls/CValidEdit.h"
#include "fbd_dialogs/CBlockDlg.h"

struct CBlockKindEntry;

class CAnalogCompareBlockDlg : public CBlockDlg {
public:
    explicit CAnalogCompareBlockDlg(CWnd* pParentWnd = nullptr);

    // The list item of a mode and the mode of a list item.
    static int ItemOfMode(int mode);
    static int ModeOfItem(int item);
    // Modes 3, 4, 6 and 7 compare Ax alone: they have no Ay.
    static BOOL ComparesAxAlone(int mode);
    // A preset as its masked edit shows it: two decimals, two digits before
    // the point (5 shows as 05.00).
    static CString PresetText(float value);

    int m_nOldNumber = 0;
    CMaskEdit m_edAx, m_edAy, m_edRef, m_edSetting;
    float m_fCurAx = 0, m_fCurAy = 0;
    CString m_strDesc, m_strSymbol, m_strNumber;
    float m_fAx = 0, m_fAy = 0, m_fRef = 0;
    int m_nMode = 0;
    int m_bNameEnabled = 1;
    CBlockKindEntry* m_pKind = nullptr;  // the comparators of the block name table
    int m_nSetting = 0;
    int m_bLinkedAx = 0, m_bLinkedRef = 0, m_bLinkedAy = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeMode();
    void OnChangeNumber();
    void ShowModeLayout();

    DECLARE_MESSAGE_MAP()
};
