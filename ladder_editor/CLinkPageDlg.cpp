// The link page's lists are rebuilt from the record on every show: the
// operand ranges, the point counts that fit after the first operand and the
// first operands that leave room for the count, and the W runs.
#include "ladder_editor/CLinkPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "link/OperandKind.h"
#include "platform/CComboBox.h"
#include "resource.h"

#include <algorithm>
#include <cstring>

namespace {

const int LINKS = 8;
// The index of an item in the range list is an index into this string, and the handlers store the
// letter found there. The order must therefore stay that of the list, and the tests against 5
// change with its length.
const char kLetters[] = "IXQYMN";  // the operand-range items, in order

CComboBox* Combo(CWnd* page, int id) { return static_cast<CComboBox*>(page->GetDlgItem(id)); }

} // namespace

BEGIN_MESSAGE_MAP(CLinkPage, CInstructionPage)
    ON_CBN_SELCHANGE(IDC_L_MODE, OnSelchangeMode)
    ON_CBN_SELCHANGE(IDC_L_START, OnSelchangeCoilNumber)
    ON_CBN_SELCHANGE(IDC_L_COUNT, OnSelchangePointCount)
    ON_CBN_SELCHANGE(IDC_L_FROM, OnSelchangeFrom)
    ON_CBN_SELCHANGE(IDC_L_TO, OnSelchangeTo)
END_MESSAGE_MAP()

CLinkPage::CLinkPage() : CInstructionPage(IDD_L_PAGE, OPKIND_L, LINKS)
{
}

BOOL CLinkPage::OnInitDialog()
{
    CInstructionPage::OnInitDialog();
    auto* modes = Combo(this, IDC_L_MODE);
    modes->ResetContent();
    modes->AddString("1");
    modes->AddString("2");
    return TRUE;
}

std::vector<int> CLinkPage::LockedControls() const
{
    return {IDC_L_MODE, IDC_L_START, IDC_L_COUNT, IDC_L_FROM, IDC_L_TO};
}

// The direction is read from the mode list, not from the record: item 1 is mode 2. ShowRecord
// therefore selects the mode before anything else relies on it.
BOOL CLinkPage::Receiving() const
{
    return Combo(const_cast<CLinkPage*>(this), IDC_L_MODE)->GetCurSel() == 1;
}

int CLinkPage::Highest(char letter) const
{
    return LinkOperandHighest(letter, m_pProgram && m_pProgram->IsNarrowModel());
}

void CLinkPage::ShowRecord()
{
    // The flag stays set for the whole rebuild, so that the handlers ignore selections made here
    // and do not write half-built lists back into the record.
    m_bFilling = TRUE;
    BYTE* r = Record();
    GetDlgItem(IDC_L_START)->EnableWindow(TRUE);
    CString text;
    text.LoadString(IDS_LINK_TO);
    SetDlgItemText(IDC_L_TO_LABEL, text);
    m_nMode = LinkMode(r);
    Combo(this, IDC_L_MODE)->SetCurSel(m_nMode - 1);
    text.Empty();
    if (m_nMode == LINK_MODE_SEND || m_nMode == LINK_MODE_RECEIVE)
        text.LoadString(m_nMode == LINK_MODE_SEND ? IDS_LINK_SEND : IDS_LINK_RECEIVE);
    SetDlgItemText(IDC_L_MODE_TEXT, text);
    const int count = LinkPointCount(r);
    if (m_nMode == LINK_MODE_SEND) {
        FillOperandRanges(IDC_L_FROM, count);
        // A sending block has no choice of W run: the station number fixes it, so the list gets
        // one item and is disabled. The run is also written into the working record, so that what
        // is stored agrees with what is shown.
        const int word = LinkSendWord(m_pProgram ? m_pProgram->m_nStationId : 0);
        FillWordRanges(IDC_L_TO, count, word, 1);
        SetLinkFirstWord(r, word);
        Combo(this, IDC_L_TO)->SetCurSel(0);
        GetDlgItem(IDC_L_TO)->EnableWindow(FALSE);
    } else {
        FillOperandRanges(IDC_L_TO, count);
        FillWordRanges(IDC_L_FROM, count, 1, 8);
        // The eight runs begin at words 1, 9, 17 up to 57, so a first word of 17 selects item 2.
        Combo(this, IDC_L_FROM)->SetCurSel(std::max(0, (LinkFirstWord(r) - 1) / 8));
        GetDlgItem(IDC_L_TO)->EnableWindow(TRUE);
    }
    // This has to follow FillOperandRanges, which empties and refills the list in either
    // direction.
    Combo(this, IDC_L_START)->SetCurSel(r[LINK_START] - 1);
    if (IsRetitlingBrand()) {
        text.LoadString(IDS_LINK_TITLE);
        SetDlgItemText(IDC_PAGE_NUMBER_GROUP, text);
    }
    m_bFilling = FALSE;
}

