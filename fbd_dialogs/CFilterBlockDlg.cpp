// The number is bounded while typed by 250 and the kind's capacity, and OK
// refuses a number another filter holds, as the other numbered blocks do.
#include "fbd_dialogs/CFilterBlockDlg.h"

#include "fbd_dialogs/BlockNumberField.h"
#include "link/CBlockNameTable.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Edits a filter block whose mode decides which of two lists is shown: sampling in mode 0, time
// base in mode 1, neither otherwise. The presets travel as text: OnInitDialog formats them into
// strings for the controls, and OnOK turns them back into integers. A list selection first reads
// the controls into the fields, then UpdateModeControls adjusts the layout and writes the fields
// back.
enum : int { MODE_FILTER = 0, MODE_AVERAGE = 1, LAST_FILTER = 250 };
const char* const kTimeBases[4] = {"0.01SEC", "0.1SEC", "1SEC", "1MIN"};
const UINT kModeTexts[4] = {IDS_FLT_MODE1, IDS_FLT_MODE2, IDS_FLT_MODE3, IDS_FLT_MODE4};

} // namespace

BEGIN_MESSAGE_MAP(CFilterBlockDlg, CBlockDlg)
    ON_CBN_SELCHANGE(IDC_FF_MODE, OnSelchangeList)
    ON_CBN_SELCHANGE(IDC_FF_SAMPLING, OnSelchangeList)
    ON_CBN_SELCHANGE(IDC_FF_TIMEBASE, OnSelchangeList)
    ON_EN_CHANGE(IDC_FF_NUMBER, OnChangeNumber)
END_MESSAGE_MAP()

CFilterBlockDlg::CFilterBlockDlg(CWnd* pParentWnd) : CBlockDlg(IDD_FBD_FILTER, pParentWnd)
{
}

void CFilterBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CBlockDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FF_SN_PRESET, m_edSn);
    DDX_Control(pDX, IDC_FF_SOURCE_PRESET, m_edSource);
    DDX_Text(pDX, IDC_FBD_SYMBOL, m_strSymbol);
    DDX_Text(pDX, IDC_FF_SOURCE_PRESET, m_strSource);
    DDX_Text(pDX, IDC_FF_SN_PRESET, m_strSn);
    DDX_Text(pDX, IDC_FF_NUMBER, m_strNumber);
    DDX_CBIndex(pDX, IDC_FF_MODE, m_nMode);
    DDX_Text(pDX, IDC_FF_SOURCE_CURRENT, m_nCurSource);
    DDX_Text(pDX, IDC_FF_SN_CURRENT, m_nCurSn);
    DDX_CBIndex(pDX, IDC_FF_SAMPLING, m_nSampling);
    DDX_CBIndex(pDX, IDC_FF_TIMEBASE, m_nTimeBase);
    DDX_Text(pDX, IDC_FF_DESC, m_strDesc);
}

BOOL CFilterBlockDlg::OnInitDialog()
{
    // The combo boxes have no items from this method yet, so this first exchange cannot select
    // one; ShowFields below repeats it once the items exist.
    InitControls();
    auto combo = [this](int id) { return static_cast<CComboBox*>(GetDlgItem(id)); };
    for (const char* item : {"1", "2", "3", "4"})
        combo(IDC_FF_MODE)->AddString(item);
    for (const char* item : kTimeBases)
        combo(IDC_FF_TIMEBASE)->AddString(item);
    for (UINT id : {IDS_FF_SAMPLES_1, IDS_FF_SAMPLES_5, IDS_FF_SAMPLES_25}) {
        CString item;
        item.LoadString(id);
        combo(IDC_FF_SAMPLING)->AddString(item);
    }
    m_nOldNumber = BlockNumberValue(m_strNumber);
    for (int id : {IDC_FF_NUMBER, IDC_FF_MODE})
        GetDlgItem(id)->EnableWindow(m_bNameEnabled);
    m_edSource.SetMask("####");
    m_edSn.SetMask("####");
    m_strSource.Format("%d", m_nSource);
    m_strSn.Format("%d", m_nSn);
    ShowFields();
    UpdateModeControls();
    return TRUE;
}

void CFilterBlockDlg::UpdateModeControls()
{
    const BOOL average = m_nMode == MODE_AVERAGE, filter = m_nMode == MODE_FILTER;
    for (int id : {IDC_FF_TIMEBASE_LABEL, IDC_FF_TIMEBASE})
        GetDlgItem(id)->ShowWindow(average ? SW_SHOW : SW_HIDE);
    for (int id : {IDC_FF_SAMPLING_LABEL, IDC_FF_SAMPLING})
        GetDlgItem(id)->ShowWindow(filter ? SW_SHOW : SW_HIDE);
    // Only mode 1, shown as 2 in the list, lets the Sn preset be typed.
    m_edSn.EnableWindow(average);
    // No selection reads as -1, so a mode outside 0 to 2 takes the last text rather than an index
    // outside the table.
    m_strDesc.LoadString(kModeTexts[m_nMode >= 0 && m_nMode < 3 ? m_nMode : 3]);
    ShowFields();
}

void CFilterBlockDlg::OnSelchangeList()
{
    // Takes in presets and symbol typed so far; without it ShowFields would put the older texts
    // back.
    UpdateData(TRUE);
    UpdateModeControls();
}

void CFilterBlockDlg::OnChangeNumber()
{
    if (m_bShowing)
        return;
    const CString before = m_strNumber;
    if (!UpdateData(TRUE))
        return;
    // The lower limit wins: 255 flags give 250, 100 flags give 100, and a missing kind gives 0.
    const int capacity = std::min(int(LAST_FILTER), int(m_pKind ? m_pKind->m_used.size() : 0));
    FilterBlockNumberTyping(*this, IDC_FF_NUMBER, m_strNumber, before, capacity);
}

void CFilterBlockDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_nSource = std::atoi(m_strSource.GetString());
    m_nSn = std::atoi(m_strSn.GetString());
    const int n = TakeBlockNumber(*this, IDC_FF_NUMBER, m_strNumber);
    // Keeping the number held on entry skips the used check; a refused number returns before
    // CDialog::OnOK and leaves the dialog open.
    if (n != m_nOldNumber && IsBlockNumberUsed(m_pKind, n)) {
        RefuseBlockNumber(*this, IDC_FF_NUMBER, DoubleUsedText("F ", n));
        return;
    }
    CDialog::OnOK();
}
