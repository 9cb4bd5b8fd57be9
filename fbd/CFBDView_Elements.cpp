// The FBD view's small lookups.
#include "fbd/CFBDView.h"

#include "fbd/CAnalogCompare.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"

BOOL CFBDView::HasAnalogComparator() const
{
    for (int i = 0; m_pProgram && i < m_pProgram->m_ItemList.GetCount(); ++i)
        if (dynamic_cast<const CAnalogCompare*>(m_pProgram->m_ItemList.GetAt(i)))
            return TRUE;
    return FALSE;
}

BOOL CFBDView::IsPointNear(int x, int y, int cx, int cy)
{
    return x >= cx - 4 && x < cx + 4 && y >= cy - 4 && y < cy + 4;
}
