// Small ladder programs for the view's tests: contacts, links, coils and
// comment rows written into a program's text by line and cell, and a
// ten-line program with a coil of each block family.
#pragma once

#include "ladder/CoilRecords.h"
#include "ladder/CLadderProgram.h"

#include <cstring>

namespace ladder_build {

inline void Contact(CLadderProgram& p, int line, int k, const char* cell)
{
    std::memcpy(p.m_LadderText + line * p.m_nLineWidth + 4 * k, cell, 3);
}

inline void Coil(CLadderProgram& p, int line, char prefix, const char* cell)
{
    char* coil = p.m_LadderText + line * p.m_nLineWidth + p.m_nLineWidth - 4;
    coil[0] = prefix;
    std::memcpy(coil + 1, cell, 3);
}

// A vertical link from line - 1 down to line at the link column right of
// contact k.
inline void VerticalLink(CLadderProgram& p, int line, int k)
{
    p.m_CellAttr[line * p.m_nLineWidth + 4 * k + 2] = 3;
}

// Makes display row `row` a comment row (rows below move one line down).
inline void CommentRow(CLadderProgram& p, int row, const char* text)
{
    std::memmove(p.m_RowFlags + row + 1, p.m_RowFlags + row, LADDER_MAX_ROWS - row - 1);
    p.m_RowFlags[row] = 1;
    std::strncpy(p.m_RowComments[row][0], text, LADDER_COMMENT_WIDTH - 1);
    ++p.m_nRowCount;
}

// Ten program lines with contacts, links, two comment rows and one coil of
// every block family, every box pinned.
inline void TenLineProgram(CLadderProgram& p)
{
    const char* coils[10][2] = {
        {"\x07", "T01"}, {"\x07", "C01"}, {"\x07", "R01"}, {"\x07", "G01"}, {"\x07", "P01"},
        {"A", "S01"},    {"P", "I01"},    {"D", "R01"},    {"M", "U01"},    {"A", "R01"},
    };
    for (int line = 0; line < 10; ++line) {
        Contact(p, line, 0, line % 2 ? "i01" : "I01");
        Contact(p, line, 1, line % 3 ? "---" : "M05");
        Contact(p, line, 2, "---");
        Coil(p, line, coils[line][0][0], coils[line][1]);
    }
    VerticalLink(p, 3, 0);
    CommentRow(p, 0, "Start conditions");
    CommentRow(p, 6, "Arithmetic and registers");
    for (int row = 0; row < 12; ++row)
        p.m_PinnedBox[row] = p.m_RowFlags[row] != 1;
    BYTE* timer = p.BlockRecord(BLOCK_T, 1);
    SetTimerMode(timer, 1);
    SetTimerTimeBase(timer, 1);
    SetBcdWordValue(timer + TIMER_PRESET, 1234);
    p.BlockRecord(BLOCK_C, 1)[COUNTER_MODE_INPUT] = 0x10;
    BYTE* clock = p.BlockRecord(BLOCK_R, 1);
    SetRtcMode(clock, RTC_MODE_DAY_INTERVAL);
    clock[RTC_ON_WEEKDAY] = 1;
    clock[RTC_OFF_WEEKDAY] = 5;
    p.MarkUsedBlocks();
    p.RecountUsedOperands();
}

} // namespace ladder_build
