/*
 * Holds one process-wide flag that stays set until ClearPrintAllStop resets it.
 */
#include "print/PrintAllStop.h"

namespace {

bool g_bStopped = false;

} // namespace

void ClearPrintAllStop()
{
    g_bStopped = false;
}

void StopPrintAll()
{
    g_bStopped = true;
}

bool PrintAllStopped()
{
    return g_bStopped;
}
