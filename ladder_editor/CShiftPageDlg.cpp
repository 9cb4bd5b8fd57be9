// The shift page edits the one shift record through the record codec; the
// bit count list is rebuilt so that the run of coils never leaves its kind.
#include "ladder_editor/OperandNumberEntry.h"
#include "ladder_editor/CShiftPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "link/OperandKind.h"
#include "platform/CComboBox.h"
#include "resource.h"

#include <cstdlib>
#include <cstring>

namespace {
// The position of a letter here is also its index in the start kind list. OnChangeStartNumber
// takes index 0 as Q, 1 as Y and 2 or 3 as M or N, so reordering the letters would apply the wrong
// limits.
const char kStartLetters[] = "QYMN";
}

BEGIN_MESSAGE_MAP(CShiftPage, CInstructionPage)
    ON_CBN_SELCHANGE(IDC_SHIFT_BITS, OnSelchangeBitCount)
    ON_CBN_SELCHANGE(IDC_SHIFT_START_KIND, OnSelchangeStartKind)
    ON_EN_CHANGE(IDC_SHIFT_START_NUMBER, OnChangeStartNumber)
    ON_CBN_SELCHANGE(IDC_SHIFT_PULSE, OnSelchangePulseInput)
    ON_EN_CHANGE(IDC_SHIFT_PULSE_NUMBER, OnChangePulseNumber)
END_MESSAGE_MAP()

CShiftPage::CShiftPage() : CInstructionPage(IDD_SHIFT_PAGE, OPKIND_S, 1)
{
}

BOOL CShiftPage::OnInitDialog()
{
    CInstructionPage::OnInitDialog();
    auto* kinds = static_cast<CComboBox*>(GetDlgItem(IDC_SHIFT_START_KIND));
    kinds->ResetContent();
    for (const char* c = kStartLetters; *c; ++c)
        kinds->AddString(CString(*c));
    auto* pulse = static_cast<CComboBox*>(GetDlgItem(IDC_SHIFT_PULSE));
    pulse->ResetContent();
    // "Low" takes item 0, so the selector letters start at item 1. ShowRecord and
    // OnSelchangePulseInput both treat item 0 as the input without a number.
    pulse->AddString("Low");
    for (const char* c = OperandSelectorLetters(m_pProgram && m_pProgram->IsSeries3()); *c; ++c)
        pulse->AddString(CString(*c));
    return TRUE;
}

std::vector<int> CShiftPage::LockedControls() const
{
    return {IDC_SHIFT_PULSE, IDC_SHIFT_PULSE_NUMBER, IDC_SHIFT_BITS, IDC_SHIFT_START_KIND, IDC_SHIFT_START_NUMBER};
}

// Copies the record into the controls. m_bFilling is held throughout because SetDlgItemText raises
// EN_CHANGE, and the two number handlers would otherwise store the half-filled page back into the
// record.
void CShiftPage::ShowRecord()
{
    const BYTE* r = Record();
    m_bFilling = TRUE;
    m_strStartText.Format("%.2X", r[SHIFT_START + 1]);
    SetDlgItemText(IDC_SHIFT_START_NUMBER, m_strStartText);
    auto* bits = static_cast<CComboBox*>(GetDlgItem(IDC_SHIFT_BITS));
    bits->ResetContent();
    // strchr also matches the terminating zero, so a start byte of 0 yields a pointer to index 4
    // and not null. That is why the selection below tests the byte as well as the pointer.
    const char* kind = std::strchr(kStartLetters, r[SHIFT_START]);
    const int longest = r[SHIFT_START] ? ShiftLongestRun(r[SHIFT_START], r[SHIFT_START + 1]) : 0;
    // The list holds 1 up to the longest run from this start, one digit per item, so item index
    // and bit count differ by one.
    for (int n = 1; n <= longest; ++n)
        bits->AddString(CString(char('0' + n)));
    bits->SetCurSel(r[SHIFT_BIT_COUNT] - 1);
    static_cast<CComboBox*>(GetDlgItem(IDC_SHIFT_START_KIND))->SetCurSel(kind && r[SHIFT_START] ? int(kind - kStartLetters) : 0);
    const int pulse = r[SHIFT_PULSE] == 'L' ? 0 : OperandSelectorCode(r[SHIFT_PULSE], m_pProgram && m_pProgram->IsSeries3());
    static_cast<CComboBox*>(GetDlgItem(IDC_SHIFT_PULSE))->SetCurSel(pulse);
    m_strPulseText.Empty();
    if (pulse)
        m_strPulseText.Format("%.2X", r[SHIFT_PULSE + 1]);
    SetDlgItemText(IDC_SHIFT_PULSE_NUMBER, m_strPulseText);
    GetDlgItem(IDC_SHIFT_PULSE_NUMBER)->EnableWindow(pulse != 0);
    m_bFilling = FALSE;
}

