// HMI block defaults and copy.
#include "fbd/CHMI.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CHMI, CItemBase)

CHMI::CHMI() : m_nMode(HMI_MODE_SHOWN), m_nExtra(16), m_nCodes()
{
    m_nType = ELEM_HMI;
    std::fill(std::begin(m_chScreen), std::end(m_chScreen), BYTE(' '));
}

// The HMI box shows its screen through the general element drawing only.
void CHMI::DrawExtra(CDC*, int, int, int, int) {}

void CHMI::CopyOwnFrom(const CHMI& src)
{
    m_nMode = src.m_nMode;
    std::copy(std::begin(src.m_nCodes), std::end(src.m_nCodes), m_nCodes);
    std::copy(std::begin(src.m_chScreen), std::end(src.m_chScreen), m_chScreen);
}

bool CHMI::SameOwnData(const CHMI& other) const
{
    return m_nMode == other.m_nMode &&
           std::equal(std::begin(m_nCodes), std::end(m_nCodes), other.m_nCodes) &&
           std::equal(std::begin(m_chScreen), std::end(m_chScreen), other.m_chScreen);
}
