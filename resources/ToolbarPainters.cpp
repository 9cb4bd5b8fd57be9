// Toolbar button pictures, 16 x 15 each: simple own drawings of what each
// command does (page, folder, disk, arrows, play and stop, plug ...).
#include "resources/Painters.h"

namespace {

// Paints the toolbar buttons with fixed coordinates meant for a 16 by 15 image; nothing is scaled.
// The painters at the end are reached through the table in ResourcePainters.cpp and build on
// shared helpers for a page, an arrow, a magnifier, a module and bars. Later strokes cover earlier
// ones, so the order of calls is part of each picture: fills come before their outlines, and
// cleared areas before what is drawn into them.
const COLORREF kInk = RGB(0, 0, 0);
const COLORREF kPaper = RGB(255, 255, 255);
const COLORREF kGrey = RGB(128, 128, 128);
const COLORREF kYellow = RGB(240, 200, 60);
const COLORREF kBlue = RGB(30, 70, 190);
const COLORREF kGreen = RGB(20, 150, 40);
const COLORREF kRed = RGB(200, 30, 30);
const COLORREF kLcd = RGB(150, 200, 120);

// A sheet of paper with a folded top-right corner.
void Page(PixelImage& im, int left, int top, int right, int bottom)
{
    im.FillRect(CRect(left, top, right, bottom), kPaper);
    im.Rectangle(CRect(left, top, right, bottom), kInk);
    // Cuts the corner as a staircase. With right = 13 and top = 1, row 1 loses columns 10 to 12,
    // row 2 loses 11 and 12, row 3 loses 12, and the last rectangle is empty.
    for (int i = 0; i < 4; ++i)
        im.ClearRect(CRect(right - 4 + i + 1, top + i, right, top + i + 1));
    // The diagonal closes the cut edge, and the other two lines draw the folded flap.
    im.Line(right - 4, top, right - 1, top + 3, kInk);
    im.Line(right - 4, top, right - 4, top + 3, kInk);
    im.Line(right - 4, top + 3, right - 1, top + 3, kInk);
}

void Triangle(PixelImage& im, CPoint a, CPoint b, CPoint c, COLORREF color)
{
    const CPoint points[] = {a, b, c};
    im.FillPolygon(points, 3, color);
}

// A thick arrow along one axis: dx, dy give the direction (one of them 0).
void Arrow(PixelImage& im, int cx, int cy, int dx, int dy, COLORREF color)
{
    // (cx, cy) is the middle of the head's base, neither the tip nor the arrow's centre. For cx =
    // 6 and dx = 1 the shaft fills columns 1 to 5 and the tip is at 11. Pointing the other way,
    // the shaft starts at cx itself, hence the + 6.
    if (dy == 0) {
        im.FillRect(CRect(dx > 0 ? cx - 5 : cx, cy - 1, dx > 0 ? cx : cx + 6, cy + 2), color);
        Triangle(im, CPoint(cx + 5 * dx, cy), CPoint(cx, cy - 4), CPoint(cx, cy + 4), color);
    } else {
        im.FillRect(CRect(cx - 1, dy > 0 ? cy - 5 : cy, cx + 2, dy > 0 ? cy : cy + 6), color);
        Triangle(im, CPoint(cx, cy + 5 * dy), CPoint(cx - 4, cy), CPoint(cx + 4, cy), color);
    }
}

// Callers add their sign afterwards, because the lens is filled here and would cover it.
void Magnifier(PixelImage& im)
{
    im.FillEllipse(CRect(1, 1, 11, 11), kPaper);
    im.Ellipse(CRect(1, 1, 11, 11), kInk);
    // Three neighbouring strokes make the handle thicker than the rim.
    im.Line(9, 9, 14, 14, kInk);
    im.Line(10, 9, 14, 13, kInk);
    im.Line(9, 10, 13, 14, kInk);
}

// The relay module: a grey box with a green LCD window.
void Module(PixelImage& im, int left, int top, int right, int bottom)
{
    im.FillRect(CRect(left, top, right, bottom), RGB(210, 210, 200));
    im.Rectangle(CRect(left, top, right, bottom), kInk);
    // The window ends at top + 6, so callers have the area below it for keys or a symbol.
    im.FillRect(CRect(left + 2, top + 2, right - 2, top + 6), kLcd);
    im.Rectangle(CRect(left + 2, top + 2, right - 2, top + 6), RGB(40, 80, 40));
}

// A curved arrow over the top: to the left (undo) or to the right (redo).
void TurnArrow(PixelImage& im, bool toLeft)
{
    // Two ellipses, one a pixel inside the other, give a thicker ring.
    im.Ellipse(CRect(2, 2, 14, 15), kBlue);
    im.Ellipse(CRect(3, 3, 13, 14), kBlue);
    // Only the upper half of the ring stays; the head marks the direction.
    im.ClearRect(CRect(0, 9, 16, 15));
    int x = toLeft ? 3 : 12;
    // The head goes in after the clearing, which would otherwise wipe its rows from 9 down. To the
    // left its corners are (0, 8), (6, 8) and (3, 12).
    Triangle(im, CPoint(x - 3, 8), CPoint(x + 3, 8), CPoint(x, 12), kBlue);
}

// Stacks the bars with one blank row between them: with top 2 and height 5 they fill rows 2 to 6
// and 8 to 12. Both arrays must hold count entries.
void Bars(PixelImage& im, const int* lefts, const int* widths, int count, int top, int height)
{
    for (int i = 0; i < count; ++i) {
        CRect r(lefts[i], top + i * (height + 1), lefts[i] + widths[i], top + i * (height + 1) + height);
        im.FillRect(r, kBlue);
        im.Rectangle(r, kInk);
    }
}

} // namespace

