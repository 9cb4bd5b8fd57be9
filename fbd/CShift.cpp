// Shift block defaults and copy.
#include "fbd/CShift.h"

#include "fbd/ModelFit.h"

// Keeps the coil kind, coil count and first coil of the shift block, the three members that
// copying, comparing and Fields share.
IMPLEMENT_DYNCREATE(CShift, CItemBase)

CShift::CShift()
    : m_nCoilKind(SHIFT_COIL_Q), m_nCoilCount(8), m_nSpare1(0), m_nSpare2(8), m_nFirstCoil(1)
{
    m_nType = ELEM_SHIFT;
}

void CShift::CopyOwnFrom(const CShift& src)
{
    m_nCoilKind = src.m_nCoilKind;
    m_nCoilCount = src.m_nCoilCount;
    m_nFirstCoil = src.m_nFirstCoil;
}

bool CShift::SameOwnData(const CShift& other) const
{
    return m_nCoilKind == other.m_nCoilKind && m_nCoilCount == other.m_nCoilCount &&
           m_nFirstCoil == other.m_nFirstCoil;
}

void CShift::Fields(CElementFields& io)
{
    io.Int(m_nCoilKind);
    io.Int(m_nCoilCount);
    io.Int(m_nFirstCoil);
}

void CShift::TallyFit(CFitTally& tally) const
{
    // The &= can only clear the flag, so one block is enough to rule the small series out: Q or Y
    // from coil 1 leaves it as it was, while kind M or a first coil of 2 clears it.
    tally.smallSeries &= m_nCoilKind <= 1 && m_nFirstCoil <= 1;
}
