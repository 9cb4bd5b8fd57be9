// The select tool's press and the group drag it starts: a press on the
// selection grabs the whole group, a press elsewhere selects the one object
// under the mouse; the group follows the mouse and is held at the page edges.
// A drag on nothing draws a marquee; its rectangle adds to the selection.
#include "fbd/FbdSelectTool.h"

#include "fbd/CCommentBox.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"

#include <algorithm>
#include <climits>

namespace {

// Blocks drawn twice as tall as the others.
bool IsTallBlock(int type)
{
    const CElementKind* kind = FindElementKind(type);
    return kind && kind->cy == ELEM_TALL_CELL;
}

// The bottom of the selected elements' box, from their drawn tops less the
// press (`drawn`, in selection order). A tall block counts from 60 below
// its top and takes the lead only when it reaches 50 below the running
// bottom; the box ends 60, or for a tall last leader 70, below where that
// leader's height would put it.
int SelectedElementsBottom(const CFBDProgram& program, const std::deque<int>& items,
                           const std::vector<CPoint>& drawn, float zoom)
{
    const int half = int(60 * zoom);
    int bottom = 0;
    bool tallLeader = false;
    for (size_t k = 0; k < items.size() && k < drawn.size(); ++k) {
        const bool tall = IsTallBlock(program.m_ItemList.GetAt(items[k])->m_nType);
        const int y = drawn[k].y;
        if (k == 0 || (tall ? y + 50 > bottom : y > bottom)) {
            bottom = tall ? y + half : y;
            tallLeader = tall;
        }
    }
    if (tallLeader)
        bottom -= 50;
    return bottom + int((tallLeader ? 120 : 60) * zoom);
}

} // namespace

BOOL CFbdSelectTool::Press(CFBDView& view, const FbdMouse& mouse)
{
    const CPoint diagram = mouse.diagram, logical = mouse.logical;
    pressedAt = diagram;
    for (std::vector<CPoint>& list : dragLists)
        list.clear();
    if (view.m_bHasSelection) {
        dragMin = dragMax = CPoint(0, 0);
        if (IsOnSelection(view, diagram)) {
            if (view.m_nSelItems > 0 || view.m_nSelComments > 0)
                PrepareGroupDrag(view, diagram, logical);
            else
                PressWireHandles(view, diagram);
            return TRUE;
        }
        view.ClearSelection();
    }
    SelectOneForDrag(view, diagram, logical);
    view.Invalidate();
    return TRUE;
}

UINT CFbdSelectTool::Move(CFBDView& view, const FbdMouse& mouse)
{
    if (mouse.flags == MK_LBUTTON)
        return Drag(view, mouse);
    view.HoverAt(mouse.diagram);
    if (view.m_nSelWires > 0 && view.m_nSelItems == 0 && view.m_nSelComments == 0)
        return SegmentHoverCursor(view, mouse.diagram, mouse.logical);
    return IDC_ARROW;
}

UINT CFbdSelectTool::Drag(CFBDView& view, const FbdMouse& mouse)
{
    view.SetCapture();
    view.m_nHoverItem = -1;
    if (view.m_nSelItems > 0 || view.m_nSelComments > 0) {
        MoveSelection(view, mouse.diagram, mouse.logical);
        return IDC_ARROW;
    }
    if (segmentDrag)
        return DragWireSegment(view, mouse.diagram, mouse.logical);
    CFbdWireTool& wireTool = view.WireTool();
    if (wireTool.reattach) {
        wireTool.to = mouse.logical;
        const int pin = view.m_pProgram->m_PinList.FindAt(mouse.diagram.x, mouse.diagram.y);
        view.m_nHoverPin = pin > 0 ? pin : -1;
    } else {
        marqueeTo = mouse.client;
    }
    view.Invalidate();
    return IDC_ARROW;
}

// The end of a group drag, a segment drag, an end's re-attachment or a
// marquee.
void CFbdSelectTool::Release(CFBDView& view, const FbdMouse& mouse)
{
    const CPoint diagram = mouse.diagram;
    if (moved) {
        // A drag that ends where it began changed nothing.
        if (diagram != pressedAt)
            view.m_pProgram->CommitEdit();
        moved = 0;
    } else if (segmentDrag) {
        // Even a segment dropped where it was is one undo step.
        segmentDrag = 0;
        segment = 0;
        view.m_pProgram->CommitEdit();
    } else if (view.WireTool().reattach) {
        EndReattach(view);
    } else if (diagram != pressedAt) {
        CRect rect(pressedAt.x, pressedAt.y, diagram.x, diagram.y);
        rect.NormalizeRect();
        SelectInRect(view, rect);
    }
}

