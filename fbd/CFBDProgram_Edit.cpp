// The services the block dialogs' callers use after a name, mode or input
// count has changed: pins added, removed, renumbered and laid out again,
// wires found, re-routed or cut at one pin, and a counter's simulated
// count kept within its preset.
#include "fbd/CFBDProgram.h"

#include "fbd/CItemBase.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

int NumberOf(const CItemPin& pin)
{
    return std::atoi(pin.m_strPinNumber.GetString());
}

CPoint PinPlace(const CItemBase& item, int number, int direction)
{
    const CPoint off = item.PinOffset(number, direction);
    return CPoint(item.m_ptPos.x + off.x, item.m_ptPos.y + off.y);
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
    LayOutChangedPins(item);
}

// The pins after one was added or removed, by the block's layout for its
// current mode, the one placing uses: outputs by their number, inputs in
// number order onto the input places (a gap closes until the inputs are
// renumbered). The AR numbers its inputs from 0, the others from 1.
void CFBDProgram::LayOutChangedPins(const CItemBase& item)
{
    std::vector<std::pair<int, int>> inputs; // number, list position
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        CItemPin& pin = m_PinList.GetAt(i);
        if (pin.m_strElemName != item.m_strName)
            continue;
        if (pin.m_nDirection == PIN_INPUT)
            inputs.emplace_back(NumberOf(pin), i);
        else
            pin.m_ptPos = PinPlace(item, NumberOf(pin), PIN_OUTPUT);
    }
    std::sort(inputs.begin(), inputs.end());
    const int first = !inputs.empty() && inputs.front().first == 0 ? 0 : 1;
    for (size_t c = 0; c < inputs.size(); ++c)
        m_PinList.GetAt(inputs[c].second).m_ptPos = PinPlace(item, first + int(c), PIN_INPUT);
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
    for (int i = 0; i < m_ItemList.GetCount(); ++i)
        if (m_ItemList.GetAt(i)->m_strName == name)
            m_ItemList.GetAt(i)->ClampLiveToPreset();
}