void CShiftPage::OnSelchangeBitCount()
{
    const int selected = static_cast<CComboBox*>(GetDlgItem(IDC_SHIFT_BITS))->GetCurSel();
    if (selected >= 0)
        Record()[SHIFT_BIT_COUNT] = BYTE(selected + 1);
    SelectNumber(0);
}

// A new kind starts again at number 1, since the old number may lie outside its range: 3F is valid
// for M but Y ends at 0C.
void CShiftPage::OnSelchangeStartKind()
{
    const int selected = static_cast<CComboBox*>(GetDlgItem(IDC_SHIFT_START_KIND))->GetCurSel();
    if (selected < 0 || selected > 3)
        return;
    Record()[SHIFT_START] = BYTE(kStartLetters[selected]);
    Record()[SHIFT_START + 1] = 1;
    SelectNumber(0);
}

// Returns the accepted value, or 0 after restoring the last accepted text, so callers store
// nothing below 1. The flag stops the edit's own change message from re-entering the handler while
// the text is rewritten.
int CShiftPage::TakeNumberText(int id, CString& previous, int limit)
{
    m_bFilling = TRUE;
    const TypedNumber typed = TakeTypedNumber(*this, id, limit, FALSE);
    if (!typed.accepted)
        SetDlgItemText(id, previous);
    m_bFilling = FALSE;
    if (!typed.accepted)
        return 0;
    previous = typed.text;
    return typed.value;
}

void CShiftPage::OnChangeStartNumber()
{
    if (m_bFilling)
        return;
    BYTE* r = Record();
    const int kind = static_cast<CComboBox*>(GetDlgItem(IDC_SHIFT_START_KIND))->GetCurSel();
    // Limits are the last coil of each kind in hexadecimal: 8 for Q, 0C for Y, 3F for M and N.
    const int limit = kind == 0 ? 8 : kind == 1 ? 0x0C : 0x3F;
    const int start = TakeNumberText(IDC_SHIFT_START_NUMBER, m_strStartText, limit);
    if (start < 1)
        return;
    r[SHIFT_START + 1] = BYTE(start);
    const int count = r[SHIFT_BIT_COUNT];
    // The last coil is start + count - 1. For Y, start 0A with 3 coils ends at 0C and stays (10 +
    // 3 = 13), while 4 coils give 14 and the count falls back to 1. M and N work alike against 3F,
    // hence 64.
    if ((kind == 0 && count > 1) || (kind == 1 && start + count > 13) || (kind >= 2 && start + count > 64))
        r[SHIFT_BIT_COUNT] = 1;
}

void CShiftPage::OnSelchangePulseInput()
{
    BYTE* r = Record();
    auto* pulse = static_cast<CComboBox*>(GetDlgItem(IDC_SHIFT_PULSE));
    const int selected = pulse->GetCurSel();
    if (selected <= 0) {
        // The two bytes spell "Lo"; the first alone marks an input without a contact, and the
        // second is then no number.
        r[SHIFT_PULSE] = 'L';
        r[SHIFT_PULSE + 1] = 'o';
    } else {
        CString item;
        pulse->GetLBText(selected, item);
        r[SHIFT_PULSE] = BYTE(item[0]);
        r[SHIFT_PULSE + 1] = 1;
    }
    SelectNumber(m_nNumber);
    pulse->SetFocus();
}

void CShiftPage::OnChangePulseNumber()
{
    BYTE* r = Record();
    // With "Lo" stored, a number written here would overwrite the 'o'.
    if (m_bFilling || r[SHIFT_PULSE] == 'L')
        return;
    const int limit = ContactNumberLimit(r[SHIFT_PULSE], m_pProgram && m_pProgram->IsNarrowModel());
    // A limit of 0 from ContactNumberLimit is replaced by FF, as a limit of 0 would leave no
    // number to accept.
    const int number = TakeNumberText(IDC_SHIFT_PULSE_NUMBER, m_strPulseText, limit ? limit : 0xFF);
    if (number >= 1)
        r[SHIFT_PULSE + 1] = BYTE(number);
}
