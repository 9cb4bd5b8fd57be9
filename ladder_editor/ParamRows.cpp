// Parameter rows: constants and references of nibble-form cells, read and
// written through the record codec; a refused value puts the text back.
#include "ladder_editor/OperandNumberEntry.h"
#include "ladder_editor/ParamRows.h"

#include "ladder/CoilRecords.h"
#include "ladder/OperandNames.h"
#include "ladder_editor/PageFields.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"

#include <cstdlib>

// Ties each row's source combo, constant edit and number edit to one cell of the record passed in.
// Show fills the controls from the cells, and Route hands a control's notification to the handler
// that writes the cell. The set's own writes into the edits also raise change notifications, so
// m_bFilling marks them and the edit handlers ignore them. The row array is kept by pointer and
// must outlive the set.
CParamRowSet::CParamRowSet(CDialog& page, const ParamRow* rows, int count) : m_page(page), m_rows(rows), m_count(count)
{
}

void CParamRowSet::FillSources(BOOL series3)
{
    for (int r = 0; r < m_count; ++r)
        FillOperandSources(*static_cast<CComboBox*>(m_page.GetDlgItem(m_rows[r].source)), series3);
}

void CParamRowSet::Show(const BYTE* record)
{
    m_bFilling = TRUE;
    for (int r = 0; r < m_count; ++r) {
        const ParamRow& row = m_rows[r];
        const BYTE* cell = record + row.offset;
        // Source 0 is the constant itself; any other source makes cell[1] the operand number,
        // shown as two hex digits.
        const int source = NibbleCellSource(cell);
        static_cast<CComboBox*>(m_page.GetDlgItem(row.source))->SetCurSel(source);
        CString constant, number;
        // Five digits with leading zeros, so 42 shows as "00042".
        constant.Format("%.5d", source ? 0 : NibbleCellConstant(cell));
        if (source)
            number.Format("%.2X", cell[1]);
        m_page.SetDlgItemText(row.constant, constant);
        m_page.SetDlgItemText(row.number, number);
        m_page.GetDlgItem(row.constant)->ShowWindow(source ? SW_HIDE : SW_SHOW);
        m_page.GetDlgItem(row.number)->ShowWindow(source ? SW_SHOW : SW_HIDE);
    }
    m_bFilling = FALSE;
}

void CParamRowSet::AppendControls(std::vector<int>& ids) const
{
    for (int r = 0; r < m_count; ++r)
        ids.insert(ids.end(), {m_rows[r].source, m_rows[r].constant, m_rows[r].number});
}

// The member pointer picks which id column is searched, so one lookup serves all three kinds of
// control; null when no row matches.
const ParamRow* CParamRowSet::RowOf(UINT id, int ParamRow::*field) const
{
    for (int r = 0; r < m_count; ++r)
        if (m_rows[r].*field == int(id))
            return &m_rows[r];
    return nullptr;
}

BOOL CParamRowSet::Route(UINT id, int code, BYTE* record)
{
    const ParamRow* row = nullptr;
    if (code == CBN_SELCHANGE && (row = RowOf(id, &ParamRow::source)))
        OnSource(*row, record + row->offset);
    else if (code == EN_CHANGE && (row = RowOf(id, &ParamRow::number)))
        OnNumber(*row, record + row->offset);
    else if (code == EN_CHANGE && (row = RowOf(id, &ParamRow::constant)))
        OnConstant(*row, record + row->offset);
    else
        return FALSE;
    // TRUE means the control belongs to a row, even when the value was refused or ignored.
    return TRUE;
}

void CParamRowSet::PutBack(int id, const char* format, int value)
{
    CString text;
    text.Format(format, value);
    m_bFilling = TRUE;
    m_page.SetDlgItemText(id, text);
    m_bFilling = FALSE;
}

void CParamRowSet::OnSource(const ParamRow& row, BYTE* cell)
{
    const int source = static_cast<CComboBox*>(m_page.GetDlgItem(row.source))->GetCurSel();
    // No selection gives -1 and leaves the cell alone, as does choosing the source it already has.
    if (source >= 0 && source != NibbleCellSource(cell))
        SetNibbleCellSource(cell, source);
}

void CParamRowSet::OnNumber(const ParamRow& row, BYTE* cell)
{
    if (m_bFilling)
        return;
    const int limit = SourceNumberLimit(NibbleCellSource(cell));
    // DR numbers beyond the last register show as its number.
    m_bFilling = TRUE;
    const TypedNumber typed = TakeTypedNumber(m_page, row.number, limit, limit == 0xF0);
    m_bFilling = FALSE;
    if (!typed.accepted) {
        // cell[1] is written only on acceptance, so it still holds the last good number.
        PutBack(row.number, "%.2X", cell[1]);
        return;
    }
    cell[1] = BYTE(typed.value);
}

void CParamRowSet::OnConstant(const ParamRow& row, BYTE* cell)
{
    CString text;
    m_page.GetDlgItemText(row.constant, text);
    // An empty text or a lone "-" is an entry still being typed: the cell keeps its value and the
    // text stays.
    if (m_bFilling || text.IsEmpty() || text == "-" || NibbleCellSource(cell))
        return;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (row.lowest > 0 && value == 0 && *end == '\0')
        value = row.lowest;
    // The cell is written last, only once the whole text has parsed and lies in range; "12a" stops
    // at the "a" and is put back.
    if (*end != '\0' || value < row.lowest || value > row.highest || !SetNibbleCellConstant(cell, int(value)))
        PutBack(row.constant, "%.5d", NibbleCellConstant(cell));
}
