// The view's HMI/Text services: the screens rendered into the view's glyph
// buffer for printing and the panel, and one glyph drawn on a printer page
// (16 x 16 glyphs from the built-in table or the station's own, the others
// from their 8 x 18 bitmaps).
#include "ladder/CLADView.h"

#include "ladder/CLadderProgram.h"
#include "link/CProgramBase.h"
#include "panel/PanelPictures.h"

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
    PrintLcdGlyph(pDC, x, y, marker, value, m_pProgram, scale);
}
