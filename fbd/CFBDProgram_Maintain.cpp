// Taking connections apart and putting the books right again: one pin
// disconnected, a split pair removed with its wire and pins, wires repaired
// from the input pins' labels (the authoritative record), outputs asked
// whether they drive anything, live values carried across split pairs.
#include "fbd/CFBDProgram.h"

#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"

#include <cstdlib>

namespace {

BOOL IsSplitPointName(const CString& name)
{
    return !name.IsEmpty() && name[0] >= '1' && name[0] <= '9';
}

// The partner of split point n: n + 1 for the odd receiving end, n - 1 for
// the even emitting end.
CString PartnerOf(const CString& name)
{
    const int n = std::atoi(name.GetString());
    CString partner;
    partner.Format("%d", n % 2 ? n + 1 : n - 1);
    return partner;
}

} // namespace

int CFBDProgram::FindPin(const CString& element, int number, int direction) const
{
    CString text;
    text.Format("%d", number);
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        const CItemPin& pin = m_PinList.GetAt(i);
        if (pin.m_strElemName == element && pin.m_strPinNumber == text &&
            pin.m_nDirection == direction)
            return i;
    }
    return -1;
}

void CFBDProgram::ClearInputLabel(int pinId)
{
    const int t = m_PinList.FindIndexById(pinId);
    if (t >= 0) {
        m_PinList.GetAt(t).m_bConnected = 0;
        m_PinList.GetAt(t).m_strSource.Empty();
    }
}

void CFBDProgram::DropLink(int pinId)
{
    const int s = m_PinList.FindIndexById(pinId);
    if (s >= 0)
        --m_PinList.GetAt(s).m_nLinkCount;
}

void CFBDProgram::DisconnectPin(const CItemBase& item, int number, int direction)
{
    const int index = FindPin(item.m_strName, number, direction);
    const int id = index >= 0 ? m_PinList.GetAt(index).m_nId : 0;
    const int w = index >= 0 ? FirstWireAt(id) : -1;
    if (w >= 0) {
        const CWire wire = m_WireList.GetAt(w);
        CutWire(w);
        RemoveSplitPoint(wire.m_nTargetPin == id ? wire.m_strSourceName : wire.m_strTargetName);
    }
    RepairWires();
}

void CFBDProgram::RemoveElementPins(const CString& name)
{
    for (int i = m_PinList.GetCount() - 1; i >= 0; --i)
        if (m_PinList.GetAt(i).m_strElemName == name)
            m_PinList.RemoveAt(i);
}

BOOL CFBDProgram::DeleteElementNamed(const CString& name)
{
    for (int i = 0; i < m_ItemList.GetCount(); ++i)
        if (m_ItemList.GetAt(i)->m_strName == name) {
            delete m_ItemList.RemoveAt(i);
            return TRUE;
        }
    return FALSE;
}

// The partner's pins go whether or not a wire is left at it: orphan pins
// would be taken for the pins of a later split point of the same number.
void CFBDProgram::RemoveSplitPoint(const CString& name)
{
    if (!IsSplitPointName(name))
        return;
    if (DeleteElementNamed(name))
        RemoveElementPins(name);
    const CString partner = PartnerOf(name);
    DeleteElementNamed(partner);
    for (int w = 0; w < m_WireList.GetCount(); ++w) {
        const CWire wire = m_WireList.GetAt(w);
        if (wire.m_strSourceName != partner && wire.m_strTargetName != partner)
            continue;
        DropLink(wire.m_nSourcePin);
        ClearInputLabel(wire.m_nTargetPin);
        RemoveElementPins(partner);
        m_WireList.RemoveAt(w);
        return;
    }
    RemoveElementPins(partner);
}

