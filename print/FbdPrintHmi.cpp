// The HMI page of a printed FBD station: screens H01 to H10 as the relay's
// 4 x 16 LCD shows them, in four rows of four boxes, drawn with the cell
// pictures and 16 x 16 glyphs the simulator's display uses.
#include "fbd/CFBDProgram.h"
#include "print/FbdPrintGrid.h"
#include "print/FbdPrintJob.h"
#include "fbd/sim/FbdHmiRender.h"
#include "panel/PanelPictures.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"

namespace {

enum : int { BOXES_ACROSS = 4, BOX_UNITS = 40, CELLS_A_LINE = 16 };

// Width is in device pixels while the offsets given to X and Y are grid units. The grid is held by
// reference and must outlive the box.
struct HmiBox {
    const FbdPrintGrid& grid;
    int width;
    int row, column;

    int Left() const { return int(grid.x0 + column * width); }
    int X(double units) const { return int(Left() + units * grid.ux); }
    int Y(double units) const { return grid.Y(BOX_UNITS * row + units); }
};

// Horizontal rules close all four rows, but vertical ones run only between boxes; the page frame
// supplies the outer sides.
void PrintRules(CDC* dc, const FbdPrintGrid& grid, int width)
{
    for (int k = 1; k <= 4; ++k) {
        dc->MoveTo(int(grid.x0), grid.Y(BOX_UNITS * k));
        dc->LineTo(int(grid.xr), grid.Y(BOX_UNITS * k));
    }
    for (int k = 1; k < BOXES_ACROSS; ++k) {
        dc->MoveTo(int(grid.x0 + k * width), grid.Y(0));
        dc->LineTo(int(grid.x0 + k * width), grid.Y(4 * BOX_UNITS));
    }
}

} // namespace

void CFbdPrintJob::PrintHMIScreens(CDC* pDC, int, int marginR, int marginL, int marginT, int, CRect area,
                                   float scale) const
{
    if (!pDC || !program)
        return;
    CFont font;
    font.CreatePointFont(int(100 * scale), "Syetem");
    CFont* oldFont = pDC->SelectObject(&font);
    // The screens' characters map to cells through the station's table.
    program->BuildCharMap();
    const FbdPrintGrid grid(marginR, marginL, marginT, area, scale);
    const int width = (area.Width() - marginR - marginL) / BOXES_ACROSS;
    for (int screen = 1; screen <= BOXES_ACROSS * BOXES_ACROSS; ++screen) {
        // Screens fill the rows from left to right: screen 6 gives row 5 / 4 = 1 and column 5 % 4
        // = 1.
        const HmiBox box{grid, width, (screen - 1) / BOXES_ACROSS, (screen - 1) % BOXES_ACROSS};
        // A new render for each screen keeps cells of the previous one from carrying over.
        CFBDHmiRender render;
        RenderHMIScreen(*program, screen, render);
        CString label;
        // Screen numbers are hexadecimal, so the tenth box reads H0A and the sixteenth H10.
        label.Format("H%.2X", screen);
        pDC->TextOut(box.X(6), box.Y(3), label);
        for (int k = 0; k < HMI_SCREEN_CELLS;) {
            // A cell takes 4 units across and 7 down: cell 17 is the second of the second line, at
            // units 10 and 17 of its box.
            const int x = box.X(4 * (k % CELLS_A_LINE) + 6), y = box.Y(10 + 7 * (k / CELLS_A_LINE));
            const int code = render.lcd[k];
            // A wide code takes the following cell as its glyph number, so both are consumed
            // together. In the very last cell there is no follower, and the code prints as an
            // ordinary cell.
            if ((code == LCD_GLYPH_WIDE_BUILTIN || code == LCD_GLYPH_WIDE_USER) && k + 1 < HMI_SCREEN_CELLS) {
                PrintLcdGlyph(pDC, x, y, code, render.lcd[k + 1], program, scale);
                k += 2;
            } else {
                PrintLcdGlyph(pDC, x, y, 0, code, program, scale);
                ++k;
            }
        }
    }
    PrintRules(pDC, grid, width);
    // Put back before the local font is destroyed.
    pDC->SelectObject(oldFont);
}