void CFbdSelectTool::Cancel()
{
    dragWire = -1;
    segmentDrag = 0;
    moved = 0;
}

BOOL CFbdSelectTool::IsOnSelection(const CFBDView& view, CPoint d) const
{
    const CFBDProgram& program = *view.m_pProgram;
    for (int i : view.m_selItems)
        if (program.m_ItemList.GetAt(i)->HitTest(d.x, d.y))
            return TRUE;
    for (int i : view.m_selComments)
        if (program.m_CommentList.GetAt(i).HitTest(d.x, d.y))
            return TRUE;
    for (int i : view.m_selWires)
        if (program.m_WireList.GetAt(i).HitTest(d.x, d.y, program.m_PinList))
            return TRUE;
    return FALSE;
}

void CFbdSelectTool::SelectOneForDrag(CFBDView& view, CPoint d, CPoint l)
{
    CFBDProgram& program = *view.m_pProgram;
    const float zoom = program.m_fZoom;
    const FbdDiagramLayout layout = view.CurrentLayout();
    const int item = program.m_ItemList.HitTest(d.x, d.y);
    if (item >= 0 && !program.m_ItemList.GetAt(item)->m_bSelected) {
        const CItemBase& element = *program.m_ItemList.GetAt(item);
        view.SelectItem(item);
        const int height = int((IsTallBlock(element.m_nType) ? 120 : 60) * zoom);
        dragMin = CPoint(element.m_ptPos.x - d.x, element.m_ptPos.y - d.y);
        dragMax = CPoint(int(element.m_ptPos.x * zoom) + layout.offsetX - l.x + int(60 * zoom),
                         int(element.m_ptPos.y * zoom) + layout.offsetY - l.y + height);
        dragLists[1].push_back(dragMin);
        return;
    }
    const int comment = program.m_CommentList.HitTest(d.x, d.y);
    if (comment >= 0 && !program.m_CommentList.GetAt(comment).m_bSelected) {
        const CCommentBox& box = program.m_CommentList.GetAt(comment);
        view.SelectComment(comment);
        dragMin = CPoint(box.m_ptPos.x - d.x, box.m_ptPos.y - d.y);
        dragMax = CPoint(int(box.m_ptPos.x * zoom) + layout.offsetX + box.m_rcText.Width() - l.x,
                         int(box.m_ptPos.y * zoom) + layout.offsetY + box.m_rcText.Height() - l.y);
        dragLists[0].push_back(dragMin);
        return;
    }
    // A wire pressed on one of its segments is selected to drag it.
    const int wire = program.m_WireList.HitTest(d.x, d.y, program.m_PinList);
    if (wire >= 0 && !program.m_WireList.GetAt(wire).m_bSelected) {
        view.SelectWire(wire);
        PrepareSegmentDrag(view, wire, d, FALSE);
    }
}

