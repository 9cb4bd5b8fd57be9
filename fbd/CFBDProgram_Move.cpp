// The moving of an element's pins with the wires at them: each wire keeps
// its shape where it can and takes a new one where the move turns it back.
#include "fbd/CFBDProgram.h"

#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"

#include <functional>
#include <set>

namespace {

// Wires into one block keep 10 units apart per input: input k of a block
// with at least k inputs is staggered by (k - 1) x 10.
int StaggerOf(const CFBDProgram& program, const CItemPin& pin)
{
    const CString& number = pin.m_strPinNumber;
    if (number.IsEmpty() || number[0] < '1' || number[0] > '9')
        return 0;
    const int k = number[0] - '0';
    const CItemBase* owner = program.m_ItemList.FindByName(pin.m_strElemName.GetString());
    return k <= InputPinCount(owner) ? (k - 1) * 10 : 0;
}

const CItemBase* LastNamed(const CFBDProgram& program, const CString& name)
{
    for (int i = program.m_ItemList.GetCount() - 1; i >= 0; --i)
        if (program.m_ItemList.GetAt(i)->m_strName == name)
            return program.m_ItemList.GetAt(i);
    return nullptr;
}

// The backward shape: 20-unit stubs out of the source and into the target,
// joined half way down.
void BackwardRoute(std::vector<CPoint>& P, CPoint source, CPoint target)
{
    const int h = (target.y - source.y) / 2;
    P[0] = CPoint(source.x + 20, source.y);
    P[1] = CPoint(source.x + 20, source.y + h);
    P[2] = CPoint(target.x - 20, P[1].y);
    P[3] = CPoint(target.x - 20, target.y);
}

// The wire runs from the moved pin: its source end follows.
void RerouteFromSource(CWire& w, const CItemPin& target, CPoint old, CPoint now, int dx, int s)
{
    std::vector<CPoint>& P = w.m_route;
    const CPoint T = target.m_ptPos;
    if (T.x < old.x + s) {
        if (T.x < now.x + s) {
            P[0].x += dx;
            P[0].y = now.y;
            P[1].x = P[0].x;
        } else {
            const int h = (T.x - now.x) / 2;
            P[0] = CPoint(now.x + h, now.y);
            P[1] = CPoint(now.x + h, T.y);
            P[2] = T;
            P[3] = P[2];
        }
    } else if (T.x < now.x + s) {
        BackwardRoute(P, now, T);
    } else {
        if (P[0].x < now.x)
            P[0] = now;
        else
            P[0].y = now.y;
        P[1] = P[0];
        P[2].x = P[0].x;
        P[3] = P[2];
    }
}

// The wire ends at the moved pin: its target end follows.
void RerouteToTarget(CWire& w, const CItemPin& source, CPoint old, CPoint now, int dy, int s)
{
    std::vector<CPoint>& P = w.m_route;
    const CPoint S = source.m_ptPos;
    if (old.x < S.x + s) {
        if (now.x < S.x + s) {
            if (now.x < P[3].x) {
                P[3] = now;
                P[2].x = now.x;
            } else {
                P[3].y = now.y;
            }
        } else {
            const int h = (now.x - S.x) / 2;
            P[0] = CPoint(S.x + h, S.y);
            P[1] = P[0];
            P[3] = CPoint(S.x + h, now.y);
            P[2] = P[3];
        }
    } else if (now.x < S.x + s) {
        BackwardRoute(P, S, now);
    } else if (P[3].x < now.x) {
        P[3].y += dy;
        P[2] = P[3];
    } else {
        P[3] = now;
        P[2] = P[3];
        P[0].x = P[3].x;
        P[1] = P[0];
    }
}

// The pins of the element at `index` shifted by (dx, dy) and the wires at
// them re-routed, but for the wires `inner` names: those a group move
// carries along whole.
void ShiftPins(CFBDProgram& program, int dx, int dy, int index,
               const std::function<bool(const CWire&)>& inner)
{
    const CString name = program.m_ItemList.GetAt(index)->m_strName;
    for (int p = 0; p < program.m_PinList.GetCount(); ++p) {
        CItemPin& pin = program.m_PinList.GetAt(p);
        if (pin.m_strElemName != name)
            continue;
        const CPoint old = pin.m_ptPos;
        pin.m_ptPos.Offset(dx, dy);
        for (int i = 0; i < program.m_WireList.GetCount(); ++i) {
            CWire& wire = program.m_WireList.GetAt(i);
            if (inner(wire))
                continue;
            const bool fromHere = wire.m_nSourcePin == pin.m_nId;
            if (!fromHere && wire.m_nTargetPin != pin.m_nId)
                continue;
            if (wire.m_route.size() < 4)
                program.RouteWire(i);
            if (wire.m_route.size() < 4)
                continue;
            if (fromHere) {
                const int t = program.m_PinList.FindIndexById(wire.m_nTargetPin);
                if (t < 0)
                    continue;
                const CItemPin& target = program.m_PinList.GetAt(t);
                RerouteFromSource(wire, target, old, pin.m_ptPos, dx, StaggerOf(program, target));
            } else {
                const int s = program.m_PinList.FindIndexById(wire.m_nSourcePin);
                if (s < 0)
                    continue;
                const CItemPin& source = program.m_PinList.GetAt(s);
                const int stagger = source.m_nDirection == PIN_OUTPUT ? StaggerOf(program, pin) : 0;
                RerouteToTarget(wire, source, old, pin.m_ptPos, dy, stagger);
            }
        }
    }
}

} // namespace

void CFBDProgram::MoveElement(int dx, int dy, int index, BOOL bGroup)
{
    if (index < 0 || index >= m_ItemList.GetCount())
        return;
    ShiftPins(*this, dx, dy, index, [this, bGroup](const CWire& wire) {
        if (!bGroup || !wire.m_bSelected)
            return false;
        const CItemBase* a = LastNamed(*this, wire.m_strSourceName);
        const CItemBase* b = LastNamed(*this, wire.m_strTargetName);
        return a && b && a->m_bSelected && b->m_bSelected;
    });
}

void CFBDProgram::ShiftElements(const std::deque<int>& items, CPoint shift)
{
    std::set<CString> moved;
    for (int index : items)
        if (index >= 0 && index < m_ItemList.GetCount())
            moved.insert(m_ItemList.GetAt(index)->m_strName);
    const auto inner = [&moved](const CWire& wire) {
        return wire.m_bSelected && moved.count(wire.m_strSourceName) && moved.count(wire.m_strTargetName);
    };
    for (int index : items) {
        if (index < 0 || index >= m_ItemList.GetCount())
            continue;
        m_ItemList.GetAt(index)->m_ptPos.Offset(shift.x, shift.y);
        ShiftPins(*this, shift.x, shift.y, index, inner);
    }
    for (int w = 0; w < m_WireList.GetCount(); ++w)
        if (inner(m_WireList.GetAt(w)))
            for (CPoint& p : m_WireList.GetAt(w).m_route)
                p.Offset(shift.x, shift.y);
}

BOOL CFBDProgram::MoveElements(const std::deque<int>& items, CPoint shift)
{
    if (shift == CPoint(0, 0) || items.empty())
        return FALSE;
    for (int index : items)
        if (index < 0 || index >= m_ItemList.GetCount())
            return FALSE;
    ShiftElements(items, shift);
    CommitEdit();
    return TRUE;
}
