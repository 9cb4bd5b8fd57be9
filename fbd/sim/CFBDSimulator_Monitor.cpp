// What monitoring asks of the simulator's rules: the presets blocks take
// from the values reaching their parameter pins. The values themselves
// come from the controller, so nothing that writes a live output runs.
#include "fbd/sim/CFBDSimulator.h"

#include "fbd/CItemBase.h"

void CFBDSimulator::RefreshMonitoredPresets(CItemBase& e)
{
    if (e.m_nType == ELEM_AQ || e.m_nType == ELEM_NAQ || e.m_nType == ELEM_PWM)
        return;
    RefreshParameters(e);
}
