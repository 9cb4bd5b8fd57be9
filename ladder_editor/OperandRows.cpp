// Operand rows: sources, references and constants of nibble-form cells read
// and written through the record codec; the analog popups' choices become
// the references the controller reads those values from. A refused entry
// puts the field's previous text back.
#include "ladder_editor/OperandRows.h"

#include "ladder/CoilRecords.h"
#include "ladder/OperandNames.h"
#include "ladder_editor/PageFields.h"
#include "ladder_editor/OperandNumberEntry.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "platform/CDialog.h"

namespace {

// Keeps the operand controls of a page and the cells of its record in step. Show copies the record
// into the controls; Route and OnPageMessage take the user's changes back into it, the first for
// edit fields and the error coil, the second for source lists and their popups. Bind must come
// before Init, which fills the attached controls, and Init before Show. Texts set by the code
// itself also raise change notifications, so a fill counter marks them and the handlers then leave
// the record alone.
enum : int { SOURCE_A = 2, SOURCE_AT = 5, SOURCE_AQ = 6, SOURCE_DR = 7 };
const int NO_CONSTANT = -100000;

// The data registers that hold the other readings of the analog values:
// 12-bit inputs E8-EF, input currents E4-E7 (A05-A08), Fahrenheit
// temperatures CA-CD, 12-bit outputs D4-D7.
const int DR_A_12BIT = 0xE8;
const int DR_A_CURRENT = 0xE4;
const int DR_AT_FAHRENHEIT = 0xCA;
const int DR_AQ_12BIT = 0xD4;

} // namespace

// Until SetRange narrows it, a row takes the full signed 16-bit range. The shown source starts at
// -1, which equals no list choice.
COperandRows::COperandRows(CDialog& page, const OperandRow* rows, int count, int constantOnN)
    : m_page(page), m_rows(rows), m_count(count), m_nConstantOnN(constantOnN)
{
    for (int r = 0; r < MAX_ROWS; ++r) {
        m_lowest[r] = -32768;
        m_highest[r] = 32767;
        m_shownSource[r] = -1;
    }
}

// A row without a value id has no constant field; a masked row attaches a different control class,
// so the two arrays are filled alternatively.
void COperandRows::Bind(CDataExchange* pDX)
{
    for (int r = 0; r < m_count; ++r) {
        DDX_Control(pDX, m_rows[r].source, m_combos[r]);
        if (m_rows[r].value && IsMasked(r))
            DDX_Control(pDX, m_rows[r].value, m_masked[r]);
        else if (m_rows[r].value)
            DDX_Control(pDX, m_rows[r].value, m_values[r]);
    }
}

void COperandRows::Init(BOOL series3)
{
    for (int r = 0; r < m_count; ++r) {
        // The ordinal is one-based and must match the r + 1 that OnPageMessage uses to recognise
        // the row's messages.
        m_combos[r].m_nOrdinal = r + 1;
        FillOperandSources(m_combos[r], series3);
        if (m_rows[r].value && IsMasked(r))
            m_masked[r].SetMask("#####");
        else if (m_rows[r].value)
            m_values[r].SetMask("#####");
    }
}

void COperandRows::SetRange(int row, int lowest, int highest)
{
    m_lowest[row] = lowest;
    m_highest[row] = highest;
}

// Setting the text sends EN_CHANGE before the call returns, so the counter is up just for that
// time. A counter, unlike a flag, also survives nested use.
void COperandRows::SetText(int id, const CString& text)
{
    ++m_nFilling;
    m_page.SetDlgItemText(id, text);
    --m_nFilling;
}

// Remembers the text as well, so that EnterNumber can put it back after a refused entry.
void COperandRows::ShowNumberText(int id, const CString& text)
{
    SetText(id, text);
    m_shownNumbers[id] = text;
}

// Makes all rows visible again, so a page that hides a row for its mode has to call ShowRow after
// this.
void COperandRows::Show(const BYTE* record)
{
    for (int r = 0; r < m_count; ++r)
        ShowRow(r, TRUE);
    for (int r = 0; r < m_count; ++r) {
        const OperandRow& row = m_rows[r];
        const BYTE* cell = record + row.offset;
        const int source = NibbleCellSource(cell);
        m_shownSource[r] = source;
        // A source beyond the end of the list leaves the combo without a selection and the record
        // unchanged.
        m_combos[r].SetCurSel(source < m_combos[r].GetCount() ? source : -1);
        CString value, number;
        // With a source chosen, the field shows the constant that OnSource would store on a return
        // to source 0.
        value.Format("%.5d", source ? m_nConstantOnN : NibbleCellConstant(cell));
        if (source)
            number.Format("%.2X", cell[1]);
        ShowNumberText(row.number, number);
        CWnd* numberField = m_page.GetDlgItem(row.number);
        // In the overlaid layout just one of the two fields is visible, the number for a source
        // and the value for a constant; otherwise both stay visible and one is disabled.
        if (m_bOverlaid)
            numberField->ShowWindow(source ? SW_SHOW : SW_HIDE);
        numberField->EnableWindow(source != 0);
        if (!row.value)
            continue;
        SetText(row.value, value);
        CWnd* valueField = m_page.GetDlgItem(row.value);
        if (m_bOverlaid)
            valueField->ShowWindow(source ? SW_HIDE : SW_SHOW);
        valueField->EnableWindow(source == 0);
    }
    if (m_nErrorKind)
        ShowErrorCoil(record);
}

