// The presets are not exchanged: they are written into their masked edits
// once and read back at OK, so a preset passes rounded to two decimals.
#include "fbd_dialogs/CAnalogCompareBlockDlg.h"

#include "fbd_dialogs/BlockNumberField.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <cstdlib>

namespace {

// Edits the mode, presets and number of an analog comparison. The list does not follow the mode
// numbers, so ItemOfMode and ModeOfItem translate, and m_nMode always holds a mode, never a list
// position. OnSelchangeMode serves both the first display and later choices: it reads the list,
// loads the description and has ShowModeLayout hide or lock the presets that the mode does not
// use. OnOK reads the masked edits into the members before it tests the number.
enum : int { COIL_MODE = 5, MODES = 8 };
const UINT kModeTexts[MODES] = {IDS_FG_MODE0, IDS_FG_MODE1, IDS_FG_MODE2, IDS_FG_MODE3,
                                IDS_FG_MODE4, IDS_FG_MODE5, IDS_FG_MODE6, IDS_FG_MODE7};
const int kAyControls[] = {IDC_FG_CUR_AY, IDC_FG_CUR_AY_LABEL, IDC_FG_AY};

} // namespace

BEGIN_MESSAGE_MAP(CAnalogCompareBlockDlg, CBlockDlg)
    ON_CBN_SELCHANGE(IDC_FG_MODE, OnSelchangeMode)
    ON_EN_CHANGE(IDC_FG_NUMBER, OnChangeNumber)
END_MESSAGE_MAP()

CAnalogCompareBlockDlg::CAnalogCompareBlockDlg(CWnd* pParentWnd) : CBlockDlg(IDD_FBD_COMPARE, pParentWnd)
{
}

int CAnalogCompareBlockDlg::ItemOfMode(int mode)
{
    // Mode 5 comes first in the list and pushes modes 0 to 4 down by one; 6 and 7 keep their
    // places. Mode 2 is item 3, for example.
    return mode == COIL_MODE ? 0 : mode >= 0 && mode < COIL_MODE ? mode + 1 : mode;
}

int CAnalogCompareBlockDlg::ModeOfItem(int item)
{
    // This must stay the exact inverse of ItemOfMode. With nothing selected, -1 passes through
    // unchanged.
    return item == 0 ? COIL_MODE : item >= 1 && item <= COIL_MODE ? item - 1 : item;
}

BOOL CAnalogCompareBlockDlg::ComparesAxAlone(int mode)
{
    return mode == 3 || mode == 4 || mode == 6 || mode == 7;
}

CString CAnalogCompareBlockDlg::PresetText(float value)
{
    CString text;
    // The small addition lifts values that a float stores just under a half: 1.005 would print as
    // 1.00 without it and prints as 1.01 with it.
    text.Format("%4.2f", double(value + 0.0001f));
    text.TrimLeft();
    const int point = text.Find('.');
    // One digit before the point gets a zero in front to fill the "##.##" mask: "5.25" becomes
    // "05.25".
    if (point == 0 || point == 1)
        text = "0" + text;
    return text;
}

void CAnalogCompareBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CBlockDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FG_AX, m_edAx);
    DDX_Control(pDX, IDC_FG_AY, m_edAy);
    DDX_Control(pDX, IDC_FG_REF, m_edRef);
    DDX_Control(pDX, IDC_FG_SETTING, m_edSetting);
    DDX_Text(pDX, IDC_FG_CUR_AX, m_fCurAx);
    DDX_Text(pDX, IDC_FG_CUR_AY, m_fCurAy);
    DDX_Text(pDX, IDC_FG_DESC, m_strDesc);
    DDX_Text(pDX, IDC_FBD_SYMBOL, m_strSymbol);
    DDX_Text(pDX, IDC_FG_NUMBER, m_strNumber);
}

BOOL CAnalogCompareBlockDlg::OnInitDialog()
{
    InitControls();
    CComboBox* modes = static_cast<CComboBox*>(GetDlgItem(IDC_FG_MODE));
    modes->ResetContent();
    for (int i = 0; i < MODES; ++i) {
        CString item;
        item.Format("%d", i);
        modes->AddString(item);
    }
    m_nOldNumber = BlockNumberValue(m_strNumber);
    m_edSetting.SetMask("###");
    for (CMaskEdit* edit : {&m_edRef, &m_edAx, &m_edAy})
        edit->SetMask("##.##");
    CString setting;
    setting.Format("%d", m_nSetting);
    m_edSetting.SetText(setting);
    m_edRef.SetText(PresetText(m_fRef));
    m_edAx.SetText(PresetText(m_fAx));
    m_edAy.SetText(PresetText(m_fAy));
    modes->SetCurSel(ItemOfMode(m_nMode));
    // Called directly because selecting an item from code sends no change notice on Windows. The
    // selection has to be made first, since the handler takes the mode from the list.
    OnSelchangeMode();
    modes->EnableWindow(m_bNameEnabled);
    // Locking comes after OnSelchangeMode, whose layout step enables the preset edits by mode and
    // would undo an earlier lock.
    if (!m_bNameEnabled)
        for (int id : {IDC_FG_NUMBER, IDC_FG_AX, IDC_FG_AY, IDC_FG_REF, IDC_FG_SETTING})
            GetDlgItem(id)->EnableWindow(FALSE);
    return TRUE;
}

void CAnalogCompareBlockDlg::OnSelchangeMode()
{
    // Reads the typed symbol and number first, because ShowFields at the end writes the members
    // back over the edits.
    UpdateData(TRUE);
    m_nMode = ModeOfItem(static_cast<CComboBox*>(GetDlgItem(IDC_FG_MODE))->GetCurSel());
    m_strDesc.LoadString(kModeTexts[m_nMode >= 0 && m_nMode < MODES ? m_nMode : COIL_MODE]);
    ShowModeLayout();
    ShowFields();
}

void CAnalogCompareBlockDlg::ShowModeLayout()
{
    const BOOL alone = ComparesAxAlone(m_nMode), coil = m_nMode == COIL_MODE;
    for (int id : kAyControls)
        GetDlgItem(id)->ShowWindow(alone ? SW_HIDE : SW_SHOW);
    // In mode 5 all three presets are locked; otherwise an edit is locked when its input is
    // linked, and Ay also when the mode compares Ax alone.
    m_edAx.EnableWindow(!coil && !m_bLinkedAx);
    m_edAy.EnableWindow(!alone && !coil && !m_bLinkedAy);
    m_edRef.EnableWindow(!coil && !m_bLinkedRef);
}

void CAnalogCompareBlockDlg::OnChangeNumber()
{
    // 0xFF is the largest value two hexadecimal digits can hold, so in practice the kind's
    // capacity sets the bound.
    FilterTypedNumber(IDC_FG_NUMBER, m_strNumber, BlockNumberBound(m_pKind, 0xFF));
}

void CAnalogCompareBlockDlg::OnOK()
{
    m_nSetting = std::atoi(m_edSetting.GetText().GetString());
    m_fRef = float(std::atof(m_edRef.GetText().GetString()));
    m_fAx = float(std::atof(m_edAx.GetText().GetString()));
    m_fAy = float(std::atof(m_edAy.GetText().GetString()));
    if (!UpdateData(TRUE) || !AcceptBlockNumber(*this, IDC_FG_NUMBER, m_strNumber, m_nOldNumber, m_pKind, nullptr))
        return;
    CDialog::OnOK();
}
