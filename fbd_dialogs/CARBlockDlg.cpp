// The ranges of the presets follow the mode at the time of typing; a key
// that breaks a rule puts the previous text back.
#include "fbd_dialogs/CARBlockDlg.h"

#include "fbd_dialogs/BlockNumberField.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <cstdlib>

namespace {

// Runs one dialog for two modes that share the same integer edits. The list index of the mode, 0
// or 1, picks the labels and the value rules, and decides whether gain and offset or the time Ta
// is visible. Typing arrives in OnCommand, which hands each edit's change to its handler; the
// handler remembers the old text, reads the fields and puts the old text back when the rule fails.
// OnOK tests only the block number, so the presets depend on the checks made during typing.
enum : int { MODE_LEVELS = 0, MODE_STEPS = 1, LAST_AR = 30 };

// The position in this list is also the index into m_strValue, m_bLinked and the columns of
// kRules, and the opener's list of parameters follows it too. A change of order has to be made in
// all of them.
const int kEdits[CARBlockDlg::INT_FIELDS] = {IDC_FR2_LEVEL1, IDC_FR2_LEVEL2, IDC_FR2_MAX,
                                             IDC_FR2_STSP,   IDC_FR2_RATE,   IDC_FR2_OFFSET};
// Each field's rule in mode 1 and in mode 2.
const ValueFieldRule kRules[2][CARBlockDlg::INT_FIELDS] = {
    {{TRUE, 6, -10000, 20000}, {TRUE, 6, -10000, 20000}, {TRUE, 6, -10000, 20000},
     {FALSE, 5, 0, 20000}, {FALSE, 5, 1, 10000}, {TRUE, 6, -10000, 10000}},
    {{TRUE, 6, 0, 32767}, {TRUE, 6, 0, 32767}, {TRUE, 6, 0, 32767},
     {FALSE, 5, 0, 32767}, {FALSE, 5, 0, 32767}, {TRUE, 6, -10000, 10000}},
};

struct LabelText { UINT id; const char* suffix; };
const int kLabels[7] = {IDC_FR2_LABEL1, IDC_FR2_LABEL2, IDC_FR2_LABEL3, IDC_FR2_LABEL4,
                        IDC_FR2_LABEL5, IDC_FR2_LABEL6, IDC_FR2_LABEL7};
// The edits change their meaning with the mode: the third to fifth are maximum, start/stop and
// rate in the first, but level 2, level 3 and start/stop in the second. An id of 0 loads no string
// and leaves the label empty.
const LabelText kLabelTexts[2][7] = {
    {{IDS_AR_PRESET_LEVEL, "1:"}, {IDS_AR_PRESET_LEVEL, "2:"}, {IDS_AR_PRESET_MAXL, ":"}, {IDS_AR_PRESET_STSP, ":"},
     {IDS_AR_PRESET_RATE, ":"}, {IDS_AR_PRESET_GAIN, ":"}, {IDS_PRINT_PRESET_OFFSET, ":"}},
    {{IDS_AR_PRESET_LEVEL, "0:"}, {IDS_AR_PRESET_LEVEL, "1:"}, {IDS_AR_PRESET_LEVEL, "2:"}, {IDS_AR_PRESET_LEVEL, "3:"},
     {IDS_AR_PRESET_STSP, ":"}, {IDS_FBD_TA, ":"}, {0, ""}},
};

// Digits, with a '.' only where `pointAllowed` says and a length that
// `lengthAllowed` accepts for the text so far.
BOOL IsDecimalForm(const CString& text, BOOL (*pointAllowed)(const CString&, int),
                   BOOL (*lengthAllowed)(const CString&, int))
{
    for (int i = 0; i < text.GetLength(); ++i) {
        const BOOL digit = text[i] >= '0' && text[i] <= '9';
        if (!digit && !(text[i] == '.' && pointAllowed(text, i)))
            return FALSE;
        // The length rule is asked about each length up to the full one, but it sees the whole
        // text, so it can make the limit depend on where the point stands.
        if (!lengthAllowed(text, i + 1))
            return FALSE;
    }
    return TRUE;
}

} // namespace

