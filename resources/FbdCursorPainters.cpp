// The FBD view's own cursors. The hand cursors over the operands a click
// drives while the diagram runs: a hand pointing up, its fingertip the hot
// spot; the one over a high-speed input carries an "H". The split tool's
// cursor and the two double arrows of a wire segment drag.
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

// An arrow along one axis with heads at both ends, centred on the hot spot.
void PaintDoubleArrow(PixelImage& im, BOOL horizontal)
{
    const auto at = [horizontal](int along, int across) {
        return horizontal ? CPoint(16 + along, 16 + across) : CPoint(16 + across, 16 + along);
    };
    const CPoint shaft[] = {at(-10, 0), at(10, 0)};
    im.Line(shaft[0].x, shaft[0].y, shaft[1].x, shaft[1].y, kInk);
    for (int end : {-1, 1})
        for (int side : {-1, 1}) {
            const CPoint tip = at(10 * end, 0), wing = at(6 * end, 4 * side);
            im.Line(tip.x, tip.y, wing.x, wing.y, kInk);
        }
}

void PaintMoveAcross(PixelImage& im)
{
    PaintDoubleArrow(im, TRUE);
}

void PaintMoveUpDown(PixelImage& im)
{
    PaintDoubleArrow(im, FALSE);
}

// Cross hairs with a junction dot: the split tool sets a split point where
// it is pressed.
void PaintSplit(PixelImage& im)
{
    im.Line(16, 4, 16, 28, kInk);
    im.Line(4, 16, 28, 16, kInk);
    im.FillEllipse(CRect(13, 13, 20, 20), kInk);
}

} // namespace

void RegisterFbdCursorPainters()
{
    RegisterResourcePainter("CurHand", PaintHand);
    RegisterResourcePainter("CurHandHs", PaintHandHighSpeed);
    RegisterResourcePainter("CurSplit", PaintSplit);
    RegisterResourcePainter("CurMoveAcross", PaintMoveAcross);
    RegisterResourcePainter("CurMoveUpDown", PaintMoveUpDown);
}
