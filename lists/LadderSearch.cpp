// The operand name check, symbol patterns and cell walks of the ladder find
// and replace windows.
#include "lists/LadderSearch.h"

#include "ladder/CElemNote.h"
#include "ladder/CLadderProgram.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Tells whether a name opens with a one-letter kind. The test for 0 is needed because strchr also
// matches the string's terminator.
bool IsSingleLetterKind(char a, char b)
{
    if (!std::strchr("IiXxYyZzQqMmNnTtCcRrGgSPLH", a) || a == 0)
        return false;
    // MD, MX and PI begin with letters from the list above but belong to the two-letter kinds. So
    // "MD" is not read as M with the hex digit D; that operand has to be typed "M0D".
    return !(a == 'M' && (b == 'D' || b == 'X')) && !(a == 'P' && b == 'I');
}

bool IsDashForm(char a) { return a == 'D' || a == 'd' || a == '-'; }

int DigitPair(char high, char low) { return HexDigitValue(high) * 16 + HexDigitValue(low); }

// The kinds a feature flag of the model lacks.
bool LacksFunction(char a, char b, int number, int flags)
{
    // H is tied to a flag that takes a function away, while P and L below are tied to flags that
    // grant one. Hence this test looks for a set bit and the other two for a clear one.
    if ((flags & MODEL_FLAG_NO_HMI) && a == 'H' && number >= 1 && number <= 31)
        return true;
    // The second letter keeps PI names out, since they share the first letter with P. P00 has
    // number 0 and is not held back here.
    if (!(flags & MODEL_FLAG_PWM) && a == 'P' && b != 'I' && (number == 1 || number == 2))
        return true;
    return !(flags & MODEL_FLAG_IO_LINK) && a == 'L' && number >= 1 && number <= 8;
}

// The valid numbers of a normalised name, first matching row wins.
bool InRange(const std::string& t, int number)
{
    // The limits are decimal but the typed digits are hexadecimal: a high limit of 49 is typed as
    // 31, so "T31" passes and "T32", which is 50, does not.
    struct Range { const char* letters; int two; int lo, hi; };
    static const Range kRanges[] = {
        {"IiXxYy", 0, 1, 12}, {"Zz", 0, 1, 4}, {"P", 0, 0, 2}, {"S", 0, 0, 1}, {"QqL", 0, 1, 8},
        {"MmNn", 0, 0, 127}, {"PI MX AR", 1, 1, 14}, {"TtCcRrGgH", 0, 1, 49}, {"AS MD DR", 1, 1, 49},
    };
    const bool two = IsTwoLetterKind(t[0], t[1]);
    for (const Range& r : kRanges) {
        // Two-letter names search only the rows marked two, and one-letter names only the others.
        // Without that split "PI01" would stop at the row for P and be held to 0..2.
        const bool hit = r.two ? two && std::strstr(r.letters, t.substr(0, 2).c_str()) != nullptr
                               : !two && std::strchr(r.letters, t[0]) != nullptr;
        if (hit)
            return number >= r.lo && number <= r.hi;
    }
    return number == 0;
}

// Digits of a single-letter kind in t[1..3]; the normal form has three characters.
bool NormaliseSingle(std::string& t)
{
    if (!IsUpperHexDigit(t[1]))
        return false;
    // One digit gets a leading zero: "Q1  " becomes "Q01  ", which the resize below trims to
    // "Q01".
    if (t[2] == ' ' && t[3] == ' ') {
        t.insert(1, "0");
    } else {
        if (!IsUpperHexDigit(t[2]))
            return false;
        if (IsUpperHexDigit(t[3])) {
            // Three digits with a leading zero lose the zero, so "Q012" becomes "Q12".
            if (t[1] == '0')
                t.erase(1, 1);
        } else if (t[3] != ' ') {
            return false;
        }
    }
    t.resize(3);
    return true;
}

bool NormaliseTwo(std::string& t)
{
    if (!IsUpperHexDigit(t[2]))
        return false;
    // Same idea as for one letter, one place further on: "AS1 " becomes "AS01 " and is cut to
    // "AS01". A blank straight after the letters has already failed above.
    if (t[3] == ' ')
        t.insert(2, "0");
    else if (!IsUpperHexDigit(t[3]))
        return false;
    t.resize(4);
    return true;
}

} // namespace

