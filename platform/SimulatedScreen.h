// For headless tests only: the screen a smaller or scaled display gives.
#pragma once

#include "platform/CRect.h"

// The work area every window reports (CWnd::GetWorkArea), as such a display
// gives it (150 % of 1280 x 800 leaves 853 x 533); an empty rectangle gives
// back the screen's own.
void SimulateWorkArea(const CRect& area);