// Runs begin eight words apart whatever the count: with first 1 and count 4 the items are W01-04,
// W09-12 and so on. The numbers are decimal, unlike those of the operand ranges.
void CLinkPage::FillWordRanges(int id, int count, int first, int words)
{
    auto* combo = Combo(this, id);
    combo->ResetContent();
    for (int i = 0; i < words; ++i) {
        CString item;
        item.Format("W%.2d-%.2d", first + 8 * i, first + 8 * i + count - 1);
        combo->AddString(item);
    }
}

void CLinkPage::FillOperandRanges(int id, int count)
{
    const BYTE* r = Record();
    auto* ranges = Combo(this, id);
    auto* counts = Combo(this, IDC_L_COUNT);
    auto* starts = Combo(this, IDC_L_START);
    counts->ResetContent();
    starts->ResetContent();
    ranges->ResetContent();
    const char letter = char(r[LINK_LETTER]);
    const int start = r[LINK_START];
    // strchr also finds the closing zero of the string, so a zero letter would give a non-null
    // result; hence the extra test of the letter wherever own is used.
    const char* own = std::strchr(kLetters, letter);
    for (int i = 0; kLetters[i]; ++i) {
        CString item;
        // The record's own letter shows its real range, for example X05-08 for start 5 and count
        // 4. The other letters show the range they would get when chosen, which begins at 01.
        if (own && letter && i == own - kLetters)
            item.Format("%c%.2X-%.2X", letter, start, start + count - 1);
        else
            item.Format("%c01-%.2X", kLetters[i], count);
        ranges->AddString(item);
    }
    if (own && letter)
        ranges->SetCurSel(int(own - kLetters));
    const int highest = Highest(letter);
    // The count may not run past the last operand: with a highest of 12 and a start of 10, only 1
    // to 3 are offered.
    for (int n = 1; n <= std::min(8, highest - start + 1); ++n) {
        CString item;
        item.Format("%d", n);
        counts->AddString(item);
    }
    counts->SetCurSel(count - 1);
    // The reverse limit: with a highest of 12 and a count of 4 the last start offered is 9, which
    // covers 9 to 12.
    for (int i = 1; i <= highest - count + 1; ++i) {
        CString item;
        item.Format("%c%.2X", letter, i);
        starts->AddString(item);
    }
}

// Mode, start, count and letter limit each other's lists, so a change to one of them shows the
// whole record again. The focus is set after the rebuild.
void CLinkPage::ShowAgain(int focus)
{
    SelectNumber(m_nNumber);
    GetDlgItem(focus)->SetFocus();
}

void CLinkPage::OnSelchangeMode()
{
    const int selected = Combo(this, IDC_L_MODE)->GetCurSel();
    if (m_bFilling || selected < 0 || !Record())
        return;
    SetLinkMode(Record(), selected + 1);
    ShowAgain(IDC_L_MODE);
}

void CLinkPage::OnSelchangeCoilNumber()
{
    // The letter is taken from whichever list holds the controller's operands in the present
    // direction, and is stored together with the new start.
    const int range = Combo(this, Receiving() ? IDC_L_TO : IDC_L_FROM)->GetCurSel();
    const int selected = Combo(this, IDC_L_START)->GetCurSel();
    if (m_bFilling || range < 0 || range > 5 || selected < 0 || !Record())
        return;
    Record()[LINK_LETTER] = BYTE(kLetters[range]);
    Record()[LINK_START] = BYTE(selected + 1);
    ShowAgain(IDC_L_START);
}

void CLinkPage::OnSelchangePointCount()
{
    const int selected = Combo(this, IDC_L_COUNT)->GetCurSel();
    if (m_bFilling || selected < 0 || !Record())
        return;
    SetLinkPointCount(Record(), selected + 1);
    ShowAgain(IDC_L_COUNT);
}

// Sending, "from" names the controller's operands; receiving, the W run.
void CLinkPage::OnSelchangeFrom()
{
    const int selected = Combo(this, IDC_L_FROM)->GetCurSel();
    BYTE* r = Record();
    if (m_bFilling || selected < 0 || !r)
        return;
    if (!Receiving()) {
        // Choosing the same letter again keeps the start. A new letter begins at 1, because the
        // old start might not fit its range.
        if (selected > 5 || r[LINK_LETTER] == BYTE(kLetters[selected]))
            return;
        r[LINK_LETTER] = BYTE(kLetters[selected]);
        r[LINK_START] = 1;
        ShowAgain(IDC_L_FROM);
    } else if (LinkFirstWord(r) != 8 * selected + 1) {
        // No other list depends on the first word, so nothing has to be shown again here.
        SetLinkFirstWord(r, 8 * selected + 1);
    }
}

void CLinkPage::OnSelchangeTo()
{
    const int selected = Combo(this, IDC_L_TO)->GetCurSel();
    BYTE* r = Record();
    // When sending, this list holds the station's W run and not operand letters, so its index must
    // not be used with kLetters.
    if (m_bFilling || !Receiving() || selected < 0 || selected > 5 || !r || r[LINK_LETTER] == BYTE(kLetters[selected]))
        return;
    r[LINK_LETTER] = BYTE(kLetters[selected]);
    r[LINK_START] = 1;
    ShowAgain(IDC_L_TO);
}