void PaintToolNew(PixelImage& im)
{
    Page(im, 3, 1, 13, 15);
}

void PaintToolOpen(PixelImage& im)
{
    im.FillRect(CRect(1, 4, 13, 14), kYellow);
    im.Rectangle(CRect(1, 4, 13, 14), kInk);
    im.FillRect(CRect(1, 2, 6, 4), kYellow);
    // The tab's frame reaches one row below its fill, so it shares row 4 with the top edge of the
    // folder's body.
    im.Rectangle(CRect(1, 2, 6, 5), kInk);
    const CPoint lid[] = {CPoint(4, 7), CPoint(15, 7), CPoint(12, 13), CPoint(1, 13)};
    im.FillPolygon(lid, 4, RGB(250, 225, 120));
    im.Line(4, 7, 15, 7, kInk);
    im.Line(15, 7, 12, 13, kInk);
}

void PaintToolHowTo(PixelImage& im)
{
    im.FillEllipse(CRect(1, 0, 15, 15), kBlue);
    // A question mark in white.
    im.Line(6, 4, 7, 3, kPaper);
    // The hook runs from (6, 4) over the top to (10, 5) and back in to (8, 8). Row 10 stays blue
    // to separate the dot.
    im.Line(8, 3, 10, 5, kPaper);
    im.Line(10, 6, 8, 8, kPaper);
    im.Line(8, 9, 8, 9, kPaper);
    im.SetPixel(8, 11, kPaper);
    im.SetPixel(8, 12, kPaper);
    im.SetPixel(7, 11, kPaper);
}

void PaintToolNewStation(PixelImage& im)
{
    Module(im, 1, 3, 12, 14);
    // The two bars form a plus centred on (12, 4), with both arms 7 long and 3 thick.
    im.FillRect(CRect(11, 1, 14, 8), kGreen);
    im.FillRect(CRect(9, 3, 16, 6), kGreen);
}

void PaintToolImport(PixelImage& im)
{
    Page(im, 6, 1, 15, 14);
    // The shaft starts at column 1, outside the page, and the tip ends inside it at column 11.
    Arrow(im, 6, 8, 1, 0, kGreen);
}

void PaintToolSave(PixelImage& im)
{
    im.FillRect(CRect(1, 1, 15, 15), kBlue);
    im.Rectangle(CRect(1, 1, 15, 15), kInk);
    im.FillRect(CRect(4, 2, 12, 7), kPaper);
    im.FillRect(CRect(4, 10, 12, 14), RGB(200, 200, 200));
    im.FillRect(CRect(9, 11, 11, 14), kInk);
}

void PaintToolUndo(PixelImage& im)
{
    TurnArrow(im, true);
}

void PaintToolRedo(PixelImage& im)
{
    TurnArrow(im, false);
}

void PaintToolHmiText(PixelImage& im)
{
    im.FillRect(CRect(0, 2, 16, 13), kLcd);
    im.Rectangle(CRect(0, 2, 16, 13), kInk);
    im.Line(3, 5, 8, 5, kInk);
    im.Line(5, 5, 5, 10, kInk);
    im.Line(10, 8, 13, 8, kInk);
    im.Line(10, 10, 13, 10, kInk);
}

void PaintToolPanel(PixelImage& im)
{
    Module(im, 1, 0, 15, 15);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col)
            im.FillRect(CRect(4 + col * 3, 8 + row * 3, 6 + col * 3, 10 + row * 3), kBlue);
    }
}

