// Rendering the program text into the LCD ladder display.
#include "panel_ladder/LadderDisplay.h"

#include "panel/PanelLadderProgram.h"

#include <algorithm>
#include <cstdio>

namespace {

// The join flag is the third of a contact's four attribute bytes. The range check lets ShowContact
// ask about the line after the last one, which counts as not joined.
bool JoinedAbove(const char* attr, int line, int contact, int lines)
{
    return line >= 0 && line < lines && attr[PANEL_LADDER_LINE_BYTES * line + 4 * contact + 2] == PANEL_SEGMENT_UP;
}

void ShowContact(CPanelLcd& lcd, const char* t, const char* attr, int line, int j, int lines)
{
    // The same offset indexes the text and the display cells, so a program line must have as many
    // bytes as the LCD has columns.
    const int at = PANEL_LADDER_LINE_BYTES * line + 4 * j;
    const char first = t[at];
    if (first == 'D' || first == 'd') {
        lcd.Put(at, CharToLcdGlyph(first));
        lcd.Put(at + 1, LCD_GLYPH_HLINK);
        lcd.Put(at + 2, LCD_GLYPH_HLINK);
    } else if (static_cast<unsigned char>(first) > 64) {
        // The cast to unsigned makes bytes above 127 count as operands too, where char is signed.
        for (int k = 0; k < 3; ++k)
            lcd.Put(at + k, CharToLcdGlyph(t[at + k]));
    } else if (first == '-') {
        for (int k = 0; k < 4; ++k)
            lcd.Put(at + k, LCD_GLYPH_HLINK);
    }
    const bool here = JoinedAbove(attr, line, j, lines);
    if (JoinedAbove(attr, line + 1, j, lines))
        lcd.Put(at + 3, line > 0 && here ? LCD_GLYPH_VLINK_THROUGH : LCD_GLYPH_VLINK_DOWN);
    else if (here)
        lcd.Put(at + 3, LCD_GLYPH_VLINK_UP);
    else if (t[at + 3] == '-')
        lcd.Put(at + 3, LCD_GLYPH_HLINK);
}

} // namespace

// Gives the letter that replaces the coil's mark, or 0 to keep the mark's own glyph. Mark 'A' with
// 'R' gives 'A', whereas 'X' gives 'M' whatever the mark.
char LadderCoilPrefix(char mark, char letter)
{
    if (mark == 'A' && letter == 'R')
        return 'A';
    if (mark == 'D' && letter == 'R')
        return 'D';
    switch (letter) {
    case 'X': case 'D': case 'U': return 'M';
    case 'I': return 'P';
    case 'S': return mark == 'A' ? 'A' : 0;
    case 'G': return mark == 'L' ? 'L' : 0;
    default: return 0;
    }
}

int LadderCoilMarkGlyph(char mark)
{
    // Without the cast, 226 and 227 would be negative where char is signed and would match no
    // case.
    switch (static_cast<unsigned char>(mark)) {
    case 7: return LCD_GLYPH_COIL;
    case 'P': return CharToLcdGlyph('P');
    case 226: return LCD_GLYPH_UP_ARROW;
    case 227: return LCD_GLYPH_DOWN_ARROW;
    default: return LCD_GLYPH_BLANK;
    }
}

namespace {

void ShowCoil(CPanelLcd& lcd, const char* t, int line)
{
    const int at = PANEL_LADDER_LINE_BYTES * line + 12;
    const char letter = t[at + 1];
    // Anything outside 'B' to 'z' is taken as no coil, and the four cells stay as they were.
    if (letter < 'B' || letter > 'z')
        return;
    for (int k = 1; k < 4; ++k)
        lcd.Put(at + k, CharToLcdGlyph(t[at + k]));
    // The mark goes in first so that a prefix letter, if there is one, overwrites it in the same
    // cell.
    lcd.Put(at, LadderCoilMarkGlyph(t[at]));
    if (const char prefix = LadderCoilPrefix(t[at], letter))
        lcd.Put(at, CharToLcdGlyph(prefix));
}

void PutText(CPanelLcd& lcd, int cell, const char* text)
{
    for (; *text; ++text, ++cell)
        lcd.Put(cell, CharToLcdGlyph(*text));
}

int Energised(int g)
{
    switch (g) {
    case LCD_GLYPH_HLINK: return LCD_GLYPH_DASH;
    case LCD_GLYPH_VLINK_THROUGH: return LCD_GLYPH_VLINK_THROUGH_ON;
    case LCD_GLYPH_VLINK_DOWN: return LCD_GLYPH_VLINK_DOWN_ON;
    case LCD_GLYPH_VLINK_UP: return LCD_GLYPH_VLINK_UP_ON;
    default: return g;
    }
}

// Reverses Energised. Each leaves the other's results and all other glyphs unchanged, so marking
// can be repeated without a fresh drawing.
int Plain(int g)
{
    switch (g) {
    case LCD_GLYPH_DASH: return LCD_GLYPH_HLINK;
    case LCD_GLYPH_VLINK_THROUGH_ON: return LCD_GLYPH_VLINK_THROUGH;
    case LCD_GLYPH_VLINK_DOWN_ON: return LCD_GLYPH_VLINK_DOWN;
    case LCD_GLYPH_VLINK_UP_ON: return LCD_GLYPH_VLINK_UP;
    default: return g;
    }
}

} // namespace

