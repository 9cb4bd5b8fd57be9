// The select tool's press and the group drag it starts: a press on the
// selection grabs the whole group, a press elsewhere selects the one object
// under the mouse; the group follows the mouse and is held at the page edges.
#include "fbd/CFBDView.h"

#include "fbd/CCommentBox.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"

#include <algorithm>
#include <climits>

namespace {

// Blocks drawn twice as tall as the others.
bool IsTallBlock(int type)
{
    return type == ELEM_PID || type == ELEM_MX || type == ELEM_AR;
}

// The bottom of the selected elements' box, from their drawn tops less the
// press (`drawn`, in selection order). A tall block counts from 60 below
// its top and takes the lead only when it reaches 50 below the running
// bottom; the box ends 60, or for a tall last leader 70, below where that
// leader's height would put it.
int SelectedElementsBottom(const CFBDProgram& program, const std::deque<int>& items,
                           const std::vector<CPoint>& drawn, float zoom)
{
    // `drawn` is already scaled by the zoom, so the block heights added to it are scaled too.
    const int half = int(60 * zoom);
    int bottom = 0;
    bool tallLeader = false;
    for (size_t k = 0; k < items.size() && k < drawn.size(); ++k) {
        const bool tall = IsTallBlock(program.m_ItemList.GetAt(items[k])->m_nType);
        const int y = drawn[k].y;
        // The first element leads whatever its sign: tops are relative to the press, so a block
        // above it has a negative y that the starting 0 would hide.
        if (k == 0 || (tall ? y + 50 > bottom : y > bottom)) {
            bottom = tall ? y + half : y;
            tallLeader = tall;
        }
    }
    if (tallLeader)
        bottom -= 50;
    // With two ordinary blocks at zoom 1 and drawn tops of 40 and 100, the second leads and the
    // result is 160.
    return bottom + int((tallLeader ? 120 : 60) * zoom);
}

} // namespace

// Decides what the following moves will drag. `diagram` is the press in unscaled diagram units,
// `logical` the same press in scaled view units with the scroll added; the drag bounds need both.
void CFBDView::PressSelectTool(CPoint diagram, CPoint logical)
{
    m_ptButtonDown = diagram;
    // The prepare steps below only append, and MoveSelection gives up when list 1 does not match
    // the number of selected elements, so offsets of an earlier press must go first.
    for (std::vector<CPoint>& list : m_selectTool.dragLists)
        list.clear();
    if (m_bHasSelection) {
        m_selectTool.dragMin = m_selectTool.dragMax = CPoint(0, 0);
        if (IsOnSelection(diagram)) {
            // One element or comment box is enough to make it a group drag; the wire handles get
            // the press only when wires alone are selected.
            if (m_nSelItems > 0 || m_nSelComments > 0)
                PrepareGroupDrag(diagram, logical);
            else
                PressWireHandles(diagram);
            return;
        }
        ClearSelection();
    }
    // On empty ground this selects nothing, so such a press just clears the selection.
    SelectOneForDrag(diagram, logical);
    Invalidate();
}

// The indices must still fit the program's lists. A wire is tested with the pin list as well.
BOOL CFBDView::IsOnSelection(CPoint d) const
{
    const CFBDProgram& program = *m_pProgram;
    for (int i : m_selItems)
        if (program.m_ItemList.GetAt(i)->HitTest(d.x, d.y))
            return TRUE;
    for (int i : m_selComments)
        if (program.m_CommentList.GetAt(i).HitTest(d.x, d.y))
            return TRUE;
    for (int i : m_selWires)
        if (program.m_WireList.GetAt(i).HitTest(d.x, d.y, program.m_PinList))
            return TRUE;
    return FALSE;
}

