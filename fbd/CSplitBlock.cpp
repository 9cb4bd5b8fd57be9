// Split point: the flag picture with the reference text above it.
#include "fbd/CSplitBlock.h"

#include "fbd/CItemPin.h"

#include "platform/CDC.h"
#include "resource.h"

// Draws one end of a split wire and tells where its single pin sits. m_nSide picks both the
// picture and the edge with the pin. GetPinPoint goes by that side and gives a position in the
// drawing, while PinOffset goes by the direction passed in and gives an offset from the block's
// corner, so the two agree only when the direction fits the side.
IMPLEMENT_DYNCREATE(CSplitBlock, CItemBase)

CSplitBlock::CSplitBlock() : m_nSide(SPLIT_SOURCE_SIDE)
{
    m_nType = ELEM_SPLIT;
    m_nPinCount = 1;
}

CPoint CSplitBlock::GetPinPoint() const
{
    const int dx = m_nSide == SPLIT_SOURCE_SIDE ? 0 : SPLIT_WIDTH;
    return CPoint(m_ptPos.x + dx, m_ptPos.y + SPLIT_HEIGHT / 2);
}

void CSplitBlock::Draw(const CDrawPlace& where) const
{
    const CDrawPlace place = OnPrintedPage(where);
    CElementFont font(where.pDC, where.zoom, ELEM_FONT_TEXT);
    where.pDC->SetBkMode(TRANSPARENT);
    // Each character is reckoned as 8 units wide: five take 40 of the flag's 48, so the text
    // starts 4 units in. More than six start left of the flag.
    if (!m_strSymbol.IsEmpty()) {
        // Centred over the flag where other elements have their name.
        const int x = m_ptPos.x + (SPLIT_WIDTH - 8 * m_strSymbol.GetLength()) / 2;
        where.pDC->TextOut(place.X(x), place.Y(m_ptPos.y - 16), m_strSymbol);
    }
    const BOOL source = m_nSide == SPLIT_SOURCE_SIDE;
    const UINT picture =
        source ? PickLivePicture(IDB_ELEM_SPLIT_SOURCE, IDB_ELEM_SPLIT_SOURCE_SIM,
                                 IDB_ELEM_SPLIT_SOURCE_MON)
               : PickLivePicture(IDB_ELEM_SPLIT_TARGET, IDB_ELEM_SPLIT_TARGET_SIM,
                                 IDB_ELEM_SPLIT_TARGET_MON);
    DrawCellPicture(place, picture, SPLIT_WIDTH, SPLIT_HEIGHT);
    DrawSelectionHandles(place, SPLIT_WIDTH, SPLIT_HEIGHT);
}

void CSplitBlock::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

void CSplitBlock::Fields(CElementFields& io)
{
    io.Int(m_nSide);
}

CPoint CSplitBlock::PinOffset(int, int direction) const
{
    // The 12 is half of SPLIT_HEIGHT, as in GetPinPoint, and has to change with it.
    return direction == PIN_OUTPUT ? CPoint(SPLIT_WIDTH, 12) : CPoint(0, 12);
}