// The box of the whole group, less the press point, bounds the drag.
void CFbdSelectTool::PrepareGroupDrag(CFBDView& view, CPoint d, CPoint l)
{
    const CFBDProgram& program = *view.m_pProgram;
    const float zoom = program.m_fZoom;
    const FbdDiagramLayout layout = view.CurrentLayout();
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    auto extend = [&box](CPoint min, CPoint max) {
        box.left = std::min<int>(box.left, min.x);
        box.top = std::min<int>(box.top, min.y);
        box.right = std::max<int>(box.right, max.x);
        box.bottom = std::max<int>(box.bottom, max.y);
    };
    for (int i : view.m_selItems) {
        const CItemBase& element = *program.m_ItemList.GetAt(i);
        const CPoint drawn(int(element.m_ptPos.x * zoom) + layout.offsetX - l.x,
                           int(element.m_ptPos.y * zoom) + layout.offsetY - l.y);
        dragLists[1].push_back(CPoint(element.m_ptPos.x - d.x, element.m_ptPos.y - d.y));
        dragLists[3].push_back(drawn);
        extend(dragLists[1].back(), CPoint(drawn.x + int(60 * zoom), INT_MIN));
    }
    if (!view.m_selItems.empty())
        extend(CPoint(INT_MAX, INT_MAX),
               CPoint(INT_MIN, SelectedElementsBottom(program, view.m_selItems, dragLists[3], zoom)));
    for (int i : view.m_selComments) {
        const CCommentBox& comment = program.m_CommentList.GetAt(i);
        const CPoint corner(int(comment.m_ptPos.x * zoom) + layout.offsetX + comment.m_rcText.Width() - l.x,
                            int(comment.m_ptPos.y * zoom) + layout.offsetY + comment.m_rcText.Height() - l.y);
        dragLists[0].push_back(CPoint(comment.m_ptPos.x - d.x, comment.m_ptPos.y - d.y));
        dragLists[2].push_back(corner);
        extend(dragLists[0].back(), corner);
    }
    dragMin = box.TopLeft();
    dragMax = box.BottomRight();
}

// The group follows the mouse; at a page edge it slides along it, and at a
// corner it stops.
void CFbdSelectTool::MoveSelection(CFBDView& view, CPoint m, CPoint l)
{
    CFBDProgram& program = *view.m_pProgram;
    const FbdDiagramLayout layout = view.CurrentLayout();
    const double zoom = program.m_fZoom;
    const double pagesW = FBD_PAGE_WIDTH * zoom * program.m_nPagesAcross;
    const double pagesH = FBD_PAGE_HEIGHT * zoom * program.m_nPagesDown;
    const int L = m.x + dragMin.x, T = m.y + dragMin.y;
    const int R = l.x + dragMax.x, B = l.y + dragMax.y;
    const double W = pagesW + layout.offsetX, H = pagesH + layout.offsetY;
    CPoint target;
    if (L > 0 && B > H && R < W)
        target = CPoint(m.x, int((pagesH - dragMax.y) / zoom));
    else if (B <= H && T > 0 && R > W)
        target = CPoint(int((pagesW - dragMax.x) / zoom), m.y);
    else if (L > 0 && T < 0 && R <= W)
        target = CPoint(m.x, -dragMin.y);
    else if (L < 0 && T >= 0 && B <= H)
        target = CPoint(-dragMin.x, m.y);
    else if (L >= 0 && T >= 0 && B <= H && R <= W)
        target = m;
    else
        return;
    moved = 1;
    if (!view.m_selItems.empty()) {
        if (int(dragLists[1].size()) != view.m_nSelItems)
            return;
        // The group keeps its shape: the first element's step is every one's.
        const CPoint old = program.m_ItemList.GetAt(view.m_selItems.front())->m_ptPos;
        program.ShiftElements(view.m_selItems, CPoint(target.x + dragLists[1][0].x - old.x,
                                                      target.y + dragLists[1][0].y - old.y));
    }
    for (size_t k = 0; k < view.m_selComments.size() && k < dragLists[0].size(); ++k)
        program.m_CommentList.GetAt(view.m_selComments[k]).m_ptPos =
            CPoint(target.x + dragLists[0][k].x, target.y + dragLists[0][k].y);
    view.Invalidate();
}

// A marquee only adds to the selection.
void CFbdSelectTool::SelectInRect(CFBDView& view, const CRect& rect)
{
    CFBDProgram& program = *view.m_pProgram;
    for (int i = 0; i < program.m_ItemList.GetCount(); ++i) {
        const CItemBase& item = *program.m_ItemList.GetAt(i);
        if (!item.m_bSelected && item.IntersectsRect(rect))
            view.SelectItem(i);
    }
    for (int i = 0; i < program.m_CommentList.GetCount(); ++i) {
        const CCommentBox& box = program.m_CommentList.GetAt(i);
        if (!box.m_bSelected && box.IntersectsRect(rect))
            view.SelectComment(i);
    }
    const CItemPinList pins = program.m_PinList;
    for (int i = 0; i < program.m_WireList.GetCount(); ++i) {
        const CWire& wire = program.m_WireList.GetAt(i);
        if (!wire.m_bSelected && wire.IsInsideRect(rect, pins))
            view.SelectWire(i);
    }
}
