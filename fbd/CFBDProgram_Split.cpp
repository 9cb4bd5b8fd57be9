// The wire edits besides a new wire: moving one end of a wire to another
// pin, and cutting a wire into a pair of split points (n receives the wire,
// n + 1 sends it on). Neither records an undo step: the caller's edit does.
#include "fbd/CFBDProgram.h"

#include "fbd/CItemBase.h"
#include "fbd/CSplitBlock.h"

#include <cstdlib>

namespace {

CString DecimalText(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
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

// Moves one end of the wire to the pin: its target end to another input, its
// source end to another output, when the connection check allows it (or
// when forced). The wire is joined again and routed from its new end.
BOOL CFBDProgram::ReattachWireEnd(int w, int end, int pinIndex, BOOL force)
{
    CFBDProgram& program = *this;
    if (w < 0 || w >= program.m_WireList.GetCount() || pinIndex < 0 ||
        pinIndex >= program.m_PinList.GetCount())
        return FALSE;
    const CWire& wire = program.m_WireList.GetAt(w);
    const int si = program.m_PinList.FindIndexById(wire.m_nSourcePin);
    const int ti = program.m_PinList.FindIndexById(wire.m_nTargetPin);
    if (si < 0 || ti < 0)
        return FALSE;
    const CItemPin source = program.m_PinList.GetAt(si), target = program.m_PinList.GetAt(ti);
    const CItemPin pin = program.m_PinList.GetAt(pinIndex);
    const bool moveTarget = end == 1;
    if (pin.m_nId == (moveTarget ? target.m_nId : source.m_nId) ||
        pin.m_nDirection != (moveTarget ? PIN_INPUT : PIN_OUTPUT))
        return FALSE;
    const CItemPin& newSource = moveTarget ? source : pin;
    const CItemPin& newTarget = moveTarget ? pin : target;
    if (!force && !program.CheckConnection(newSource, newTarget, 1, moveTarget ? 1 : 0))
        return FALSE;
    RemoveWire(w);
    program.Connect(newSource, newTarget, 1);
    return TRUE;
}

// No connection check: the caller has decided that the pins may be joined.
void CFBDProgram::ConnectPins(int a, int b)
{
    CItemPinList& pins = m_PinList;
    if (a < 0 || b < 0 || a >= pins.GetCount() || b >= pins.GetCount())
        return;
    Connect(CItemPin(pins.GetAt(a)), CItemPin(pins.GetAt(b)), 1);
}

void CFBDProgram::SplitWire(int w)
{
    CFBDProgram& program = *this;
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

