// The undo history of an FBD program, one full snapshot of the diagram per
// completed edit, and the two capacity counters the editing commands check:
// function blocks (at most 500) and program memory words.
#include "fbd/CFBDProgram.h"

#include "fbd/AllElements.h"

namespace {

BOOL IsFunctionBlock(int type)
{
    switch (type) {
    case ELEM_PULSE: case ELEM_RS: case ELEM_TIMER: case ELEM_COUNTER: case ELEM_RTC:
    case ELEM_ANALOG_COMPARE: case ELEM_AND: case ELEM_AND_EDGE: case ELEM_NAND:
    case ELEM_NAND_EDGE: case ELEM_OR: case ELEM_NOR: case ELEM_XOR: case ELEM_NOT:
    case ELEM_DR: case ELEM_AS: case ELEM_MD: case ELEM_PID: case ELEM_MX: case ELEM_AR:
    case ELEM_MU: case ELEM_BL: case ELEM_FILTER: case ELEM_LG:
        return TRUE;
    default:
        return FALSE;
    }
}

// Words of controller program memory of one element; the parameter blocks
// need less in their reduced modes.
int ProgramWords(const CItemBase& item)
{
    switch (item.m_nType) {
    case ELEM_PULSE: case ELEM_NOT:
        return 4;
    case ELEM_RS: case ELEM_XOR: case ELEM_DR:
        return 6;
    case ELEM_AND: case ELEM_AND_EDGE: case ELEM_NAND: case ELEM_NAND_EDGE: case ELEM_OR:
    case ELEM_NOR:
        return 8;
    case ELEM_TIMER: {
        const int mode = static_cast<const CTimer&>(item).m_nMode;
        return mode == TIMER_MODE_COIL ? 5 : mode == TIMER_MODE_FLASH2 ? 12 : 10;
    }
    case ELEM_COUNTER: {
        const int mode = static_cast<const CCounter&>(item).m_nMode;
        return mode == 7 ? 16 : mode == 8 ? 5 : 14;
    }
    case ELEM_RTC:
        return static_cast<const CRTC&>(item).m_nMode == 4 ? 5 : 11;
    case ELEM_ANALOG_COMPARE:
        return static_cast<const CAnalogCompare&>(item).m_nMode == 5 ? 5 : 12;
    case ELEM_AS: case ELEM_MD:
        return 11;
    case ELEM_PID: case ELEM_MX:
        return 17;
    case ELEM_AR:
        return 23;
    case ELEM_MU: case ELEM_BL:
        return 12;
    case ELEM_FILTER:
        return static_cast<const CFilter&>(item).m_nMode == 1 ? 12 : 10;
    default:
        return 0;
    }
}

void CopyElements(const CItemList& from, CItemList& to)
{
    for (int i = 0; i < from.GetCount(); ++i)
        to.Add(from.GetAt(i)->Clone());
}

// Comment boxes are copied whole: their assignment keeps the drawn values.
void CopyComments(const CCommentBoxList& from, CCommentBoxList& to)
{
    to.RemoveAll();
    for (int i = 0; i < from.GetCount(); ++i)
        to.Add(from.GetAt(i));
}

} // namespace

int CFBDProgram::CountFunctionBlocks() const
{
    int count = 0;
    for (int i = 0; i < m_ItemList.GetCount(); ++i)
        count += IsFunctionBlock(m_ItemList.GetAt(i)->m_nType) ? 1 : 0;
    return count;
}

int CFBDProgram::CalcProgramSize() const
{
    int words = 0;
    for (int i = 0; i < m_ItemList.GetCount(); ++i)
        words += ProgramWords(*m_ItemList.GetAt(i));
    return words;
}

CString CFBDProgram::CapacityText() const
{
    CString text;
    text.Format("%d", FBD_BLOCK_CAPACITY - CountFunctionBlocks());
    return text;
}

std::unique_ptr<CFBDSnapshot> CFBDProgram::TakeSnapshot() const
{
    auto snapshot = std::make_unique<CFBDSnapshot>();
    CopyComments(m_CommentList, snapshot->comments);
    snapshot->wires = m_WireList;
    CopyElements(m_ItemList, snapshot->elements);
    snapshot->pins = m_PinList;
    snapshot->pagesDown = m_nPagesDown;
    snapshot->pagesAcross = m_nPagesAcross;
    return snapshot;
}

void CFBDProgram::PushUndo()
{
    m_undo.resize(size_t(m_nUndoPosition) + 1);
    m_undo.push_back(TakeSnapshot());
    m_nUndoPosition = int(m_undo.size()) - 1;
    m_nUndoCount = m_nUndoPosition;
}

void CFBDProgram::ResetUndoHistory()
{
    m_undo.clear();
    m_undo.push_back(TakeSnapshot());
    m_nUndoPosition = 0;
    m_nUndoCount = 0;
}

BOOL CFBDProgram::CanUndo() const
{
    return !m_bSimulating && !m_bMonitoring && m_nUndoPosition > 0;
}

BOOL CFBDProgram::CanRedo() const
{
    return !m_bSimulating && !m_bMonitoring && m_nUndoPosition < m_nUndoCount;
}

BOOL CFBDProgram::Undo()
{
    if (!CanUndo())
        return FALSE;
    RestoreSnapshot(*m_undo[size_t(--m_nUndoPosition)]);
    return TRUE;
}

BOOL CFBDProgram::Redo()
{
    if (!CanRedo())
        return FALSE;
    RestoreSnapshot(*m_undo[size_t(++m_nUndoPosition)]);
    return TRUE;
}

void CFBDProgram::ClearDiagram()
{
    m_ItemList.DeleteAll();
    m_PinList.RemoveAll();
    m_WireList.RemoveAll();
    m_CommentList.RemoveAll();
}

void CFBDProgram::RestoreSnapshot(const CFBDSnapshot& snapshot)
{
    ClearDiagram();
    CopyElements(snapshot.elements, m_ItemList);
    RecountOperandUsage();
    CopyComments(snapshot.comments, m_CommentList);
    m_WireList = snapshot.wires;
    m_PinList = snapshot.pins;
    m_nPagesDown = snapshot.pagesDown;
    m_nPagesAcross = snapshot.pagesAcross;
}
