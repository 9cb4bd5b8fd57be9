// Pin hit test and the pin list's lookups.
#include "fbd/CItemPin.h"

// A field added to the stored pin data belongs here too, or pins differing only in it would pass
// as equal.
bool CItemPin::operator==(const CItemPin& other) const
{
    return m_nId == other.m_nId && m_ptPos == other.m_ptPos &&
           m_nDirection == other.m_nDirection && m_strElemName == other.m_strElemName &&
           m_bConnected == other.m_bConnected && m_strSource == other.m_strSource &&
           m_nLinkCount == other.m_nLinkCount && m_strPinNumber == other.m_strPinNumber &&
           m_nPeerId == other.m_nPeerId;
}

BOOL CItemPin::HitTest(int x, int y) const
{
    // A pin at x = 100 is hit from 96 to 103; 104 already misses.
    return x >= m_ptPos.x - 4 && x < m_ptPos.x + 4 && y >= m_ptPos.y - 4 && y < m_ptPos.y + 4;
}

int CItemPinList::FindAt(int x, int y) const
{
    for (const CItemPin& pin : m_pins) {
        if (!pin.HitTest(x, y))
            continue;
        // An empty name becomes '\0', which sorts below '1', so such a pin can be picked. A
        // rejected pin does not end the search: one lying under it may still match.
        const char first = pin.m_strElemName.IsEmpty() ? '\0' : pin.m_strElemName.GetAt(0);
        if (first < '1' || first > '9')
            return pin.m_nId;
    }
    return -1;
}

int CItemPinList::GetMaxId() const
{
    int maxId = 0;
    for (const CItemPin& pin : m_pins)
        if (pin.m_nId > maxId)
            maxId = pin.m_nId;
    return maxId;
}

int CItemPinList::FindIndexById(int id) const
{
    // Add appends, so among equal ids the pin added last wins.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (m_pins[size_t(i)].m_nId == id)
            return i;
    return -1;
}
