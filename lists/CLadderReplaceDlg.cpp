// Replacing names in the ladder text. Replace All offers every cell once:
// a cell it has written (or skipped) and that the find name still matches
// is stepped over the first time it comes again and ends the run the
// second time, so the run always ends.
#include "lists/CLadderReplaceDlg.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "lists/SearchMessages.h"
#include "controls/RadioIdGroup.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <cstring>
#include <map>

namespace {

// The action character of a coil of a single-letter kind.
const char COIL_PREFIX_PLAIN = 7;

// The coil takes the last four characters of a line: its action character at width - 4, then three
// letters from width - 3. With a width of 20, position 17 is a coil hit and 16 its action
// character.
bool IsCoilPos(int pos, int width) { return pos % width == width - 3; }

// Names only a contact may carry.
bool IsContactOnlyName(char a, char b)
{
    // The test for 0 is needed because strchr also finds the terminating null of its string, so an
    // empty character would otherwise count as a match.
    return (a != 0 && std::strchr("IimndXxZztcrgq-", a)) || (a == 'D' && b != 'R');
}

// Names only a coil may carry.
bool IsFunctionCoilName(char a, char b)
{
    return (a != 0 && std::strchr("HPLS", a)) || IsTwoLetterKind(a, b);
}

// Tells which coil names WriteReplacement has to check for reuse before writing, besides the
// two-letter kinds.
bool IsSingleLetterCoilName(char a, char b)
{
    return (a != 0 && std::strchr("TCRGHLS", a)) || (a == 'P' && b != 'I');
}

// An empty name stands for blanks, a lone D, d or - for that character
// followed by minus signs; one character of anything else is no name.
int CheckReplaceName(CString& name, int modelFlags)
{
    // The four-blank name and a lone D made into "D---" pass the length test below, which then
    // catches the remaining one-character names.
    if (name.IsEmpty())
        name = "    ";
    else if (name.GetLength() == 1 && (name == "D" || name == "d" || name == "-"))
        name += "---";
    if (name.GetLength() == 1)
        return NAME_BAD;
    return ValidateOperandName(name, modelFlags);
}

} // namespace

// Only Replace All needs an entry here; the single replacement comes in through the virtual OnOK.
BEGIN_MESSAGE_MAP(CLadderReplaceDlg, CDialog)
    ON_BN_CLICKED(IDC_REPLACE_ALL, OnReplaceAll)
END_MESSAGE_MAP()

CLadderReplaceDlg::CLadderReplaceDlg() : CLadderSearchDlg(IDD_LADDER_REPLACE)
{
}

// m_nDirection is handed on unchanged as the search direction, so the order of the radio buttons
// must agree with the SEARCH_ values.
void CLadderReplaceDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_RadioIds(pDX, {IDC_FIND_UP, IDC_FIND_DOWN, IDC_REPLACE_ROUND}, m_nDirection);
    DDX_Text(pDX, IDC_REPLACE_NEW, m_strNew);
    DDV_MaxChars(pDX, m_strNew, 4);
    DDX_Text(pDX, IDC_REPLACE_FIND, m_strFind);
    DDV_MaxChars(pDX, m_strFind, 4);
}

CLadderProgram* CLadderReplaceDlg::EditableProgram() const
{
    CLADView* view = View();
    CLadderProgram* program = view ? view->GetProgram() : nullptr;
    if (!program || program->m_bSimulating || program->m_bMonitoring)
        return nullptr;
    // Reached only once the running check has passed, so a refused request leaves the view as it
    // was.
    view->AttachProgram();
    return program;
}

// The typed texts stay as they are for the messages, while m_find and m_new take the padded forms
// that the search and the write use. Both must be valid before anything is searched.
BOOL CLadderReplaceDlg::PrepareNames(const CLadderProgram& program)
{
    m_find = m_strFind;
    m_new = m_strNew;
    int result = CheckReplaceName(m_find, program.m_nModelCode);
    if (result != NAME_VALID) {
        ShowNameError(this, m_strFind, result);
        return FALSE;
    }
    result = CheckReplaceName(m_new, program.m_nModelCode);
    if (result != NAME_VALID) {
        ShowNameError(this, m_strNew, result);
        return FALSE;
    }
    return TRUE;
}

