// The energised state of every drawn contact and coil, and the on/off
// summary texts per operand kind, both derived from the status image after
// a simulation scan or a monitor read.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"

#include <cctype>
#include <cstring>

namespace {

struct SummaryText {
    char letter;
    int length;
    int shown;
};

// In the order of the status texts.
const SummaryText kSummaries[LADDER_LEGEND_COUNT] = {
    { 'I', 14, 12 }, { 'Z', 6, 4 }, { 'X', 14, 12 }, { 'Q', 15, 8 }, { 'Y', 14, 12 },
    { 'M', 18, 15 }, { 'T', 18, 15 }, { 'C', 18, 15 }, { 'R', 18, 15 }, { 'G', 18, 15 },
    { 'H', 18, 15 }, { 'L', 11, 8 }, { 'P', 4, 1 },
};

struct HexDigits {
    HexDigits()
    {
        for (int c = 0; c < 256; ++c)
            value[c] = HexDigitValue(char(c));
    }
    int value[256];
};

inline int CellIndex(const char* cell)
{
    static const HexDigits hex;
    return 16 * hex.value[BYTE(cell[1])] + hex.value[BYTE(cell[2])] - 1;
}

} // namespace

namespace {

// The status range of each plain operand letter, upper or lower case, made
// once: a cell's state is then one table read.
struct LetterRanges {
    LetterRanges()
    {
        for (const char* l = "CFGHJKLMNPQTYZcfgijkmnqrtxyz"; *l; ++l) {
            range[BYTE(*l)] = StatusRange(char(std::toupper(BYTE(*l))));
            known[BYTE(*l)] = true;
        }
        for (const char* l = "IXR"; *l; ++l)
            range[BYTE(*l)] = StatusRange(*l);
    }
    SlotRange range[256] = {};
    bool known[256] = {};
};

const LetterRanges& Ranges()
{
    static const LetterRanges ranges;
    return ranges;
}

} // namespace

void CLadderProgram::SetCellStateFromOperand(char prefix, char letter, int index, int line, int cell)
{
    if (line < 0 || line >= SIM_LINES || cell < 0 || cell >= SIM_CELLS_PER_LINE)
        return;
    SlotRange range = { 0, 0 };
    switch (letter) {
    case 'I': range = prefix == 'P' ? SLOTS_PI : Ranges().range[BYTE('I')]; break;
    case 'X': range = prefix == 'M' ? SLOTS_MX : Ranges().range[BYTE('X')]; break;
    case 'R': range = prefix == 'A' ? SLOTS_AR : prefix == 'D' ? SLOTS_DR : Ranges().range[BYTE('R')]; break;
    case 'D':
        if (prefix != 'M')
            return;
        range = SLOTS_MD;
        break;
    case 'S': range = SLOTS_AS; break;
    case 'U': range = SLOTS_MU; break;
    default:
        if (!Ranges().known[BYTE(letter)])
            return;
        range = Ranges().range[BYTE(letter)];
        break;
    }
    const int value = ReadSlot(*this, range, index);
    m_CellStateTable[line][cell] = letter >= 'a' && letter <= 'z' ? 1 - value : value;
}

void CLadderProgram::UpdateCellStates(int)
{
    const int contacts = CellsPerLine() - 1;
    int line = 0;
    for (int row = 0; row < LADDER_MAX_ROWS && line < m_nLineCapacity && line < SIM_LINES; ++row) {
        if (m_RowFlags[row] == 1)
            continue;
        const char* text = LineText(*this, line);
        for (int c = 0; c < contacts; ++c) {
            const char* cell = text + 4 * c;
            const char letter = cell[0];
            if (letter == '-')
                m_CellStateTable[line][c] = 1;
            else if (letter == ' ' || ((letter == 'D' || letter == 'd') && c == 0))
                m_CellStateTable[line][c] = 0;
            else if (letter != 'D' && letter != 'd')
                SetCellStateFromOperand(0, letter, CellIndex(cell), line, c);
        }
        const char* coil = CoilCell(*this, line);
        if (coil[1] == ' ' || coil[1] == 0)
            m_CellStateTable[line][contacts] = 0;
        else
            SetCellStateFromOperand(coil[0], coil[1], CellIndex(coil + 1), line, contacts);
        ++line;
    }
    for (int k = 0; k < LADDER_LEGEND_COUNT; ++k) {
        const SummaryText& s = kSummaries[k];
        CString& text = m_StatusLegend[k];
        if (text.GetLength() != s.length)
            text = CString(' ', s.length);
        const SlotRange range = StatusRange(s.letter);
        for (int j = 0; 2 + j < s.length; ++j)
            text.SetAt(2 + j, j < s.shown && ReadSlot(*this, range, j) ? '*' : ' ');
    }
}
