// Operand names and symbols of ladder cells, the empty-row test and the
// used-operand legends with the free-cell count that the ladder view shows.
#include "ladder/CLadderProgram.h"

#include "ladder/CElemNote.h"
#include "ladder/LadderLines.h"
#include "ladder/OperandNames.h"
#include "link/OperandKind.h"

namespace {

// Legend order: I, Z, X, Q, Y, M, T, C, R, G, H, L, P.
const char kLegendLetters[LADDER_LEGEND_COUNT + 1] = "IZXQYMTCRGHLP";
// Same order as kLegendLetters. Operand n is marked at character n + 1, so the length also bounds
// the numbers that can show: the 6 characters of Z reach up to n = 4.
const int kLegendLengths[LADDER_LEGEND_COUNT] = {14, 6, 14, 14, 14, 18, 18, 18, 18, 18, 18, 11, 4};

// The legend of each letter, -1 for none: a table, as a recount looks up
// every cell of a program.
struct LegendTable {
    LegendTable()
    {
        // Fills with -1 first, as 0 is a valid index, that of I.
        for (int& i : index)
            i = -1;
        for (int i = 0; i < LADDER_LEGEND_COUNT; ++i)
            index[BYTE(kLegendLetters[i])] = i;
    }
    int index[256];
};

const LegendTable kLegendTable;

int LegendIndex(char letter)
{
    // The cast to BYTE keeps characters above 127 from becoming negative indexes. Only upper-case
    // letters are in the table, so callers fold the case first.
    return kLegendTable.index[BYTE(letter)];
}

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// The kind letters of an operand from its cell letter and coil prefix (0 for
// a contact); null when no name can be built. withLogAndFilter: the
// text-offset lookup knows LG and F, the cell-text lookup does not.
const char* NameLetters(char letter, char prefix, BOOL withLogAndFilter)
{
    const char p = Upper(prefix);
    // Tested before case folding: a lower-case u goes on to the switch, which has no U, and gets
    // null.
    if (letter == 'U')
        return p == 'M' ? "MU" : nullptr;
    // Upper and lower case of a letter name the same operand, its state and its inverted state, so
    // both share one name.
    switch (Upper(letter)) {
    case 'C': return "C";
    case 'D': return p == 'M' ? "MD" : nullptr;
    case 'F': return withLogAndFilter ? "F" : nullptr;
    // Without withLogAndFilter an LG coil gets the name G, while F gets none.
    case 'G': return (withLogAndFilter && p == 'L') ? "LG" : "G";
    case 'H': return "H";
    case 'I': return p == 'P' ? "PI" : "I";
    case 'J': return "J";
    case 'K': return "K";
    case 'L': return "L";
    case 'M': return "M";
    case 'N': return "N";
    case 'P': return "P";
    case 'Q': return "Q";
    case 'T': return "T";
    case 'Y': return "Y";
    case 'Z': return "Z";
    case 'R': return p == 'A' ? "AR" : (p == 'D' ? "DR" : "R");
    case 'S': return p == 'A' ? "AS" : "S";
    case 'X': return p == 'M' ? "MX" : "X";
    default: return nullptr;
    }
}

// Must give the same letters as NameLetters for the same operand, or a lookup by kind would miss
// the note found through the cell.
const char* KindLetters(int kind)
{
    switch (kind) {
    case OPKIND_I: return "I";
    case OPKIND_X: return "X";
    case OPKIND_Z: return "Z";
    case OPKIND_Q: return "Q";
    case OPKIND_Y: return "Y";
    case OPKIND_M: return "M";
    case OPKIND_T: return "T";
    case OPKIND_C: return "C";
    case OPKIND_R: return "R";
    case OPKIND_G: return "G";
    case OPKIND_H: return "H";
    case OPKIND_P: return "P";
    case OPKIND_L: return "L";
    case OPKIND_AS: return "AS";
    case OPKIND_MD: return "MD";
    case OPKIND_PI: return "PI";
    case OPKIND_MX: return "MX";
    case OPKIND_AR: return "AR";
    case OPKIND_N: return "N";
    case OPKIND_DR: return "DR";
    case OPKIND_S: return "S";
    case OPKIND_MU: return "MU";
    case OPKIND_F: return "F";
    case OPKIND_J: return "J";
    case OPKIND_K: return "K";
    case OPKIND_LG: return "LG";
    default: return nullptr;
    }
}

} // namespace