// Tries element, then comment box, then wire, and stops at the first one taken. Flag, index list,
// counter and m_bHasSelection change together, as the other methods read them separately.
void CFBDView::SelectOneForDrag(CPoint d, CPoint l)
{
    CFBDProgram& program = *m_pProgram;
    const float zoom = program.m_fZoom;
    const FbdDiagramLayout layout = CurrentLayout();
    const int item = program.m_ItemList.HitTest(d.x, d.y);
    if (item >= 0 && !program.m_ItemList.GetAt(item)->m_bSelected) {
        CItemBase& element = *program.m_ItemList.GetAt(item);
        element.m_bSelected = 1;
        m_selItems.push_back(item);
        ++m_nSelItems;
        m_bHasSelection = 1;
        const int height = int((IsTallBlock(element.m_nType) ? 120 : 60) * zoom);
        // The near corner is kept in diagram units and the far corner in scaled view units, as
        // MoveSelection tests them. At zoom 0.8 with no offset, an element at (100, 50) pressed at
        // (110, 60), logical (88, 48), gives dragMin (-10, -10) and, for an ordinary block,
        // dragMax (40, 40).
        m_selectTool.dragMin = CPoint(element.m_ptPos.x - d.x, element.m_ptPos.y - d.y);
        m_selectTool.dragMax = CPoint(int(element.m_ptPos.x * zoom) + layout.offsetX - l.x + int(60 * zoom),
                             int(element.m_ptPos.y * zoom) + layout.offsetY - l.y + height);
        m_selectTool.dragLists[1].push_back(m_selectTool.dragMin);
        return;
    }
    const int comment = program.m_CommentList.HitTest(d.x, d.y);
    if (comment >= 0 && !program.m_CommentList.GetAt(comment).m_bSelected) {
        CCommentBox& box = program.m_CommentList.GetAt(comment);
        box.m_bSelected = 1;
        m_selComments.push_back(comment);
        ++m_nSelComments;
        m_bHasSelection = 1;
        m_selectTool.dragMin = CPoint(box.m_ptPos.x - d.x, box.m_ptPos.y - d.y);
        // Only the box's position is scaled; the width and height of its text rectangle are added
        // as they stand.
        m_selectTool.dragMax = CPoint(int(box.m_ptPos.x * zoom) + layout.offsetX + box.m_rcText.Width() - l.x,
                             int(box.m_ptPos.y * zoom) + layout.offsetY + box.m_rcText.Height() - l.y);
        m_selectTool.dragLists[0].push_back(m_selectTool.dragMin);
        return;
    }
    // A wire pressed on one of its segments is selected to drag it.
    const int wire = program.m_WireList.HitTest(d.x, d.y, program.m_PinList);
    if (wire >= 0 && !program.m_WireList.GetAt(wire).m_bSelected) {
        program.m_WireList.GetAt(wire).m_bSelected = 1;
        m_selWires.push_back(wire);
        ++m_nSelWires;
        m_bHasSelection = 1;
        PrepareSegmentDrag(wire, d, FALSE);
    }
}

// The box of the whole group, less the press point, bounds the drag.
void CFBDView::PrepareGroupDrag(CPoint d, CPoint l)
{
    CFBDProgram& program = *m_pProgram;
    const float zoom = program.m_fZoom;
    const FbdDiagramLayout layout = CurrentLayout();
    // Starts inside out, so the first corner replaces each side. With neither elements nor
    // comments it would stay that way, hence the caller's check of both counts.
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    auto extend = [&box](CPoint min, CPoint max) {
        box.left = std::min<int>(box.left, min.x);
        box.top = std::min<int>(box.top, min.y);
        box.right = std::max<int>(box.right, max.x);
        box.bottom = std::max<int>(box.bottom, max.y);
    };
    for (int i : m_selItems) {
        const CItemBase& element = *program.m_ItemList.GetAt(i);
        const CPoint drawn(int(element.m_ptPos.x * zoom) + layout.offsetX - l.x,
                           int(element.m_ptPos.y * zoom) + layout.offsetY - l.y);
        // Lists 1 and 0 take the places of elements and comments less the press, lists 3 and 2
        // their drawn tops and far corners. Each runs parallel to its selection list.
        m_selectTool.dragLists[1].push_back(CPoint(element.m_ptPos.x - d.x, element.m_ptPos.y - d.y));
        m_selectTool.dragLists[3].push_back(drawn);
        // INT_MIN leaves the bottom alone here: it depends on all the elements and is added once
        // list 3 is full.
        extend(m_selectTool.dragLists[1].back(), CPoint(drawn.x + int(60 * zoom), INT_MIN));
    }
    if (!m_selItems.empty())
        extend(CPoint(INT_MAX, INT_MAX), CPoint(INT_MIN, SelectedElementsBottom(program, m_selItems, m_selectTool.dragLists[3], zoom)));
    for (int i : m_selComments) {
        const CCommentBox& comment = program.m_CommentList.GetAt(i);
        const CPoint corner(int(comment.m_ptPos.x * zoom) + layout.offsetX + comment.m_rcText.Width() - l.x,
                            int(comment.m_ptPos.y * zoom) + layout.offsetY + comment.m_rcText.Height() - l.y);
        m_selectTool.dragLists[0].push_back(CPoint(comment.m_ptPos.x - d.x, comment.m_ptPos.y - d.y));
        m_selectTool.dragLists[2].push_back(corner);
        extend(m_selectTool.dragLists[0].back(), corner);
    }
    m_selectTool.dragMin = box.TopLeft();
    m_selectTool.dragMax = box.BottomRight();
}