// A row that the mode leaves out shows none of its controls.
void COperandRows::ShowRow(int row, BOOL shown)
{
    for (int id : {m_rows[row].source, m_rows[row].value, m_rows[row].number})
        if (CWnd* control = id ? m_page.GetDlgItem(id) : nullptr)
            control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    // The popups are not among the row's three ids, so they are closed separately.
    if (!shown)
        m_combos[row].HidePopups();
}

void COperandRows::AppendControls(std::vector<int>& ids) const
{
    if (m_nErrorKind)
        ids.insert(ids.end(), {m_nErrorKind, m_nErrorNumber});
    for (int r = 0; r < m_count; ++r) {
        ids.insert(ids.end(), {m_rows[r].source, m_rows[r].number});
        if (m_rows[r].value)
            ids.push_back(m_rows[r].value);
    }
}

// The member pointer lets one search serve both the number and the value fields; -1 means the id
// belongs to no row.
int COperandRows::RowOfField(UINT id, int OperandRow::*field) const
{
    for (int r = 0; r < m_count; ++r)
        if (m_rows[r].*field == int(id))
            return r;
    return -1;
}

// Writes the cell only; the controls follow at the next Show. TRUE means the message was one of
// the rows', even if nothing changed.
BOOL COperandRows::OnPageMessage(UINT message, BYTE* record)
{
    for (int r = 0; r < m_count; ++r) {
        if (message == SourceChangeMessage(r + 1)) {
            OnSource(r, record + m_rows[r].offset);
            return TRUE;
        }
        if (message == PopupResultMessage(r + 1)) {
            OnPopup(r, record + m_rows[r].offset);
            return TRUE;
        }
    }
    return FALSE;
}

void COperandRows::OnSource(int row, BYTE* cell)
{
    const int source = m_combos[row].GetCurSel();
    // Choosing the source already shown must not reset the constant or reference in the cell.
    if (source < 0 || source == m_shownSource[row])
        return;
    if (source == 0)
        SetNibbleCellConstant(cell, m_nConstantOnN);
    else
        SetNibbleCellSource(cell, source);
}

void COperandRows::OnPopup(int row, BYTE* cell)
{
    const CAIModeDlg& ai = *m_combos[row].m_pAIMode;
    const CATAQModeDlg& ataq = *m_combos[row].m_pATAQMode;
    // Both indexes are zero-based, and the analog input popup goes first if it is shown.
    const int n = ai.m_bShown ? ai.m_nIndex : ataq.m_nIndex;
    // Direct inputs are numbered from 1, registers from their base: index 2 becomes number 3 in
    // the 10-bit reading and register E8 + 2 = EA in the 12-bit one.
    if (ai.m_bShown) {
        if (ai.m_nReading == CAIModeDlg::READING_10BIT)
            SetNibbleCellReference(cell, SOURCE_A, n + 1);
        else if (ai.m_nReading == CAIModeDlg::READING_12BIT)
            SetNibbleCellReference(cell, SOURCE_DR, DR_A_12BIT + n);
        else if (ai.m_nReading == CAIModeDlg::READING_CURRENT)
            SetNibbleCellReference(cell, SOURCE_DR, DR_A_CURRENT + n);
        m_combos[row].m_pAIMode->Invalidate();
    } else if (ataq.m_bShown) {
        const BOOL aq = ataq.m_nKind == CATAQModeDlg::KIND_AQ;
        // Option 1 refers to the channel itself, option 2 to its register: index 1 gives D4 + 1 =
        // D5 for AQ, otherwise CA + 1 = CB. Another option leaves the cell as it was.
        if (ataq.m_nOption == 1)
            SetNibbleCellReference(cell, aq ? SOURCE_AQ : SOURCE_AT, n + 1);
        else if (ataq.m_nOption == 2)
            SetNibbleCellReference(cell, SOURCE_DR, (aq ? DR_AQ_12BIT : DR_AT_FAHRENHEIT) + n);
        m_combos[row].m_pATAQMode->Invalidate();
    }
}

BOOL COperandRows::Route(UINT id, int code, BYTE* record, BOOL& reshow)
{
    reshow = FALSE;
    // The error coil comes first because it also handles a list selection, which the EN_CHANGE
    // test below would turn away.
    if (OnErrorCoil(id, code, record, reshow))
        return TRUE;
    if (code != EN_CHANGE)
        return FALSE;
    int row = RowOfField(id, &OperandRow::number);
    if (row >= 0) {
        BYTE* cell = record + m_rows[row].offset;
        const int source = NibbleCellSource(cell);
        int number = 0;
        // EnterNumber may rewrite the field, so it must come last in the condition. Only data
        // registers are clamped to their limit; for other sources a number above it is refused.
        if (!IsFilling() && source > 0
            && EnterNumber(id, SourceNumberLimit(source), source == SOURCE_DR, number))
            cell[1] = BYTE(number);
        return TRUE;
    }
    row = RowOfField(id, &OperandRow::value);
    if (row < 0)
        return FALSE;
    if (!IsFilling())
        OnConstant(row, record + m_rows[row].offset);
    return TRUE;
}

