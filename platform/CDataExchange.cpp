// DDX and DDV: members to controls and back by id; a value that does not
// parse or fit tells the user, focuses its control and stops the exchange.
#include "platform/CDataExchange.h"

#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/CListBox.h"
#include "platform/Shell.h"
#include "platform/qt/WndImpl.h"

#include <cerrno>
#include <cstdlib>

// Moves values between dialog members and controls, with m_bSaveAndValidate choosing the
// direction. Most exchange functions start with Skip, which notes the control's id and turns the
// call into a no-op after a failure or when the control doesn't exist. A bad value goes through
// FailWith, which shows the message and then calls Fail to set m_bFail and focus the control noted
// last. A range or length check therefore has to follow the exchange of its own control directly,
// or the focus goes to another one.
void CDataExchange::Fail()
{
    m_bFail = TRUE;
    if (CWnd* w = m_pDlgWnd->GetDlgItem(m_idLastControl))
        w->SetFocus();
}

CWnd* CDataExchange::PrepareCtrl(int nIDC)
{
    m_idLastControl = nIDC;
    return m_pDlgWnd->GetDlgItem(nIDC);
}

static bool Skip(CDataExchange* pDX, int nIDC)
{
    // The order matters: after a failure PrepareCtrl isn't called, so m_idLastControl keeps naming
    // the control that failed.
    return pDX->m_bFail || !pDX->PrepareCtrl(nIDC);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    if (Skip(pDX, nIDC))
        return;
    if (pDX->m_bSaveAndValidate)
        pDX->m_pDlgWnd->GetDlgItemText(nIDC, value);
    else
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, value);
}

// Accepts a decimal number with blanks around it, and nothing else: " 12 " gives 12, while "12a",
// "+" and an empty text fail. The output may be written even on failure, so callers parse into a
// local first.
static bool ParseWhole(const CString& text, long long& out)
{
    CString t = text;
    t.Trim();
    if (t.IsEmpty())
        return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but doesn't clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    out = std::strtoll(t, &end, 10);
    return errno == 0 && end && *end == '\0';
}

static void FailWith(CDataExchange* pDX, const char* text)
{
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    pDX->Fail();
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    if (Skip(pDX, nIDC))
        return;
    if (!pDX->m_bSaveAndValidate) {
        // The cast keeps the bits and the signed flag turns them back, so -5 is shown as -5.
        pDX->m_pDlgWnd->SetDlgItemInt(nIDC, UINT(value), TRUE);
        return;
    }
    CString text;
    pDX->m_pDlgWnd->GetDlgItemText(nIDC, text);
    long long v = 0;
    // Checked in 64 bits before narrowing: 2147483648 parses but doesn't fit an int, so it is
    // refused and the member keeps its old value.
    if (!ParseWhole(text, v) || v < -2147483648LL || v > 2147483647LL)
        return FailWith(pDX, "Enter a whole number.");
    value = int(v);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    if (Skip(pDX, nIDC))
        return;
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetDlgItemInt(nIDC, value, FALSE);
        return;
    }
    CString text;
    pDX->m_pDlgWnd->GetDlgItemText(nIDC, text);
    long long v = 0;
    // A minus sign parses, so negative numbers are refused here; 4294967295 is the largest value
    // accepted.
    if (!ParseWhole(text, v) || v < 0 || v > 4294967295LL)
        return FailWith(pDX, "Enter a whole number of 0 or more.");
    value = UINT(v);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    if (Skip(pDX, nIDC))
        return;
    CString text;
    if (!pDX->m_bSaveAndValidate) {
        // 15 significant digits hide binary noise: 0.1 appears as 0.1, not 0.10000000000000001.
        text.Format("%.15g", value);
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, text);
        return;
    }
    pDX->m_pDlgWnd->GetDlgItemText(nIDC, text);
    text.Trim();
    char* end = nullptr;
    // An empty text isn't parsed and leaves end null; it is reported as an error rather than read
    // as 0.
    double v = text.IsEmpty() ? 0 : std::strtod(text, &end);
    if (text.IsEmpty() || !end || *end != '\0')
        return FailWith(pDX, "Enter a number.");
    value = v;
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    double d = value;
    if (!pDX->m_bSaveAndValidate) {
        if (Skip(pDX, nIDC))
            return;
        CString text;
        // Seven digits suit a float: widened to double, 0.1f would show as 0.100000001490116 with
        // the 15 digits used for doubles.
        text.Format("%.7g", d);
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, text);
        return;
    }
    // Saving borrows the double version, with its skip, parsing and message. If the control is
    // missing, d still holds the old value, so the member doesn't change.
    DDX_Text(pDX, nIDC, d);
    if (!pDX->m_bFail)
        value = float(d);
}

