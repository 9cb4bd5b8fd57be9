// One half of a split wire: a 48 x 24 flag next to the source pin (source
// side) or the target pin (target side), labelled with the other end. The
// pair's names are "1" + three digits, odd for the source side and one more
// for its partner; the symbol holds the reference text, not a comment.
#pragma once

#include "fbd/CItemOf.h"

enum ESplitSide : int { SPLIT_SOURCE_SIDE = 0, SPLIT_TARGET_SIDE = 1 };

class CSplitBlock : public CItemOf<CSplitBlock> {
    DECLARE_DYNCREATE(CSplitBlock)
public:
    CSplitBlock();
    CPoint PinOffset(int number, int direction) const override;
    void Fields(CElementFields& io);

    void CopyOwnFrom(const CSplitBlock& src) { m_nSide = src.m_nSide; }
    bool SameOwnData(const CSplitBlock& other) const { return m_nSide == other.m_nSide; }
    // The point of the one pin: the middle of the left edge (input, source
    // side) or of the right edge (output, target side).
    CPoint GetPinPoint() const;

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    int m_nSide; // ESplitSide
};
