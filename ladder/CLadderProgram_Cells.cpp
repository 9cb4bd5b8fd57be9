// The energised state of every drawn contact and coil, and the on/off
// summary texts per operand kind, both derived from the status image after
// a simulation scan or a monitor read.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderScanPlan.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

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

namespace {

// The status range a coil or named operand cell reads; FALSE when the cell
// keeps its state (letters without a state of their own).
BOOL OperandRange(char prefix, char letter, SlotRange& range)
{
    switch (letter) {
    case 'I': range = prefix == 'P' ? SLOTS_PI : Ranges().range[BYTE('I')]; return TRUE;
    case 'X': range = prefix == 'M' ? SLOTS_MX : Ranges().range[BYTE('X')]; return TRUE;
    case 'R': range = prefix == 'A' ? SLOTS_AR : prefix == 'D' ? SLOTS_DR : Ranges().range[BYTE('R')]; return TRUE;
    case 'D': range = SLOTS_MD; return prefix == 'M';
    case 'S': range = SLOTS_AS; return TRUE;
    case 'U': range = SLOTS_MU; return TRUE;
    default: range = Ranges().range[BYTE(letter)]; return Ranges().known[BYTE(letter)];
    }
}

BOOL IsLowerLetter(char letter)
{
    return letter >= 'a' && letter <= 'z';
}

} // namespace

void CLadderProgram::SetCellStateFromOperand(char prefix, char letter, int index, int line, int cell)
{
    if (line < 0 || line >= SIM_LINES || cell < 0 || cell >= SIM_CELLS_PER_LINE)
        return;
    SlotRange range = { 0, 0 };
    if (!OperandRange(prefix, letter, range))
        return;
    const int value = ReadSlot(*this, range, index);
    m_CellStateTable[line][cell] = IsLowerLetter(letter) ? 1 - value : value;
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

namespace {

static_assert(SIM_LINES * SIM_CELLS_PER_LINE <= 32767 && STATUS_IMAGE_SIZE <= 32767,
              "cell reads keep cells and slots in short fields");

LadderCellRead ConstantRead(int cell, int value)
{
    return LadderCellRead{ short(cell), 0, 0, static_cast<signed char>(value) };
}

// A slot read, or the constant an index outside the range reads.
LadderCellRead SlotRead(int cell, SlotRange r, int index, BOOL invert)
{
    if (index >= 0 && index < r.count)
        return LadderCellRead{ short(cell), short(r.first + index), static_cast<signed char>(invert ? -1 : 1),
                               static_cast<signed char>(invert ? 1 : 0) };
    return ConstantRead(cell, invert ? 1 : 0);
}

void AddContactReads(const char* text, int contacts, int firstCell, std::vector<LadderCellRead>& reads)
{
    const ContactTable& table = Contacts();
    for (int c = 0; c < contacts; ++c) {
        const char* cell = text + 4 * c;
        const BYTE letter = BYTE(cell[0]);
        const int at = firstCell + c;
        // Edge contacts in the first cell are never evaluated.
        if (c == 0 && (letter == 'D' || letter == 'd'))
            reads.push_back(ConstantRead(at, 0));
        else if (table.read[letter] == READ_RANGE)
            reads.push_back(SlotRead(at, table.range[letter], CellIndex(cell), table.invert[letter]));
        else if (table.read[letter] != READ_KEEP)
            reads.push_back(ConstantRead(at, table.read[letter] == READ_ON));
    }
}

void AddCoilRead(const char* coil, int at, std::vector<LadderCellRead>& reads)
{
    SlotRange range = { 0, 0 };
    if (coil[1] == ' ' || coil[1] == 0)
        reads.push_back(ConstantRead(at, 0));
    else if (OperandRange(coil[0], coil[1], range))
        reads.push_back(SlotRead(at, range, CellIndex(coil + 1), IsLowerLetter(coil[1])));
}

} // namespace

// The lines the state pass covers: within the capacity, one for each row
// that is not a comment row.
void BuildCellReads(const CLadderProgram& p, LadderScanPlan& plan)
{
    std::vector<LadderCellRead> reads;
    const int contacts = p.CellsPerLine() - 1;
    const int lines = p.m_nLineCapacity < SIM_LINES ? p.m_nLineCapacity : SIM_LINES;
    int line = 0;
    for (int row = 0; row < LADDER_MAX_ROWS && line < lines; ++row) {
        if (p.m_RowFlags[row] == 1)
            continue;
        const int firstCell = line * SIM_CELLS_PER_LINE;
        AddContactReads(LineText(p, line), contacts, firstCell, reads);
        AddCoilRead(CoilCell(p, line), firstCell + contacts, reads);
        ++line;
    }
    plan.cellPlainReads.clear();
    plan.cellInvertedReads.clear();
    plan.cellConstants.clear();
    for (const LadderCellRead& r : reads)
        if (r.mul == 0)
            plan.cellConstants.push_back(r);
        else if (r.mul == 1)
            plan.cellPlainReads.push_back(r);
        else
            plan.cellInvertedReads.push_back(r);
}

namespace {

// One slot read per cell: the cells are decoded once into the scan plan.
void WriteSlotCells(CLadderProgram& p)
{
    int* states = &p.m_CellStateTable[0][0];
    const int* image = p.m_StatusImage;
    // Unrolled: the loop's own count and branch were a third of each read.
#pragma GCC unroll 4
    for (const LadderCellRead& r : p.m_ScanPlan.cellPlainReads)
        states[r.cell] = image[r.slot];
#pragma GCC unroll 4
    for (const LadderCellRead& r : p.m_ScanPlan.cellInvertedReads)
        states[r.cell] = 1 - image[r.slot];
}

void WriteConstantCells(CLadderProgram& p)
{
    int* states = &p.m_CellStateTable[0][0];
#pragma GCC unroll 4
    for (const LadderCellRead& r : p.m_ScanPlan.cellConstants)
        states[r.cell] = r.add;
}

// The on/off summary texts, which only the painting reads; a text is
// written only where it changed.
void RenewStatusLegend(CLadderProgram& p)
{
    for (int k = 0; k < LADDER_LEGEND_COUNT; ++k) {
        const SummaryText& s = kSummaries[k];
        CString& text = p.m_StatusLegend[k];
        if (text.GetLength() != s.length)
            text = CString(' ', s.length);
        const std::string& before = text.Bytes();
        char bytes[32];
        std::memcpy(bytes, before.data(), size_t(s.length));
        const SlotRange range = StatusRange(s.letter);
        const int* slots = p.m_StatusImage + range.first;
        const int shown = std::min({ s.shown, range.count, s.length - 2 });
        std::memset(bytes + 2, ' ', size_t(s.length - 2));
        for (int j = 0; j < shown; ++j)
            if (slots[j])
                bytes[2 + j] = '*';
        if (std::memcmp(bytes, before.data(), size_t(s.length)) != 0)
            text = CString(std::string(bytes, size_t(s.length)));
    }
}

} // namespace

// Pass 1 reads the contacts before the power flow; pass 2 also renews the
// on/off summary texts. Both run every scan over every line.
void CLadderProgram::UpdateCellStates(int pass)
{
    m_ScanPlan.Refresh(*this);
    WriteConstantCells(*this);
    WriteSlotCells(*this);
    if (pass == 2)
        RenewStatusLegend(*this);
}

void CLadderProgram::UpdateSlotCellStates()
{
    m_ScanPlan.Refresh(*this);
    WriteSlotCells(*this);
    RenewStatusLegend(*this);
}