// The radio buttons of the group that starts at nIDC: it and the following
// radio buttons up to the next group start.
static std::vector<CButton*> RadioGroup(CDialog* dlg, int nIDC)
{
    std::vector<CButton*> group;
    // The ids must run without gaps, since the first id that isn't a button ends the group; at
    // most 64 ids are tried.
    for (int id = nIDC; id < nIDC + 64; id++) {
        auto* b = dynamic_cast<CButton*>(dlg->GetDlgItem(id));
        if (!b || (id != nIDC && (b->GetStyle() & 1u)))
            break;
        group.push_back(b);
    }
    return group;
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    if (Skip(pDX, nIDC))
        return;
    std::vector<CButton*> group = RadioGroup(pDX->m_pDlgWnd, nIDC);
    if (pDX->m_bSaveAndValidate) {
        // -1 stays when no button is checked. The loop doesn't stop at a match, so with several
        // checked the last one counts.
        value = -1;
        for (size_t i = 0; i < group.size(); i++)
            if (group[i]->GetCheck())
                value = int(i);
        return;
    }
    // A value outside the group, such as -1, clears all its buttons.
    for (size_t i = 0; i < group.size(); i++)
        group[i]->SetCheck(int(i) == value ? BST_CHECKED : BST_UNCHECKED);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    if (Skip(pDX, nIDC))
        return;
    if (pDX->m_bSaveAndValidate)
        value = int(pDX->m_pDlgWnd->IsDlgButtonChecked(nIDC));
    else
        pDX->m_pDlgWnd->CheckDlgButton(nIDC, UINT(value));
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    if (Skip(pDX, nIDC))
        return;
    auto* c = dynamic_cast<CComboBox*>(pDX->m_pDlgWnd->GetDlgItem(nIDC));
    // A control of another type is passed over without an error, and the member keeps its value.
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate)
        index = c->GetCurSel();
    else
        c->SetCurSel(index);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    if (Skip(pDX, nIDC))
        return;
    auto* c = dynamic_cast<CComboBox*>(pDX->m_pDlgWnd->GetDlgItem(nIDC));
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate) {
        c->GetWindowText(value);
        return;
    }
    // The list is searched first so that a matching entry becomes the selection; text without a
    // match is put in the box directly.
    if (c->SelectString(-1, value) == CB_ERR)
        c->SetWindowText(value);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    if (Skip(pDX, nIDC))
        return;
    auto* l = dynamic_cast<CListBox*>(pDX->m_pDlgWnd->GetDlgItem(nIDC));
    if (!l)
        return;
    if (pDX->m_bSaveAndValidate)
        index = l->GetCurSel();
    else
        l->SetCurSel(index);
}

// Runs in both directions and doesn't look at m_bFail. Once the member has a window the call
// returns at once, so repeated UpdateData calls attach it a single time.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.IsWindow())
        return;
    CWnd* item = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    if (item && item != &rControl) {
        WndBridge::AttachImpl(&rControl, item->GetImpl());
        // Called after attaching, so an override finds the member already bound to its window.
        rControl.PreSubclassWindow();
    }
}

// Both limits are allowed, and loading isn't checked. The exchange before it has already stored
// the value, so with limits 1 and 10 an entry of 11 fails while the member holds 11.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (!pDX->m_bSaveAndValidate || pDX->m_bFail || (value >= minVal && value <= maxVal))
        return;
    CString text;
    text.Format("Enter a number from %d to %d.", minVal, maxVal);
    FailWith(pDX, text);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    // A text of exactly nChars passes.
    if (!pDX->m_bSaveAndValidate || pDX->m_bFail || value.GetLength() <= nChars)
        return;
    CString text;
    text.Format("Enter at most %d characters.", nChars);
    FailWith(pDX, text);
}