void CFBDProgram::RepairWires()
{
    for (int w = 0; w < m_WireList.GetCount();) {
        const CWire& wire = m_WireList.GetAt(w);
        const int s = m_PinList.FindIndexById(wire.m_nSourcePin);
        const int t = m_PinList.FindIndexById(wire.m_nTargetPin);
        if (s >= 0 && t >= 0 && m_PinList.GetAt(t).m_strSource == wire.m_strSourceName) {
            ++w;
            continue;
        }
        for (int i = 0; i < m_PinList.GetCount(); ++i)
            if (m_PinList.GetAt(i).m_nId == wire.m_nSourcePin)
                --m_PinList.GetAt(i).m_nLinkCount;
        m_WireList.RemoveAt(w);
    }
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        const CItemPin input = m_PinList.GetAt(i);
        if (input.m_nDirection != PIN_INPUT || input.m_strSource.IsEmpty() || HasWireInto(input))
            continue;
        for (int k = 0; k < m_PinList.GetCount(); ++k) {
            const CItemPin& out = m_PinList.GetAt(k);
            if (out.m_strElemName == input.m_strSource && out.m_nDirection == PIN_OUTPUT &&
                out.m_nId == input.m_nPeerId) {
                Connect(CItemPin(out), input, 1);
                break;
            }
        }
    }
}

BOOL CFBDProgram::HasWireInto(const CItemPin& input) const
{
    for (int w = 0; w < m_WireList.GetCount(); ++w)
        if (m_WireList.GetAt(w).m_strSourceName == input.m_strSource &&
            m_WireList.GetAt(w).m_nTargetPin == input.m_nId)
            return TRUE;
    return FALSE;
}

int CFBDProgram::IsOutputUsed(const CString& element, int number) const
{
    CString text;
    text.Format("%d", number);
    bool driving = false;
    for (int i = 0; i < m_PinList.GetCount() && !driving; ++i) {
        const CItemPin& pin = m_PinList.GetAt(i);
        driving = pin.m_strElemName == element && pin.m_nDirection == PIN_OUTPUT &&
                  pin.m_nLinkCount != 0 && pin.m_strPinNumber == text;
    }
    if (!driving || number == 0)
        return driving ? 1 : 0;
    // A further output fed back into the block itself does not count.
    for (int i = 0; i < m_PinList.GetCount(); ++i)
        if (m_PinList.GetAt(i).m_strElemName == element &&
            m_PinList.GetAt(i).m_strSource == element)
            return 0;
    return 1;
}

void CFBDProgram::UpdateSplitPoints()
{
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        CItemBase& split = *m_ItemList.GetAt(i);
        if (!IsSplitPoint(split))
            continue;
        const int n = std::atoi(split.m_strName.GetString());
        CString feeder;
        if (n % 2) {
            for (int k = 0; k < m_PinList.GetCount() && feeder.IsEmpty(); ++k)
                if (m_PinList.GetAt(k).m_strElemName == split.m_strName)
                    feeder = m_PinList.GetAt(k).m_strSource;
        } else {
            feeder.Format("%d", n - 1);
        }
        if (const CItemBase* source = m_ItemList.FindByName(feeder))
            split.m_nValue = source->m_nValue;
    }
}

// A split point's symbol names the element it stands for, maybe followed
// by "/pin": the part before '/' is compared whole, so names of any length
// (AT01, HS-I01, LG01) are renamed too.
void CFBDProgram::RenameElement(const CString& oldName, const CString& newName)
{
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        CItemPin& pin = m_PinList.GetAt(i);
        if (pin.m_strElemName == oldName) {
            for (int w = 0; w < m_WireList.GetCount(); ++w) {
                CWire& wire = m_WireList.GetAt(w);
                if (wire.m_nSourcePin == pin.m_nId)
                    wire.m_strSourceName = newName;
                else if (wire.m_nTargetPin == pin.m_nId)
                    wire.m_strTargetName = newName;
            }
            pin.m_strElemName = newName;
        } else if (pin.m_strSource == oldName) {
            pin.m_strSource = newName;
        }
    }
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        CItemBase& split = *m_ItemList.GetAt(i);
        if (!IsSplitPoint(split))
            continue;
        const int slash = split.m_strSymbol.Find('/');
        const CString head = slash < 0 ? split.m_strSymbol : split.m_strSymbol.Left(slash);
        if (head == oldName)
            split.m_strSymbol = newName + (slash < 0 ? CString() : split.m_strSymbol.Mid(slash));
    }
}