// Bounded by both the program's capacity and the cells in the store, so loops over these lines
// stay inside both.
int LadderDisplayLines(const IPanelLadderProgram& p, const CPanelLcd& lcd)
{
    return std::max(0, std::min(p.LineCapacity(), lcd.StoreCells() / LCD_COLUMNS));
}

void LcdShowLadderProgram(IPanelLadderProgram& p, CPanelLcd& lcd)
{
    // Growing has to come before the line count below, which is limited by the store's size.
    lcd.GrowTo(LCD_COLUMNS * p.LineCapacity());
    lcd.Clear();
    if (p.FiveContact()) {
        PutText(lcd, 0, "5 CONTACT LADDER");
        return;
    }
    const char* t = p.Text();
    const char* attr = p.Attributes();
    const int lines = LadderDisplayLines(p, lcd);
    for (int line = 0; line < lines; ++line) {
        for (int j = 0; j < 3; ++j)
            ShowContact(lcd, t, attr, line, j, lines);
        ShowCoil(lcd, t, line);
    }
}

int LadderProgramGlyph(IPanelLadderProgram& p, const CPanelLcd& lcd, int cell)
{
    const int line = cell / LCD_COLUMNS;
    const int lines = LadderDisplayLines(p, lcd);
    if (p.FiveContact() || cell < 0 || line >= lines)
        return LCD_GLYPH_BLANK;
    // The line is drawn on a local copy, giving the glyph the program calls for rather than the
    // one now shown. It is blanked first because ShowContact and ShowCoil skip empty elements and
    // would leave edited cells in place. All three contacts are drawn, though only one cell is
    // returned.
    CPanelLcd drawn(lcd);
    for (int c = 0; c < LCD_COLUMNS; ++c)
        drawn.Put(LCD_COLUMNS * line + c, LCD_GLYPH_BLANK);
    for (int j = 0; j < 3; ++j)
        ShowContact(drawn, p.Text(), p.Attributes(), line, j, lines);
    ShowCoil(drawn, p.Text(), line);
    return drawn.Cell(cell);
}

void LcdShowFiveContactNotice(CPanelLcd& lcd)
{
    lcd.Clear();
    PutText(lcd, 0, "5 CONTACT LADDER");
    PutText(lcd, LCD_COLUMNS, "NOT SHOWN HERE");
}

void LcdShowLadderHeader(CPanelLcd& lcd, bool running, int line)
{
    char number[8];
    // `line` counts from 0 and is shown from 1. The remainder keeps the number to three digits: 0
    // shows as 001 and 999 as 000.
    std::snprintf(number, sizeof number, "%.3d", (line + 1) % 1000);
    // Rows count from the visible part of the store, so the header stays on the bottom LCD line
    // when the program is scrolled.
    LcdWriter w(lcd, lcd.VisibleBase());
    w.Blank(3, 0, 11);
    if (running) {
        w.Text(3, 0, "RUN");
        w.Text(3, 4, "LINE");
        w.Text(3, 8, number);
    } else {
        w.Text(3, 0, "STOP");
        w.Text(3, 5, "LINE");
        w.Text(3, 9, number);
    }
}

// With `live` false each contact counts as unpowered, so the call removes earlier marks. Only
// columns 0 to 11 are changed; the coil keeps its glyphs.
void LcdMarkEnergisedLadderCells(IPanelLadderProgram& p, CPanelLcd& lcd, bool live)
{
    if (p.FiveContact())
        return;
    const int lines = LadderDisplayLines(p, lcd);
    for (int line = 0; line < lines; ++line)
        for (int j = 0; j < 3; ++j) {
            const bool on = live && p.ContactPowered(line, j);
            for (int k = 0; k < 4; ++k) {
                const int cell = LCD_COLUMNS * line + 4 * j + k;
                lcd.Put(cell, on ? Energised(lcd.Cell(cell)) : Plain(lcd.Cell(cell)));
            }
        }
}
