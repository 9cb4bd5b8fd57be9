// A ladder program and a panel cell store for the page builders, the LCD
// read back as text: letters, digits and signs as themselves, the box and
// marks as the symbols below, so a page reads as its Part draws it.
//   + corner  | edge  > input mark  L input on the corner  o output mark
//   ~ minus sign  = separator  : colon  # placeholder  } range arrow
//   ^ v direction marks  / ramp corner  @ two-cell glyph  ? anything else
#pragma once

#include "ladder/CLadderProgram.h"
#include "panel_ladder/CLadderPanel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

inline char CellChar(int g)
{
    switch (g) {
    case LCD_GLYPH_BLANK: return ' ';
    case LCD_GLYPH_TOP_LEFT: case LCD_GLYPH_TOP_RIGHT: case LCD_GLYPH_BOTTOM_LEFT: case LCD_GLYPH_BOTTOM_RIGHT:
        return '+';
    case LCD_GLYPH_EDGE: return '|';
    case LCD_GLYPH_INPUT_MARK: return '>';
    case LCD_GLYPH_INPUT_CORNER: return 'L';
    case LCD_GLYPH_OUTPUT_MARK: return 'o';
    case LCD_GLYPH_MINUS_SIGN: return '~';
    case LCD_GLYPH_SEPARATOR: return '=';
    case LCD_GLYPH_COLON: return ':';
    case LCD_GLYPH_PLACEHOLDER: return '#';
    case LCD_GLYPH_RANGE_ARROW: return '}';
    case LCD_GLYPH_UP_ARROW: return '^';
    case LCD_GLYPH_DOWN_ARROW: return 'v';
    case LCD_GLYPH_RAMP_CORNER: return '/';
    case LCD_GLYPH_WIDE_BUILTIN: case LCD_GLYPH_WIDE_USER: return '@';
    default: break;
    }
    const char c = LcdGlyphToChar(g);
    return c == ' ' ? '?' : c;
}

// A fixed PC clock: Friday 2026-03-06 14:07.
inline PanelClock FixedClock() { return {2026, 3, 6, 5, 14, 7}; }

class PanelFixture : public ::testing::Test {
protected:
    PanelFixture() : p(new CLadderProgram), panel(*p, lcd) { panel.m_pcClock = FixedClock; }

    BYTE* Record(EBlockTable table, int n) { return p->BlockRecord(table, n); }
    void SetRecord(EBlockTable table, int n, std::initializer_list<int> bytes)
    {
        BYTE* r = Record(table, n);
        int i = 0;
        for (int b : bytes)
            r[i++] = BYTE(b);
    }
    // Line l (0-3) of the page from base.
    std::string Line(int l, int base = 0) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += CellChar(lcd.Cell(base + LCD_COLUMNS * l + c));
        return text;
    }
    std::string Page(int base = 0) const
    {
        return Line(0, base) + "\n" + Line(1, base) + "\n" + Line(2, base) + "\n" + Line(3, base);
    }
    int Cursor() const { return p->m_nPanelCursor; }
    static int Cell(int l, int c) { return LCD_COLUMNS * l + c; }
    void Live() { p->m_bSimulating = 1; }

    std::unique_ptr<CLadderProgram> p;
    CPanelLcd lcd;
    CLadderPanel panel;
};