// The group follows the mouse; at a page edge it slides along it, and at a
// corner it stops.
void CFBDView::MoveSelection(CPoint m, CPoint l)
{
    CFBDProgram& program = *m_pProgram;
    const FbdDiagramLayout layout = CurrentLayout();
    const double zoom = program.m_fZoom;
    const double pagesW = FBD_PAGE_WIDTH * zoom * program.m_nPagesAcross;
    const double pagesH = FBD_PAGE_HEIGHT * zoom * program.m_nPagesDown;
    // Left and top are in diagram units, where the page begins at 0; right and bottom are in view
    // units, so their limits W and H include the layout offset.
    const int L = m.x + m_selectTool.dragMin.x, T = m.y + m_selectTool.dragMin.y;
    const int R = l.x + m_selectTool.dragMax.x, B = l.y + m_selectTool.dragMax.y;
    const double W = pagesW + layout.offsetX, H = pagesH + layout.offsetY;
    // Each edge case fixes one coordinate and takes the other from the mouse. For the bottom edge
    // at zoom 1.25, pagesH 800 and dragMax.y 50 give y 600. If no case fits, the group stays where
    // the last move left it.
    CPoint target;
    if (L > 0 && B > H && R < W)
        target = CPoint(m.x, int((pagesH - m_selectTool.dragMax.y) / zoom));
    else if (B <= H && T > 0 && R > W)
        target = CPoint(int((pagesW - m_selectTool.dragMax.x) / zoom), m.y);
    else if (L > 0 && T < 0 && R <= W)
        target = CPoint(m.x, -m_selectTool.dragMin.y);
    else if (L < 0 && T >= 0 && B <= H)
        target = CPoint(-m_selectTool.dragMin.x, m.y);
    else if (L >= 0 && T >= 0 && B <= H && R <= W)
        target = m;
    else
        return;
    m_bMoved = 1;
    CPoint shift(0, 0);
    for (size_t k = 0; k < m_selItems.size(); ++k) {
        // Without one offset per selected element nothing moves, neither elements nor wires nor
        // comments.
        if (int(m_selectTool.dragLists[1].size()) != m_nSelItems)
            return;
        CItemBase& element = *program.m_ItemList.GetAt(m_selItems[k]);
        const CPoint old = element.m_ptPos;
        // The place comes from the offset taken at the press, not from the previous place, so
        // rounding does not add up over a long drag.
        element.m_ptPos = CPoint(target.x + m_selectTool.dragLists[1][k].x, target.y + m_selectTool.dragLists[1][k].y);
        shift = CPoint(element.m_ptPos.x - old.x, element.m_ptPos.y - old.y);
        m_pProgram->MoveElement(shift.x, shift.y, m_selItems[k], TRUE);
    }
    // All elements share one target, so the last one's shift serves the wires too. A selected
    // wire's route moves only if the elements at both its ends are selected; otherwise one end
    // stays put.
    for (int w : m_selWires) {
        CWire& wire = program.m_WireList.GetAt(w);
        const CItemBase* source = program.m_ItemList.FindByName(wire.m_strSourceName);
        const CItemBase* targetItem = program.m_ItemList.FindByName(wire.m_strTargetName);
        if (source && targetItem && source->m_bSelected && targetItem->m_bSelected)
            for (CPoint& p : wire.m_route)
                p.Offset(shift.x, shift.y);
    }
    for (size_t k = 0; k < m_selComments.size() && k < m_selectTool.dragLists[0].size(); ++k)
        program.m_CommentList.GetAt(m_selComments[k]).m_ptPos =
            CPoint(target.x + m_selectTool.dragLists[0][k].x, target.y + m_selectTool.dragLists[0][k].y);
    Invalidate();
}
