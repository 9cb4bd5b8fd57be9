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
    m_pProgram->AddComment(m_comment);
    Invalidate();
    return TRUE;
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
    m_pProgram->ConnectPins(pins.FindIndexById(sourcePinId), pins.FindIndexById(targetPinId));
    m_pProgram->CommitEdit();
    Invalidate();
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
    m_pProgram->SplitWire(w);
    m_pProgram->CommitEdit();
    Invalidate();
}