BOOL CARBlockDlg::IsGainText(const CString& text)
{
    auto point = [](const CString& t, int i) -> BOOL { return i == 1 || (i == 2 && t[1] != '.'); };
    // A fifth character is allowed only with the point after two digits: "10.00" passes, "1.234"
    // does not. The length test in front keeps t[2] inside the text.
    auto length = [](const CString& t, int n) -> BOOL { return n <= 4 || (n == 5 && t.GetLength() > 2 && t[2] == '.'); };
    if (!IsDecimalForm(text, point, length))
        return FALSE;
    const double value = std::atof(text.GetString());
    return value >= 0 && value <= 10.0;
}

BOOL CARBlockDlg::IsTaText(const CString& text)
{
    auto point = [](const CString& t, int i) -> BOOL { return i >= 1 && i <= 4 && t[i - 1] != '.'; };
    // More than four characters need the point after the fourth digit, so "3276.7" passes and
    // "32767" does not.
    auto length = [](const CString& t, int n) -> BOOL { return n <= 4 || (n <= 6 && t.GetLength() > 4 && t[4] == '.'); };
    if (!IsDecimalForm(text, point, length))
        return FALSE;
    const double value = std::atof(text.GetString());
    const int point2 = text.ReverseFind('.');
    // The lower limit waits until exactly one character follows the point. "0000." must pass on
    // the way to "0000.1", while "0000.0" is refused.
    const BOOL tenthsTyped = point2 >= 0 && text.GetLength() - point2 - 1 == 1;
    // The small margins absorb the rounding of decimals such as 0.1 that have no exact binary
    // value.
    return value <= 3276.7 + 1e-9 && !(tenthsTyped && value < 0.1 - 1e-9);
}

BEGIN_MESSAGE_MAP(CARBlockDlg, CBlockDlg)
    ON_CBN_SELCHANGE(IDC_FR2_MODE, OnSelchangeMode)
END_MESSAGE_MAP()

CARBlockDlg::CARBlockDlg(CWnd* pParentWnd) : CBlockDlg(IDD_FBD_AR, pParentWnd)
{
}

void CARBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CBlockDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FR2_TA, m_edTa);
    DDX_Control(pDX, IDC_FR2_GAIN, m_edGain);
    DDX_Text(pDX, IDC_FA_SYMBOL, m_strSymbol);
    DDX_Text(pDX, IDC_FR2_CURRENT, m_nCurrent);
    DDX_Text(pDX, IDC_FR2_NUMBER, m_strNumber);
    for (int i = 0; i < INT_FIELDS; ++i)
        DDX_Text(pDX, kEdits[i], m_strValue[i]);
    DDX_Text(pDX, IDC_FR2_GAIN, m_strGain);
    DDX_CBIndex(pDX, IDC_FR2_MODE, m_nMode);
    DDX_Text(pDX, IDC_FR2_TA, m_strTa);
}

BOOL CARBlockDlg::OnInitDialog()
{
    InitControls();
    CComboBox* modes = static_cast<CComboBox*>(GetDlgItem(IDC_FR2_MODE));
    CComboBox* decimals = static_cast<CComboBox*>(GetDlgItem(IDC_FR2_DECIMALS));
    // Both lists are filled before anything is selected in them, here by ShowFields for the mode
    // and by SetCurSel for the decimals.
    for (const char* item : {"1", "2"})
        modes->AddString(item);
    for (const char* item : {"0", "1", "2", "3"})
        decimals->AddString(item);
    m_edGain.SetMask("#.##");
    m_edTa.SetMask("####.#");
    // Kept so that OK accepts the number the block already had.
    m_nOldNumber = BlockNumberValue(m_strNumber);
    for (int i = 0; i < INT_FIELDS; ++i)
        GetDlgItem(kEdits[i])->EnableWindow(!m_bLinked[i] && m_bNameEnabled);
    m_edGain.EnableWindow(!m_bLinkedGain && m_bNameEnabled);
    // Ta and gain share one parameter and one input pin, so the gain's link flag locks both edits.
    m_edTa.EnableWindow(!m_bLinkedGain);
    // The decimals list takes no part in DoDataExchange: it is set here and read back in OnOK.
    decimals->SetCurSel(m_nDecimals);
    decimals->EnableWindow(m_bNameEnabled);
    modes->EnableWindow(m_bNameEnabled);
    GetDlgItem(IDC_FR2_NUMBER)->EnableWindow(m_bNameEnabled);
    ShowFields();
    ShowModeLayout();
    return TRUE;
}

