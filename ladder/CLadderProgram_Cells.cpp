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

inline int CellIndex(const char* cell)
{
    return OperandDigitsValue(cell + 1) - 1;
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

const LetterRanges kRanges;

const LetterRanges& Ranges()
{
    return kRanges;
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

namespace {

// What a contact letter reads: a range of the status image (inverted for a
// normally closed contact), always conducting ('-'), never (' ' and the
// edge contacts, which the power flow sets), or nothing (state kept).
enum ContactRead : char { READ_KEEP, READ_RANGE, READ_ON, READ_OFF };

struct ContactTable {
    ContactTable()
    {
        for (int c = 0; c < 256; ++c) {
            const SlotRange r = contactRange(char(c));
            range[c] = r;
            read[c] = r.count ? READ_RANGE : READ_KEEP;
            invert[c] = c >= 'a' && c <= 'z';
        }
        read[BYTE('-')] = READ_ON;
        read[BYTE(' ')] = READ_OFF;
    }
    static SlotRange contactRange(char letter)
    {
        switch (letter) {
        case 'I': case 'X': case 'R': return StatusRange(letter);
        case 'S': return SLOTS_AS;
        case 'U': return SLOTS_MU;
        case 'D': case 'd': return SlotRange{ 0, 0 };
        default:
            return Ranges().known[BYTE(letter)] ? Ranges().range[BYTE(letter)] : SlotRange{ 0, 0 };
        }
    }
    SlotRange range[256];
    ContactRead read[256];
    bool invert[256];
};

const ContactTable kContacts;

const ContactTable& Contacts()
{
    return kContacts;
}

} // namespace

// Pass 1 reads the contacts before the power flow; pass 2 also renews the
// on/off summary texts, which only the painting reads. Both run every scan
// over every line, so each cell is a few table reads.
void CLadderProgram::UpdateCellStates(int pass)
{
    const ContactTable& table = Contacts();
    const int contacts = CellsPerLine() - 1;
    const int lines = m_nLineCapacity < SIM_LINES ? m_nLineCapacity : SIM_LINES;
    int line = 0;
    for (int row = 0; row < LADDER_MAX_ROWS && line < lines; ++row) {
        if (m_RowFlags[row] == 1)
            continue;
        const char* text = LineText(*this, line);
        int* states = m_CellStateTable[line];
        for (int c = 0; c < contacts; ++c) {
            const char* cell = text + 4 * c;
            const BYTE letter = BYTE(cell[0]);
            const ContactRead read = table.read[letter];
            if (read == READ_RANGE) {
                const SlotRange r = table.range[letter];
                const int index = CellIndex(cell);
                const int value = index >= 0 && index < r.count ? m_StatusImage[r.first + index] : 0;
                states[c] = table.invert[letter] ? 1 - value : value;
            } else if (read != READ_KEEP) {
                states[c] = read == READ_ON;
            }
        }
        // Edge contacts in the first cell are never evaluated.
        if (text[0] == 'D' || text[0] == 'd')
            states[0] = 0;
        const char* coil = CoilCell(*this, line);
        if (coil[1] == ' ' || coil[1] == 0)
            states[contacts] = 0;
        else
            SetCellStateFromOperand(coil[0], coil[1], CellIndex(coil + 1), line, contacts);
        ++line;
    }
    if (pass == 1)
        return;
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
