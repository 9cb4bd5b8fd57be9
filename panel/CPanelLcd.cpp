// The LCD cell store and the two text helpers every page shares.
#include "panel/CPanelLcd.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>

int CPanelLcd::Cell(int index) const
{
    return index >= 0 && index < StoreCells() ? m_LcdCells[size_t(index)] : LCD_GLYPH_BLANK;
}

void CPanelLcd::Put(int index, int glyph)
{
    if (index >= 0 && index < StoreCells())
        m_LcdCells[size_t(index)] = glyph;
}

void CPanelLcd::Clear()
{
    ClearRange(0, StoreCells());
}

void CPanelLcd::ClearRange(int first, int count)
{
    for (int i = first; i < first + count; ++i)
        Put(i, LCD_GLYPH_BLANK);
}

// Never shrinks. The saved copy grows with the store, because RestoreScreen replaces the whole
// store, its size included.
void CPanelLcd::GrowTo(int cells)
{
    if (cells <= StoreCells())
        return;
    m_LcdCells.resize(size_t(cells), LCD_GLYPH_BLANK);
    m_LcdSavedCells.resize(size_t(cells), LCD_GLYPH_BLANK);
}

// There is one saved copy, so a second save before the restore replaces the first.
void CPanelLcd::SaveScreen()
{
    m_LcdSavedCells = m_LcdCells;
}

void CPanelLcd::RestoreScreen()
{
    m_LcdCells = m_LcdSavedCells;
}

int LcdWriter::Get(int line, int column) const
{
    return column < 0 || column >= LCD_COLUMNS ? LCD_GLYPH_BLANK : m_lcd.Cell(At(line, column));
}

void LcdWriter::Glyph(int line, int column, int glyph)
{
    if (column >= 0 && column < LCD_COLUMNS && line >= 0 && line < LCD_LINES)
        m_lcd.Put(At(line, column), glyph);
}

void LcdWriter::Text(int line, int column, const CString& text, int from, int count)
{
    // A negative count means up to the end of the text.
    const int end = count < 0 ? text.GetLength() : std::min(text.GetLength(), from + count);
    for (int i = from; i < end; ++i)
        Char(line, column + i - from, text[i]);
}

void LcdWriter::Blank(int line, int first, int last)
{
    for (int c = first; c <= last; ++c)
        Glyph(line, c, LCD_GLYPH_BLANK);
}

char LcdGlyphToChar(int glyph)
{
    if (glyph == LCD_GLYPH_DOT)
        return '.';
    // Digits, capitals and small letters lie as far apart as their character codes (312 is 17
    // above 295, as 'A' is above '0'), so one offset serves all three ranges.
    if ((glyph >= 295 && glyph <= 304) || (glyph >= 312 && glyph <= 337) || (glyph >= 344 && glyph <= 369))
        return char(glyph - LCD_GLYPH_OFFSET);
    if (glyph == LCD_GLYPH_DASH || glyph == LCD_GLYPH_HLINK)
        return '-';
    return ' ';
}

CString FormatFixedDecimals(float value, int minDigits, int decimals)
{
    const bool negative = value < 0;
    char buffer[64];
    // The bias lifts a value just short of its step before the cut: 2.9995 becomes 3.0005 and
    // shows "3.00" with two decimals. The absolute value makes it work away from zero for
    // negatives too.
    std::snprintf(buffer, sizeof buffer, "%f", double(std::fabs(value)) + 0.001);
    CString text(buffer);
    const int dot = text.Find('.');
    CString whole = dot < 0 ? text : text.Left(dot);
    CString fraction = dot < 0 ? CString() : text.Mid(dot + 1);
    while (whole.GetLength() < minDigits)
        whole = "0" + whole;
    CString result = whole;
    if (decimals > 0) {
        fraction = fraction.Left(decimals);
        while (fraction.GetLength() < decimals)
            fraction += "0";
        result += "." + fraction;
    }
    // The sign goes on after the zero padding and is not counted in minDigits: -7.2 with four
    // digits gives "-0007.2".
    return negative ? "-" + result : result;
}

// The digits are a minimum: 7 with two gives "07", while 123 stays "123".
CString PadNumber(int value, int digits)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*d", digits, value);
    return CString(buffer);
}
