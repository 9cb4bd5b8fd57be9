// LCD cells on printed pages, for the HMI screens of every station kind.
#include "panel/PanelPictures.h"

#include "link/BuiltinGlyphs.h"
#include "link/CProgramBase.h"
#include "link/LcdGlyph.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"

namespace {

// User glyphs live in the station's own table, so a null station or an index outside that table
// gives nullptr, which PrintWideGlyph prints as a blank white square.
const BYTE* WideGlyph(int marker, int index, const CProgramBase* station)
{
    if (marker == LCD_GLYPH_WIDE_USER)
        return station && index >= 0 && index < USER_GLYPH_COUNT ? station->m_UserGlyphs[index] : nullptr;
    return BuiltinGlyph(index);
}

void PrintWideGlyph(CDC* pDC, int x, int y, const BYTE* glyph, float scale)
{
    CDC mem;
    CBitmap bitmap;
    if (!mem.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, 20, 20))
        return;
    CBitmap* old = mem.SelectObject(&bitmap);
    mem.FillSolidRect(CRect(0, 0, 20, 20), RGB(255, 255, 255));
    // Each of the 16 rows is two bytes, left half first, with the high bit leftmost. The offset of
    // 2 centres the dots in the 20 x 20 cell: q = 3, b = 1, m = 0 tests the top bit of glyph[7]
    // and sets the dot at (10, 5).
    for (int q = 0; glyph && q < 16; ++q)
        for (int b = 0; b < 2; ++b)
            for (int m = 0; m < 8; ++m)
                if (glyph[2 * q + b] & (0x80 >> m))
                    mem.SetPixel(2 + 8 * b + m, 2 + q, RGB(0, 0, 0));
    const int size = int(20 * scale);
    pDC->StretchBlt(x, y, size, size, &mem, 0, 0, 20, 20, SRCCOPY);
    // The bitmap is destroyed before mem, and GDI does not delete a bitmap that is still selected
    // into a DC, so the old one goes back first.
    mem.SelectObject(old);
}

// The cell's picture is the one the panel's LCD shows: black on white,
// light on dark for the inverted codes.
void PrintCellPicture(CDC* pDC, int x, int y, int code, float scale)
{
    unsigned char rows[18];
    bool inverted = false;
    if (!LcdGlyphRows(code, rows, inverted))
        return;
    CDC mem;
    CBitmap bitmap;
    if (!mem.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, 8, 18))
        return;
    CBitmap* old = mem.SelectObject(&bitmap);
    const COLORREF paper = inverted ? RGB(0, 0, 0) : RGB(255, 255, 255);
    const COLORREF ink = inverted ? RGB(255, 255, 255) : RGB(0, 0, 0);
    mem.FillSolidRect(CRect(0, 0, 8, 18), paper);
    for (int r = 0; r < 18; ++r)
        for (int m = 0; m < 8; ++m)
            if (rows[r] & (0x80 >> m))
                mem.SetPixel(m, r, ink);
    // SRCAND lets white dots keep what is already on the page and black dots cover it, unlike the
    // wide glyphs, whose SRCCOPY replaces the whole square.
    pDC->StretchBlt(x, y, int(8 * scale), int(18 * scale), &mem, 0, 0, 8, 18, SRCAND);
    mem.SelectObject(old);
}

} // namespace

void PrintLcdGlyph(CDC* pDC, int x, int y, int marker, int value, const CProgramBase* station, float scale)
{
    // For the wide markers value is a glyph index; for any other marker it is the LCD code itself.
    if (marker == LCD_GLYPH_WIDE_BUILTIN || marker == LCD_GLYPH_WIDE_USER)
        PrintWideGlyph(pDC, x, y, WideGlyph(marker, value, station), scale);
    else
        PrintCellPicture(pDC, x, y, value, scale);
}
