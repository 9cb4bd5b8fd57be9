// The comment tool's press, which puts a comment box where the user clicked,
// and the split tool's: a press on a plain wire cuts it into a pair of split
// points (n receives the wire, n + 1 sends it on), a press on a split point
// or on a wire that ends at one joins the pair back into one wire.
#include "fbd/CFBDView.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView_Editors.h"
#include "fbd/CItemBase.h"
#include "fbd/CSplitBlock.h"
#include "fbd/FbdToolCursors.h"
#include "platform/Shell.h"

#include <cstdlib>

namespace {

bool StartsWithDigit(const CString& name) { return !name.IsEmpty() && name[0] >= '1' && name[0] <= '9'; }

CString DecimalText(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

int FirstWireWhere(const CWireList& wires, bool bySource, const CString& name)
{
    for (int w = 0; w < wires.GetCount(); ++w)
        if ((bySource ? wires.GetAt(w).m_strSourceName : wires.GetAt(w).m_strTargetName) == name)
            return w;
    return -1;
}

// The ids of the pins a split pair stands between: the old source pin and the
// old target pin. 0 where a wire or a pin of the pair is missing.
struct SplitPairEnds {
    int sourcePin = 0;
    int targetPin = 0;
    bool Found() const { return sourcePin > 0 && targetPin > 0; }
};

// The source pin id of the first wire into `receiving` and the target pin id
// of the first wire out of `sending`.
SplitPairEnds EndsOfPair(const CFBDProgram& program, const CString& receiving, const CString& sending)
{
    SplitPairEnds ends;
    const CWireList& wires = program.m_WireList;
    const int r = FirstWireWhere(wires, false, receiving), v = FirstWireWhere(wires, true, sending);
    if (r >= 0 && program.m_PinList.FindIndexById(wires.GetAt(r).m_nSourcePin) >= 0)
        ends.sourcePin = wires.GetAt(r).m_nSourcePin;
    if (v >= 0 && program.m_PinList.FindIndexById(wires.GetAt(v).m_nTargetPin) >= 0)
        ends.targetPin = wires.GetAt(v).m_nTargetPin;
    return ends;
}

int LastItemNamed(const CItemList& items, const CString& name)
{
    for (int i = items.GetCount() - 1; i >= 0; --i)
        if (items.GetAt(i)->m_strName == name)
            return i;
    return -1;
}

// A split point with its one pin, at its edge by the split's own layout and
// after the largest id, appended to the program. The receiving side's input
// already counts as fed, by the wire about to end there.
const CSplitBlock& AddSplitPoint(CFBDProgram& program, int side, CPoint at, const CString& symbol,
                                 const CString& name)
{
    auto* split = new CSplitBlock;
    split->m_nSide = side;
    split->m_ptPos = at;
    split->m_strSymbol = symbol;
    split->SetName(name);
    const int direction = side == SPLIT_SOURCE_SIDE ? PIN_INPUT : PIN_OUTPUT;
    program.AddOrRemovePin(*split, direction == PIN_INPUT ? 1 : 0, TRUE, direction);
    program.m_PinList.GetAt(program.m_PinList.GetCount() - 1).m_bConnected = direction == PIN_INPUT;
    program.m_ItemList.Add(split);
    return *split;
}

// How many wires of the element already end at split points: each further
// split of its outputs stands one row lower.
int SplitsFedBy(const CFBDProgram& program, const CString& source)
{
    int count = 0;
    for (int k = 0; k < program.m_WireList.GetCount(); ++k) {
        const CWire& wire = program.m_WireList.GetAt(k);
        const CString& target = wire.m_strTargetName;
        count += wire.m_strSourceName == source && !target.IsEmpty() && target[0] == '1';
    }
    return count;
}

// The sending split point names the wire's old source: a block by its name
// and, for its further outputs, "/" and the output as the block counts it.
CString SendingSymbol(const CItemPin& source)
{
    const CString& name = source.m_strElemName;
    if (name.IsEmpty() || name[0] != 'B')
        return name;
    const int number = std::atoi(source.m_strPinNumber.GetString());
    return number < 2 ? name : name + "/" + DecimalText(number + 1);
}

} // namespace

// ---- comment tool -----------------------------------------------------------

// FALSE when nothing was added: the press then ends at once.
BOOL CFBDView::PressCommentTool(CPoint diagram)
{
    SetCursor(kCursorComment);
    CFBDElementEditors* editors = GetFBDElementEditors();
    CPoint at;
    GetCursorPos(&at);
    CString text;
    if (!editors || editors->EditComment(this, text, at) != IDOK || text.IsEmpty())
        return FALSE;
    m_comment.m_strText = text;
    m_comment.m_ptPos = diagram;
    m_pProgram->m_CommentList.Add(m_comment);
    m_pProgram->PushUndo();
    Invalidate();
    MarkDocumentModified();
    return TRUE;
}

// ---- wires joined and cut ---------------------------------------------------

// No connection check: the caller has decided that the pins may be joined.
void CFBDView::ConnectPins(int a, int b)
{
    CItemPinList& pins = m_pProgram->m_PinList;
    if (a < 0 || b < 0 || a >= pins.GetCount() || b >= pins.GetCount())
        return;
    m_pProgram->Connect(CItemPin(pins.GetAt(a)), CItemPin(pins.GetAt(b)), 1);
}

void CFBDView::SplitWire(int w)
{
    CFBDProgram& program = *m_pProgram;
    if (w < 0 || w >= program.m_WireList.GetCount())
        return;
    const CWire wire = program.m_WireList.GetAt(w);
    const int s = program.m_PinList.FindIndexById(wire.m_nSourcePin);
    const int t = program.m_PinList.FindIndexById(wire.m_nTargetPin);
    if (s < 0 || t < 0)
        return;
    const CItemPin source = program.m_PinList.GetAt(s), target = program.m_PinList.GetAt(t);
    const CPoint S = source.m_ptPos, T = target.m_ptPos;
    const int rows = SplitsFedBy(program, source.m_strElemName);
    const CSplitBlock& receiving =
        AddSplitPoint(program, SPLIT_SOURCE_SIDE, CPoint(S.x + 12, S.y + 48 * rows - 48),
                      target.m_strElemName + "/" + target.m_strPinNumber, program.MakeUniqueName("1"));
    ReattachWireEnd(w, 1, program.m_PinList.GetCount() - 1, TRUE);
    AddSplitPoint(program, SPLIT_TARGET_SIDE, CPoint(T.x - SPLIT_WIDTH, T.y - 12), SendingSymbol(source),
                  DecimalText(std::atoi(receiving.m_strName.GetString()) + 1));
    program.Connect(program.m_PinList.GetAt(program.m_PinList.GetCount() - 1),
                    program.m_PinList.GetAt(program.m_PinList.FindIndexById(target.m_nId)), 1);
}

// ---- split tool -------------------------------------------------------------

void CFBDView::SelectForSplit(int index)
{
    m_pProgram->m_ItemList.GetAt(index)->m_bSelected = 1;
    m_selItems.push_back(index);
    ++m_nSelItems;
    m_bHasSelection = 1;
}

// The selected pair goes with its two wires; one wire joins the old ends
// again. One undo step.
void CFBDView::JoinSplitPair(int sourcePinId, int targetPinId)
{
    DeleteSelection();
    CItemPinList& pins = m_pProgram->m_PinList;
    ConnectPins(pins.FindIndexById(sourcePinId), pins.FindIndexById(targetPinId));
    m_pProgram->PushUndo();
    Invalidate();
    MarkDocumentModified();
}

void CFBDView::PressSplitTool(CPoint d)
{
    SetCursor(kCursorSplit);
    ClearSelection();
    CFBDProgram& program = *m_pProgram;
    const int hit = program.m_ItemList.HitTest(d.x, d.y);
    if (hit < 0) {
        PressSplitOnWire(d);
        return;
    }
    const CString name = program.m_ItemList.GetAt(hit)->m_strName;
    if (!StartsWithDigit(name))
        return;
    SelectForSplit(hit);
    const int n = std::atoi(name.GetString());
    SplitPairEnds ends = EndsOfPair(program, name, DecimalText(n + 1));
    if (!ends.Found())
        ends = EndsOfPair(program, DecimalText(n - 1), name);
    if (!ends.Found()) {
        AfxMessageBox("error in onlbuttondown split!");
        return;
    }
    JoinSplitPair(ends.sourcePin, ends.targetPin);
}

// A plain wire is cut; a wire that ends at a split point joins its pair.
void CFBDView::PressSplitOnWire(CPoint d)
{
    CFBDProgram& program = *m_pProgram;
    const int w = program.m_WireList.HitTest(d.x, d.y, program.m_PinList);
    if (w < 0)
        return;
    const CWire wire = program.m_WireList.GetAt(w);
    const int S = LastItemNamed(program.m_ItemList, wire.m_strSourceName);
    const int T = LastItemNamed(program.m_ItemList, wire.m_strTargetName);
    if (S < 0 || T < 0) {
        AfxMessageBox("error on onlbuttondown split line");
        return;
    }
    const bool fromSplit = program.m_ItemList.GetAt(S)->m_nType == ELEM_SPLIT;
    if (fromSplit || program.m_ItemList.GetAt(T)->m_nType == ELEM_SPLIT) {
        const int end = fromSplit ? S : T;
        SelectForSplit(end);
        const int n = std::atoi(program.m_ItemList.GetAt(end)->m_strName.GetString());
        const SplitPairEnds ends = fromSplit ? EndsOfPair(program, DecimalText(n - 1), wire.m_strSourceName)
                                             : EndsOfPair(program, wire.m_strTargetName, DecimalText(n + 1));
        if (!ends.Found()) {
            AfxMessageBox(fromSplit ? "line 1392:error on onlbuttondown split line"
                                    : "line 1425:error on onlbuttondown split line");
            return;
        }
        JoinSplitPair(ends.sourcePin, ends.targetPin);
        return;
    }
    SplitWire(w);
    m_pProgram->PushUndo();
    Invalidate();
    MarkDocumentModified();
}