bool IsTwoLetterKind(char a, char b)
{
    static const char* const kKinds[] = {"AS", "MD", "PI", "MX", "AR", "DR"};
    for (const char* kind : kKinds)
        if (kind[0] == a && kind[1] == b)
            return true;
    return false;
}

bool IsUpperHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

int ValidateOperandName(CString& name, int modelFlags)
{
    std::string t(name.GetString());
    if (t.size() > 4)
        return NAME_BAD;
    // Only a lone dash letter is filled up, so "D" turns into "D--" and the padding below adds the
    // final blank.
    if (t.size() == 1 && IsDashForm(t[0]))
        t += "--";
    // Padding to four characters lets the helpers read t[1] to t[3] without looking at the length,
    // and turns an empty name into four blanks.
    t.resize(4, ' ');
    // The padded text is handed back before the checks, so a name rejected further down still
    // comes back with four characters. A name longer than four is left as it was typed.
    name = t.c_str();
    const char a = t[0], b = t[1];
    int number = 0;
    if (IsSingleLetterKind(a, b)) {
        if (!NormaliseSingle(t))
            return NAME_BAD;
        number = DigitPair(t[1], t[2]);
    } else if (IsTwoLetterKind(a, b)) {
        if (!NormaliseTwo(t))
            return NAME_BAD;
        number = DigitPair(t[2], t[3]);
    } else if (t != "    " && !IsDashForm(a)) {
        return NAME_BAD;
    }
    name = t.c_str();
    // Asked before the range check, so an operand the model lacks is reported as such and not as a
    // bad name.
    if (LacksFunction(a, t[1], number, modelFlags))
        return NAME_NOT_ON_MODEL;
    // DR starts with a dash letter too, so the two-letter test sends it on to the range check.
    // Blank and dash names carry no number to check.
    if (t == "    " || (IsDashForm(a) && !IsTwoLetterKind(a, b)))
        return NAME_VALID;
    return InRange(t, number) ? NAME_VALID : NAME_BAD;
}

std::vector<CString> SymbolPatterns(const CElemNote* notes, const CString& symbol)
{
    static const int kKinds[] = {NOTE_I, NOTE_X, NOTE_Z, NOTE_Q, NOTE_Y, NOTE_M, NOTE_N,
                                 NOTE_T, NOTE_C, NOTE_R, NOTE_G, NOTE_H, NOTE_P, NOTE_L,
                                 NOTE_AS, NOTE_MD, NOTE_PI, NOTE_MX, NOTE_AR, NOTE_S, NOTE_DR};
    std::vector<CString> patterns;
    if (!notes)
        return patterns;
    for (int kind : kKinds) {
        const CNoteList* list = notes->FindList(kind);
        if (!list)
            continue;
        for (const CNoteEntry& entry : list->m_Entries) {
            if (entry.m_strText != symbol)
                continue;
            CString pattern;
            // Stored numbers count from 0 and names from 1 in hex, so entry 9 gives the digits
            // "0A".
            pattern.Format("%s%.2X", CElemNote::LettersFromType(kind).GetString(), entry.m_nNumber + 1);
            if (std::find(patterns.begin(), patterns.end(), pattern) == patterns.end())
                patterns.push_back(pattern);
        }
    }
    return patterns;
}

LadderCellSearch::LadderCellSearch(const CLadderProgram& program)
    : m_program(program), m_nWidth(program.m_nLineWidth), m_nCells(program.m_nLineWidth == 24 ? 6 : 4)
{
    // The row table is built once, here. The object keeps a reference to the program, which must
    // outlive it, and a change to the row flags calls for a new object.
    const int lastLine = program.m_nLineCapacity - 1;
    int line = 0;
    for (int row = 0; row < program.RowLimit() && line <= lastLine; ++row) {
        if (program.m_RowFlags[row] == 1) {
            m_rowLines.push_back(-1);
            continue;
        }
        m_rowLines.push_back(line++);
    }
}

int LadderCellSearch::LineOfRow(int row) const
{
    return row >= 0 && row < SearchedRows() ? m_rowLines[size_t(row)] : -1;
}

int LadderCellSearch::LetterPos(int line, int cell) const
{
    return line * m_nWidth + 4 * cell + (cell == CoilCell() ? 1 : 0);
}

