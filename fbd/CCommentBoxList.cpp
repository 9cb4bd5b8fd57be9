// Drawing and hit-testing of the comment list.
#include "fbd/CCommentBoxList.h"

// Passes drawing, layout and hit tests on to the comments in the list. Drawing runs from first to
// last, so later comments are painted over earlier ones.
void CCommentBoxList::DrawAll(CDC* pDC, int page, int xOffset, int yOffset, int scrollX,
                              int scrollY, float zoom, const CFBDProgram* program) const
{
    const CDrawPlace where =
        CDrawPlace::Of(pDC, page, xOffset, yOffset, scrollX, scrollY, zoom, program);
    for (const CCommentBox& box : m_boxes)
        if (page == -1 || box.PageOf(program) == page)
            box.Draw(where);
}

void CCommentBoxList::LayOutAll(const CDrawPlace& where)
{
    for (CCommentBox& box : m_boxes)
        box.LayOut(where);
}

int CCommentBoxList::HitTest(int x, int y) const
{
    // Searching backwards finds the topmost of overlapping comments, the one painted last.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (m_boxes[size_t(i)].HitTest(x, y))
            return i;
    return -1;
}
