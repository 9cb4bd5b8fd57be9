// The grid of an FBD station's printed pages: the printable area cut into
// 288 x 201 units (whole device pixels each), counted from the margins.
#pragma once

#include "platform/CRect.h"

// A listing page holds this many block lines below its header; a symbol
// prints in lines of this many bytes.
enum : int { FBD_LISTING_PAGE_LINES = 22, FBD_SYMBOL_LINE_BYTES = 60 };

struct FbdPrintGrid {
    double x0, xr, y0, ux, uy;
    int dy; // from a line's top to its text's top

    FbdPrintGrid(int marginR, int marginL, int marginT, const CRect& area, float scale)
        : x0(marginL), xr(area.right - marginR), y0(area.top + marginT), ux(area.right / 288),
          uy(area.bottom / 201), dy(int(scale * 3.3333333333333335))
    {
    }
    int X(double column) const { return int(x0 + column * ux); }
    int Y(double units) const { return int(y0 + units * uy); }
};
