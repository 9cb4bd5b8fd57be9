// The undo history of an FBD program, one full snapshot of the diagram per
// completed edit, and the two capacity counters the editing commands check:
// function blocks (at most 500) and program memory words.
#include "fbd/CFBDProgram.h"

#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/ElementFields.h"
#include "fbd/sim/FbdSimReset.h"

namespace {

BOOL IsFunctionBlock(int type)
{
    const CElementKind* kind = FindElementKind(type);
    return kind && (kind->flags & KIND_FUNCTION_BLOCK);
}

// Snapshots carry every field the station file stores, beyond the copy set
// of Clone, so that an undo gives back what a save would have kept.
void CopyElements(const CItemList& from, CItemList& to)
{
    for (int i = 0; i < from.GetCount(); ++i)
        to.Add(CloneWithStoredFields(*from.GetAt(i)));
}

// Comment boxes are copied whole: their assignment keeps the drawn values.
void CopyComments(const CCommentBoxList& from, CCommentBoxList& to)
{
    to.RemoveAll();
    for (int i = 0; i < from.GetCount(); ++i)
        to.Add(from.GetAt(i));
}

// A step recorded during a run keeps the diagram, not what the run shows on
// its elements, wires and pins (a timer's current time, a wire's state): an
// undo after the stop must not bring that back. What the file stores of an
// element stays as the element has it; the elements are the program's, in
// its order.
void DropLiveDisplay(const CFBDProgram& program, CItemList& elements, CWireList& wires, CItemPinList& pins)
{
    for (int i = 0; i < elements.GetCount() && i < program.m_ItemList.GetCount(); ++i) {
        ResetElementAfterSimulation(*elements.GetAt(i), program);
        CopyStoredFields(*program.m_ItemList.GetAt(i), *elements.GetAt(i));
    }
    for (int w = 0; w < wires.GetCount(); ++w) {
        CWire& wire = wires.GetAt(w);
        wire.m_nValue = 0;
        wire.m_bSimulating = 0;
        wire.m_bMonitoring = 0;
    }
    for (int p = 0; p < pins.GetCount(); ++p) {
        pins.GetAt(p).m_nValue = 0;
        pins.GetAt(p).m_nPrevValue = 0;
    }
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
        words += m_ItemList.GetAt(i)->ModeProgramWords();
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
    DropLiveDisplay(*this, snapshot->elements, snapshot->wires, snapshot->pins);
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
    if (m_onCapacityText)
        m_onCapacityText(CapacityText());
}

void CFBDProgram::ResetUndoHistory()
{
    m_undo.clear();
    m_undo.push_back(TakeSnapshot());
    m_nUndoPosition = 0;
    m_nUndoCount = 0;
    TellBodyChanged();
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
    TellBodyChanged();
}
