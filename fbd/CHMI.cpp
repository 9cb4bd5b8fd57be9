// HMI block defaults and copy.
#include "fbd/CHMI.h"

#include "fbd/CFBDProgram.h"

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

// Older bodies hold 48 cells.
void CHMI::Fields(CElementFields& io)
{
    io.Int(m_nMode);
    const int cells = io.Rules().shortHmi ? 48 : HMI_CELLS;
    for (int cell = 0; cell < cells; ++cell) {
        io.Byte(m_chScreen[cell]);
        io.Int(m_nCodes[cell]);
    }
}

// Older screens kept a stale character in an inline timer field's sixth
// cell; a display kind above 1 is none the block knows.
void CHMI::AfterLoad(CFBDProgram&)
{
    if (m_nMode > 1)
        m_nMode = 0;
    for (int row = 0; row < HMI_LINES; ++row) {
        BYTE* cells = m_chScreen + row * HMI_COLUMNS;
        if (cells[0] == 242 && cells[1] == 84)
            cells[5] = 32;
    }
}
