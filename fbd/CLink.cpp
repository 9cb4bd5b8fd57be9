// I/O link block defaults and copy.
#include "fbd/CLink.h"

#include "fbd/ModelFit.h"

IMPLEMENT_DYNCREATE(CLink, CItemBase)

CLink::CLink()
    : m_nDirection(LINK_SEND), m_nOperandKind(LINK_OPERAND_I), m_nFirstOperand(1),
      m_nFirstWord(1), m_nPointCount(8), m_nSpare(0)
{
    // Draw and PrintDraw are the base's, and both find the block's pictures by this type.
    m_nType = ELEM_LINK;
}

void CLink::CopyOwnFrom(const CLink& src)
{
    m_nDirection = src.m_nDirection;
    m_nOperandKind = src.m_nOperandKind;
    m_nFirstOperand = src.m_nFirstOperand;
    m_nFirstWord = src.m_nFirstWord;
    m_nPointCount = src.m_nPointCount;
    m_nSpare = src.m_nSpare;
}

// Covers the same six fields as CopyOwnFrom, so a fresh clone compares equal in them.
bool CLink::SameOwnData(const CLink& other) const
{
    return m_nDirection == other.m_nDirection && m_nOperandKind == other.m_nOperandKind &&
           m_nFirstOperand == other.m_nFirstOperand && m_nFirstWord == other.m_nFirstWord &&
           m_nPointCount == other.m_nPointCount && m_nSpare == other.m_nSpare;
}

void CLink::Fields(CElementFields& io)
{
    // The stored order differs from the declaration: m_nSpare comes fourth and m_nFirstWord last.
    for (int* v : {&m_nDirection, &m_nOperandKind, &m_nFirstOperand, &m_nSpare, &m_nPointCount,
                   &m_nFirstWord})
        io.Int(*v);
}

void CLink::TallyFit(CFitTally& tally) const
{
    // First operand 7 with 8 points gives 15 and fits; 8 with 8 gives 16 and does not. Because of
    // &=, one block that fails keeps the flag cleared for the whole tally.
    tally.smallSeries &= m_nFirstOperand + m_nPointCount <= 15;
}