void CARBlockDlg::ShowModeLayout()
{
    // Any index other than 1, including the -1 of no selection, is laid out as the first mode.
    const int mode = m_nMode == MODE_STEPS ? MODE_STEPS : MODE_LEVELS;
    for (int i = 0; i < 7; ++i) {
        CString text;
        if (kLabelTexts[mode][i].id)
            text.LoadString(kLabelTexts[mode][i].id);
        SetDlgItemText(kLabels[i], text + kLabelTexts[mode][i].suffix);
    }
    const BOOL levels = mode == MODE_LEVELS;
    GetDlgItem(IDC_FR2_LABEL7)->ShowWindow(levels ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_FR2_OFFSET)->ShowWindow(levels ? SW_SHOW : SW_HIDE);
    m_edGain.ShowWindow(levels ? SW_SHOW : SW_HIDE);
    m_edTa.ShowWindow(levels ? SW_HIDE : SW_SHOW);
}

void CARBlockDlg::OnSelchangeMode()
{
    // The new mode must be read before the layout and the defaults, which both depend on m_nMode.
    UpdateData(TRUE);
    ShowModeLayout();
    for (CString& value : m_strValue)
        value = "0";
    m_strGain = "0.00";
    const BOOL steps = m_nMode == MODE_STEPS;
    // The fifth field cannot start at 0 like the others in the first mode, where it is the rate
    // and its rule begins at 1. In the second mode it is the start/stop value.
    m_strValue[4] = steps ? "1000" : "1";
    // Both texts fill the six places of the "####.#" mask.
    m_strTa = steps ? "0010.0" : "0000.1";
    ShowFields();
}

BOOL CARBlockDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Changes that come while m_bShowing is set are not checked as typing and go on to the base
    // class. Without this test, a text written by the dialog itself would be handled like a
    // keystroke.
    if (HIWORD(wParam) == EN_CHANGE && !m_bShowing) {
        const int id = LOWORD(wParam);
        if (id == IDC_FR2_NUMBER) {
            OnChangeNumber();
            return TRUE;
        }
        if (id == IDC_FR2_GAIN) {
            OnChangeDecimal(id, m_strGain, IsGainText);
            return TRUE;
        }
        if (id == IDC_FR2_TA) {
            OnChangeDecimal(id, m_strTa, IsTaText);
            return TRUE;
        }
        for (int i = 0; i < INT_FIELDS; ++i)
            if (kEdits[i] == id) {
                OnChangeValue(i);
                return TRUE;
            }
    }
    return CBlockDlg::OnCommand(wParam, lParam);
}

void CARBlockDlg::OnChangeNumber()
{
    // The highest number is 30, typed as "1E", or less when the kind holds fewer.
    FilterTypedNumber(IDC_FR2_NUMBER, m_strNumber, BlockNumberBound(m_pKind, LAST_AR));
}

void CARBlockDlg::OnChangeValue(int field)
{
    // Copied before UpdateData, which replaces all the exchanged members with the present contents
    // of the edits.
    const CString before = m_strValue[field];
    const int mode = m_nMode == MODE_STEPS ? MODE_STEPS : MODE_LEVELS;
    if (UpdateData(TRUE) && !IsValueFieldText(m_strValue[field], kRules[mode][field]))
        PutBack(kEdits[field], m_strValue[field], before);
}

// The field is a reference to one of the dialog's exchanged members, so after UpdateData it holds
// the new text without being passed again.
void CARBlockDlg::OnChangeDecimal(int editId, CString& field, BOOL (*isText)(const CString&))
{
    const CString before = field;
    if (UpdateData(TRUE) && !isText(field))
        PutBack(editId, field, before);
}

void CARBlockDlg::OnOK()
{
    // The number is tested after the exchange, on the text now in the edit. A refusal returns
    // before the dialog closes, leaving the user in the number edit.
    if (!UpdateData(TRUE) || !AcceptBlockNumber(*this, IDC_FR2_NUMBER, m_strNumber, m_nOldNumber, m_pKind, nullptr))
        return;
    m_nDecimals = static_cast<CComboBox*>(GetDlgItem(IDC_FR2_DECIMALS))->GetCurSel();
    CDialog::OnOK();
}
