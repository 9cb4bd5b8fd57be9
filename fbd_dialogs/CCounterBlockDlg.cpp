// A station has two high-speed input units: a 1 kHz mode takes one, the
// A/B phase mode two, and the units this counter already holds count as
// free for it.
#include "fbd_dialogs/CCounterBlockDlg.h"

#include "fbd_dialogs/BlockNumberField.h"
#include "link/CBlockNameTable.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <cstdlib>

namespace {

// Edits a counter's mode, number and values, with the mode list cut to what the station can still
// supply. AddModeItems settles the number of items, and both ModeOfItem and ItemOfMode depend on
// that count, so it must run before the dialog uses either. OnSelchangeMode then decides which
// value edits can be used. The texts of the value edits stay outside DoDataExchange: they are
// written with SetDlgItemText and read back in OnOK.
enum : int { MODE_1KHZ = 6, MODE_1KHZ_COMPARE = 7, MODE_COIL = 8, MODE_AB = 9, FLAG_NO_HIGH_SPEED = 8 };

// The fields of the comparing mode with their labels, shown and hidden together.
const int kComparisonControls[] = {IDC_FC_INTERVAL, IDC_FC_ON, IDC_FC_OFF, IDC_FC_INTERVAL_LABEL,
                                   IDC_FC_ON_LABEL, IDC_FC_OFF_LABEL};
// Indexed by the stored mode, not the list item, so the coil text sits at position 8.
const UINT kModeTexts[10] = {IDS_FC_MODE0, IDS_FC_MODE1, IDS_FC_MODE2, IDS_FC_MODE3, IDS_FC_MODE4,
                             IDS_FC_MODE5, IDS_FC_MODE6, IDS_FC_MODE7, IDS_FT_MODE_COIL, IDS_COUNTER_MODE9};

const int kValueEdits[4] = {IDC_FC_PRESET, IDC_FC_INTERVAL, IDC_FC_ON, IDC_FC_OFF};

BOOL IsHighSpeed1k(int mode) { return mode == MODE_1KHZ || mode == MODE_1KHZ_COMPARE; }

} // namespace

BEGIN_MESSAGE_MAP(CCounterBlockDlg, CBlockDlg)
    ON_CBN_SELCHANGE(IDC_FC_MODE, OnSelchangeMode)
    ON_EN_CHANGE(IDC_FC_NUMBER, OnChangeNumber)
END_MESSAGE_MAP()

CCounterBlockDlg::CCounterBlockDlg(CWnd* pParentWnd) : CBlockDlg(IDD_FBD_COUNTER, pParentWnd)
{
}

// Item 0 is mode 8, and items 1 to 8 are modes 0 to 7. Item 9 would come out as 8 by the
// subtraction, so it is mapped to 9 when the list has all ten items.
int CCounterBlockDlg::ModeOfItem(int item, int itemCount)
{
    if (item == 0)
        return MODE_COIL;
    if (item == 9 && itemCount == 10)
        return MODE_AB;
    return item - 1;
}

// Inverse of ModeOfItem. A 1 kHz mode the list does not offer falls back to item 0: mode 7 in a
// list of seven gives 8, which is not below 7.
int CCounterBlockDlg::ItemOfMode(int mode, int itemCount)
{
    if (mode == MODE_COIL)
        return 0;
    if (mode == MODE_AB)
        return itemCount - 1;
    return mode + 1 < itemCount ? mode + 1 : 0;
}

CString CCounterBlockDlg::IntervalText(float seconds)
{
    CString text;
    text.Format("%4.2f", double(seconds));
    // 5 formats as 5.00 with the point at index 1 and gets a leading zero; 12.5 gives 12.50 and
    // stands.
    if (text.Find('.') == 1)
        text = "0" + text;
    return text;
}

void CCounterBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CBlockDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FC_ON, m_edOn);
    DDX_Control(pDX, IDC_FC_INTERVAL, m_edInterval);
    DDX_Control(pDX, IDC_FC_PRESET, m_edPreset);
    DDX_Control(pDX, IDC_FC_OFF, m_edOff);
    DDX_Text(pDX, IDC_FC_CURRENT, m_nCurrent);
    DDX_Text(pDX, IDC_FBD_SYMBOL, m_strSymbol);
    DDX_Text(pDX, IDC_FC_DESC, m_strDesc);
    DDX_Text(pDX, IDC_FC_NUMBER, m_strNumber);
}

void CCounterBlockDlg::AddModeItems()
{
    CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(IDC_FC_MODE));
    combo->ResetContent();
    for (const char* item : {"0", "1", "2", "3", "4", "5", "6"})
        combo->AddString(item);
    m_nModeItems = 7;
    if (m_nModelFlags & FLAG_NO_HIGH_SPEED)
        return;
    // The units free for this counter: its own count as free.
    const int held = m_nMode == MODE_AB ? 2 : IsHighSpeed1k(m_nMode) ? 1 : 0;
    // With both units taken and one of them held by this counter, 2 - (2 - 1) leaves 1: items 7
    // and 8 are offered, item 9 is not. If it held none, the result would be 0 and the list would
    // stay at seven.
    const int free = 2 - (m_nHsUnits - held);
    if (free >= 1) {
        combo->AddString("7");
        combo->AddString("8");
        m_nModeItems = 9;
    }
    if (free >= 2 && m_bSeries3) {
        combo->AddString("9");
        m_nModeItems = 10;
    }
}

