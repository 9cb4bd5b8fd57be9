// Wires under the select tool: the press on a selected wire's segment or
// end, the sideways drag of one segment of its route, and the re-attachment
// of a dragged end to another pin.
#include "fbd/FbdSelectTool.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CItemBase.h"

namespace {

// Cursors over a segment that moves sideways and one that moves up or down.
const UINT kCursorMoveX = 255;
const UINT kCursorMoveY = 256;

bool OnSegment(CPoint d, const std::vector<CPoint>& r, int k)
{
    return CWire::HitTestSegment(d.x, d.y, r[size_t(k - 1)].x, r[size_t(k - 1)].y, r[size_t(k)].x,
                                 r[size_t(k)].y) != FALSE;
}

bool IsSplitPinName(const CString& name) { return !name.IsEmpty() && name[0] == '1'; }

} // namespace

// The segments 1 to 3 of the wire under the point: the last one hit (or,
// with firstOnly, the first) becomes the segment to drag.
BOOL CFbdSelectTool::PrepareSegmentDrag(const CFBDView& view, int w, CPoint d, BOOL firstOnly)
{
    const CWire& wire = view.m_pProgram->m_WireList.GetAt(w);
    if (wire.m_route.size() != 4)
        return FALSE;
    BOOL hit = FALSE;
    for (int k = 1; k <= 3 && !(hit && firstOnly); ++k) {
        if (!OnSegment(d, wire.m_route, k))
            continue;
        dragWire = w;
        for (int i = 0; i < 4; ++i)
            wireOffset[i] = CPoint(wire.m_route[size_t(i)].x - d.x, wire.m_route[size_t(i)].y - d.y);
        segmentDrag = 1;
        segment = k;
        hit = TRUE;
    }
    return hit;
}

// Only wires are selected and the press is on one: a segment to drag, or an
// end to move to another pin (not an end at a split point).
void CFbdSelectTool::PressWireHandles(CFBDView& view, CPoint d)
{
    const CFBDProgram& program = *view.m_pProgram;
    CFbdWireTool& wireTool = view.WireTool();
    for (int w : view.m_selWires) {
        if (PrepareSegmentDrag(view, w, d, TRUE))
            return;
        const CWire& wire = program.m_WireList.GetAt(w);
        CPoint s, t;
        if (!wire.FindEnds(program.m_PinList, s, t))
            continue;
        if (CFBDView::IsPointNear(d.x, d.y, s.x, s.y) && !IsSplitPinName(wire.m_strSourceName)) {
            dragWire = w;
            wireTool.reattachEnd = 0;
            wireTool.reattach = 1;
            wireTool.from = s;
        } else if (CFBDView::IsPointNear(d.x, d.y, t.x, t.y) && !IsSplitPinName(wire.m_strTargetName)) {
            dragWire = w;
            wireTool.reattachEnd = 1;
            wireTool.reattach = 1;
            wireTool.from = t;
        }
    }
}

// The segment cursor over a selected wire, when only wires are selected.
UINT CFbdSelectTool::SegmentHoverCursor(const CFBDView& view, CPoint d, CPoint logical) const
{
    const CFBDProgram& program = *view.m_pProgram;
    for (int w : view.m_selWires) {
        const std::vector<CPoint>& r = program.m_WireList.GetAt(w).m_route;
        for (int k = 1; r.size() == 4 && k <= 3; ++k) {
            if (!OnSegment(d, r, k))
                continue;
            const bool vertical = r[size_t(k - 1)].x == r[size_t(k)].x;
            if (!vertical && r[size_t(k - 1)].y != r[size_t(k)].y)
                continue;
            if (!view.InPageArea(logical, 2, 2))
                return IDC_ARROW;
            return vertical ? kCursorMoveX : kCursorMoveY;
        }
    }
    return IDC_ARROW;
}

