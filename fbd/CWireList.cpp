// Drawing, printing and hit-testing of the wire list. A paint finds every
// wire's pins through one index of the pin list rather than walking the
// list twice per wire.
#include "fbd/CWireList.h"

#include "fbd/CItemPin.h"

#include <unordered_map>

namespace {

// Pin positions by id; with duplicate ids the last pin counts, as in the
// single lookup.
std::unordered_map<int, CPoint> PinPoints(const CItemPinList& pins)
{
    std::unordered_map<int, CPoint> points;
    points.reserve(size_t(pins.GetCount()));
    for (int i = 0; i < pins.GetCount(); ++i)
        points[pins.GetAt(i).m_nId] = pins.GetAt(i).m_ptPos;
    return points;
}

bool OnPage(const CWire& wire, int page)
{
    return page == -1 || wire.m_nSourcePage == page || wire.m_nTargetPage == page;
}

} // namespace

void CWireList::DrawAll(CDC* pDC, int page, int xOffset, int yOffset, const CItemPinList& pins,
                        int scrollX, int scrollY, float zoom, const CFBDProgram* program) const
{
    const std::unordered_map<int, CPoint> points = PinPoints(pins);
    const CDrawPlace where =
        CDrawPlace::Of(pDC, page, xOffset, yOffset, scrollX, scrollY, zoom, program);
    for (const CWire& wire : m_wires) {
        if (!OnPage(wire, page))
            continue;
        const auto source = points.find(wire.m_nSourcePin);
        const auto target = points.find(wire.m_nTargetPin);
        if (source != points.end() && target != points.end())
            wire.DrawBetween(where, source->second, target->second);
    }
}

void CWireList::PrintAll(CDC* pDC, int page, int xOffset, int yOffset, const CItemPinList& pins,
                         int scrollX, int scrollY, float zoom, const CFBDProgram* program) const
{
    const CDrawPlace where =
        CDrawPlace::Of(pDC, page, xOffset, yOffset, scrollX, scrollY, zoom, program);
    for (const CWire& wire : m_wires)
        if (OnPage(wire, page))
            wire.PrintDraw(where, pins);
}

void CWireList::LayOutPages(const CItemPinList& pins, const CFBDProgram* program)
{
    const std::unordered_map<int, CPoint> points = PinPoints(pins);
    for (CWire& wire : m_wires) {
        const auto source = points.find(wire.m_nSourcePin);
        const auto target = points.find(wire.m_nTargetPin);
        if (source != points.end() && target != points.end())
            wire.LayOutPages(source->second, target->second, program);
    }
}

int CWireList::HitTest(int x, int y, const CItemPinList& pins) const
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (m_wires[size_t(i)].HitTest(x, y, pins))
            return i;
    return -1;
}
