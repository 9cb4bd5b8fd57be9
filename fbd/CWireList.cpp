// Drawing, printing and hit-testing of the wire list.
#include "fbd/CWireList.h"

void CWireList::DrawAll(CDC* pDC, int page, int xOffset, int yOffset, const CItemPinList& pins,
                        int scrollX, int scrollY, float zoom)
{
    for (CWire& wire : m_wires) {
        if (page != -1) {
            if (wire.m_nSourcePage != page && wire.m_nTargetPage != page)
                continue;
            wire.m_nDrawPage = page;
        }
        wire.Draw(pDC, xOffset, yOffset, pins, scrollX, scrollY, zoom);
    }
}

void CWireList::PrintAll(CDC* pDC, int page, int xOffset, int yOffset, const CItemPinList& pins,
                         int scrollX, int scrollY, float zoom)
{
    for (CWire& wire : m_wires) {
        if (page != -1) {
            if (wire.m_nSourcePage != page && wire.m_nTargetPage != page)
                continue;
            wire.m_nDrawPage = page;
        }
        wire.PrintDraw(pDC, xOffset, yOffset, pins, scrollX, scrollY, zoom);
    }
}

int CWireList::HitTest(int x, int y, const CItemPinList& pins) const
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (m_wires[size_t(i)].HitTest(x, y, pins))
            return i;
    return -1;
}
