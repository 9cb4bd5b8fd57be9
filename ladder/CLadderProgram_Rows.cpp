// Row editing of the ladder: inserting and deleting program lines and comment
// rows, and lifting, removing and pasting blocks of display rows. The number
// of program lines never changes: an inserted line drops the empty last
// line, a removed one brings a blank line in at the end. A display row moves
// with its comment-row flag, its comment and its function-block box states.
#include "ladder/CLadderProgram.h"
#include "ladder/LadderRowBlock.h"

#include <algorithm>
#include <cstring>

namespace {

const int kCommentBytes = LADDER_COMMENT_LINES * LADDER_COMMENT_WIDTH;
// CopyRowsToBlock and PasteRowBlock copy whole comments between the two layouts with memcpy, so a
// difference in size would shift each comment after the first.
static_assert(kCommentBytes == LadderRowBlock::COMMENT_BYTES, "one comment size");

} // namespace

// Row loops stop here, as the model's capacity may differ from the size of the row arrays.
int CLadderProgram::RowLimit() const
{
    return std::min<int>(m_nRowCapacity, LADDER_MAX_ROWS);
}

int CLadderProgram::LineOfRow(int row) const
{
    int line = row;
    for (int r = 0; r < row && r < LADDER_MAX_ROWS; ++r)
        line -= m_RowFlags[r] == 1;
    return line;
}

int CLadderProgram::CountCommentRows() const
{
    return int(std::count(m_RowFlags, m_RowFlags + RowLimit(), char(1)));
}

// linkChar goes into the fourth byte of each contact cell, and the coil cell at the end is left
// out. In a 16-byte line that is bytes 3, 7 and 11.
void CLadderProgram::BlankLine(int line, char linkChar)
{
    char* text = m_LadderText + line * m_nLineWidth;
    std::memset(text, ' ', m_nLineWidth);
    std::memset(m_CellAttr + line * m_nLineWidth, 0, m_nLineWidth);
    for (int c = 0; c < CellsPerLine() - 1; ++c)
        text[c * 4 + 3] = linkChar;
}

// Text and attributes must move together. A caller that shifts several lines picks the loop
// direction, so that no line is overwritten before it has been copied.
void CLadderProgram::CopyLine(int to, int from)
{
    std::memmove(m_LadderText + to * m_nLineWidth, m_LadderText + from * m_nLineWidth, m_nLineWidth);
    std::memmove(m_CellAttr + to * m_nLineWidth, m_CellAttr + from * m_nLineWidth, m_nLineWidth);
}

// Without withBoxes the target row keeps its own box states, and only the flag and the comment
// move.
void CLadderProgram::CopyRow(int to, int from, BOOL withBoxes)
{
    m_RowFlags[to] = m_RowFlags[from];
    std::memmove(m_RowComments[to], m_RowComments[from], kCommentBytes);
    if (withBoxes) {
        m_HoverBox[to] = m_HoverBox[from];
        m_PinnedBox[to] = m_PinnedBox[from];
        m_HoverSuppressed[to] = m_HoverSuppressed[from];
    }
}

void CLadderProgram::ClearRow(int row)
{
    m_RowFlags[row] = 0;
    std::memset(m_RowComments[row], 0, kCommentBytes);
    m_HoverBox[row] = m_PinnedBox[row] = m_HoverSuppressed[row] = 0;
}

// Rows from `row` on move down by `count`; those pushed past the limit drop.
void CLadderProgram::ShiftRowsDown(int row, int count, BOOL withBoxes)
{
    // Runs from the bottom up so that each row is read before it is overwritten. With a limit of
    // 5, row 2 and count 1, row 3 goes to 4, then row 2 to 3. Row 2 itself keeps its old content
    // until the caller fills it.
    for (int r = RowLimit() - 1; r >= row + count; --r)
        CopyRow(r, r - count, withBoxes);
}

