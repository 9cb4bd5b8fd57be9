// The FBD view's small lookups.
#include "fbd/CFBDView.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/sim/FbdLcdGlyphs.h"

BOOL CFBDView::HasAnalogComparator() const
{
    // The :: reaches the free function that this member's name hides.
    return m_pProgram && ::HasAnalogComparator(*m_pProgram);
}

BOOL CFBDView::IsPointNear(int x, int y, int cx, int cy)
{
    // Half-open: with cx 10, x may be 6 to 13.
    return x >= cx - 4 && x < cx + 4 && y >= cy - 4 && y < cy + 4;
}
