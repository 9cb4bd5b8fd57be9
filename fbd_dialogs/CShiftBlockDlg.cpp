// The start field works in overwrite mode; a start whose run would pass the
// kind's last coil is undone at once, so OK never needs to refuse.
#include "fbd_dialogs/CShiftBlockDlg.h"

#include "fbd_dialogs/BlockNumberField.h"
#include "platform/CDataExchange.h"
#include "platform/CEdit.h"
#include "resource.h"

namespace {

// The position in this list is the kind index used by the two tables below and by the upper part
// of m_nCoil.
const char* const kCoilKinds[4] = {"Q", "Y", "M", "N"};
// The last start and the bound of start + bits of each kind.
const int kLastStart[4] = {8, 12, 63, 63};
// Start plus bits may equal the bound, because the run's last coil is start + bits - 1. For Q,
// start 5 with 4 bits gives 9 and ends on coil 8, while 5 bits would pass it.
const int kRunBound[4] = {9, 13, 64, 64};

// A coil is stored as kind * 256 + start, so 258 is start 2 of kind 1, "Y". A kind outside the
// list falls back to 0, which keeps the table lookups in bounds.
int KindOf(int coil) { return coil / 256 >= 0 && coil / 256 < 4 ? coil / 256 : 0; }

// Lower-case a to f are refused although HexDigitValue may know them. An empty text passes, so
// callers handle that case themselves.
BOOL IsHexDigitText(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (HexDigitValue(text[i]) < 0 || (text[i] >= 'a' && text[i] <= 'f'))
            return FALSE;
    return TRUE;
}

} // namespace

BOOL IsShiftStartText(const CString& text, int kind)
{
    // An empty field and a single 0 are steps on the way to a number and must be let through while
    // typing. The text "00" is not exempt and fails the lower limit of 1.
    if (text.IsEmpty() || text == "0")
        return TRUE;
    if (text.GetLength() > 2 || !IsHexDigitText(text))
        return FALSE;
    const int value = BlockNumberValue(text);
    return value >= 1 && value <= kLastStart[kind];
}

BEGIN_MESSAGE_MAP(CShiftBlockDlg, CBlockDlg)
    ON_CBN_SELCHANGE(IDC_SHIFT_BITS, OnSelchangeBits)
    ON_CBN_SELCHANGE(IDC_SHIFT_KIND, OnSelchangeCoilType)
    ON_EN_CHANGE(IDC_SHIFT_START, OnChangeStart)
END_MESSAGE_MAP()

CShiftBlockDlg::CShiftBlockDlg(CWnd* pParentWnd) : CBlockDlg(IDD_FBD_SHIFT, pParentWnd)
{
}

void CShiftBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CBlockDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SHIFT_START, m_strNumber);
    DDX_Text(pDX, IDC_SHIFT_SYMBOL, m_strSymbol);
}

BOOL CShiftBlockDlg::OnInitDialog()
{
    InitControls();
    CComboBox* kinds = static_cast<CComboBox*>(GetDlgItem(IDC_SHIFT_KIND));
    for (const char* kind : kCoilKinds)
        kinds->AddString(kind);
    RefreshCoilControls();
    return TRUE;
}

// Rebuilds the controls from m_nCoil and m_nBits, so callers update those two first. The bit list
// stops where the run would pass the last coil: for Y with start 10 it offers 1 to 3, since 10 + 3
// = 13.
void CShiftBlockDlg::RefreshCoilControls()
{
    const int kind = KindOf(m_nCoil), start = m_nCoil % 256;
    m_strNumber.Format("%.2X", start);
    CComboBox* bits = static_cast<CComboBox*>(GetDlgItem(IDC_SHIFT_BITS));
    bits->ResetContent();
    for (int b = 1; b <= 8 && start + b <= kRunBound[kind]; ++b) {
        CString item;
        item.Format("%.1d", b);
        bits->AddString(item);
    }
    static_cast<CComboBox*>(GetDlgItem(IDC_SHIFT_KIND))->SetCurSel(kind);
    // The list starts at 1 bit, so the item index is one less than the count.
    bits->SetCurSel(m_nBits - 1);
    if (m_bLive)
        for (int id : {IDC_SHIFT_BITS, IDC_SHIFT_KIND, IDC_SHIFT_START})
            GetDlgItem(id)->EnableWindow(FALSE);
    ShowFields();
}

void CShiftBlockDlg::OnSelchangeBits()
{
    // Reads the typed symbol into its member, because the refresh below ends by writing the
    // members back to the controls.
    UpdateData(TRUE);
    const int chosen = static_cast<CComboBox*>(GetDlgItem(IDC_SHIFT_BITS))->GetCurSel();
    if (chosen >= 0)
        m_nBits = chosen + 1;
    RefreshCoilControls();
}

void CShiftBlockDlg::OnSelchangeCoilType()
{
    UpdateData(TRUE);
    const int kind = static_cast<CComboBox*>(GetDlgItem(IDC_SHIFT_KIND))->GetCurSel();
    // Changing the kind returns the start to 1, where a run of 8 fits every kind: for Q, 1 + 8
    // just meets the bound of 9.
    m_nCoil = (kind < 0 ? 0 : kind) * 256 + 1;
    RefreshCoilControls();
}

// Handles the text in three steps: cut it back to two characters, test it together with the bit
// count, then either restore the old text or show the new one and store the coil.
void CShiftBlockDlg::OnChangeStart()
{
    if (m_bShowing)
        return;
    const CString copy = m_strNumber;
    UpdateData(TRUE);
    CEdit* edit = static_cast<CEdit*>(GetDlgItem(IDC_SHIFT_START));
    int start = 0, end = 0;
    // The caret is read before ShowFields rewrites the text, as it marks where the new character
    // went. Typing 3 in front of "01" gives "301" with the caret at 1; removing the character
    // there leaves "31".
    edit->GetSel(start, end);
    // A third character typed into the full field takes the place of the
    // one after it.
    if (m_strNumber.GetLength() > 2 && start >= 1 && start < m_strNumber.GetLength())
        m_strNumber.Delete(start, 1);
    // Typing at the end has no following character to replace, so the first one drops out: "013"
    // becomes "13".
    if (m_strNumber.GetLength() > 2)
        m_strNumber = m_strNumber.Right(2);
    const int kind = KindOf(m_nCoil);
    CString digits = m_strNumber;
    // An unfinished entry counts as start 1 for the run check and for m_nCoil, while the field
    // keeps showing what was typed.
    if (digits.IsEmpty() || digits == "0")
        digits = "01";
    const int value = BlockNumberValue(digits);
    if (!IsShiftStartText(m_strNumber, kind) || value + m_nBits > kRunBound[kind]) {
        m_strNumber = copy;
        ShowFields();
        return;
    }
    ShowFields();
    // After the second digit the caret goes back to the front, so further typing overwrites the
    // number from its first digit.
    if (start >= 2)
        edit->SetSel(0, 0);
    else
        edit->SetSel(start, end);
    // Reached only by an accepted text, so a refused one leaves the coil as it was.
    m_nCoil = kind * 256 + value;
}
