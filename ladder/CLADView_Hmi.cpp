// The view's HMI/Text services: the screens rendered into the view's glyph
// buffer for printing and the panel, and one glyph drawn on a printer page
// (16 x 16 glyphs from the built-in table or the station's own, the others
// from their 8 x 18 bitmaps).
#include "ladder/CLADView.h"

#include "ladder/CLadderProgram.h"
#include "link/BuiltinGlyphs.h"
#include "link/CProgramBase.h"

void CLADView::BuildHmiGlyphs()
{
    if (m_pProgram)
        ::BuildHmiGlyphs(*m_pProgram, m_hmiGlyphs);
}

void CLADView::RenderHmiField(char letter, int number, int format, int cell, int screen)
{
    if (m_pProgram)
        ::RenderHmiField(*m_pProgram, letter, number, format, cell, screen, m_hmiGlyphs);
}

void CLADView::RenderHmiValue(char letter, int number, int format, int out[HMI_VALUE_CELLS])
{
    if (m_pProgram)
        ::RenderHmiValue(*m_pProgram, letter, number, format, out);
}

int CLADView::HmiCharToGlyph(BYTE ch) const
{
    return m_pProgram ? ::HmiCharToGlyph(*m_pProgram, ch) : LCD_GLYPH_BLANK;
}

void CLADView::DrawGlyph(CDC* pDC, int x, int y, int marker, int value, float scale)
{
    if (marker == LCD_GLYPH_BUILTIN_MARK || marker == LCD_GLYPH_USER_MARK) {
        const BYTE* glyph = nullptr;
        if (marker == LCD_GLYPH_USER_MARK && m_pProgram && value >= 0 && value < USER_GLYPH_COUNT)
            glyph = m_pProgram->m_UserGlyphs[value];
        else if (marker == LCD_GLYPH_BUILTIN_MARK && value >= 0 && value < BUILTIN_GLYPH_COUNT)
            glyph = BuiltinGlyph(value);
        CDC mem;
        CBitmap bitmap;
        if (!mem.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, 20, 20))
            return;
        CBitmap* old = mem.SelectObject(&bitmap);
        mem.FillSolidRect(CRect(0, 0, 20, 20), RGB(255, 255, 255));
        for (int q = 0; glyph && q < 16; ++q)
            for (int r = 0; r < 2; ++r)
                for (int m = 0; m < 8; ++m)
                    if (glyph[2 * q + r] & (0x80 >> m))
                        mem.SetPixel(2 + 8 * r + m, 2 + q, RGB(0, 0, 0));
        const int size = int(20 * scale);
        pDC->StretchBlt(x, y, size, size, &mem, 0, 0, 20, 20, SRCCOPY);
        mem.SelectObject(old);
        return;
    }
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(UINT(value)))
        return;
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC))
        return;
    CBitmap* old = mem.SelectObject(&bitmap);
    pDC->StretchBlt(x, y, int(8 * scale), int(18 * scale), &mem, 0, 0, 8, 18, SRCAND);
    mem.SelectObject(old);
}
