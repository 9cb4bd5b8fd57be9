// The two pictures of the page format dialog: pages stacked ("1" above "2")
// beside the pages-down list, pages side by side ("1" left of "2") beside
// the pages-across list.
#include "resources/Painters.h"

#include "platform/Resources.h"

namespace {

const COLORREF kPaper = RGB(255, 255, 255);
const COLORREF kInk = RGB(0, 0, 0);
const COLORREF kDigit = RGB(0, 0, 160);

// A digit 3 wide and 5 tall with its top left corner at (x, y).
void Digit(PixelImage& im, int digit, int x, int y)
{
    if (digit == 1) {
        im.Line(x + 1, y, x + 1, y + 4, kDigit);
        im.SetPixel(x, y + 1, kDigit);
        im.Line(x, y + 4, x + 2, y + 4, kDigit);
        return;
    }
    im.Line(x, y, x + 2, y, kDigit);
    im.Line(x + 2, y, x + 2, y + 2, kDigit);
    im.Line(x, y + 2, x + 2, y + 2, kDigit);
    im.Line(x, y + 2, x, y + 4, kDigit);
    im.Line(x, y + 4, x + 2, y + 4, kDigit);
}

void NumberedPage(PixelImage& im, const CRect& page, int number)
{
    im.FillRect(page, kPaper);
    im.Rectangle(page, kInk);
    Digit(im, number, (page.left + page.right - 3) / 2, (page.top + page.bottom - 5) / 2);
}

void PaintPagesStacked(PixelImage& im)
{
    NumberedPage(im, CRect(4, 0, 18, 10), 1);
    NumberedPage(im, CRect(4, 9, 18, 19), 2);
}

void PaintPagesSideBySide(PixelImage& im)
{
    NumberedPage(im, CRect(0, 2, 12, 17), 1);
    NumberedPage(im, CRect(11, 2, 22, 17), 2);
}

} // namespace

void RegisterPrintPainters()
{
    RegisterResourcePainter("PagesStackedPicture", PaintPagesStacked);
    RegisterResourcePainter("PagesSideBySidePicture", PaintPagesSideBySide);
}
