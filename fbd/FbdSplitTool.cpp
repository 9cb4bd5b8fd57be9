// The split tool's press: a press on a plain wire cuts it into a pair of
// split points (n receives the wire, n + 1 sends it on), a press on a split
// point or on a wire that ends at one joins the pair back into one wire.
#include "fbd/FbdSplitTool.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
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

// The selected pair goes with its two wires; one wire joins the old ends
// again. One undo step.
void CFbdSplitTool::JoinPair(CFBDView& view, int sourcePinId, int targetPinId)
{
    view.DeleteSelection();
    CFBDProgram& program = *view.m_pProgram;
    CItemPinList& pins = program.m_PinList;
    program.ConnectPins(pins.FindIndexById(sourcePinId), pins.FindIndexById(targetPinId));
    program.CommitEdit();
    view.Invalidate();
}

BOOL CFbdSplitTool::Press(CFBDView& view, const FbdMouse& mouse)
{
    const CPoint d = mouse.diagram;
    view.SetCursor(Cursor());
    view.ClearSelection();
    CFBDProgram& program = *view.m_pProgram;
    const int hit = program.m_ItemList.HitTest(d.x, d.y);
    if (hit < 0) {
        PressOnWire(view, d);
        return TRUE;
    }
    const CString name = program.m_ItemList.GetAt(hit)->m_strName;
    if (!StartsWithDigit(name))
        return TRUE;
    view.SelectItem(hit);
    const int n = std::atoi(name.GetString());
    SplitPairEnds ends = EndsOfPair(program, name, DecimalText(n + 1));
    if (!ends.Found())
        ends = EndsOfPair(program, DecimalText(n - 1), name);
    if (!ends.Found()) {
        AfxMessageBox("error in onlbuttondown split!");
        return TRUE;
    }
    JoinPair(view, ends.sourcePin, ends.targetPin);
    return TRUE;
}

// A plain wire is cut; a wire that ends at a split point joins its pair.
void CFbdSplitTool::PressOnWire(CFBDView& view, CPoint d)
{
    CFBDProgram& program = *view.m_pProgram;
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
    const bool fromSplit = IsSplitPoint(*program.m_ItemList.GetAt(S));
    if (fromSplit || IsSplitPoint(*program.m_ItemList.GetAt(T))) {
        const int end = fromSplit ? S : T;
        view.SelectItem(end);
        const int n = std::atoi(program.m_ItemList.GetAt(end)->m_strName.GetString());
        const SplitPairEnds ends = fromSplit ? EndsOfPair(program, DecimalText(n - 1), wire.m_strSourceName)
                                             : EndsOfPair(program, wire.m_strTargetName, DecimalText(n + 1));
        if (!ends.Found()) {
            AfxMessageBox(fromSplit ? "line 1392:error on onlbuttondown split line"
                                    : "line 1425:error on onlbuttondown split line");
            return;
        }
        JoinPair(view, ends.sourcePin, ends.targetPin);
        return;
    }
    program.SplitWire(w);
    program.CommitEdit();
    view.Invalidate();
}

// With the button down the split tool drags as the select tool does; over
// the pages it shows its own cursor.
UINT CFbdSplitTool::Move(CFBDView& view, const FbdMouse& mouse)
{
    if (mouse.flags == MK_LBUTTON)
        return view.SelectTool().Drag(view, mouse);
    view.HoverAt(mouse.diagram);
    return view.InPageArea(mouse.logical, 15, 10) ? Cursor() : IDC_ARROW;
}

UINT CFbdSplitTool::Cursor() const
{
    return kCursorSplit;
}
