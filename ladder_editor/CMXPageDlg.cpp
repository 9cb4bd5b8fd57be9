// The multiplexer page reads and writes the record's cells through the
// record codec; a refused number or constant puts the shown text back.
#include "ladder_editor/OperandNumberEntry.h"
#include "ladder_editor/CMXPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/LadderBoxes.h"
#include "link/OperandKind.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <cstdlib>

namespace {

// Record offsets (after the number byte): four presets, S1, S2.
const int MX_PRESET = 2;
// Four three-byte cells from offset 2 fill bytes 2 to 13, so the select inputs start at 14. Each
// input takes two bytes, a letter and a number: S1 is at 14 and 15, S2 at 16 and 17.
const int MX_SELECT = 14;

const OperandRow kRows[4] = {
    {IDC_MX_SOURCE0, IDC_MX_CONSTANT0, IDC_MX_NUMBER0, MX_PRESET},
    {IDC_MX_SOURCE1, IDC_MX_CONSTANT1, IDC_MX_NUMBER1, MX_PRESET + 3},
    {IDC_MX_SOURCE2, IDC_MX_CONSTANT2, IDC_MX_NUMBER2, MX_PRESET + 6},
    {IDC_MX_SOURCE3, IDC_MX_CONSTANT3, IDC_MX_NUMBER3, MX_PRESET + 9},
};
const int kSelectCombos[2] = {IDC_MX_S1, IDC_MX_S2};
const int kSelectNumbers[2] = {IDC_MX_S1_NUMBER, IDC_MX_S2_NUMBER};

// The result is 0 for S1, 1 for S2 and -1 for an id outside the pair. The handlers use it as an
// index without testing it, so OnCommand must rule out -1 before calling them.
int InputOf(UINT id, const int (&ids)[2])
{
    return ids[0] == int(id) ? 0 : ids[1] == int(id) ? 1 : -1;
}

} // namespace

// The row controls' ids are scattered, so notifications are routed by the
// row tables instead of id ranges.
BOOL CMXPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(DWORD(wParam));
    const int code = HIWORD(DWORD(wParam));
    BOOL reshow = FALSE;
    // The preset rows get the notification first and write to the record themselves. A reshow is
    // asked for through the flag, so an edit being typed in need not be rewritten after each key.
    if (Record() && m_rows.Route(id, code, Record(), reshow)) {
        if (reshow)
            SelectNumber(m_nNumber);
    } else if (code == CBN_SELCHANGE && InputOf(id, kSelectCombos) >= 0) {
        OnSelchangeSelectInput(id);
    } else if (code == EN_CHANGE && InputOf(id, kSelectNumbers) >= 0) {
        OnChangeSelectInputNumber(id);
    } else {
        return CInstructionPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

// The operand-type combos post their new source and their popups' choices.
LRESULT CMXPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A message the rows take ends here, after the page has been shown again from the changed
    // record. Anything else must still reach the base class.
    if (message > WM_USER && Record() && m_rows.OnPageMessage(message, Record())) {
        SelectNumber(m_nNumber);
        return 0;
    }
    return CInstructionPage::WindowProc(message, wParam, lParam);
}

CMXPage::CMXPage() : CInstructionPage(IDD_MX_PAGE, OPKIND_MX, 0x0F), m_rows(*this, kRows, 4, 0)
{
    m_rows.SetOverlaid(TRUE);
}

void CMXPage::DoDataExchange(CDataExchange* pDX)
{
    CInstructionPage::DoDataExchange(pDX);
    m_rows.Bind(pDX);
}

BOOL CMXPage::OnInitDialog()
{
    CInstructionPage::OnInitDialog();
    const BOOL three = m_pProgram && m_pProgram->IsSeries3();
    m_rows.Init(three);
    for (int id : kSelectCombos) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
        combo->ResetContent();
        // "Low" has to be item 0 and the letters must follow in this order, because
        // ShowSelectInput uses the result of OperandSelectorCode directly as the item index.
        combo->AddString("Low");
        for (const char* c = OperandSelectorLetters(three); *c; ++c)
            combo->AddString(CString(*c));
    }
    return TRUE;
}

std::vector<int> CMXPage::LockedControls() const
{
    std::vector<int> ids = {IDC_MX_S1, IDC_MX_S1_NUMBER, IDC_MX_S2, IDC_MX_S2_NUMBER};
    m_rows.AppendControls(ids);
    return ids;
}

// The block's output and its four presets as resolved, signed, with a
// blank before a positive value so that the columns line up.
void CMXPage::ShowLiveValues()
{
    const SimMuxState& live = m_pProgram->m_SimMux[m_nNumber];
    const int values[5] = {live.output, live.value1, live.value2, live.value3, live.value4};
    const int ids[5] = {IDC_MX_CURRENT, IDC_MX_LIVE0, IDC_MX_LIVE1, IDC_MX_LIVE2, IDC_MX_LIVE3};
    m_bFilling = TRUE;
    for (int i = 0; i < 5; ++i)
        SetDlgItemText(ids[i], BlankFive(BoxFormat("%.5d", values[i])));
    m_bFilling = FALSE;
}

void CMXPage::ShowRecord()
{
    m_rows.Show(Record());
    // Setting the text of an edit raises EN_CHANGE at once. With the flag set,
    // OnChangeSelectInputNumber ignores it instead of parsing the page's own text back into the
    // record.
    m_bFilling = TRUE;
    for (int input = 0; input < 2; ++input)
        ShowSelectInput(input);
    m_bFilling = FALSE;
}

void CMXPage::ShowSelectInput(int input)
{
    const BYTE* r = Record() + MX_SELECT + 2 * input;
    // The letter 'L' marks an input fixed at low: it selects item 0, and its number edit is left
    // empty and disabled. For another letter the number appears as two hex digits, so 0x1A reads
    // "1A".
    const int index = r[0] == 'L' ? 0 : OperandSelectorCode(r[0], m_pProgram && m_pProgram->IsSeries3());
    static_cast<CComboBox*>(GetDlgItem(kSelectCombos[input]))->SetCurSel(index);
    CString number;
    if (index)
        number.Format("%.2X", r[1]);
    SetDlgItemText(kSelectNumbers[input], number);
    GetDlgItem(kSelectNumbers[input])->EnableWindow(index != 0);
}

void CMXPage::OnSelchangeSelectInput(UINT id)
{
    const int input = InputOf(id, kSelectCombos);
    BYTE* r = Record() + MX_SELECT + 2 * input;
    StoreInputLetter(int(id), r);
    SelectNumber(m_nNumber);
    GetDlgItem(int(id))->SetFocus();
}

void CMXPage::OnChangeSelectInputNumber(UINT id)
{
    if (m_bFilling)
        return;
    const int input = InputOf(id, kSelectNumbers);
    BYTE* r = Record() + MX_SELECT + 2 * input;
    // A low input has no operand number, so its second byte must not be overwritten.
    if (r[0] == 'L')
        return;
    const int limit = ContactNumberLimit(r[0], m_pProgram && m_pProgram->IsNarrowModel());
    // Text changes made while the typed number is taken would call this handler again; the flag
    // makes that inner call return early.
    m_bFilling = TRUE;
    const TypedNumber typed = TakeTypedNumber(*this, int(id), limit, FALSE);
    m_bFilling = FALSE;
    // The record has not been touched yet, so r[1] still holds the last accepted number and
    // supplies the text to restore.
    if (!typed.accepted) {
        CString shown;
        shown.Format("%.2X", r[1]);
        PutBack(int(id), shown);
        return;
    }
    r[1] = BYTE(typed.value);
}
