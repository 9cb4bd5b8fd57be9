// Ladder field previews: timers, counters, clocks, comparators, inputs and
// markers as the printed screens show them (ladder/HmiRender), data
// registers, analog outputs and temperature inputs under their two-letter
// names as the editor lays them out.
#include "hmi/LadderHmiForms.h"

#include "ladder/CLadderProgram.h"
#include "ladder/HmiRender.h"
#include "link/DigitConverters.h"
#include "link/LcdGlyph.h"

namespace {

// Draws the preview glyphs of ladder fields into a 64-cell screen and gives the widths of the
// inline ones. Render reads the code at the field's cell and picks a path by letter: D, O and W
// have layouts of their own, an inline C is drawn on the spot, and the rest goes to
// RenderHmiFieldCells. Counter modes and presets are looked up through m_program at each call, not
// kept here. The widths from InlineWidth must match the cells the inline branches write, so the
// two have to change together.
const int DEGREE_SIGN_GLYPH = 970;

int G(char c)
{
    // The BYTE cast keeps a char above 127 from going negative where char is signed.
    return BYTE(c) + LCD_GLYPH_OFFSET;
}

void Put(HmiGlyphScreen& g, int cell, int glyph)
{
    // The limit is the screen, not the row: a field begun near a row's end runs on into the next
    // row, and only cells past 63 are dropped.
    if (cell >= 0 && cell < HMI_SCREEN_CELLS)
        g[size_t(cell)] = glyph;
}

void PutText(HmiGlyphScreen& g, int cell, const char* text)
{
    for (int i = 0; text[i]; ++i)
        Put(g, cell + i, G(text[i]));
}

// Two letters and the number's two digits, then '=' for a row field or
// '#' for an inline one.
void PutTwoLetterHead(HmiGlyphScreen& g, BYTE code, int cell, const char* name, int number)
{
    if (code == HMI_CODE_INLINE)
        Put(g, cell, LCD_GLYPH_PLACEHOLDER);
    PutText(g, cell + 1, name);
    // The number is shown in hexadecimal, so 26 gives 1A.
    Put(g, cell + 3, G(HexDigitChar((number / 16) & 0x0F)));
    Put(g, cell + 4, G(HexDigitChar(number % 16)));
}

bool IsValueGlyph(int glyph)
{
    return glyph < G('A') && glyph != LCD_GLYPH_BLANK;
}

} // namespace

int CLadderHmiForms::CounterMode(int number) const
{
    const BYTE* r = m_program.BlockRecord(BLOCK_C, number);
    return r ? r[1] >> 4 : 0;
}

int CLadderHmiForms::InlineWidth(char letter, int number) const
{
    switch (letter) {
    case 'T': case 'A': return 5;
    case 'C': return CounterMode(number) == 8 ? 4 : 6;
    case 'D': case 'O': return 6;
    case 'W': return 7;
    case 'I': case 'M': case 'X': case 'Z': return 4;
    default: return 0;
    }
}

void CLadderHmiForms::RenderRegister(BYTE code, int number, int cell, HmiGlyphScreen& g) const
{
    PutTwoLetterHead(g, code, cell, "DR", number);
    if (code == HMI_CODE_INLINE) {
        Put(g, cell + 5, LCD_GLYPH_PLACEHOLDER);
        return;
    }
    Put(g, cell + 5, LCD_GLYPH_SEPARATOR);
    if (code == HMI_CODE_VALUE_ROW) {
        PutText(g, cell + 6, "######");
        return;
    }
    int out[HMI_VALUE_CELLS];
    // Cells that RenderHmiValue leaves unwritten then show as blanks instead of uninitialised
    // values.
    for (int& o : out)
        o = LCD_GLYPH_BLANK;
    RenderHmiValue(m_program, 'D', number, 1, out);
    for (int k = 0; k < 6; ++k)
        Put(g, cell + 6 + k, out[k]);
}

void CLadderHmiForms::RenderAnalogOutput(BYTE code, int number, int cell, HmiGlyphScreen& g) const
{
    PutTwoLetterHead(g, code, cell, "AQ", number);
    if (code == HMI_CODE_INLINE) {
        Put(g, cell + 5, LCD_GLYPH_PLACEHOLDER);
        return;
    }
    Put(g, cell + 5, LCD_GLYPH_SEPARATOR);
    int out[HMI_VALUE_CELLS];
    for (int& o : out)
        o = LCD_GLYPH_BLANK;
    // Needed for a value row too, since out[4] and out[5] follow either form.
    RenderHmiValue(m_program, 'O', number, 1, out);
    if (code == HMI_CODE_VALUE_ROW) {
        PutText(g, cell + 6, "##.##");
    } else {
        Put(g, cell + 6, out[0]);
        Put(g, cell + 7, out[1]);
        // A number gets a decimal point after two cells: 1, 0, 5, 0 becomes 10.50 in cells 6 to
        // 10. When out[0] is blank or a letter, the four glyphs stay together in cells 6 to 9.
        const int at = IsValueGlyph(out[0]) ? cell + 9 : cell + 8;
        if (at == cell + 9)
            Put(g, cell + 8, G('.'));
        Put(g, at, out[2]);
        Put(g, at + 1, out[3]);
    }
    Put(g, cell + 11, out[4]);
    Put(g, cell + 12, out[5]);
}

void CLadderHmiForms::RenderTemperature(BYTE code, int number, int cell, HmiGlyphScreen& g) const
{
    PutTwoLetterHead(g, code, cell, "AT", number);
    if (code == HMI_CODE_INLINE) {
        PutText(g, cell + 5, "##");
        return;
    }
    Put(g, cell + 5, LCD_GLYPH_SEPARATOR);
    PutText(g, cell + 6, "#####.#");
    Put(g, cell + 13, DEGREE_SIGN_GLYPH);
    Put(g, cell + 14, G('C'));
}

void CLadderHmiForms::Render(const HmiCodeScreen& codes, char letter, int number, int selector, int cell,
                             HmiGlyphScreen& glyphs) const
{
    // Put checks its own range, but the read of codes below does not.
    if (cell < 0 || cell >= HMI_SCREEN_CELLS)
        return;
    const BYTE code = codes[size_t(cell)];
    switch (letter) {
    case 'D': RenderRegister(code, number, cell, glyphs); return;
    case 'O': RenderAnalogOutput(code, number, cell, glyphs); return;
    case 'W': RenderTemperature(code, number, cell, glyphs); return;
    default: break;
    }
    if (code == HMI_CODE_INLINE && letter == 'C') {
        // #Cnn## in every mode but 8, whose inline field is #Cnn.
        Put(glyphs, cell, LCD_GLYPH_PLACEHOLDER);
        Put(glyphs, cell + 1, G('C'));
        Put(glyphs, cell + 2, G(HexDigitChar((number / 16) & 0x0F)));
        Put(glyphs, cell + 3, G(HexDigitChar(number % 16)));
        if (CounterMode(number) != 8)
            PutText(glyphs, cell + 4, "##");
        return;
    }
    RenderHmiFieldCells(m_program, code, letter, number, selector, cell, glyphs.data());
    // Has to come after the shared renderer, whose glyphs in these six cells it replaces.
    if (letter == 'A' && code == HMI_CODE_VALUE_ROW)
        PutText(glyphs, cell + 5, "##.##V");
}
