// The application icon: a relay module with its terminals, LCD window and
// keys, the thing the program is written for.
#include "resources/Painters.h"

void PaintAppIcon(PixelImage& image)
{
    const COLORREF ink = RGB(50, 50, 50);
    int w = image.Width(), h = image.Height();
    CRect body(1, h / 8, w - 1, h - h / 8);
    image.FillRect(body, RGB(215, 215, 205));
    image.Rectangle(body, ink);
    // Screw terminals along the top and bottom edges.
    int pitch = w / 5;
    for (int i = 0; i < 4; ++i) {
        int x = pitch / 2 + 2 + i * pitch;
        image.FillEllipse(CRect(x, 0, x + pitch - 2, pitch - 2), RGB(170, 170, 170));
        image.Ellipse(CRect(x, 0, x + pitch - 2, pitch - 2), ink);
        image.FillEllipse(CRect(x, h - pitch + 2, x + pitch - 2, h), RGB(170, 170, 170));
        image.Ellipse(CRect(x, h - pitch + 2, x + pitch - 2, h), ink);
    }
    CRect lcd(w / 6, h / 4, w - w / 6, h / 2 + 1);
    image.FillRect(lcd, RGB(150, 200, 120));
    image.Rectangle(lcd, RGB(30, 70, 30));
    for (int y = lcd.top + 3; y < lcd.bottom - 2; y += 3)
        image.Line(lcd.left + 3, y, lcd.right - 4 - (y % 2) * 4, y, RGB(30, 70, 30));
    for (int i = 0; i < 4; ++i) {
        int x = w / 6 + i * (w * 2 / 3) / 4 + 1;
        image.FillRect(CRect(x, h * 9 / 16, x + w / 8, h * 9 / 16 + h / 8), RGB(40, 60, 170));
    }
}

// The project document icon (station frames): a sheet with a ladder rung.
void PaintDocumentIcon(PixelImage& image)
{
    const COLORREF ink = RGB(40, 40, 40);
    int w = image.Width(), h = image.Height();
    CRect sheet(w / 8, 1, w - w / 8, h - 1);
    image.FillRect(sheet, RGB(255, 255, 255));
    image.Rectangle(sheet, ink);
    int left = sheet.left + 3, right = sheet.right - 4;
    image.Line(left, sheet.top + 3, left, sheet.bottom - 4, RGB(30, 70, 190));
    image.Line(right, sheet.top + 3, right, sheet.bottom - 4, RGB(30, 70, 190));
    for (int y = h / 3; y < h - 4; y += h / 3) {
        int mid = (left + right) / 2;
        image.Line(left, y, mid - 2, y, ink);
        image.Line(mid - 2, y - 3, mid - 2, y + 3, ink);
        image.Line(mid + 2, y - 3, mid + 2, y + 3, ink);
        image.Line(mid + 2, y, right, y, ink);
    }
}
