// Drawing, printing and hit-testing of the wire list. A paint finds every
// wire's pins through one index of the pin list rather than walking the
// list twice per wire.
#include "fbd/CWireList.h"

#include "fbd/CItemPin.h"

#include <unordered_map>

void CWireList::DrawAll(CDC* pDC, int page, int xOffset, int yOffset, const CItemPinList& pins,
                        int scrollX, int scrollY, float zoom, const CFBDProgram* program)
{
    // With duplicate ids the last pin counts, as in the single lookup.
    std::unordered_map<int, CPoint> points;
    points.reserve(size_t(pins.GetCount()));
    for (int i = 0; i < pins.GetCount(); ++i)
        points[pins.GetAt(i).m_nId] = pins.GetAt(i).m_ptPos;
    const CDrawPlace where{pDC, xOffset, yOffset, scrollX, scrollY, zoom, program};
    for (CWire& wire : m_wires) {
        if (page != -1) {
            if (wire.m_nSourcePage != page && wire.m_nTargetPage != page)
                continue;
            wire.m_nDrawPage = page;
        }
        const auto source = points.find(wire.m_nSourcePin);
        const auto target = points.find(wire.m_nTargetPin);
        if (source != points.end() && target != points.end())
            wire.DrawBetween(where, source->second, target->second);
    }
}

void CWireList::PrintAll(CDC* pDC, int page, int xOffset, int yOffset, const CItemPinList& pins,
                         int scrollX, int scrollY, float zoom, const CFBDProgram* program)
{
    const CDrawPlace where{pDC, xOffset, yOffset, scrollX, scrollY, zoom, program};
    for (CWire& wire : m_wires) {
        if (page != -1) {
            if (wire.m_nSourcePage != page && wire.m_nTargetPage != page)
                continue;
            wire.m_nDrawPage = page;
        }
        wire.PrintDraw(where, pins);
    }
}

int CWireList::HitTest(int x, int y, const CItemPinList& pins) const
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (m_wires[size_t(i)].HitTest(x, y, pins))
            return i;
    return -1;
}
