// The element factory of the program and its default names: a prefix per
// kind and the lowest free number, names mapped back to kinds, and the pins
// of an element staged before it is added.
#include "fbd/CFBDProgram.h"

#include "fbd/AllElements.h"
#include "fbd/ElementFactory.h"

namespace {

// Pin counts of new elements where they differ from the element table's
// (which counts the pins a palette drop lays out).
int FactoryPinCount(int type)
{
    switch (type) {
    case ELEM_TIMER: return 2;
    case ELEM_COUNTER: return 4;
    case ELEM_KOUTPUT: return 2;
    case ELEM_LG: return 2;
    default: return DefaultPinCount(type);
    }
}

BOOL IsFactoryType(int type)
{
    switch (type) {
    case ELEM_SPLIT: case ELEM_MU: case ELEM_BL: case ELEM_FILTER: case ELEM_JINPUT:
    case ELEM_NAINPUT: case ELEM_NAQ:
        return FALSE;
    default:
        return DefaultPinCount(type) > 0;
    }
}

// Blocks whose pins are all inputs.
BOOL HasInputsOnly(int type)
{
    return type == ELEM_HMI || type == ELEM_LINK || type == ELEM_PWM || type == ELEM_SHIFT;
}

} // namespace

CItemBase* CFBDProgram::CreateElement(int type)
{
    if (!IsFactoryType(type))
        return nullptr;
    CItemBase* item = CreateElementOfType(type);
    if (type == ELEM_HIGH || type == ELEM_LOW)
        return item;
    item->m_nPinCount = FactoryPinCount(type);
    switch (type) {
    case ELEM_TIMER: static_cast<CTimer*>(item)->m_nMode = 0; break;
    case ELEM_COUNTER: static_cast<CCounter*>(item)->m_nMode = 0; break;
    case ELEM_RTC: static_cast<CRTC*>(item)->m_nMode = 0; break;
    case ELEM_ANALOG_COMPARE: static_cast<CAnalogCompare*>(item)->m_nMode = 0; break;
    default: break;
    }
    return item;
}

CString CFBDProgram::GetTypePrefix(int type)
{
    switch (type) {
    case ELEM_INPUT: return "I";
    case ELEM_AINPUT: return "Ai";
    case ELEM_HSINPUT: return "HS-I";
    case ELEM_OUTPUT: return "Q";
    case ELEM_XINPUT: return "X";
    case ELEM_YOUTPUT: return "Y";
    case ELEM_MARKER: return "M";
    case ELEM_NMARKER: return "N";
    case ELEM_HMI: return "H";
    case ELEM_PWM: return "P";
    case ELEM_SHIFT: return "S";
    case ELEM_LINK: return "L";
    case ELEM_HIGH: return "High";
    case ELEM_LOW: return "Low";
    case ELEM_ZINPUT: return "Z";
    case ELEM_VINPUT: return "V";
    case ELEM_AT: return "AT";
    case ELEM_AQ: return "AQ";
    case ELEM_JINPUT: return "J";
    case ELEM_KOUTPUT: return "K";
    case ELEM_NAINPUT: return "NI";
    case ELEM_NAQ: return "NQ";
    case ELEM_LG: return "LG";
    default: return "B";
    }
}

CString CFBDProgram::MakeUniqueName(const CString& prefix) const
{
    const int tries = m_ItemList.GetCount() + 1;
    for (int i = 1; i <= tries; ++i) {
        CString candidate;
        // Split points named with "1" run 1001 to 1099, then 201 onwards.
        if (prefix == "1" && i > 99)
            candidate.Format("%d", i + 101);
        else
            candidate.Format("%s%03d", prefix.GetString(), i);
        if (!ElementExists(candidate))
            return candidate;
    }
    return prefix; // not reached: n elements block at most n names
}

BOOL CFBDProgram::ElementExists(const CString& name) const
{
    for (int i = 0; i < m_ItemList.GetCount(); ++i)
        if (m_ItemList.GetAt(i)->m_strName == name)
            return TRUE;
    return FALSE;
}

CItemBase* CFBDProgram::GetOrCreateElement(int type, const CString& name)
{
    for (int i = m_ItemList.GetCount() - 1; i >= 0; --i)
        if (m_ItemList.GetAt(i)->m_strName == name)
            return m_ItemList.GetAt(i);
    CItemBase* item = CreateElement(type);
    if (!item)
        return nullptr;
    item->SetName(name.IsEmpty() ? MakeUniqueName(GetTypePrefix(type)) : name);
    BuildPanelPinList(item);
    return item;
}

int CFBDProgram::GetTypeByName(const CString& name) const
{
    for (int i = 0; i < m_ItemList.GetCount(); ++i)
        if (m_ItemList.GetAt(i)->m_strName == name)
            return m_ItemList.GetAt(i)->m_nType;
    if (name.IsEmpty())
        return 0;
    switch (name[0]) {
    case 'A': return ELEM_AINPUT;
    case 'H': return name.GetLength() > 1 && name[1] == 'i' ? ELEM_HIGH : ELEM_HSINPUT;
    case 'I': return ELEM_INPUT;
    case 'L': return ELEM_LOW;
    case 'M': return ELEM_MARKER;
    case 'N': return ELEM_NMARKER;
    case 'Q': return ELEM_OUTPUT;
    case 'V': return ELEM_VINPUT;
    case 'X': return ELEM_XINPUT;
    case 'Y': return ELEM_YOUTPUT;
    case 'Z': return ELEM_ZINPUT;
    default: return 0;
    }
}

void CFBDProgram::BuildPanelPinList(const CItemBase* item)
{
    m_PanelPins.RemoveAll();
    if (!item)
        return;
    const int base = m_PinList.GetMaxId();
    const BOOL inputsOnly = HasInputsOnly(item->m_nType);
    for (int i = 0; i < item->m_nPinCount; ++i) {
        CItemPin pin;
        pin.m_strElemName = item->m_strName;
        pin.m_nId = base + i + 1;
        // Pin "0" is the output; the input-only blocks number from "1".
        const int number = inputsOnly ? i + 1 : i;
        pin.m_strPinNumber.Format("%d", number);
        pin.m_nDirection = inputsOnly || i > 0 ? PIN_INPUT : PIN_OUTPUT;
        m_PanelPins.Add(pin);
    }
}
