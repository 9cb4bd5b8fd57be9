// The answer of a command whose work is not built yet: the station frames
// and views route every menu and toolbar id to a handler, and those whose
// subsystem is still to come tell the user so instead of doing nothing.
#pragma once

#include "platform/Types.h"

// Shows "This command is not available yet." and remembers the id.
void ReportCommandNotBuilt(UINT nID);
// The id last reported, 0 when none (read by the routing tests).
UINT LastCommandNotBuilt();
void ResetLastCommandNotBuilt();
