// The view's side of the element editors: it prepares the coil or contact
// editor from the armed tool or from the cell, writes the answer into the
// ladder text, moves the selected cell on and takes an undo snapshot. The
// editors themselves are installed from the layer above.
#include "ladder/CLADView.h"
#include "ladder/CLADView_Editors.h"

#include "ladder/CLadderProgram.h"
#include "platform/Shell.h"
#include "ladder/LadderCoilCells.h"
#include "ladder/LadderLinks.h"
#include "platform/CString.h"
#include "resource.h"

#include <cctype>
#include <cstring>

namespace {

// Only the pointer is kept and nothing here deletes it, so the installed object must outlive its
// use. While it is null, the editing methods return without changing the program.
CLadderElementEditors* g_pElementEditors = nullptr;

// Bits tested in m_nModelCode; EditCoilAt uses them to refuse coils the model lacks.
const int MODEL_HAS_PWM = 0x04;
const int MODEL_HAS_IO_LINK = 0x20;

// The contact letter a tool places.
char ContactLetterOf(ELadderTool tool)
{
    static const struct { ELadderTool tool; char letter; } kLetters[] = {
        {TOOL_I, 'I'}, {TOOL_X, 'X'}, {TOOL_Z, 'Z'}, {TOOL_Q, 'Q'}, {TOOL_Y, 'Y'}, {TOOL_M, 'M'},
        {TOOL_T, 'T'}, {TOOL_C, 'C'}, {TOOL_R, 'R'}, {TOOL_G, 'G'}, {TOOL_D, 'D'}, {TOOL_H, 'H'},
        {TOOL_P, 'P'}, {TOOL_L, 'L'}, {TOOL_N, 'N'}, {TOOL_F, 'F'}, {TOOL_J, 'J'}, {TOOL_K, 'K'},
    };
    for (const auto& entry : kLetters)
        if (entry.tool == tool)
            return entry.letter;
    // Zero makes EditContactAt skip filling the cell, so the request keeps its zeroed characters.
    return 0;
}

// Reads two hexadecimal digits, so "1A" gives 26. If either character is no digit, as in a blank
// cell, the result is 0.
int CellNumber(const char* digits)
{
    const int high = HexDigitValue(digits[0]);
    const int low = HexDigitValue(digits[1]);
    return high < 0 || low < 0 ? 0 : high * 16 + low;
}

} // namespace

void SetLadderElementEditors(CLadderElementEditors* editors)
{
    g_pElementEditors = editors;
}

CLadderElementEditors* GetLadderElementEditors()
{
    return g_pElementEditors;
}

// A coil cell holds its action character, a letter and two hexadecimal digits. The cell as it was
// goes into the request in every case, apart from the values the editor may change.
void CLADView::EditCoilAt(int offset)
{
    if (!m_pProgram || !g_pElementEditors || offset < 0)
        return;
    const char* cell = m_pProgram->m_LadderText + offset;
    CoilEditRequest request;
    request.program = m_pProgram;
    request.cellKind = CoilKindOfCell(cell);
    request.cellLetter = cell[1];
    request.cellNumber = CellNumber(cell + 2);
    request.line = offset / m_pProgram->m_nLineWidth;
    // Without an armed tool the editor starts from the existing coil. With one, only the kind is
    // set, and action and number keep the request's defaults of 7 and 1.
    if (m_nTool < 1) {
        request.kind = request.cellKind;
        request.action = static_cast<unsigned char>(cell[0]);
        request.number = request.cellNumber;
    } else {
        const int model = m_pProgram->m_nModelCode;
        const BOOL hx5 = m_pProgram->IsSeries3();
        // P needs the PWM bit and L the IO link bit; MU needs series 3 or the IO link bit, and LG
        // needs series 3. Otherwise no editor opens.
        if ((m_nTool == TOOL_P && !(model & MODEL_HAS_PWM)) || (m_nTool == TOOL_L && !(model & MODEL_HAS_IO_LINK)) ||
            (m_nTool == TOOL_MU && !hx5 && !(model & MODEL_HAS_IO_LINK)) || (m_nTool == TOOL_LG && !hx5))
            return;
        request.kind = m_nTool;
    }
    if (g_pElementEditors->EditCoil(this, request) != IDOK)
        return;
    MarkDocumentModified();
    WriteCoilCell(m_pProgram->m_LadderText + offset, request.kind, request.action, request.number);
    int column = 0, row = 0;
    if (!FindSelectedCell(column, row))
        return;
    // A coil ends its row, so the selection moves to the first cell of the next one: from row 3 to
    // column 0 of row 4. In the coil cell of the last row it stays put.
    if (!(row == m_pProgram->m_nRowCount - 1 && column == CoilColumn()))
        SelectCell(0, row + 1);
    EnsureRowVisible(row + 1);
    PushUndoSnapshot();
    // Done here because ApplyToolAt returns straight after this method and does not reach
    // FinishEdit.
    RebuildUsedNumbers();
    m_pProgram->PurgeHmiReferences();
}

