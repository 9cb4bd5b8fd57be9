// Drawing, printing and hit-testing of a whole element list.
#include "fbd/CItemList.h"

#include "fbd/CItemBase.h"

// The caller takes over the returned element. index must lie in 0 to GetCount() - 1, and the
// elements behind it move down by one, so a loop that removes while counting up would skip one.
CItemBase* CItemList::RemoveAt(int index)
{
    CItemBase* pItem = m_items[size_t(index)];
    m_items.erase(m_items.begin() + index);
    return pItem;
}

void CItemList::DeleteAll()
{
    // The pointers dangle until clear() runs, so nothing may walk the list between the two steps.
    for (CItemBase* pItem : m_items)
        delete pItem;
    m_items.clear();
}

CItemBase* CItemList::FindByName(const char* name) const
{
    for (CItemBase* pItem : m_items)
        if (pItem->m_strName == name)
            return pItem;
    return nullptr;
}

void CItemList::DrawAll(CDC* pDC, int page, int xOffset, int yOffset, int scrollX, int scrollY,
                        float zoom, const CFBDProgram* program) const
{
    const CDrawPlace where =
        CDrawPlace::Of(pDC, page, xOffset, yOffset, scrollX, scrollY, zoom, program);
    // An element with m_nPage 2 and m_nPageBelow 3 is drawn for page 2 and again for page 3; its
    // own Draw then picks the page origin through OnPrintedPage.
    for (const CItemBase* pItem : m_items)
        if (page == -1 || pItem->m_nPage == page || pItem->m_nPageBelow == page)
            pItem->Draw(where);
}

void CItemList::PrintAll(CDC* pDC, int page, int xOffset, int yOffset, int scrollX, int scrollY,
                         float zoom, const CFBDProgram* program) const
{
    const CDrawPlace where =
        CDrawPlace::Of(pDC, page, xOffset, yOffset, scrollX, scrollY, zoom, program);
    // With two pages down, an element on page 1 that reaches every neighbour has 2 below, 3 right
    // and 4 diagonal, and prints on all four.
    for (const CItemBase* pItem : m_items)
        if (page == -1 || pItem->m_nPage == page || pItem->m_nPageBelow == page ||
            pItem->m_nPageRight == page || pItem->m_nPageDiagonal == page)
            pItem->PrintDraw(where);
}

void CItemList::LayOutAll(const CDrawPlace& where)
{
    for (CItemBase* pItem : m_items)
        pItem->LayOut(where);
}

int CItemList::HitTest(int x, int y) const
{
    // An empty list starts at -1 and falls straight through to the miss.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (m_items[size_t(i)]->HitTest(x, y))
            return i;
    return -1;
}
