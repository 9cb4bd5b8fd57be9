// A one-cell glyph shows its character in a small monospaced face; glyphs
// of characters outside ASCII show as a filled block. Bitmap ids of other
// pictures overlap the glyph codes, so no picture is looked up by code.
#include "hmi/HmiPreview.h"

#include "link/LcdGlyph.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"

namespace {

// The character a glyph code stands for when it has no picture; 0 for none.
char GlyphCharacter(int glyph)
{
    const int ch = glyph - LCD_GLYPH_OFFSET;
    if (ch > ' ' && ch < 0x7F)
        return char(ch);
    if (glyph == LCD_GLYPH_UP_ARROW)
        return '^';
    if (glyph == LCD_GLYPH_DOWN_ARROW)
        return 'v';
    return 0;
}

} // namespace

COLORREF HmiLcdPaper()
{
    return RGB(150, 200, 120);
}

COLORREF HmiLcdInk()
{
    return RGB(20, 40, 20);
}

COLORREF HmiLcdGrid()
{
    return RGB(105, 150, 85);
}

void DrawLcdCell(CDC& dc, int x, int y, int glyph, int width, int height)
{
    dc.FillSolidRect(x, y, width, height, HmiLcdPaper());
    if (glyph == LCD_GLYPH_BLANK || glyph <= 0)
        return;
    const char ch = GlyphCharacter(glyph);
    if (!ch) {
        // A glyph of the controller's own character set: a hollow box.
        const CRect box(x + 2, y + 4, x + width - 2, y + height - 4);
        dc.FillSolidRect(box.left, box.top, box.Width(), 1, HmiLcdInk());
        dc.FillSolidRect(box.left, box.bottom - 1, box.Width(), 1, HmiLcdInk());
        dc.FillSolidRect(box.left, box.top, 1, box.Height(), HmiLcdInk());
        dc.FillSolidRect(box.right - 1, box.top, 1, box.Height(), HmiLcdInk());
        return;
    }
    CFont font;
    font.CreateFont(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Courier New");
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(HmiLcdInk());
    CRect box(x, y, x + width, y + height);
    dc.DrawText(CString(ch), &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.SelectObject(old);
}

void DrawGlyphPattern(CDC& dc, int x, int y, const BYTE* pattern, int width, int height, int dx, int dy,
                      COLORREF paper, COLORREF ink)
{
    dc.FillSolidRect(x, y, width, height, paper);
    if (!pattern)
        return;
    for (int row = 0; row < 16 && dy + row < height; ++row)
        for (int col = 0; col < 16 && dx + col < width; ++col)
            if (pattern[2 * row + col / 8] & (0x80 >> (col % 8)))
                dc.SetPixel(x + dx + col, y + dy + row, ink);
}