void CLADView::EditContactAt(int offset)
{
    m_pProgram = GetProgram();
    if (!m_pProgram || !g_pElementEditors || offset < 0)
        return;
    char* cell = m_pProgram->m_LadderText + offset;
    char* attr = m_pProgram->m_CellAttr;
    ContactEditRequest request;
    request.program = m_pProgram;
    request.zSetting = m_pProgram->m_bZSetting;
    request.shiftHeld = m_bShiftDown;
    // In select mode the editor gets the cell's own four characters; otherwise the armed tool
    // supplies a new contact, such as "X01-" for TOOL_X.
    if (m_bSelectMode == 1) {
        std::memcpy(request.cell, cell, 4);
    } else if (const char letter = ContactLetterOf(m_nTool)) {
        const char fresh[4] = {letter, '0', '1', '-'};
        std::memcpy(request.cell, fresh, 4);
    }
    if (g_pElementEditors->EditContact(this, request) != IDOK)
        return;
    MarkDocumentModified();
    std::memcpy(cell, request.cell, 3);
    // The link character is replaced only if no vertical segment rises from it; otherwise the
    // branch would lose its code while its flag stayed set.
    if (attr[offset + 2] != SEGMENT_UP) {
        cell[3] = request.cell[3];
        attr[offset] = attr[offset + 1] = 0;
    }
    // The Z setting belongs to the whole program, so only an edited Z contact may change it.
    if (request.cell[0] == 'Z' || request.cell[0] == 'z')
        m_pProgram->m_bZSetting = request.zSetting;
    // Symbols are looked up by a code with the letter doubled and in upper case: "i05" becomes
    // "II05". Cells without two hexadecimal digits have no such code and are left out.
    if (m_pProgram->GetSymbols() && HexDigitValue(request.cell[1]) >= 0 && HexDigitValue(request.cell[2]) >= 0) {
        const char letter = char(std::toupper(static_cast<unsigned char>(request.cell[0])));
        const char code[4] = {letter, letter, request.cell[1], request.cell[2]};
        m_pProgram->SetSymbolForCellText(code, request.symbol);
    }
    RebuildUsedNumbers();
    int column = 0, row = 0;
    if (FindSelectedCell(column, row)) {
        SelectCell(NextCellColumn(column), row);
        PushUndoSnapshot();
    }
}

void CLADView::EditRowCommentAt(int row)
{
    if (!m_pProgram || !g_pElementEditors || !IsCommentRow(row))
        return;
    char (*fields)[LADDER_COMMENT_WIDTH] = m_pProgram->m_RowComments[row];
    CString before[LADDER_COMMENT_LINES], lines[LADDER_COMMENT_LINES];
    // The length is bounded because a full field need not end in a zero byte.
    for (int i = 0; i < LADDER_COMMENT_LINES; ++i)
        before[i] = lines[i] = CString(fields[i], int(strnlen(fields[i], LADDER_COMMENT_WIDTH - 1)));
    if (g_pElementEditors->EditRowComment(this, lines) == IDOK) {
        // Clearing first, then copying at most LADDER_COMMENT_WIDTH - 1 characters, leaves a
        // terminating zero in each field.
        std::memset(fields, 0, sizeof m_pProgram->m_RowComments[row]);
        for (int i = 0; i < LADDER_COMMENT_LINES; ++i)
            std::strncpy(fields[i], lines[i].GetString(), LADDER_COMMENT_WIDTH - 1);
        int column = 0, selected = 0;
        if (FindSelectedCell(column, selected) && selected + 1 < m_pProgram->m_nRowCount)
            SelectCell(column, selected + 1);
        RefreshKeepScroll();
    }
    // One snapshot covers all lines, taken at the first difference; confirming unchanged text adds
    // no undo step.
    for (int i = 0; i < LADDER_COMMENT_LINES; ++i)
        if (lines[i] != before[i]) {
            PushUndoSnapshot();
            break;
        }
}

void CLADView::InsertCommentRowAt(int row)
{
    RefreshKeepScroll();
    if (!m_pProgram || !g_pElementEditors)
        return;
    CString lines[LADDER_COMMENT_LINES];
    if (g_pElementEditors->EditRowComment(this, lines) != IDOK) {
        RefreshKeepScroll();
        return;
    }
    // The row limit is checked after the editor closes, so at the limit the text just entered is
    // dropped with a message.
    if (m_pProgram->m_nRowCount >= m_pProgram->RowLimit()) {
        CString format, text, caption;
        format.LoadString(IDS_COMMENT_ROWS_FULL);
        text.Format(format, m_pProgram->RowLimit() - m_pProgram->m_nLineCapacity);
        caption.LoadString(IDS_MESSAGE_CAPTION);
        MessageBox(text, caption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    int column = 0, selected = 0;
    // Read before the insertion, so that the move below counts from the old selected row.
    const BOOL found = FindSelectedCell(column, selected);
    if (!m_pProgram->InsertCommentRow(row, lines))
        return;
    if (found)
        SelectCell(0, selected + 1);
    PushUndoSnapshot();
}

// Works only with no tool armed. In that state CellOffsetAt gives -1 for link columns, so a point
// on a link opens nothing.
void CLADView::OpenEditorAt(CPoint pt)
{
    m_pProgram = GetProgram();
    if (!m_pProgram || m_pProgram->m_bPanelMode || m_nTool > 0 || !IsInGrid(pt))
        return;
    const int row = RowAt(pt.y);
    if (row >= m_pProgram->m_nRowCount)
        return;
    if (IsCommentRow(row)) {
        EditRowCommentAt(row);
    } else {
        const int offset = CellOffsetAt(pt.x, pt.y);
        if (offset < 0)
            return;
        // The last four characters of a line are the coil: with a width of 24, offsets 20 and 44
        // both qualify.
        if ((offset + 4) % m_pProgram->m_nLineWidth == 0) {
            // While the station runs, an existing coil can still be opened but an empty coil cell
            // cannot, and contacts stay closed altogether.
            if (!IsStationRunning() || m_pProgram->m_LadderText[offset + 1] != ' ') {
                EditCoilAt(offset);
                m_pProgram->PurgeHmiReferences();
            }
        } else if (!IsStationRunning()) {
            EditContactAt(offset);
        }
    }
    FinishEdit();
}