bool LadderCellSearch::Matches(int line, int cell, const CString& pattern) const
{
    const char* text = m_program.m_LadderText;
    const int length = pattern.GetLength();
    // In the coil cell a two-letter name starts on the character before the letter position, so
    // all four characters are compared from the cell's start.
    if (length == 4 && cell == CoilCell())
        return std::memcmp(text + line * m_nWidth + 4 * cell, pattern.GetString(), 4) == 0;
    if (length < 3)
        return false;
    const int at = LetterPos(line, cell);
    // Keeps the tail of a longer name from matching: in a coil cell holding "MX01" the letter
    // position reads "X01". The test on `at` avoids reading ahead of the text's first character.
    if (at > 0 && text[at - 1] == 'M')
        return false;
    return std::memcmp(text + at, pattern.GetString(), 3) == 0;
}

bool LadderCellSearch::MatchCell(int row, int cell, const std::vector<CString>& patterns, LadderHit& hit) const
{
    const int line = LineOfRow(row);
    if (line < 0)
        return false;
    // The first matching pattern in list order wins, and `hit` is written only on success, so a
    // failed search leaves the caller's value alone.
    for (const CString& pattern : patterns) {
        if (Matches(line, cell, pattern)) {
            hit.row = row;
            hit.column = 2 * cell;
            hit.textPos = LetterPos(line, cell);
            hit.pattern = pattern;
            return true;
        }
    }
    return false;
}

// The cells fromCell..toCell of a row, walking either way.
bool LadderCellSearch::SearchRow(int row, int fromCell, int toCell, const std::vector<CString>& patterns,
                                 LadderHit& hit) const
{
    const int step = fromCell <= toCell ? 1 : -1;
    // Both ends are included. Cells off the line are stepped over without a comparison, so a
    // cursor column beyond the coil cannot cause a read outside the row.
    for (int cell = fromCell;; cell += step) {
        if (cell >= 0 && cell <= CoilCell() && MatchCell(row, cell, patterns, hit))
            return true;
        if (cell == toCell)
            return false;
    }
}

bool LadderCellSearch::FindFrom(int row, int column, int direction, bool withCursorCell,
                                const std::vector<CString>& patterns, LadderHit& hit) const
{
    if (row < 0 || column < 0 || patterns.empty())
        return false;
    if (direction == SEARCH_UP) {
        // Column 4 is cell 2, so the walk starts at cell 1; column 5 lies between cells 2 and 3
        // and starts at cell 2. Column 0 must be kept out, because (0 - 1) / 2 truncates to 0 and
        // would search the cursor cell.
        if (column >= 1 && SearchRow(row, (column - 1) / 2, 0, patterns, hit))
            return true;
        // The min lets a cursor below the last searched row start from that row.
        for (int r = std::min(row, SearchedRows()) - 1; r >= 0; --r)
            if (SearchRow(r, CoilCell(), 0, patterns, hit))
                return true;
        return false;
    }
    const bool withCursor = withCursorCell || direction == SEARCH_ROUND;
    // From column 4 this gives cell 2 with the cursor cell and cell 3 without it; from column 5
    // both forms give cell 3.
    const int first = withCursor ? (column + 1) / 2 : column / 2 + 1;
    // When the cursor is already on the coil, `first` lies past it. Without this test SearchRow
    // would walk backwards and find the coil again.
    if (first <= CoilCell() && SearchRow(row, first, CoilCell(), patterns, hit))
        return true;
    for (int r = row + 1; r < SearchedRows(); ++r)
        if (SearchRow(r, 0, CoilCell(), patterns, hit))
            return true;
    if (direction != SEARCH_ROUND)
        return false;
    // The cursor row is searched once more, in full, to reach the cells left of the cursor.
    for (int r = 0; r <= row && r < SearchedRows(); ++r)
        if (SearchRow(r, 0, CoilCell(), patterns, hit))
            return true;
    return false;
}

std::vector<LadderHit> LadderCellSearch::FindAll(const std::vector<CString>& patterns) const
{
    std::vector<LadderHit> hits;
    for (int row = 0; row < SearchedRows(); ++row) {
        const int line = LineOfRow(row);
        if (line < 0)
            continue;
        // Calls Matches directly instead of MatchCell, which stops at the first pattern, so that
        // each matching pattern gets a hit of its own.
        for (int cell = 0; cell <= CoilCell(); ++cell)
            for (const CString& pattern : patterns)
                if (Matches(line, cell, pattern))
                    hits.push_back({row, 2 * cell, LetterPos(line, cell), pattern});
    }
    return hits;
}
