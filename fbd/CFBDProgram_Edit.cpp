// The services the block dialogs' callers use after a name, mode or input
// count has changed: pins added, removed, renumbered and laid out again,
// wires found, re-routed or cut at one pin, and a counter's simulated
// count kept within its preset.
#include "fbd/CFBDProgram.h"

#include "fbd/CCounter.h"
#include "fbd/CItemBase.h"
#include "fbd/CTimer.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

int NumberOf(const CItemPin& pin)
{
    return std::atoi(pin.m_strPinNumber.GetString());
}

int ModeOfTimer(const CItemBase& item)
{
    const CTimer* timer = dynamic_cast<const CTimer*>(&item);
    return timer ? timer->m_nMode : -1;
}

int ModeOfCounter(const CItemBase& item)
{
    const CCounter* counter = dynamic_cast<const CCounter*>(&item);
    return counter ? counter->m_nMode : -1;
}

} // namespace

int CFBDProgram::FirstWireAt(int pinId) const
{
    for (int w = 0; w < m_WireList.GetCount(); ++w)
        if (m_WireList.GetAt(w).m_nTargetPin == pinId || m_WireList.GetAt(w).m_nSourcePin == pinId)
            return w;
    return -1;
}

void CFBDProgram::AddOrRemovePin(const CItemBase& item, int number, BOOL add, int direction)
{
    if (add) {
        CItemPin pin;
        pin.m_nId = m_PinList.GetMaxId() + 1;
        pin.m_nDirection = direction;
        pin.m_strElemName = item.m_strName;
        pin.m_strPinNumber.Format("%d", number);
        m_PinList.Add(pin);
    } else {
        const int index = FindPin(item.m_strName, number, direction);
        if (index >= 0)
            m_PinList.RemoveAt(index);
    }
    LayOutChangedPins(item, number, add, direction);
}

void CFBDProgram::MovePinsOf(const CItemBase& item, int direction, int first, int last,
                             CPoint start, int step)
{
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        CItemPin& pin = m_PinList.GetAt(i);
        const int n = NumberOf(pin);
        if (pin.m_strElemName == item.m_strName && pin.m_nDirection == direction && n >= first &&
            n <= last)
            pin.m_ptPos = CPoint(start.x, start.y + step * (direction == PIN_OUTPUT ? n + 1 : n));
    }
}

// The pins after one was added or removed. Inputs close up in number order
// with even spacing; the PWM, AR and timer blocks keep their own steps.
void CFBDProgram::LayOutChangedPins(const CItemBase& item, int number, BOOL add, int direction)
{
    const int x = item.m_ptPos.x, y = item.m_ptPos.y;
    const int timerMode = ModeOfTimer(item);
    if (item.m_nType == ELEM_PWM) {
        if (add && m_PinList.GetCount() > 0)
            m_PinList.GetAt(m_PinList.GetCount() - 1).m_ptPos = CPoint(x, y + 12 * number);
        return;
    }
    if (item.m_nType == ELEM_AR) {
        MovePinsOf(item, PIN_INPUT, 0, add ? 10 : 9, CPoint(x, y), add ? 11 : 12);
        return;
    }
    if (timerMode >= 0 && direction == PIN_OUTPUT) {
        const int m = timerMode == 6 ? 4 : 3;
        MovePinsOf(item, PIN_OUTPUT, 0, m - 2, CPoint(x + ELEM_CELL, y), ELEM_CELL / m);
        return;
    }
    int k = item.m_nPinCount - 1;
    if (item.m_nType == ELEM_ANALOG_COMPARE)
        k = item.m_nPinCount;
    else if (timerMode == 6)
        k = item.m_nPinCount - 2;
    if (k <= 0)
        return;
    const int counterMode = ModeOfCounter(item);
    int c = 0;
    for (int s = 1; s <= k + 1; ++s) {
        const int index = FindPin(item.m_strName, s, PIN_INPUT);
        if (index < 0)
            continue;
        ++c;
        int dy = ELEM_CELL / k * c;
        if (counterMode == 7 && s <= 5)
            dy = item.PinOffset(s, PIN_INPUT).y;
        else if (counterMode == 9)
            dy = 15 * c;
        m_PinList.GetAt(index).m_ptPos = CPoint(x, y + dy);
    }
}

void CFBDProgram::RenumberPin(const CItemBase& item, int oldNumber, int newNumber)
{
    const int index = FindPin(item.m_strName, oldNumber, PIN_INPUT);
    if (index >= 0)
        m_PinList.GetAt(index).m_strPinNumber.Format("%d", newNumber);
}

