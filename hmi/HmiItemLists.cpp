// The coil cell is the last four characters of a program line: prefix,
// letter, two hexadecimal digits.
#include "hmi/HmiItemLists.h"

#include "ladder/CLadderProgram.h"

#include <algorithm>

namespace {

EBlockTable TableOf(char letter)
{
    switch (letter) {
    case 'T': return BLOCK_T;
    case 'C': return BLOCK_C;
    case 'R': return BLOCK_R;
    default: return BLOCK_G;
    }
}

// Prefix 'A' rules out a coil of T, and 'A' or 'D' one of R; the other letters accept whatever
// prefix stands there.
bool PrefixAllowed(char letter, char prefix)
{
    if (letter == 'T')
        return prefix != 'A';
    if (letter == 'R')
        return prefix != 'A' && prefix != 'D';
    return true;
}

} // namespace

std::vector<HmiBlockItem> CollectUsedBlocks(const CLadderProgram& program, char letter)
{
    std::vector<HmiBlockItem> items;
    const int width = program.m_nLineWidth;
    // A shorter line cannot hold a coil cell, and a width of 0 would divide by zero below.
    if (width < 4)
        return items;
    // The buffer size caps the line count as well, so the scan stays inside the ladder text.
    const int lines = std::min(program.m_nLineCapacity, LADDER_TEXT_BYTES / width);
    for (int line = 0; line < lines; ++line) {
        const char* coil = program.m_LadderText + line * width + width - 4;
        const int hi = HexDigitValue(coil[2]), lo = HexDigitValue(coil[3]);
        if (coil[1] != letter || hi < 0 || lo < 0 || !PrefixAllowed(letter, coil[0]))
            continue;
        const int number = hi * 16 + lo;
        const BYTE* record = program.BlockRecord(TableOf(letter), number);
        // A block without a record, or with a zero high nibble in its mode byte, is not offered.
        if (!record || !(record[1] >> 4))
            continue;
        items.push_back({number, record[1] >> 4});
        // The coil "PT0A" gives 10 and 11; the second entry is added without looking up its own
        // record.
        if (letter == 'T' && coil[0] == 'P')
            items.push_back({number + 1, 0});
    }
    return items;
}
