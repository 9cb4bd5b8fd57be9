// The element pictures: the off, simulated and monitored pictures of the
// kinds drawn by the base class (from the kind table) and the one way every
// element puts a picture resource on a device context.
#pragma once

#include "platform/Types.h"

class CDC;

enum : int { PICTURE_OFF = 0, PICTURE_SIMULATING = 1, PICTURE_MONITORING = 2 };

// The three pictures of a base-drawn element's type code, or null.
const UINT* FindElementPictures(int type);

// Stretches picture `id` (looked up in the current resource source first)
// over (x, y, cx, cy) with AND, so white leaves the background visible.
// FALSE when no set has the picture: then an outline of the box is drawn.
BOOL DrawElementPicture(CDC* pDC, UINT id, int x, int y, int cx, int cy);
