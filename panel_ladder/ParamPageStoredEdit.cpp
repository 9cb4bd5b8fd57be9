// An edit begun on a live parameter page: the preset under the cursor is
// drawn again from the record, in the stored view's form, before the keys
// change it.
#include "panel_ladder/ParamPageRules.h"

#include "link/ParamText.h"
#include "panel/CPanelLcd.h"

namespace {

bool IsDecimal(char c) { return c >= '0' && c <= '9'; }

// The stored timer preset over columns 4-8 of line 2, the point by the
// time base as the page draws it.
void TimerPreset(LcdWriter& w, const unsigned char* r)
{
    const BYTE cell[3] = {r[2], r[3], r[6]};
    const CString t = FormatParam(cell, 4, 1);
    const int base = r[1] & 0x0F;
    if (t.GetLength() == 4 && IsDecimal(t[0]) && (base == 1 || base == 2)) {
        const int dot = base == 1 ? 6 : 7;
        for (int i = 0, column = 4; i < 4; ++i, ++column) {
            if (column == dot)
                w.Glyph(2, column++, LCD_GLYPH_DOT);
            w.Char(2, column, t[i]);
        }
        return;
    }
    w.Text(2, 4, t, 0, 4);
    w.Glyph(2, 8, LCD_GLYPH_BLANK);
}

void SixDigits(LcdWriter& w, int line, const unsigned char* r, int a, int b, int c)
{
    const BYTE cell[3] = {r[a], r[b], r[c]};
    w.Text(line, 4, FormatParam(cell, 6, 1), 0, 6);
}

} // namespace

void ShowStoredPresetForEdit(CPanelLcd& lcd, const ParamRef& ref, const unsigned char* record, int cursor)
{
    if (!record || ref.prefix != ' ')
        return;
    LcdWriter w(lcd, 0);
    const int line = cursor / LCD_COLUMNS;
    if (ref.letter == 'T' && line == 2 && ref.mode != 0)
        TimerPreset(w, record);
    else if (ref.letter == 'C' && line == 2 && ref.mode >= 1 && ref.mode <= 7)
        SixDigits(w, 2, record, 2, 3, 8);
    else if (ref.letter == 'C' && line == 2 && ref.mode == 8)
        SixDigits(w, 2, record, 2, 3, 6);
    else if (ref.letter == 'C' && line == 3 && ref.mode == 8)
        SixDigits(w, 3, record, 4, 5, 7);
}
