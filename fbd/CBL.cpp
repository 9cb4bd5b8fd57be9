// BL block defaults; the block answers the base class's run-time record.
#include "fbd/CBL.h"

CBL::CBL() : m_nTruthTable(0) {}
