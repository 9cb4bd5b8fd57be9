// The timing picture of a counter mode on the C page: what the count, the
// direction, reset and high-speed inputs and the output do, for a preset
// of 20 (modes 1 to 7), the compare counter (mode 8) and the A/B phase
// counter (mode 9). Drawn off screen and laid onto the page with AND.
#pragma once

#include "platform/CRect.h"

class CDC;

enum : int { COUNTER_PICTURE_WIDTH = 302, COUNTER_PICTURE_HEIGHT = 115 };

// Draws the picture of `mode` stretched into `where` of `dc`.
void DrawCounterModePicture(CDC& dc, const CRect& where, int mode);
