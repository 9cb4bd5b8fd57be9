// The application icon: a relay module with its terminals, LCD window and
// keys, the thing the program is written for.
#include "resources/Painters.h"

// Paints the program's larger drawings, the application icon, the document icon, the model picture
// and a dotted grid, straight into the image handed in. Sizes are mostly fractions of the image's
// width and height, with small fixed margins, and shapes are laid from back to front. The
// functions share no state and can be called in any order. The two icons leave pixels outside
// their shapes untouched, while the other two fill the whole image first.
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
    // A step of 3 alternates odd and even rows, and odd ones end 4 pixels earlier, so the lines
    // look like text of uneven length.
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
    // Gives one rung per third of the height while there is room: at 32 rows they lie at 10 and
    // 20, and 30 is too low. The two short bars around the middle form a contact.
    for (int y = h / 3; y < h - 4; y += h / 3) {
        int mid = (left + right) / 2;
        image.Line(left, y, mid - 2, y, ink);
        image.Line(mid - 2, y - 3, mid - 2, y + 3, ink);
        image.Line(mid + 2, y - 3, mid + 2, y + 3, ink);
        image.Line(mid + 2, y, right, y, ink);
    }
}

// The Select Model picture: a controller from the front, with its rows of
// screw terminals, the LCD of four lines, the eight keys and the status LED.
void PaintModelPicture(PixelImage& image)
{
    const COLORREF ink = RGB(60, 60, 60);
    const COLORREF metal = RGB(175, 175, 170);
    const int w = image.Width(), h = image.Height();
    image.FillRect(CRect(0, 0, w, h), RGB(236, 233, 216));
    CRect body(w / 8, 4, w - w / 8, h - 4);
    image.FillRect(body, RGB(222, 222, 212));
    image.Rectangle(body, ink);
    const int pitch = body.Width() / 12;
    for (int i = 0; i < 12; ++i) {
        const int x = body.left + i * pitch + 2;
        for (int y : { body.top + 2, body.bottom - pitch }) {
            image.FillEllipse(CRect(x, y, x + pitch - 3, y + pitch - 3), metal);
            image.Ellipse(CRect(x, y, x + pitch - 3, y + pitch - 3), ink);
            image.Line(x + 2, y + (pitch - 3) / 2, x + pitch - 6, y + (pitch - 3) / 2, ink);
        }
    }
    CRect lcd(body.left + body.Width() / 10, body.top + pitch + 6, body.left + body.Width() * 11 / 20,
              body.bottom - pitch - 6);
    image.FillRect(lcd, RGB(150, 200, 120));
    image.Rectangle(lcd, RGB(30, 70, 30));
    const int rows = 4, row = (lcd.Height() - 4) / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 16; ++c) {
            const int x = lcd.left + 3 + c * (lcd.Width() - 6) / 16;
            // Leaves out every fifth cell, one column further right in each row (0, 5, 10, 15,
            // then 1, 6, 11), so the bars look like words.
            if ((r * 7 + c * 3) % 5 != 0)
                image.FillRect(CRect(x, lcd.top + 3 + r * row, x + 2, lcd.top + row + r * row),
                               RGB(30, 70, 30));
        }
    // Four arrow keys and four function keys, to the right of the display.
    const int key = lcd.Height() / 3, left = lcd.right + 8;
    for (int i = 0; i < 8; ++i) {
        const int x = left + (i % 4) * (key + 3), y = lcd.top + (i / 4) * (key + 6) + 2;
        image.FillRect(CRect(x, y, x + key, y + key), i < 4 ? RGB(40, 60, 170) : RGB(90, 90, 95));
        image.Rectangle(CRect(x, y, x + key, y + key), ink);
    }
    image.FillEllipse(CRect(left, lcd.bottom - 7, left + 6, lcd.bottom - 1), RGB(40, 180, 60));
}

void PaintDottedGrid(PixelImage& image)
{
    const int w = image.Width(), h = image.Height();
    image.FillRect(CRect(0, 0, w, h), RGB(255, 255, 255));
    // Dots at 2, 10, 18 and so on both ways, so an image with sides that are multiples of 8
    // repeats without a seam.
    for (int y = 2; y < h; y += 8)
        for (int x = 2; x < w; x += 8)
            image.SetPixel(x, y, RGB(128, 128, 128));
}