// Rows after `row + count - 1` move up by `count`; the rows freed at the end
// of the limit become empty program rows.
void CLadderProgram::ShiftRowsUp(int row, int count, BOOL withBoxes)
{
    const int limit = RowLimit();
    for (int r = row; r + count < limit; ++r)
        CopyRow(r, r + count, withBoxes);
    // The max keeps rows above `row` from being cleared when count is larger than the number of
    // rows left below it.
    for (int r = std::max(row, limit - count); r < limit; ++r) {
        m_RowFlags[r] = 0;
        std::memset(m_RowComments[r], 0, kCommentBytes);
        if (withBoxes)
            m_HoverBox[r] = m_PinnedBox[r] = m_HoverSuppressed[r] = 0;
    }
}

// Refuses unless the last display row is an empty program row, because the last line is dropped. A
// comment row at the end also counts as not empty. The row count stays the same, since one line
// comes in and one goes out.
BOOL CLadderProgram::InsertEmptyLine(int row, BOOL below)
{
    if (row < 0 || row >= m_nRowCount || !IsRowEmpty(m_nRowCount - 1))
        return FALSE;
    const int first = LineOfRow(row);
    // Below a program row the new line is the next one. Below a comment row LineOfRow already
    // gives the line that follows, so adding 1 would skip a line.
    const int line = below && m_RowFlags[row] != 1 ? first + 1 : first;
    const int newRow = below ? row + 1 : row;
    if (line >= m_nLineCapacity || newRow >= RowLimit())
        return FALSE;
    // Works from the last line up to keep each source intact; the line at the insertion point is
    // blanked only afterwards.
    for (int l = m_nLineCapacity - 1; l > line; --l)
        CopyLine(l, l - 1);
    BlankLine(line, ' ');
    ShiftRowsDown(newRow, 1, TRUE);
    // The new row takes its box states from the row above, which the shift has not touched, or 0
    // at the top.
    const int above = newRow > 0 ? newRow - 1 : -1;
    m_RowFlags[newRow] = 0;
    std::memset(m_RowComments[newRow], 0, kCommentBytes);
    m_HoverBox[newRow] = above >= 0 ? m_HoverBox[above] : 0;
    m_PinnedBox[newRow] = above >= 0 ? m_PinnedBox[above] : 0;
    m_HoverSuppressed[newRow] = above >= 0 ? m_HoverSuppressed[above] : 0;
    return TRUE;
}

// Adds a display row without moving any program line, so the row count grows. A row equal to
// m_nRowCount is allowed and appends after the last one.
BOOL CLadderProgram::InsertCommentRow(int row, const CString lines[LADDER_COMMENT_LINES])
{
    if (row < 0 || row > m_nRowCount || m_nRowCount >= RowLimit())
        return FALSE;
    ShiftRowsDown(row, 1, TRUE);
    ClearRow(row);
    m_RowFlags[row] = 1;
    // Copies at most one character less than the width. ClearRow has zeroed the comment before, so
    // every text keeps its terminating zero.
    for (int i = 0; i < LADDER_COMMENT_LINES; ++i)
        std::strncpy(m_RowComments[row][i], lines[i].GetString(), LADDER_COMMENT_WIDTH - 1);
    ++m_nRowCount;
    return TRUE;
}

BOOL CLadderProgram::DeleteRow(int row)
{
    if (row < 0 || row >= m_nRowCount)
        return FALSE;
    RemoveRows(row, row, TRUE);
    return TRUE;
}

// Removes rows lo to hi, both included, and does nothing on a bad range. Removing three rows with
// one comment among them takes out two lines, brings two blank lines in at the end and lowers the
// row count by 1.
void CLadderProgram::RemoveRows(int lo, int hi, BOOL withBoxes)
{
    if (lo < 0 || hi < lo || hi >= m_nRowCount)
        return;
    // The line number and the line count must be taken before ShiftRowsUp, which overwrites the
    // flags they are worked out from.
    const int first = LineOfRow(lo);
    int lines = 0;
    for (int r = lo; r <= hi; ++r)
        lines += m_RowFlags[r] != 1;
    for (int l = first; l + lines < m_nLineCapacity; ++l)
        CopyLine(l, l + lines);
    for (int l = m_nLineCapacity - lines; l < m_nLineCapacity; ++l)
        BlankLine(l, 0);
    ShiftRowsUp(lo, hi - lo + 1, withBoxes);
    std::memset(m_CellAttr, 0, m_nLineWidth);
    const int commentRows = (hi - lo + 1) - lines;
    m_nRowCount -= commentRows;
    // The stored comment counter goes down with every comment row removed.
    m_nCommentCounter -= commentRows;
}

