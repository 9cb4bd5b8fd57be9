// A ladder-like sheet drawn through CDC for rendering, printing and paint
// timing: two rails, rungs of cells with a wire, a contact box, a name
// above and a symbol below, at a scale (1 on screen, dots per screen pixel
// on a printer), so the screen and the page come from the same code.
#pragma once

#include "platform/CRect.h"

class CDC;

struct LadderSheet {
    int rows = 5;
    int columns = 4;
    int cell = 62;        // screen pixels a cell is wide and high
    CPoint origin{ 20, 20 };  // top-left of the first cell, screen pixels
    int scaleNum = 1;     // device units per screen pixel: scaleNum / scaleDen
    int scaleDen = 1;

    static constexpr COLORREF kWire = RGB(0, 0, 0);
    static constexpr COLORREF kContact = RGB(0, 160, 0);
    static constexpr COLORREF kSymbol = RGB(0, 0, 255);

    // Screen-pixel geometry (before scaling).
    CRect CellRect(int column, int row) const;
    CRect ContactRect(int column, int row) const;
    CRect NameRect(int column, int row) const;
    CRect SymbolRect(int column, int row) const;
    int LeftRailX() const { return origin.x - 4; }
    int RightRailX() const { return origin.x + columns * cell + 4; }
    CSize Size() const;
};

// Draws the rows first..last-1 of the sheet (all rows when last is 0).
void DrawLadderSheet(CDC* pDC, const LadderSheet& sheet, int first = 0, int last = 0);
