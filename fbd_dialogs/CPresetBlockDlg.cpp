// A keystroke that breaks a preset's rule puts the previous text back; the
// number is bounded while typed by the dialog's limit and the kind's
// capacity, and OK refuses a number another block of the kind holds.
#include "fbd_dialogs/CPresetBlockDlg.h"

#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "resource.h"

namespace {

// The limits are those of a signed 16-bit number; "-32768", the longest text in that range, has
// six characters.
const ValueFieldRule kSigned = {TRUE, 6, -32768, 32767};
// The range starts at 1, so 0 lies outside it; "32767" has five characters.
const ValueFieldRule kPositive = {FALSE, 5, 1, 32767};

// The order of the fields must match the kind's PresetBinding: value i there is loaded into and
// stored from m_strValue[i]. Swapping two entries in one table alone would store presets under the
// wrong keys.
const PresetBlockShape kAS = {IDD_FBD_AS, 250, nullptr, FALSE, 3,
                              {{IDC_FA_V1, kSigned}, {IDC_FA_V2, kSigned}, {IDC_FA_V3, kSigned}}};
const PresetBlockShape kMD = {IDD_FBD_MD, 250, "MD ", FALSE, 3,
                              {{IDC_FA_V1, kSigned}, {IDC_FA_V2, kSigned}, {IDC_FA_V3, kSigned}}};
const PresetBlockShape kMX = {IDD_FBD_MX, 250, "MX ", TRUE, 4,
                              {{IDC_FA_V1, kSigned}, {IDC_FA_V2, kSigned}, {IDC_FA_V3, kSigned}, {IDC_FA_V4, kSigned}}};
// Six fields fill PRESET_FIELDS_MAX, which also sizes m_strValue and m_bLinked, so a seventh needs
// a larger constant.
const PresetBlockShape kPID = {IDD_FBD_PID, 30, nullptr, TRUE, 6,
                               {{IDC_FA_SV, kSigned}, {IDC_FA_PV, kSigned}, {IDC_FA_TS, kPositive},
                                {IDC_FA_KP, kPositive}, {IDC_FA_TI, kPositive}, {IDC_FA_TD, kPositive}}};

} // namespace

// The dialog keeps a reference to the shape, not a copy, so the shape must outlive it; the
// constants above do.
CPresetBlockDlg::CPresetBlockDlg(const PresetBlockShape& shape, CWnd* pParentWnd)
    : CBlockDlg(shape.templateId, pParentWnd), m_shape(shape)
{
}

CASBlockDlg::CASBlockDlg(CWnd* pParentWnd) : CPresetBlockDlg(kAS, pParentWnd) {}
CMDBlockDlg::CMDBlockDlg(CWnd* pParentWnd) : CPresetBlockDlg(kMD, pParentWnd) {}
CMXBlockDlg::CMXBlockDlg(CWnd* pParentWnd) : CPresetBlockDlg(kMX, pParentWnd) {}
CPIDBlockDlg::CPIDBlockDlg(CWnd* pParentWnd) : CPresetBlockDlg(kPID, pParentWnd) {}

// The decimals list is not exchanged here: OnInitDialog sets it and OnOK reads it.
void CPresetBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CBlockDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FA_SYMBOL, m_strSymbol);
    DDX_Text(pDX, IDC_FA_CURRENT, m_nCurrent);
    DDX_Text(pDX, IDC_FA_NUMBER, m_strNumber);
    for (int i = 0; i < m_shape.fieldCount; ++i)
        DDX_Text(pDX, m_shape.fields[i].editId, m_strValue[i]);
}

BOOL CPresetBlockDlg::OnInitDialog()
{
    InitControls();
    // Taken before the user can type, so that OK can tell the block's own number from one that
    // another block holds.
    m_nOldNumber = BlockNumberValue(m_strNumber);
    for (int i = 0; i < m_shape.fieldCount; ++i)
        if (m_bLinked[i] || !m_bNameEnabled)
            GetDlgItem(m_shape.fields[i].editId)->EnableWindow(FALSE);
    if (m_shape.hasDecimals) {
        CComboBox* decimals = static_cast<CComboBox*>(GetDlgItem(IDC_FA_DECIMALS));
        for (const char* item : {"0", "1", "2", "3"})
            decimals->AddString(item);
        // The items are "0" to "3" in order, so the index is the value itself: 2 selects "2".
        decimals->SetCurSel(m_nDecimals);
        decimals->EnableWindow(m_bNameEnabled);
    }
    GetDlgItem(IDC_FA_NUMBER)->EnableWindow(m_bNameEnabled);
    return TRUE;
}

// The preset edits differ from shape to shape, so their changes are matched here against the
// shape's ids. TRUE ends the handling; other commands, and changes made while m_bShowing is set,
// go on to the base class.
BOOL CPresetBlockDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == EN_CHANGE && !m_bShowing) {
        const int id = LOWORD(wParam);
        if (id == IDC_FA_NUMBER) {
            OnChangeNumber();
            return TRUE;
        }
        for (int i = 0; i < m_shape.fieldCount; ++i)
            if (m_shape.fields[i].editId == id) {
                OnChangeValue(i);
                return TRUE;
            }
    }
    return CBlockDlg::OnCommand(wParam, lParam);
}

void CPresetBlockDlg::OnChangeNumber()
{
    FilterTypedNumber(IDC_FA_NUMBER, m_strNumber, BlockNumberBound(m_pKind, m_shape.numberLimit));
}

void CPresetBlockDlg::OnChangeValue(int field)
{
    // The exchange overwrites the member, so the old text has to be copied first. With 3276 in the
    // field, a typed 8 makes 32768, which is above 32767, and 3276 comes back.
    const CString before = m_strValue[field];
    if (UpdateData(TRUE) && !IsValueFieldText(m_strValue[field], m_shape.fields[field].rule))
        PutBack(m_shape.fields[field].editId, m_strValue[field], before);
}

void CPresetBlockDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // A refused number returns before the base OnOK, so the dialog stays open with what was typed.
    if (!AcceptBlockNumber(*this, IDC_FA_NUMBER, m_strNumber, m_nOldNumber, m_pKind, m_shape.refusalPrefix))
        return;
    if (m_shape.hasDecimals)
        m_nDecimals = static_cast<CComboBox*>(GetDlgItem(IDC_FA_DECIMALS))->GetCurSel();
    CDialog::OnOK();
}