// Searches from the cursor cell and moves the cursor to the hit, so that the next call goes on
// from there. A failed search leaves m_nHitPos alone, which is why callers set it to -1 first.
BOOL CLadderReplaceDlg::FindForReplace(int direction, LadderHit& hit)
{
    CLADView* view = View();
    int column = -1, row = -1;
    if (!view || !view->GetProgram() || !view->FindSelectedCell(column, row))
        return FALSE;
    if (!LadderCellSearch(*view->GetProgram()).FindFrom(row, column, direction, true, {m_find}, hit))
        return FALSE;
    m_nHitPos = hit.textPos;
    SelectFoundCell(*view, hit.row, hit.column);
    return TRUE;
}

// Counts the cells row by row as one index. With 10 columns, row 2 column 9 is index 29; one step
// down gives 30, which is row 3 column 0. SEARCH_ROUND steps forward like down, but goes on at the
// first cell after the last row.
BOOL CLadderReplaceDlg::StepCursor(int direction)
{
    CLADView* view = View();
    CLadderProgram* program = view ? view->GetProgram() : nullptr;
    int column = -1, row = -1;
    if (!program || !view->FindSelectedCell(column, row))
        return FALSE;
    const int columns = LadderCellSearch(*program).GridColumns();
    const int rows = std::min(program->m_nRowCount, program->RowLimit());
    const int index = row * columns + column + (direction == SEARCH_UP ? -1 : 1);
    // Must come before the division: -1 / columns is 0 in C++, so a step up from the first cell
    // would pass for row 0.
    if (index < 0)
        return FALSE;
    if (index / columns >= rows) {
        if (direction != SEARCH_ROUND)
            return FALSE;
        view->SelectCell(0, 0);
    } else {
        view->SelectCell(index % columns, index / columns);
    }
    view->InvalidateLadder();
    return TRUE;
}

// Yes means to go on past this cell, No ends the run.
BOOL CLadderReplaceDlg::AskRefusal()
{
    CString question;
    question.Format(LoadText(IDS_REPLACE_REFUSED).GetString(), m_strFind.GetString(), m_strNew.GetString());
    return AskSearchYesNo(this, question);
}

// Whether the coil the new name would write stands anywhere in the text.
BOOL CLadderReplaceDlg::CoilExists(const CLadderProgram& program, int width) const
{
    const bool two = IsTwoLetterKind(m_new[0], m_new[1]);
    for (int line = 0; line < program.m_nLineCapacity; ++line) {
        // Points at the action character. A two-letter name fills all four characters and is
        // compared whole; a single-letter name such as T01 is compared with the last three only,
        // so it is found under whatever action character it has.
        const char* coil = program.m_LadderText + line * width + width - 4;
        if (two ? std::memcmp(coil, m_new.GetString(), 4) == 0
                : coil[1] == m_new[0] && coil[2] == m_new[1] && coil[3] == m_new[2])
            return TRUE;
    }
    return FALSE;
}

