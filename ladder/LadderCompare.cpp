// The line-by-line compare of two ladder programs. A contact is its three
// operand characters; a coil is all four (prefix, letter, both digits), so
// a coil that names another block of the same kind is a difference. The
// block's record is compared over the bytes its kind uses, the record
// number taken from the controller's coil.
#include "ladder/LadderCompare.h"

#include "ladder/CLadderProgram.h"
#include "platform/CString.h"

#include <algorithm>
#include <cstring>

namespace {

// Attribute value of a vertical link from a cell down to the next line.
const char ATTR_VERTICAL_LINK = 3;

// The block table of a coil and the bytes of its record that take part,
// counted from the record's second byte; `first` 1 for every kind but the
// shift register, whose parameters are bytes 2 to 6.
struct CoilRecord {
    EBlockTable table;
    int first;
    int count;
};

BOOL CoilRecordOf(char prefix, char letter, CoilRecord& out)
{
    struct Kind {
        char prefix;
        char letter;
        CoilRecord record;
    };
    static const Kind kTwoLetter[] = {
        { 'A', 'S', { BLOCK_AS, 1, 10 } }, { 'M', 'D', { BLOCK_MD, 1, 11 } },
        { 'M', 'X', { BLOCK_MX, 1, 10 } }, { 'P', 'I', { BLOCK_PI, 1, 21 } },
        { 'A', 'R', { BLOCK_AR, 1, 28 } }, { 'D', 'R', { BLOCK_DR, 1, 3 } },
        { 'M', 'U', { BLOCK_MU, 1, 9 } },  { 'L', 'G', { BLOCK_LG, 1, 9 } },
    };
    for (const Kind& k : kTwoLetter)
        if (k.prefix == prefix && k.letter == letter) {
            out = k.record;
            return TRUE;
        }
    switch (letter) {
    case 'S': out = { BLOCK_S, 2, 5 }; return TRUE;
    case 'T': out = { BLOCK_T, 1, 9 }; return TRUE;
    case 'C': out = { BLOCK_C, 1, 9 }; return TRUE;
    case 'G': out = { BLOCK_G, 1, 9 }; return TRUE;
    case 'R': out = { BLOCK_R, 1, 9 }; return TRUE;
    case 'H': out = { BLOCK_H, 1, 9 }; return TRUE;
    case 'P': out = { BLOCK_P, 1, 9 }; return TRUE;
    case 'L': out = { BLOCK_L, 1, 9 }; return TRUE;
    case 'F': out = { BLOCK_F, 1, 9 }; return TRUE;
    default: return FALSE;
    }
}

BOOL BlockRecordsDiffer(const CLadderProgram& station, const CLadderProgram& relay, const char* stationCoil,
                        const char* relayCoil)
{
    CoilRecord record;
    if (!CoilRecordOf(stationCoil[0], stationCoil[1], record))
        return FALSE;
    const int high = HexDigitValue(relayCoil[2]);
    const int low = HexDigitValue(relayCoil[3]);
    const int number = record.table == BLOCK_S ? 1 : high * 16 + low;
    if (high < 0 || low < 0 || number < 1)
        return FALSE;
    const BYTE* a = station.BlockRecord(record.table, number);
    const BYTE* b = relay.BlockRecord(record.table, number);
    const int bytes = std::min(record.count, CLadderProgram::BlockRecordBytes(record.table) - record.first);
    return a && b && std::memcmp(a + record.first, b + record.first, size_t(bytes)) != 0;
}

BOOL LinksDiffer(const char* a, const char* b)
{
    for (int k = 0; k < 4; ++k)
        if (a[k] != b[k] && (a[k] == ATTR_VERTICAL_LINK || b[k] == ATTR_VERTICAL_LINK))
            return TRUE;
    return FALSE;
}

} // namespace

int DisplayRowOfLine(const CLadderProgram& p, int line)
{
    int lines = -1;
    for (int row = 0; row < LADDER_MAX_ROWS; ++row)
        if (p.m_RowFlags[row] != 1 && ++lines == line)
            return row;
    return line;
}

std::deque<LadderDifference> CompareLadderPrograms(const CLadderProgram& station, const CLadderProgram& relay)
{
    std::deque<LadderDifference> diffs;
    const int cells = station.CellsPerLine();
    const int width = station.m_nLineWidth;
    const int lines = width > 0 ? std::min(station.m_nLineCapacity, LADDER_TEXT_BYTES / width) : 0;
    for (int l = 0; l < lines; ++l) {
        int row = -1;
        auto add = [&](int column, int kind) {
            if (row < 0)
                row = DisplayRowOfLine(station, l);
            diffs.push_back({ l, row, column, kind });
        };
        for (int m = 0; m < cells; ++m) {
            const int at = l * width + m * 4;
            const BOOL coil = m == cells - 1;
            const char* mine = station.m_LadderText + at;
            const char* theirs = relay.m_LadderText + at;
            if (std::memcmp(mine, theirs, coil ? 4 : 3) != 0)
                add(m, coil ? LADDER_DIFF_COIL : LADDER_DIFF_CELL);
            else if (coil && BlockRecordsDiffer(station, relay, mine, theirs))
                add(m, LADDER_DIFF_BLOCK);
            if (LinksDiffer(station.m_CellAttr + at, relay.m_CellAttr + at))
                add(m, LADDER_DIFF_VLINK);
        }
    }
    return diffs;
}
