// The element factory of the program and its default names: a prefix per
// kind and the lowest free number, names mapped back to kinds, and the pins
// of an element staged before it is added.
#include "fbd/CFBDProgram.h"

#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"

// The four parameter blocks start in mode 0 by their constructors; the
// factory writes the type code and its own pin count over theirs where its
// row names one (High and Low keep what they were built with).
CItemBase* CFBDProgram::CreateElement(int type)
{
    const CElementKind* kind = FindElementKind(type);
    if (!kind || !(kind->flags & KIND_PROGRAM_MADE))
        return nullptr;
    CItemBase* item = CreateElementOfType(type);
    if (kind->programPins)
        item->m_nPinCount = kind->programPins;
    return item;
}

CString CFBDProgram::GetTypePrefix(int type)
{
    const CElementKind* kind = FindElementKind(type);
    return kind ? kind->prefix : "B";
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
    return ElementTypeOfNameStart(name.GetString());
}

void CFBDProgram::BuildPanelPinList(const CItemBase* item)
{
    m_PanelPins.RemoveAll();
    if (!item)
        return;
    const int base = m_PinList.GetMaxId();
    const CElementKind* kind = FindElementKind(item->m_nType);
    const BOOL inputsOnly = kind && (kind->flags & KIND_INPUTS_ONLY);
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
