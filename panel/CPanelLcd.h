// The emulated controller's LCD: a store of glyph codes, 16 cells a line and
// far more lines than the four shown (menus and the ladder display scroll
// through it), with the first line shown, the block-page origin flag and the
// glyph the blinking cursor hides. Every page builder writes through it;
// writes outside the store are dropped, reads outside it give the blank.
// How large the store is and how many lines of cells the faceplate places
// is the station kind's (PanelLcdShape).
#pragma once

#include "link/LcdGlyph.h"
#include "platform/CString.h"

#include <vector>

enum : int {
    LCD_COLUMNS = 16,
    LCD_LINES = 4, // the lines the glass shows
    LCD_PAGE_CELLS = LCD_COLUMNS * LCD_LINES,
};

// The LCD of a station kind: the lines of cell places the faceplate lays out
// (the four shown and those below them a cursor bar may still reach), the
// cells of the store, and where the first cell sits from the faceplate's
// left edge (beside it, when the display is a separate unit).
struct PanelLcdShape {
    int lines;
    int storeCells;
    int left;
    int leftSeparate;
};

// A ladder station: four lines, 5000 cells.
constexpr PanelLcdShape LADDER_LCD_SHAPE{LCD_LINES, 5000, 18, -118};
// An FBD station: seven lines of places (three below the glass), 4000 cells.
constexpr PanelLcdShape FBD_LCD_SHAPE{7, 4000, 17, -119};

class CPanelLcd {
public:
    explicit CPanelLcd(const PanelLcdShape& shape = LADDER_LCD_SHAPE)
        : m_shape(shape), m_LcdCells(size_t(shape.storeCells > 0 ? shape.storeCells : 0), LCD_GLYPH_BLANK),
          m_LcdSavedCells(m_LcdCells)
    {
    }

    const PanelLcdShape& Shape() const { return m_shape; }
    int StoreCells() const { return int(m_LcdCells.size()); }
    // The cells of the lines the faceplate places (a cursor beyond them has
    // nowhere to be drawn).
    int PlacedCells() const { return LCD_COLUMNS * m_shape.lines; }

    int Cell(int index) const;
    void Put(int index, int glyph);
    // Every cell of the store to the blank glyph.
    void Clear();
    // Cells first..first + count - 1 to the blank glyph.
    void ClearRange(int first, int count);

    // The first cell of a block page: 16 x the top line, 0 while a page is
    // drawn at the top.
    int PageBase() const { return m_bBlockPageAtTop ? 0 : LCD_COLUMNS * m_nLcdTopLine; }
    // First cell of the visible four lines.
    int VisibleBase() const { return LCD_COLUMNS * m_nLcdTopLine; }

    // The store made large enough for `cells` (the LCD ladder display of a
    // program longer than the kind's store: a line of the store per line).
    void GrowTo(int cells);

    // A transient message keeps the screen it covers and puts it back.
    void SaveScreen();
    void RestoreScreen();

    // The store line shown at the top: of the main menu and the LCD ladder
    // display, of the list pages (languages, network list, mail data) and
    // of the data register list.
    int m_nLcdTopLine = 0;
    int m_nListTopLine = 0;
    int m_nRegisterTopLine = 0;
    int m_bBlockPageAtTop = 0;
    // The glyph the page wrote in the cursor cell; the blink shows it in
    // turn with the solid block.
    int m_nCursorGlyph = LCD_GLYPH_BLANK;

private:
    PanelLcdShape m_shape;
    std::vector<int> m_LcdCells;
    std::vector<int> m_LcdSavedCells;
};

// Writes one page line at a time: cells are named by line and column from a
// base cell, and text goes through CharToLcdGlyph. Columns beyond 15 are
// dropped, so a text longer than its cells is cut at the line's end.
class LcdWriter {
public:
    LcdWriter(CPanelLcd& lcd, int base) : m_lcd(lcd), m_base(base) {}

    int At(int line, int column) const { return m_base + LCD_COLUMNS * line + column; }
    int Get(int line, int column) const;
    void Glyph(int line, int column, int glyph);
    void Char(int line, int column, char ch) { Glyph(line, column, CharToLcdGlyph(ch)); }
    // Characters from..from + count - 1 of text (fewer when it is shorter).
    void Text(int line, int column, const CString& text, int from = 0, int count = -1);
    void Blank(int line, int first, int last);
    CPanelLcd& Lcd() { return m_lcd; }
    int Base() const { return m_base; }

private:
    CPanelLcd& m_lcd;
    int m_base;
};

// The character a glyph shows, read back from the LCD: '.' for the dot,
// digits and letters of both cases, '-' for the dash and the link glyph,
// a blank for everything else.
char LcdGlyphToChar(int glyph);

// A value with at least minDigits integer digits and `decimals` decimals cut
// (not rounded) after a 0.001 bias: 3.14159 (1, 2) "3.14", 0.5 (2, 2)
// "00.50", -7.2 (1, 1) "-7.2".
CString FormatFixedDecimals(float value, int minDigits, int decimals);

// "%.<digits>d" of a value, the one integer format of the pages.
CString PadNumber(int value, int digits);
