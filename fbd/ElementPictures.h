// The element pictures: the table of the blocks drawn by the base class
// (type code to off, simulated and monitored picture) and the one way every
// element puts a picture resource on a device context.
#pragma once

#include "platform/Types.h"

class CDC;

struct ElementPictureSet {
    int type;
    UINT off;
    UINT simulating;
    UINT monitoring;
};

// The row of a base-drawn element's type code, or null.
const ElementPictureSet* FindElementPictures(int type);

// Stretches picture `id` (looked up in the current resource source first)
// over (x, y, cx, cy) with AND, so white leaves the background visible.
// FALSE when no set has the picture: then an outline of the box is drawn.
BOOL DrawElementPicture(CDC* pDC, UINT id, int x, int y, int cx, int cy);