void PaintToolLink(PixelImage& im)
{
    // A plug: body, two pins and its cable.
    im.FillRect(CRect(5, 4, 11, 10), kGrey);
    im.Rectangle(CRect(5, 4, 11, 10), kInk);
    im.FillRect(CRect(6, 0, 7, 4), kInk);
    im.FillRect(CRect(9, 0, 10, 4), kInk);
    im.Line(8, 10, 8, 12, kInk);
    im.Line(8, 12, 3, 14, kInk);
}

void PaintToolMonitor(PixelImage& im)
{
    im.FillRect(CRect(1, 1, 15, 11), RGB(20, 40, 60));
    im.Rectangle(CRect(1, 1, 15, 11), kInk);
    const int wave[] = {7, 7, 4, 4, 8, 8, 3, 3, 6, 6, 5, 5};
    // Twelve heights give eleven segments over columns 2 to 13, just inside the screen's frame.
    // Equal neighbours draw a flat piece. The 12 must follow the length of wave.
    for (int i = 0; i + 1 < 12; ++i)
        im.Line(2 + i, wave[i], 3 + i, wave[i + 1], kGreen);
    im.FillRect(CRect(6, 11, 10, 13), kGrey);
    im.FillRect(CRect(3, 13, 13, 14), kInk);
}

void PaintToolSimulator(PixelImage& im)
{
    Module(im, 0, 1, 16, 14);
    Triangle(im, CPoint(6, 8), CPoint(6, 13), CPoint(11, 10), kGreen);
}

void PaintToolSimControl(PixelImage& im)
{
    for (int i = 0; i < 3; ++i) {
        int x = 3 + i * 5;
        im.Line(x, 1, x, 13, kGrey);
        // Sets the three knobs at different heights: 3, 7 and 11.
        int knob = 3 + (i * 4) % 9;
        im.FillRect(CRect(x - 2, knob, x + 3, knob + 3), kBlue);
        im.Rectangle(CRect(x - 2, knob, x + 3, knob + 3), kInk);
    }
}

void PaintToolRun(PixelImage& im)
{
    Triangle(im, CPoint(4, 1), CPoint(4, 13), CPoint(13, 7), kGreen);
}

void PaintToolStop(PixelImage& im)
{
    im.FillRect(CRect(3, 2, 13, 12), kRed);
    im.Rectangle(CRect(3, 2, 13, 12), kInk);
}

void PaintToolQuit(PixelImage& im)
{
    // A door left open with an arrow leaving through it.
    im.FillRect(CRect(2, 1, 9, 14), RGB(160, 110, 60));
    im.Rectangle(CRect(2, 1, 9, 14), kInk);
    // The shaft begins over the door at column 5, and the tip lies outside it at column 15.
    Arrow(im, 10, 7, 1, 0, kRed);
}

void PaintToolPause(PixelImage& im)
{
    im.FillRect(CRect(4, 2, 7, 13), kBlue);
    im.FillRect(CRect(9, 2, 12, 13), kBlue);
}

void PaintToolPower(PixelImage& im)
{
    im.Ellipse(CRect(2, 2, 14, 14), kRed);
    im.Ellipse(CRect(3, 3, 13, 13), kRed);
    // Opens the ring at the top before the bar goes in. The gap is 4 columns and the bar 2, so one
    // clear column remains on each side.
    im.ClearRect(CRect(6, 0, 10, 7));
    im.FillRect(CRect(7, 0, 9, 8), kRed);
}

void PaintToolRead(PixelImage& im)
{
    Module(im, 0, 0, 10, 9);
    // Points down from the module, with the tip at row 13. PaintToolWrite uses the same module
    // with a red arrow pointing up to row 4.
    Arrow(im, 12, 8, 0, 1, kGreen);
}

void PaintToolWrite(PixelImage& im)
{
    Module(im, 0, 0, 10, 9);
    Arrow(im, 12, 9, 0, -1, kRed);
}

void PaintToolDiagram(PixelImage& im)
{
    // Two rails and two rungs with a contact each.
    im.Line(1, 0, 1, 14, kInk);
    im.Line(14, 0, 14, 14, kInk);
    // Each y is the row of one rung. Its wires stop at columns 5 and 10, next to the contact's
    // bars at 6 and 9.
    for (int y : {4, 10}) {
        im.Line(1, y, 5, y, kInk);
        im.Line(6, y - 2, 6, y + 2, kInk);
        im.Line(9, y - 2, 9, y + 2, kInk);
        im.Line(10, y, 14, y, kInk);
    }
}

void PaintToolFunction(PixelImage& im)
{
    im.FillRect(CRect(2, 1, 14, 14), kPaper);
    im.Rectangle(CRect(2, 1, 14, 14), kInk);
    im.Line(6, 4, 6, 11, kBlue);
    im.Line(6, 4, 10, 4, kBlue);
    im.Line(6, 7, 9, 7, kBlue);
}

