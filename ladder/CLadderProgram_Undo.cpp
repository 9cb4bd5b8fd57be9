// The undo ring: four snapshots of the editable state. Every block table is
// kept whole, so an edit to any record is undone; the analog calibration is
// left out, as it is a device setting its own window edits, not the diagram.
// Comments are kept up to the last row that has one.
#include "ladder/CLadderProgram.h"

#include <algorithm>
#include <cstring>

namespace {

// Each table the snapshot holds with its place in it: the tables in table
// order, the analog calibration's place left unused.
template <class Visit>
void ForEachUndoTable(Visit visit)
{
    int offset = 0;
    for (int t = 0; t < BLOCK_TABLE_COUNT; ++t) {
        const EBlockTable table = EBlockTable(t);
        const int bytes = CLadderProgram::BlockAreaBytes(table);
        if (table != BLOCK_AI_CAL)
            visit(table, offset, bytes);
        offset += bytes;
    }
}

// The rows up to the last one with a comment: a snapshot keeps only those,
// as the comment table (312 KB) is mostly empty and copying it whole was
// most of the cost of a push (one on every load and edit).
// Empty rows are passed sixteen at a time: one compare per row cost more in
// calls than in bytes.
int UsedCommentRows(const char (*comments)[LADDER_COMMENT_LINES][LADDER_COMMENT_WIDTH], int rows)
{
    const int kBlock = 16;
    static const char kEmpty[kBlock][LADDER_COMMENT_LINES][LADDER_COMMENT_WIDTH] = {};
    while (rows >= kBlock && std::memcmp(comments[rows - kBlock], kEmpty, sizeof kEmpty) == 0)
        rows -= kBlock;
    while (rows > 0 && std::memcmp(comments[rows - 1], kEmpty[0], sizeof kEmpty[0]) == 0)
        --rows;
    return rows;
}

} // namespace

void CLadderProgram::PushUndoSnapshot()
{
    LadderUndoRing& ring = m_UndoRing;
    ring.m_nRedoCount = 0;
    if (ring.m_nUndoDepth < 3)
        ++ring.m_nUndoDepth;
    ring.m_nUndoSlot = ring.m_nUndoSlot < 3 ? ring.m_nUndoSlot + 1 : 0;
    LadderUndoSlot& slot = ring.slots[ring.m_nUndoSlot];
    const int rows = m_nRowCapacity < LADDER_MAX_ROWS ? m_nRowCapacity : LADDER_MAX_ROWS;
    slot.nRowCount = m_nRowCount;
    slot.bFiveContact = m_bFiveContact;
    // The model has no selection; the view's own push fills the grid after.
    std::memset(slot.selectionGrid, 0, sizeof slot.selectionGrid);
    std::memcpy(slot.text, m_LadderText, sizeof slot.text);
    std::memcpy(slot.attributes, m_CellAttr, sizeof slot.attributes);
    std::memcpy(slot.rowFlags, m_RowFlags, rows);
    slot.nCommentRows = UsedCommentRows(m_RowComments, rows);
    std::memcpy(slot.comments, m_RowComments, sizeof m_RowComments[0] * slot.nCommentRows);
    ForEachUndoTable([&](EBlockTable table, int offset, int bytes) {
        std::memcpy(slot.tables + offset, BlockArea(table), bytes);
    });
    std::memcpy(slot.screens, m_HmiScreens, sizeof slot.screens);
}

void CLadderProgram::RestoreUndoSnapshot(int slotIndex)
{
    if (slotIndex < 0 || slotIndex >= LADDER_UNDO_SLOTS)
        return;
    const LadderUndoSlot& slot = m_UndoRing.slots[slotIndex];
    const int rows = m_nRowCapacity < LADDER_MAX_ROWS ? m_nRowCapacity : LADDER_MAX_ROWS;
    m_nRowCount = slot.nRowCount;
    std::memcpy(m_LadderText, slot.text, sizeof slot.text);
    std::memcpy(m_CellAttr, slot.attributes, sizeof slot.attributes);
    std::memcpy(m_RowFlags, slot.rowFlags, rows);
    const int kept = std::min(slot.nCommentRows, rows);
    std::memcpy(m_RowComments, slot.comments, sizeof m_RowComments[0] * kept);
    std::memset(m_RowComments + kept, 0, sizeof m_RowComments[0] * (rows - kept));
    ForEachUndoTable([&](EBlockTable table, int offset, int bytes) {
        std::memcpy(BlockArea(table), slot.tables + offset, bytes);
    });
    std::memcpy(m_HmiScreens, slot.screens, sizeof slot.screens);
}

void CLadderProgram::ResetUndoHistory()
{
    m_UndoRing.m_nUndoDepth = -1;
    m_UndoRing.m_nRedoCount = 0;
    PushUndoSnapshot();
}

// A snapshot taken in the other contact layout would be read with the
// wrong line width: it is never restored.
BOOL CLadderProgram::IsUndoSlotInLayout(int slotIndex) const
{
    return slotIndex >= 0 && slotIndex < LADDER_UNDO_SLOTS
        && bool(m_UndoRing.slots[slotIndex].bFiveContact) == bool(m_bFiveContact);
}

BOOL CLadderProgram::UndoStep()
{
    LadderUndoRing& ring = m_UndoRing;
    if (ring.m_nUndoDepth <= 0 || ring.m_nUndoDepth >= 4 || ring.m_nUndoSlot == -1)
        return FALSE;
    if (!IsUndoSlotInLayout(ring.m_nUndoSlot > 0 ? ring.m_nUndoSlot - 1 : 3))
        return FALSE;
    --ring.m_nUndoDepth;
    if (ring.m_nRedoCount < 3)
        ++ring.m_nRedoCount;
    ring.m_nUndoSlot = ring.m_nUndoSlot > 0 ? ring.m_nUndoSlot - 1 : 3;
    RestoreUndoSnapshot(ring.m_nUndoSlot);
    return TRUE;
}

BOOL CLadderProgram::RedoStep()
{
    LadderUndoRing& ring = m_UndoRing;
    if (ring.m_nRedoCount <= 0 || ring.m_nUndoSlot == -1)
        return FALSE;
    if (!IsUndoSlotInLayout(ring.m_nUndoSlot < 3 ? ring.m_nUndoSlot + 1 : 0))
        return FALSE;
    --ring.m_nRedoCount;
    ++ring.m_nUndoDepth;
    ring.m_nUndoSlot = ring.m_nUndoSlot < 3 ? ring.m_nUndoSlot + 1 : 0;
    RestoreUndoSnapshot(ring.m_nUndoSlot);
    return TRUE;
}