// `a` is the text offset of the operand letter, whose two digits follow it. The result is empty
// for an offset out of range or a letter without a name.
CString CLadderProgram::GetSymbolAt(int a) const
{
    if (a < 0 || a + 2 >= LADDER_TEXT_BYTES || m_nLineWidth <= 0)
        return CString();
    // The coil letter stands three bytes before the line end, after its prefix: at width 16,
    // offset 29 gives 29 % 16 = 13, a coil. Only then is a - 1 read, so offset 0 never reaches
    // before the text.
    const BOOL coil = a % m_nLineWidth == m_nLineWidth - 3;
    const char prefix = coil ? m_LadderText[a - 1] : 0;
    const char* letters = NameLetters(m_LadderText[a], prefix, TRUE);
    if (!letters)
        return CString();
    int n = OperandNumber(m_LadderText[a + 1], m_LadderText[a + 2]);
    // Cell numbers start at 1 and note numbers at 0: a cell with number 5 looks up the same note
    // as GetOperandSymbol with index 4.
    return m_pSymbols->GetNote(CString(letters) + OperandNumberText(n - 1));
}

// `code` holds the four characters of a coil cell: prefix, letter and two digits.
CString CLadderProgram::GetCellTextSymbol(const char* code) const
{
    const char* letters = NameLetters(code[1], code[0], FALSE);
    if (!letters)
        return CString();
    int n = OperandNumber(code[2], code[3]);
    return m_pSymbols->GetNote(CString(letters) + OperandNumberText(n - 1));
}

CString CLadderProgram::GetOperandSymbol(int kind, int index) const
{
    const char* letters = KindLetters(kind);
    if (!letters)
        return CString();
    return m_pSymbols->GetNote(CString(letters) + OperandNumberText(index));
}

// An empty symbol removes the note. The list of the kind is added first if there is none, and
// notes are kept under number - 1, as in the lookups.
void CLadderProgram::SetSymbolForCellText(const char* code, const CString& symbol)
{
    int kind = CElemNote::TypeFromLetters(code[0], code[1]);
    CNoteList* list = m_pSymbols->FindList(kind);
    if (!list)
        list = m_pSymbols->AddList(kind);
    int number = OperandNumber(code[2], code[3]);
    if (symbol.IsEmpty())
        list->RemoveNote(number - 1);
    else
        list->SetNote(number - 1, symbol);
}

// A comment row or a row out of range counts as not empty, so that InsertEmptyLine and
// EmptyRowsAtEnd never give it up as free space.
BOOL CLadderProgram::IsRowEmpty(int row) const
{
    if (row < 0 || row >= LADDER_MAX_ROWS || m_RowFlags[row] == 1)
        return FALSE;
    int line = row;
    for (int r = 0; r < row; ++r)
        line -= m_RowFlags[r] == 1;
    return IsLineEmpty(line);
}

// Empty: no contact or coil letters, and no attribute beyond a plain wire.
BOOL CLadderProgram::IsLineEmpty(int line) const
{
    const int p = line * m_nLineWidth;
    // The offset is worked out first but used only after this check, which also covers the whole
    // width of the line.
    if (line < 0 || p + m_nLineWidth > LADDER_TEXT_BYTES)
        return FALSE;
    // In a 16-byte line these are the first two bytes of each contact and the coil letter with its
    // first digit. The link bytes 3, 7 and 11 are left out, as a blank line may hold either a
    // space or 0 there.
    static const int kThree[] = {0, 1, 4, 5, 8, 9, 13, 14};
    static const int kFive[] = {17, 18, 21, 22};
    for (int k : kThree)
        if (m_LadderText[p + k] != ' ')
            return FALSE;
    if (m_bFiveContact)
        for (int k : kFive)
            if (m_LadderText[p + k] != ' ')
                return FALSE;
    for (int k = 0; k < m_nLineWidth; ++k)
        if (m_CellAttr[p + k] != 0 && m_CellAttr[p + k] != 1)
            return FALSE;
    return TRUE;
}