// The caller must pass a valid range, as nothing is checked here. Flags and comments are stored
// for each row, text and attributes for program rows only: three rows with one comment give 32
// text bytes at width 16. Box states are not stored.
void CLadderProgram::CopyRowsToBlock(int lo, int hi, LadderRowBlock& block) const
{
    block.lineWidth = m_nLineWidth;
    block.rows = hi - lo + 1;
    block.lines = 0;
    block.text.clear();
    block.attr.clear();
    block.rowFlags.assign(block.rows, 0);
    block.comments.assign(size_t(block.rows) * kCommentBytes, 0);
    int line = LineOfRow(lo);
    for (int r = lo; r <= hi; ++r) {
        const int j = r - lo;
        block.rowFlags[j] = m_RowFlags[r] == 1;
        std::memcpy(&block.comments[size_t(j) * kCommentBytes], m_RowComments[r], kCommentBytes);
        if (m_RowFlags[r] == 1)
            continue;
        const char* text = m_LadderText + line * m_nLineWidth;
        const char* attr = m_CellAttr + line * m_nLineWidth;
        block.text.insert(block.text.end(), text, text + m_nLineWidth);
        block.attr.insert(block.attr.end(), attr, attr + m_nLineWidth);
        ++block.lines;
        ++line;
    }
}

// Counts upward from the last row and stops at the first row in use, at a comment row or at
// `from`.
int CLadderProgram::EmptyRowsAtEnd(int from) const
{
    int count = 0;
    for (int r = m_nRowCount - 1; r >= from && IsRowEmpty(r); --r)
        ++count;
    return count;
}

// Checks everything before the first change, so a refused paste leaves the program as it was.
int CLadderProgram::PasteRowBlock(int row, const LadderRowBlock& block)
{
    if (block.rows <= 0)
        return ROW_PASTE_EMPTY;
    if (block.lineWidth != m_nLineWidth)
        return ROW_PASTE_OTHER_LAYOUT;
    const int commentRows = block.rows - block.lines;
    // Each pasted line pushes one line off the end, so that many empty rows must stand there, at
    // or after `row`. Comment rows need free display rows instead: with a limit of 400, 300 lines
    // and 95 comment rows, 5 more fit.
    if (row < 0 || row >= m_nRowCount || EmptyRowsAtEnd(row) < block.lines ||
        RowLimit() - m_nLineCapacity - CountCommentRows() < commentRows)
        return ROW_PASTE_NO_ROOM;
    const int line = LineOfRow(row);
    for (int l = m_nLineCapacity - 1; l >= line + block.lines; --l)
        CopyLine(l, l - block.lines);
    std::memcpy(m_LadderText + line * m_nLineWidth, block.text.data(), block.text.size());
    std::memcpy(m_CellAttr + line * m_nLineWidth, block.attr.data(), block.attr.size());
    std::memset(m_CellAttr, 0, m_nLineWidth);
    ShiftRowsDown(row, block.rows, TRUE);
    for (int j = 0; j < block.rows && row + j < RowLimit(); ++j) {
        const int r = row + j;
        m_RowFlags[r] = block.rowFlags[j];
        std::memcpy(m_RowComments[r], &block.comments[size_t(j) * kCommentBytes], kCommentBytes);
        // Pasted program rows keep the box states that stood at their place before the shift;
        // comment rows get none.
        if (block.rowFlags[j])
            m_HoverBox[r] = m_PinnedBox[r] = m_HoverSuppressed[r] = 0;
    }
    m_nRowCount += commentRows;
    return ROW_PASTE_DONE;
}