BOOL COperandRows::EnterNumber(int id, int limit, BOOL clamp, int& number)
{
    // TakeTypedNumber may set the field's text, and that notification must not come back here as
    // typing.
    ++m_nFilling;
    const TypedNumber typed = TakeTypedNumber(m_page, id, limit, clamp);
    --m_nFilling;
    if (!typed.accepted) {
        // A refusal leaves both the remembered text and the caller's number untouched.
        SetText(id, m_shownNumbers[id]);
        return FALSE;
    }
    m_shownNumbers[id] = typed.text;
    number = typed.value;
    return TRUE;
}

void COperandRows::OnConstant(int row, BYTE* cell)
{
    if (NibbleCellSource(cell) != 0)
        return;
    long value = ConstantTyped(row);
    // With a lowest value of 1, an emptied field or a typed 0 would be put back at once; storing 1
    // lets the user go on typing.
    if (value == 0 && m_lowest[row] == 1)
        value = 1;
    // The setter stands last, so it runs only for a value in range. If it refuses too, the field
    // returns to what the cell holds.
    if (value < m_lowest[row] || value > m_highest[row] || !SetNibbleCellConstant(cell, int(value))) {
        CString stored;
        stored.Format("%.5d", NibbleCellConstant(cell));
        SetText(m_rows[row].value, stored);
    }
}

// A masked row's text is read as its digits, the point left out; anything
// else reads as a value below every range, so it is put back.
int COperandRows::ConstantTyped(int row) const
{
    if (!IsMasked(row))
        return int(m_values[row].GetNumber());
    CString text;
    m_page.GetDlgItemText(m_rows[row].value, text);
    const int point = text.Find('.');
    // "12.34" becomes "1234" and so 1234.
    if (point >= 0)
        text = text.Left(point) + text.Mid(point + 1);
    const int value = DecimalDigits(text, 5);
    return value < 0 ? NO_CONSTANT : value;
}

// The list index is used directly as the kind stored in the record, so the items must stay in the
// order of the error coil codes. A nonzero combo id is also what turns on the error coil handling
// elsewhere.
void COperandRows::SetErrorCoil(int kindCombo, int numberField, int offset)
{
    m_nErrorKind = kindCombo;
    m_nErrorNumber = numberField;
    m_nErrorOffset = offset;
    auto* kinds = static_cast<CComboBox*>(m_page.GetDlgItem(kindCombo));
    kinds->ResetContent();
    for (const char* item : {"NOP", "M", "N"})
        kinds->AddString(item);
}

void COperandRows::ShowErrorCoil(const BYTE* record)
{
    const BYTE* coil = record + m_nErrorOffset;
    // A kind byte above the known codes is shown as NOP, without changing the record.
    const int kind = coil[0] <= ERROR_COIL_N ? int(coil[0]) : int(ERROR_COIL_NONE);
    static_cast<CComboBox*>(m_page.GetDlgItem(m_nErrorKind))->SetCurSel(kind);
    CString number;
    if (kind != ERROR_COIL_NONE)
        number.Format("%.2X", coil[1]);
    ShowNumberText(m_nErrorNumber, number);
    m_page.GetDlgItem(m_nErrorNumber)->EnableWindow(kind != ERROR_COIL_NONE);
}

BOOL COperandRows::OnErrorCoil(UINT id, int code, BYTE* record, BOOL& reshow)
{
    if (!m_nErrorKind || (int(id) != m_nErrorKind && int(id) != m_nErrorNumber))
        return FALSE;
    // Claims the notification but ignores it, as the text came from the code.
    if (IsFilling())
        return TRUE;
    BYTE* coil = record + m_nErrorOffset;
    if (int(id) == m_nErrorKind && code == CBN_SELCHANGE) {
        const int kind = static_cast<CComboBox*>(m_page.GetDlgItem(m_nErrorKind))->GetCurSel();
        if (kind >= 0 && kind != coil[0]) {
            SetErrorCoilKind(coil, kind);
            // The new kind decides whether the number field is enabled and what it shows, so the
            // caller is asked to show the record again.
            reshow = TRUE;
        }
        return TRUE;
    }
    int number = 0;
    if (int(id) == m_nErrorNumber && code == EN_CHANGE) {
        // A limit of 0 accepts any value; it applies while no coil is chosen.
        const int limit = coil[0] == ERROR_COIL_NONE ? 0 : m_nErrorCoilLimit;
        if (EnterNumber(m_nErrorNumber, limit, FALSE, number))
            coil[1] = BYTE(number);
        return TRUE;
    }
    return FALSE;
}