// Starts from blank legends and all cells free, then takes one off for each cell in use: 300 lines
// of 4 cells give 1200, and a line with two contacts and a coil leaves 1197. A wire character
// counts as used too, though it marks no legend.
void CLadderProgram::RecountUsedOperands()
{
    for (int i = 0; i < LADDER_LEGEND_COUNT; ++i)
        m_UsedLegend[i] = CString(' ', kLegendLengths[i]);
    m_nUsedRegisters = 0;
    const int cells = CellsPerLine();
    m_nFreeCells = m_nLineCapacity * cells;
    for (int i = 0; i < m_nLineCapacity; ++i) {
        const int line = i * m_nLineWidth;
        for (int c = 0; c < cells - 1; ++c) {
            MarkUsedOperand(line + c * 4);
            char letter = m_LadderText[line + c * 4];
            m_nFreeCells -= letter != ' ' && letter != 0;
        }
        // Points at the coil letter, not at the prefix before it, as MarkUsedOperand expects.
        const int coil = line + m_nLineWidth - 3;
        MarkUsedOperand(coil);
        m_nFreeCells -= m_LadderText[coil] != ' ' && m_LadderText[coil] != 0;
    }
}

namespace {

// Sets character `place` of a legend to '*' when the legend is long enough.
void MarkLegend(CString& legend, int place)
{
    // A place beyond the end is dropped without notice, since the legend has no character for that
    // number.
    if (place >= 0 && legend.GetLength() >= place + 1)
        legend.SetAt(place, '*');
}

// Coils of the kinds AR, DR, PI, MX and MD mark no legend; a contact has
// no prefix and never matches.
BOOL IsUnmarkedCoil(char prefix, char letter)
{
    switch (prefix) {
    case 'A': case 'D': return letter == 'R';
    case 'P': return letter == 'I';
    case 'M': return letter == 'X' || letter == 'D';
    default: return FALSE;
    }
}

} // namespace

void CLadderProgram::MarkUsedOperand(int a)
{
    if (a < 0 || a + 2 >= LADDER_TEXT_BYTES || m_nLineWidth <= 0)
        return;
    const char letter = Upper(m_LadderText[a]);
    // Most cells of a program are empty: they mark nothing.
    if (letter == ' ' || letter == 0)
        return;
    const BOOL coil = a % m_nLineWidth == m_nLineWidth - 3;
    const char prefix = coil ? Upper(m_LadderText[a - 1]) : 0;
    const int n = OperandDigitsValue(m_LadderText + a + 1);
    // Must come before the legend lookup, which sees only the letter: an AR or DR coil would
    // otherwise be marked as R, and a PI coil as I.
    if (IsUnmarkedCoil(prefix, letter))
        return;
    const int index = LegendIndex(letter);
    // Null for a letter without a legend. The cases below that use the pointer are all letters of
    // kLegendLetters.
    CString* legend = index >= 0 ? &m_UsedLegend[index] : nullptr;
    switch (letter) {
    case 'I':
        if (prefix != 'P')
            MarkLegend(*legend, n + 1);
        break;
    case 'X': case 'Y': case 'Z': case 'L':
        MarkLegend(*legend, n + 1);
        break;
    case 'Q':
        // Keeps the end of the legend free, as its last character is the mark of P. With 14
        // characters, Q is marked up to n = 8, at character 9.
        if (legend->GetLength() >= n + 6)
            MarkLegend(*legend, n + 1);
        break;
    case 'M': case 'R': case 'C':
        if (n <= 15)
            MarkLegend(*legend, n + 1);
        break;
    case 'T':
        if (n <= 15)
            MarkLegend(*legend, n + 1);
        // A T coil with prefix P also takes the next number: n = 3 marks characters 4 and 5. At n
        // = 15 only its own is marked.
        if (prefix == 'P' && n + 1 <= 15)
            MarkLegend(*legend, n + 2);
        break;
    case 'G':
        if (prefix != 'L' && n <= 15)
            MarkLegend(*legend, n + 1);
        break;
    case 'H':
        // m_HmiUsed covers numbers up to LADDER_USED_COUNT, while the legend stops at 15, so a
        // higher H can be recorded without showing.
        if (n >= 1 && n <= LADDER_USED_COUNT)
            m_HmiUsed[n - 1] = 1;
        if (n <= 15)
            MarkLegend(*legend, n + 1);
        break;
    case 'P':
        // P has no mark in its own legend: numbers below 2 set the last character of the Q legend,
        // and higher ones mark nothing.
        if (n < 2) {
            CString& q = m_UsedLegend[LegendIndex('Q')];
            q.SetAt(q.GetLength() - 1, '*');
        }
        break;
    case 'D':
        // Counts occurrences, not different numbers. MD coils have already returned above and are
        // not counted.
        ++m_nUsedRegisters;
        break;
    default:
        break;
    }
}
