// Where the simulation popups of the layer above are installed.
#include "fbd/FbdSimPopups.h"

namespace {

CFBDSimPopups* g_pFbdSimPopups = nullptr;

} // namespace

void SetFBDSimPopups(CFBDSimPopups* popups)
{
    g_pFbdSimPopups = popups;
}

CFBDSimPopups* GetFBDSimPopups()
{
    return g_pFbdSimPopups;
}

void CloseFbdHighSpeedValue()
{
    if (g_pFbdSimPopups)
        g_pFbdSimPopups->CloseHighSpeedValue();
}