// A segment moves sideways between its wire's ends: a forward wire's
// vertical segments between source and target, a backward wire's middle
// horizontal segment up and down within the pages.
UINT CFbdSelectTool::DragWireSegment(CFBDView& view, CPoint m, CPoint l)
{
    CFBDProgram& program = *view.m_pProgram;
    if (dragWire < 0 || dragWire >= program.m_WireList.GetCount())
        return IDC_ARROW;
    CWire& wire = program.m_WireList.GetAt(dragWire);
    CPoint S, T;
    if (wire.m_route.size() != 4 || !wire.FindEnds(program.m_PinList, S, T))
        return IDC_ARROW;
    std::vector<CPoint>& P = wire.m_route;
    const CPoint* O = wireOffset;
    auto x = [&](int k) { return m.x + O[k].x; };
    auto y = [&](int k) { return m.y + O[k].y; };
    const int s = segment;
    UINT cursor = IDC_ARROW;
    if (T.x >= S.x) {
        const bool collapsed = P[0] == P[1] && P[2] == P[3];
        if (s == 1 && P[0].x == P[1].x) {
            cursor = kCursorMoveX;
            if (S.x <= x(0) && x(0) <= T.x) {
                P[0].x = x(0);
                if (collapsed) {
                    P[1] = P[0];
                    P[2].x = x(0);
                    P[3] = P[2];
                } else {
                    P[1].x = x(1);
                }
            }
        }
        if (s == 2 && P[1].x == P[2].x) {
            cursor = kCursorMoveX;
            if (S.x <= x(1) && x(1) <= T.x) {
                P[1].x = x(1);
                P[2].x = x(2);
                P[0] = P[1];
                P[3] = P[2];
            }
        }
        if (s == 3 && P[2].x == P[3].x) {
            cursor = kCursorMoveX;
            if (x(2) <= T.x && x(1) > 2) {
                P[2].x = x(2);
                if (collapsed) {
                    P[0].x = x(2);
                    P[1] = P[0];
                    P[3] = P[2];
                } else {
                    P[3].x = x(3);
                }
            }
        }
    } else {
        const FbdDiagramLayout layout = view.CurrentLayout();
        const double zoom = program.m_fZoom;
        if (s == 1 && P[0].x == P[1].x) {
            cursor = kCursorMoveX;
            if (x(0) >= S.x && x(0) <= FBD_PAGE_WIDTH * zoom * program.m_nPagesAcross + layout.offsetY + 210) {
                P[0].x = x(0);
                P[1].x = x(1);
            }
        }
        if (s == 2 && P[1].x == P[2].x) {
            cursor = kCursorMoveX;
        } else if (s == 2 && P[1].y == P[2].y) {
            cursor = kCursorMoveY;
            if (y(1) > 2 && l.y + O[1].y < FBD_PAGE_HEIGHT * zoom * program.m_nPagesDown + layout.offsetY - 2) {
                P[1].y = y(1);
                P[2].y = y(2);
            }
        }
        if (s == 3 && P[2].x == P[3].x) {
            cursor = kCursorMoveX;
            if (x(2) <= T.x && x(1) > 2) {
                P[2].x = x(2);
                P[3].x = x(3);
            }
        }
    }
    view.Invalidate();
    return cursor;
}

// The end of a wire-end drag: on a pin, one undo step whether or not the
// check let the end move; off any pin, nothing.
void CFbdSelectTool::EndReattach(CFBDView& view)
{
    CFbdWireTool& wireTool = view.WireTool();
    wireTool.reattach = 0;
    if (view.m_nHoverPin < 1)
        return;
    CFBDProgram& program = *view.m_pProgram;
    const int index = program.m_PinList.FindIndexById(view.m_nHoverPin);
    if (index >= 0)
        program.ReattachWireEnd(dragWire, wireTool.reattachEnd, index, FALSE);
    view.ClearSelection();
    program.CommitEdit();
    view.Invalidate();
}
