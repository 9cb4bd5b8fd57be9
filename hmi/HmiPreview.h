// The painter of the HMI/Text editors: LCD cells by glyph code and 16 x 16
// glyph patterns, shared by the ladder and FBD
// editors and the Chinese character input.
#pragma once

#include "platform/Types.h"

class CDC;

enum : int {
    LCD_CELL_WIDTH = 10,
    LCD_CELL_HEIGHT = 18,
};

// The LCD colours: paper and ink.
COLORREF HmiLcdPaper();
COLORREF HmiLcdInk();
// The grid between and around the cells of a screen preview.
COLORREF HmiLcdGrid();

// A one-cell glyph in a width x height box at (x, y), background first.
void DrawLcdCell(CDC& dc, int x, int y, int glyph, int width = LCD_CELL_WIDTH, int height = LCD_CELL_HEIGHT);
// A 16 x 16 pattern (32 bytes, two a row, bit 7 leftmost; null: empty) in a
// width x height box with the pattern at (dx, dy) inside it.
void DrawGlyphPattern(CDC& dc, int x, int y, const BYTE* pattern, int width, int height, int dx, int dy,
                      COLORREF paper, COLORREF ink);
