// The FBD view's hand cursors over the operands a click drives while the
// diagram runs: a hand pointing up, its fingertip the hot spot; the one
// over a high-speed input carries an "H".
#include "resources/Painters.h"

#include "platform/Resources.h"

namespace {

const COLORREF kInk = RGB(0, 0, 0);
const COLORREF kPaper = RGB(255, 255, 255);

void PaintHand(PixelImage& im)
{
    const CPoint outline[] = {{6, 0},   {8, 0},   {9, 1},   {9, 7},   {12, 6},  {15, 7},  {18, 8},
                              {20, 10}, {20, 16}, {18, 20}, {17, 23}, {8, 23},  {7, 20},  {2, 14},
                              {2, 12},  {3, 11},  {5, 12},  {5, 1}};
    const int n = int(sizeof outline / sizeof outline[0]);
    im.FillPolygon(outline, n, kPaper);
    for (int i = 0; i < n; ++i)
        im.Line(outline[i].x, outline[i].y, outline[(i + 1) % n].x, outline[(i + 1) % n].y, kInk);
    im.Line(12, 7, 12, 11, kInk);  // the folded fingers
    im.Line(15, 8, 15, 11, kInk);
    im.Rectangle(CRect(8, 20, 18, 24), kInk);  // the cuff
}

void PaintHandHighSpeed(PixelImage& im)
{
    PaintHand(im);
    im.Line(22, 16, 22, 24, kInk);
    im.Line(27, 16, 27, 24, kInk);
    im.Line(22, 20, 27, 20, kInk);
}

} // namespace

void RegisterFbdCursorPainters()
{
    RegisterResourcePainter("CurHand", PaintHand);
    RegisterResourcePainter("CurHandHs", PaintHandHighSpeed);
}
