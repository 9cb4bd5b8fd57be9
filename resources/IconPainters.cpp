// The application icon: a relay module with its LCD window and keys.
#include "resources/Painters.h"

void PaintAppIcon(PixelImage& image)
{
    int w = image.Width(), h = image.Height();
    image.FillRect(CRect(1, 2, w - 1, h - 2), RGB(200, 200, 190));
    image.Rectangle(CRect(1, 2, w - 1, h - 2), RGB(60, 60, 60));
    image.FillRect(CRect(w / 6, h / 5, w - w / 6, h / 2), RGB(90, 160, 80));
    image.Rectangle(CRect(w / 6, h / 5, w - w / 6, h / 2), RGB(30, 60, 30));
    for (int i = 0; i < 4; ++i) {
        int x = w / 6 + i * (w * 2 / 3) / 4;
        image.FillRect(CRect(x + 1, h * 5 / 8, x + w / 8 + 1, h * 5 / 8 + h / 8), RGB(40, 40, 160));
    }
}