BOOL CCounterBlockDlg::OnInitDialog()
{
    InitControls();
    m_nOldNumber = BlockNumberValue(m_strNumber);
    m_edPreset.SetMask("######");
    m_edInterval.SetMask("##.##");
    m_edOff.SetMask("######");
    m_edOn.SetMask("######");
    AddModeItems();
    static_cast<CComboBox*>(GetDlgItem(IDC_FC_MODE))->SetCurSel(ItemOfMode(m_nMode, m_nModeItems));
    OnSelchangeMode();
    GetDlgItem(IDC_FC_MODE)->EnableWindow(m_bNameEnabled);
    // Has to follow OnSelchangeMode, which enables value edits by their links and would undo this.
    if (!m_bNameEnabled)
        for (int id : {IDC_FC_ON, IDC_FC_OFF, IDC_FC_PRESET, IDC_FC_INTERVAL, IDC_FC_MODE, IDC_FC_NUMBER})
            GetDlgItem(id)->EnableWindow(FALSE);
    return TRUE;
}

void CCounterBlockDlg::ShowComparisonFields()
{
    for (int id : kComparisonControls)
        GetDlgItem(id)->ShowWindow(SW_SHOW);
    // In this mode the three link flags stand for interval, On and Off; in the preset modes slot 0
    // stands for the preset.
    m_edInterval.EnableWindow(!m_bLinked[0]);
    m_edOn.EnableWindow(!m_bLinked[1]);
    m_edOff.EnableWindow(!m_bLinked[2]);
    m_edPreset.EnableWindow(FALSE);
    SetDlgItemText(IDC_FC_INTERVAL, IntervalText(m_fInterval));
    CString text;
    text.Format("%d", m_nOnValue);
    SetDlgItemText(IDC_FC_ON, text);
    text.Format("%d", m_nOffValue);
    SetDlgItemText(IDC_FC_OFF, text);
}

void CCounterBlockDlg::ShowPresetField()
{
    for (int id : kComparisonControls)
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    m_edPreset.EnableWindow(!m_bLinked[0]);
    m_edPreset.SetMask("######");
    CString text;
    text.Format("%d", m_nPreset);
    if (text.GetLength() > 6 && m_nMode != MODE_1KHZ)
        text = text.Left(6);
    // Fills the six places of the mask: 42 becomes 000042.
    while (text.GetLength() < 6)
        text = "0" + text;
    SetDlgItemText(IDC_FC_PRESET, text);
}

void CCounterBlockDlg::OnSelchangeMode()
{
    m_nPrevMode = m_nMode;
    UpdateData(TRUE);
    const int item = static_cast<CComboBox*>(GetDlgItem(IDC_FC_MODE))->GetCurSel();
    m_nMode = ModeOfItem(item < 0 ? 0 : item, m_nModeItems);
    m_strDesc.LoadString(kModeTexts[m_nMode]);
    const BOOL was = m_bShowing;
    m_bShowing = TRUE;
    if (m_nMode == MODE_1KHZ_COMPARE) {
        ShowComparisonFields();
    } else if (m_nMode == MODE_COIL) {
        for (int id : kValueEdits)
            GetDlgItem(id)->EnableWindow(FALSE);
    } else {
        ShowPresetField();
    }
    m_bShowing = was;
    ShowFields();
}

void CCounterBlockDlg::OnChangeNumber()
{
    if (m_bShowing)
        return;
    // UpdateData overwrites m_strNumber, so the text to fall back on is copied first.
    const CString before = m_strNumber;
    if (!UpdateData(TRUE))
        return;
    const int capacity = m_pKind ? int(m_pKind->m_used.size()) : 0;
    FilterBlockNumberTyping(*this, IDC_FC_NUMBER, m_strNumber, before, capacity);
}

void CCounterBlockDlg::OnOK()
{
    auto textOf = [this](int id) {
        CString text;
        GetDlgItemText(id, text);
        return text;
    };
    m_nPreset = std::atoi(textOf(IDC_FC_PRESET).GetString());
    m_fInterval = float(std::atof(textOf(IDC_FC_INTERVAL).GetString()));
    m_nOnValue = std::atoi(textOf(IDC_FC_ON).GetString());
    m_nOffValue = std::atoi(textOf(IDC_FC_OFF).GetString());
    if (!UpdateData(TRUE))
        return;
    const int n = TakeBlockNumber(*this, IDC_FC_NUMBER, m_strNumber);
    // A number unchanged since entry passes without the check, since its used flag may be this
    // counter's own; a refused one leaves the dialog open.
    if (n != m_nOldNumber && IsBlockNumberUsed(m_pKind, n)) {
        RefuseBlockNumber(*this, IDC_FC_NUMBER, DoubleUsedText("C ", n));
        return;
    }
    CDialog::OnOK();
}