void PaintToolParamList(PixelImage& im)
{
    Page(im, 2, 0, 14, 15);
    for (int i = 0; i < 5; ++i) {
        im.SetPixel(4, 3 + 2 * i, kBlue);
        im.Line(6, 3 + 2 * i, 11, 3 + 2 * i, kGrey);
    }
}

void PaintToolFind(PixelImage& im)
{
    Magnifier(im);
}

void PaintToolCut(PixelImage& im)
{
    // Scissors: two crossing blades and two finger rings.
    im.Line(4, 0, 10, 9, kInk);
    im.Line(5, 0, 11, 9, kGrey);
    im.Line(11, 0, 5, 9, kInk);
    im.Line(10, 0, 4, 9, kGrey);
    im.Ellipse(CRect(1, 9, 7, 15), kRed);
    im.Ellipse(CRect(9, 9, 15, 15), kRed);
}

void PaintToolCopy(PixelImage& im)
{
    Page(im, 1, 0, 10, 11);
    // Painted second so that it lies on top. The corner that Page clears here is in columns 12 to
    // 14, beyond the first sheet's last column, 9, so nothing of that sheet is lost.
    Page(im, 6, 4, 15, 15);
}

void PaintToolPaste(PixelImage& im)
{
    im.FillRect(CRect(1, 2, 12, 15), RGB(160, 110, 60));
    im.Rectangle(CRect(1, 2, 12, 15), kInk);
    im.FillRect(CRect(4, 1, 9, 4), kGrey);
    Page(im, 7, 6, 16, 15);
}

void PaintToolAlignAuto(PixelImage& im)
{
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            // Boxes 6 wide and 5 tall, with two free pixels between them in both directions.
            CRect r(1 + col * 8, 1 + row * 7, 7 + col * 8, 6 + row * 7);
            im.FillRect(r, kBlue);
            im.Rectangle(r, kInk);
        }
    }
}

void PaintToolAlignTop(PixelImage& im)
{
    im.Line(0, 1, 15, 1, kRed);
    const int tops[] = {2, 2};
    for (int i = 0; i < 2; ++i) {
        // Both boxes start right under the red line and differ only in height, 6 and 11, so the
        // shared top edge stands out.
        CRect r(2 + i * 7, tops[i], 7 + i * 7, tops[i] + 6 + 5 * i);
        im.FillRect(r, kBlue);
        im.Rectangle(r, kInk);
    }
}

void PaintToolAlignBottom(PixelImage& im)
{
    im.Line(0, 13, 15, 13, kRed);
    for (int i = 0; i < 2; ++i) {
        // Here the bottom, 13, is shared and the tops differ: 7 and 2.
        CRect r(2 + i * 7, 7 - 5 * i, 7 + i * 7, 13);
        im.FillRect(r, kBlue);
        im.Rectangle(r, kInk);
    }
}

void PaintToolAlignLeft(PixelImage& im)
{
    im.Line(1, 0, 1, 14, kRed);
    const int lefts[] = {2, 2};
    const int widths[] = {7, 12};
    Bars(im, lefts, widths, 2, 2, 5);
}

void PaintToolAlignRight(PixelImage& im)
{
    im.Line(14, 0, 14, 14, kRed);
    // Left edge plus width is 14 for both bars (7 + 7 and 2 + 12), so they end together at the red
    // line.
    const int lefts[] = {7, 2};
    const int widths[] = {7, 12};
    Bars(im, lefts, widths, 2, 2, 5);
}

void PaintToolZoomOut(PixelImage& im)
{
    Magnifier(im);
    im.Line(3, 6, 8, 6, kInk);
}

void PaintToolZoomIn(PixelImage& im)
{
    Magnifier(im);
    im.Line(3, 6, 8, 6, kInk);
    im.Line(6, 3, 6, 8, kInk);
}

void PaintToolZoomBack(PixelImage& im)
{
    Magnifier(im);
    // Two strokes, in rows 5 and 7, form an equals sign in the lens.
    im.Line(3, 5, 8, 5, kInk);
    im.Line(3, 7, 8, 7, kInk);
}

void PaintToolPageFormat(PixelImage& im)
{
    Page(im, 2, 0, 14, 15);
    im.Rectangle(CRect(4, 4, 12, 13), kBlue);
    // Column 8 and row 8 are the middle of the inner frame, which they split into four cells.
    im.Line(8, 4, 8, 12, kBlue);
    im.Line(4, 8, 11, 8, kBlue);
}