// Checks in order whether the name may stand at this kind of cell, then whether a function coil is
// already in use, and only then writes. WRITE_DONE is the one result for which the text has
// changed.
CLadderReplaceDlg::EWrite CLadderReplaceDlg::WriteReplacement(CLadderProgram& program, int direction)
{
    const int width = program.m_nLineWidth;
    const bool coil = IsCoilPos(m_nHitPos, width);
    const char a = m_new[0], b = m_new[1];
    if ((coil && IsContactOnlyName(a, b)) || (!coil && IsFunctionCoilName(a, b))) {
        if (!AskRefusal())
            return WRITE_STOP;
        // Moves off the refused cell so that the next search does not begin on it. At the edge of
        // the grid the cursor stays, and the offer count in OnReplaceAll ends the run.
        StepCursor(direction);
        return WRITE_SKIPPED;
    }
    char* text = program.m_LadderText + m_nHitPos;
    const bool twoLetter = IsTwoLetterKind(a, b);
    if (coil && (twoLetter || IsSingleLetterCoilName(a, b))) {
        // Either answer ends the run, as the coil may stand only once. The scan takes in the hit
        // itself, so giving such a coil its own name again also counts as reuse.
        if (CoilExists(program, width)) {
            CString question, reused;
            question.Format(LoadText(IDS_REPLACE_REFUSED).GetString(), m_find.GetString(), m_new.GetString());
            reused.Format(LoadText(IDS_NAME_REUSED).GetString(), m_new.GetString());
            AskSearchYesNo(this, question + "\r\n" + reused);
            return WRITE_STOP;
        }
        // A two-letter name puts its first letter in the action character's place and the other
        // three characters behind it. T01 is stored as 7, T, 0, 1.
        text[-1] = twoLetter ? a : COIL_PREFIX_PLAIN;
        std::memcpy(text, m_new.GetString() + (twoLetter ? 1 : 0), 3);
        return WRITE_DONE;
    }
    // A two-letter coil given a plain name loses its first letter too, which
    // would otherwise stand as the coil's action character.
    if (coil && IsTwoLetterKind(text[-1], text[0]))
        text[-1] = COIL_PREFIX_PLAIN;
    // A cell holds three letters, so the padding's fourth character is dropped: "D---" is written
    // as "D--". The character before them is left alone, which keeps the action character of a
    // plain coil.
    std::memcpy(text, m_new.GetString(), 3);
    return WRITE_DONE;
}

// Called once after the text has changed, so a whole Replace All run pushes a single undo
// snapshot.
void CLadderReplaceDlg::FinishChange()
{
    m_nHitPos = -1;
    CLADView* view = View();
    if (!view)
        return;
    view->FinishEdit();
    view->PushUndoSnapshot();
    view->MarkDocumentModified();
}

// The fields are read first, as the name checks and the search work on them. A view without a
// selected cell also ends in the not-found message.
CLadderProgram* CLadderReplaceDlg::BeginReplacing()
{
    UpdateData(TRUE);
    CLadderProgram* program = EditableProgram();
    if (!program || !PrepareNames(*program))
        return nullptr;
    m_nHitPos = -1;
    LadderHit hit;
    if (!FindForReplace(m_nDirection, hit)) {
        ShowNotFound(this, IDS_FIND_CONTACT, m_strFind);
        return nullptr;
    }
    return program;
}

BOOL CLadderReplaceDlg::AskToReplace()
{
    CString question;
    question.Format(LoadText(IDS_REPLACE_CONFIRM).GetString(), m_strFind.GetString(), m_strNew.GetString());
    return AskSearchYesNo(this, question);
}

// Does not call the base class, so the window stays open for the next occurrence. Answering No
// moves the cursor on, and the next OK then searches from beyond this cell.
void CLadderReplaceDlg::OnOK()
{
    CLadderProgram* program = BeginReplacing();
    if (!program)
        return;
    if (!AskToReplace()) {
        StepCursor(m_nDirection);
        return;
    }
    // ForgetStation sets the hit to -1, and then there is no text position to write to.
    if (m_nHitPos != -1 && WriteReplacement(*program, m_nDirection) == WRITE_DONE)
        FinishChange();
}

void CLadderReplaceDlg::OnReplaceAll()
{
    CLadderProgram* program = BeginReplacing();
    if (!program || !AskToReplace())
        return;
    LadderHit hit;
    // Offers of each text position: 1 when met, 2 when met again after it.
    std::map<int, int> offers;
    int written = 0;
    for (;;) {
        // If the new name still matches, position 40 is written at count 1, stepped over at count
        // 2, and ends the loop at count 3.
        const int times = ++offers[m_nHitPos];
        if (times > 2)
            break;
        if (times == 2) {
            if (!StepCursor(m_nDirection))
                break;
        } else {
            const EWrite result = WriteReplacement(*program, m_nDirection);
            // Adds 1 for a write and 0 for a skipped cell.
            written += result == WRITE_DONE;
            if (result == WRITE_STOP)
                break;
        }
        m_nHitPos = -1;
        if (!FindForReplace(m_nDirection, hit))
            break;
    }
    // Also reached after a stop, so that replacements made before it are still recorded.
    if (written)
        FinishChange();
    m_nHitPos = -1;
}
