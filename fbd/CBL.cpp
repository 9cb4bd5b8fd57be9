// BL block defaults; the block answers the base class's run-time record.
#include "fbd/CBL.h"

CBL::CBL() : m_nTruthTable(0) {}

void CBL::Fields(CElementFields& io)
{
    io.Int(m_nTruthTable);
}
