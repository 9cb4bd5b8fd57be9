// The FBD frame's alignment commands: Automatic rearranges the whole
// diagram by its signal flow; Top, Bottom, Left and Right line the selected
// blocks and comments up on one edge, within the pages.
#include "fbd/CFBDFrame.h"

#include "fbd/CCommentBox.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CItemBase.h"
#include "platform/CCmdUI.h"
#include "platform/Shell.h"
#include "resource.h"

#include <algorithm>

namespace {

// An element counts as this wide and high for the page limits.
const int kElementExtent = 52;

int& Coord(CPoint& p, BOOL bVertical)
{
    return bVertical ? p.y : p.x;
}

int CommentExtent(const CCommentBox& c, BOOL bVertical)
{
    return bVertical ? c.m_rcText.Height() : c.m_rcText.Width();
}

} // namespace

void CFBDFrame::OnUpdateAlign(CCmdUI* pCmdUI)
{
    CFBDView* view = GetFbdView();
    const CFBDProgram* program = view ? view->GetProgram() : nullptr;
    pCmdUI->Enable(program && program->m_ItemList.GetCount() > 0 && !program->m_bSimulating &&
                   !program->m_bMonitoring);
}

// A diagram too big for the pages keeps its layout; the model says why.
void CFBDFrame::OnAlignAutomatic()
{
    CFBDProgram* program = TakeActiveProgram();
    CFBDView* view = GetFbdView();
    if (!program || !view)
        return;
    if (!program->AutoArrange() && program->m_nArrangeError)
        AfxMessageBox(program->m_nArrangeError);
    view->ClearSelection();
    view->UpdateScrollSizes();
    FinishEdit(*program);
}

void CFBDFrame::OnAlignTop() { AlignSelection(TRUE, TRUE); }
void CFBDFrame::OnAlignBottom() { AlignSelection(TRUE, FALSE); }
void CFBDFrame::OnAlignLeft() { AlignSelection(FALSE, TRUE); }
void CFBDFrame::OnAlignRight() { AlignSelection(FALSE, FALSE); }

// Top and Left take the smallest coordinate of the selection, Bottom and
// Right the largest, clamped so that each item stays inside every page of
// the grid (all page rows, all page columns).
void CFBDFrame::AlignSelection(BOOL bVertical, BOOL bLow)
{
    CFBDProgram* program = TakeActiveProgram();
    CFBDView* view = GetFbdView();
    if (!program || !view || (view->m_selItems.empty() && view->m_selComments.empty()))
        return;
    std::vector<int> coords;
    for (int index : view->m_selItems)
        coords.push_back(Coord(program->m_ItemList.GetAt(index)->m_ptPos, bVertical));
    for (int index : view->m_selComments)
        coords.push_back(Coord(program->m_CommentList.GetAt(index).m_ptPos, bVertical));
    const int target = bLow ? *std::min_element(coords.begin(), coords.end())
                            : *std::max_element(coords.begin(), coords.end());
    const int limit = bVertical ? program->m_nPagesDown * FBD_PAGE_HEIGHT
                                : program->m_nPagesAcross * FBD_PAGE_WIDTH;
    auto place = [&](int extent) {
        return bLow || target + extent <= limit ? target : limit - extent;
    };
    BOOL moved = FALSE;
    for (int index : view->m_selComments) {
        CCommentBox& c = program->m_CommentList.GetAt(index);
        const int to = place(CommentExtent(c, bVertical));
        moved |= Coord(c.m_ptPos, bVertical) != to;
        Coord(c.m_ptPos, bVertical) = to;
    }
    for (int index : view->m_selItems) {
        CItemBase& e = *program->m_ItemList.GetAt(index);
        const int d = place(kElementExtent) - Coord(e.m_ptPos, bVertical);
        if (d == 0)
            continue;
        Coord(e.m_ptPos, bVertical) += d;
        program->MoveElement(bVertical ? 0 : d, bVertical ? d : 0, index, FALSE);
        moved = TRUE;
    }
    if (moved)
        FinishEdit(*program);
}

// One undo step, the document modified, the diagram redrawn.
void CFBDFrame::FinishEdit(CFBDProgram& program)
{
    program.CommitEdit();
    if (CFBDView* view = GetFbdView())
        view->Invalidate();
}
