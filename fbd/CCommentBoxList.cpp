// Drawing and hit-testing of the comment list.
#include "fbd/CCommentBoxList.h"

void CCommentBoxList::DrawAll(CDC* pDC, int page, int xOffset, int yOffset, int scrollX,
                              int scrollY, float zoom, const CFBDProgram* program)
{
    for (CCommentBox& box : m_boxes) {
        box.m_pDrawProgram = program;
        if (page == -1 || box.m_nPage == page)
            box.Draw(pDC, xOffset, yOffset, scrollX, scrollY, zoom);
    }
}

int CCommentBoxList::HitTest(int x, int y) const
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (m_boxes[size_t(i)].HitTest(x, y))
            return i;
    return -1;
}