// The label is the record: a set label counts even when its wire is gone.
int CFBDProgram::IsInputPinConnected(const CString& name, int number) const
{
    CString text;
    text.Format("%d", number);
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        const CItemPin& pin = m_PinList.GetAt(i);
        if (pin.m_strElemName == name && pin.m_strPinNumber == text &&
            pin.m_nDirection == PIN_INPUT && !pin.m_strSource.IsEmpty())
            return 1;
    }
    return 0;
}

void CFBDProgram::FindWireEndPins(const CItemBase& item, int number, int direction, int& source,
                                  int& target) const
{
    CString text;
    text.Format("%d", number);
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        const CItemPin& pin = m_PinList.GetAt(i);
        if (pin.m_strElemName != item.m_strName || pin.m_strPinNumber != text ||
            pin.m_nDirection != direction)
            continue;
        const int w = FirstWireAt(pin.m_nId);
        if (w < 0)
            continue;
        const CWire& wire = m_WireList.GetAt(w);
        if (wire.m_nTargetPin == pin.m_nId) {
            target = i;
            source = m_PinList.FindIndexById(wire.m_nSourcePin);
        } else {
            source = i;
            target = m_PinList.FindIndexById(wire.m_nTargetPin);
        }
        return;
    }
}

// Every wire at the pin is taken off and joined again between the same two
// pins, so it is routed from the pin's new place. The pins are kept by id
// and a split pair at the far end stays: the wire is joined back to it, so
// no connection through a split point is lost on the way.
void CFBDProgram::ReconnectPinWires(const CItemBase& item, int number, int direction)
{
    int count = 0;
    CString text;
    text.Format("%d", number);
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        const CItemPin& pin = m_PinList.GetAt(i);
        if (pin.m_strElemName == item.m_strName && pin.m_strPinNumber == text &&
            pin.m_nDirection == direction)
            count = pin.m_nLinkCount;
    }
    std::vector<std::pair<int, int>> rejoin;
    for (int pass = 0; pass < count; ++pass) {
        const int index = FindPin(item.m_strName, number, direction);
        const int w = index >= 0 ? FirstWireAt(m_PinList.GetAt(index).m_nId) : -1;
        if (w < 0)
            break;
        const CWire wire = m_WireList.GetAt(w);
        rejoin.emplace_back(wire.m_nSourcePin, wire.m_nTargetPin);
        CutWire(w);
    }
    for (const auto& ends : rejoin) {
        const int s = m_PinList.FindIndexById(ends.first);
        const int t = m_PinList.FindIndexById(ends.second);
        if (s >= 0 && t >= 0)
            Connect(CItemPin(m_PinList.GetAt(s)), CItemPin(m_PinList.GetAt(t)), 1);
    }
    RepairWires();
}

void CFBDProgram::CutWire(int w)
{
    const CWire wire = m_WireList.GetAt(w);
    ClearInputLabel(wire.m_nTargetPin);
    if (m_bCutWirePending) {
        const int t = m_PinList.FindIndexById(wire.m_nTargetPin);
        const int s = m_PinList.FindIndexById(wire.m_nSourcePin);
        m_cutWireTarget = t >= 0 ? m_PinList.GetAt(t) : CItemPin();
        m_cutWireSource = s >= 0 ? m_PinList.GetAt(s) : CItemPin();
    }
    DropLink(wire.m_nSourcePin);
    m_WireList.RemoveAt(w);
}

void CFBDProgram::DisconnectFirstInput(const CString& name)
{
    const int index = FindPin(name, 1, PIN_INPUT);
    if (index < 0)
        return;
    CItemPin& pin = m_PinList.GetAt(index);
    pin.m_bConnected = 0;
    pin.m_strSource.Empty();
    for (int w = 0; w < m_WireList.GetCount(); ++w) {
        if (m_WireList.GetAt(w).m_nTargetPin != pin.m_nId)
            continue;
        const CWire wire = m_WireList.GetAt(w);
        DropLink(wire.m_nSourcePin);
        m_WireList.RemoveAt(w);
        RemoveSplitPoint(wire.m_strSourceName);
        return;
    }
}

void CFBDProgram::ClampSimValueToPreset(const CString& name)
{
    if (m_bSimulating != 1)
        return;
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        CCounter* counter = dynamic_cast<CCounter*>(m_ItemList.GetAt(i));
        if (counter && counter->m_strName == name && (counter->m_nMode == 0 || counter->m_nMode == 2) &&
            counter->m_nCurrent >= counter->m_nPreset)
            counter->m_nCurrent = counter->m_nPreset;
    }
}
