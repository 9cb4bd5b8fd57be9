// The typing engine: every write goes through the cursor of the shown
// screen; two-cell glyphs and fields are removed whole before a write lands
// on any of their cells, so a screen never holds half a glyph or field.
#include "hmi/HmiScreenEdit.h"

#include "ladder/HmiRender.h"
#include "link/DigitConverters.h"
#include "link/LcdGlyph.h"

namespace {

int ColumnOf(int cell)
{
    return cell % HMI_SCREEN_COLUMNS;
}

int RowStart(int cell)
{
    return cell - ColumnOf(cell);
}

// These codes mark the first cell of a two-cell glyph; the second cell holds the glyph's own code.
BOOL IsGlyphCode(BYTE code)
{
    return code == HMI_CODE_USER_GLYPH || code == HMI_CODE_CHINESE_GLYPH;
}

BOOL IsRowFieldCode(BYTE code)
{
    return code == HMI_CODE_PRESET_ROW || code == HMI_CODE_VALUE_ROW;
}

// Reads back the two digits WriteFieldHead stores, starting two cells after the field's code: '1'
// and 'A' give 1 * 16 + 10 = 26. A pair that would run off the screen counts as 0.
int FieldNumberAt(const HmiCodeScreen& codes, int cell)
{
    if (cell + 1 >= HMI_SCREEN_CELLS)
        return 0;
    return Base36DigitValue(char(codes[cell])) * 16 + Base36DigitValue(char(codes[cell + 1]));
}

int SelectorAt(const HmiCodeScreen& codes, int cell)
{
    return cell < HMI_SCREEN_CELLS ? Base36DigitValue(char(codes[cell])) : 0;
}

char LetterAt(const HmiCodeScreen& codes, int cell)
{
    return cell < HMI_SCREEN_CELLS ? char(codes[cell]) : ' ';
}

} // namespace

HmiFieldRequest HmiFieldRequest::RowField(BYTE code, char letter, int number, int selector, int rows)
{
    HmiFieldRequest f;
    f.code = code;
    f.letter = letter;
    f.number = number;
    f.selector = selector;
    f.rows = rows;
    return f;
}

HmiFieldRequest HmiFieldRequest::InlineField(char letter, int number, int width, int fillers, int wrapAt)
{
    HmiFieldRequest f;
    f.code = HMI_CODE_INLINE;
    f.letter = letter;
    f.number = number;
    f.width = width;
    f.fillers = fillers;
    f.wrapAt = wrapAt;
    return f;
}

// Codes and glyphs are parallel arrays with the same cell index. The codes are the content, and
// the glyphs are the picture DecodeScreen can rebuild from them.
CHmiScreenEdit::CHmiScreenEdit(int screenCount, const CHmiPalette& palette, const CHmiFieldForms& forms)
    : m_palette(palette), m_forms(forms)
{
    HmiCodeScreen blank;
    blank.fill(HMI_CODE_BLANK);
    HmiGlyphScreen blankGlyphs;
    blankGlyphs.fill(LCD_GLYPH_BLANK);
    m_codes.assign(size_t(screenCount), blank);
    m_glyphs.assign(size_t(screenCount), blankGlyphs);
}

void CHmiScreenEdit::SetScreen(int screen)
{
    if (screen >= 0 && screen < ScreenCount())
        m_nScreen = screen;
}

// A cell outside the screen is ignored, so the cursor can be used as an index without further
// tests.
void CHmiScreenEdit::MoveCursor(int cell)
{
    if (cell >= 0 && cell < HMI_SCREEN_CELLS)
        m_nCursor = cell;
}

void CHmiScreenEdit::BlankCell(int cell)
{
    // Lets callers clear a whole field width without checking whether it runs past the end.
    if (cell < 0 || cell >= HMI_SCREEN_CELLS)
        return;
    Codes()[cell] = HMI_CODE_BLANK;
    Glyphs()[cell] = LCD_GLYPH_BLANK;
}

void CHmiScreenEdit::ClearCells(int from, int count)
{
    for (int i = 0; i < count; ++i)
        BlankCell(from + i);
}

void CHmiScreenEdit::Advance(int cells, int wrapAt)
{
    m_nCursor += cells;
    if (m_nCursor >= wrapAt || m_nCursor >= HMI_SCREEN_CELLS)
        m_nCursor = 0;
}

// ---- typing --------------------------------------------------------------

void CHmiScreenEdit::PutPaletteChar(int entry)
{
    // While a phone number is kept, cell 0 holds its row code, so typing starts at cell 1. An
    // entry is the character minus 32, so in the first row just entries 16 to 25, the digits, get
    // through.
    if (m_nCharset == HMI_CHARSET_MULTILANG && m_bTypingKeepsPhoneRow && m_bPhoneInfo) {
        if (m_nCursor == 0)
            m_nCursor = 1;
        if (m_nCursor < HMI_SCREEN_COLUMNS && (entry < '0' - 32 || entry > '9' - 32))
            return;
    }
    const int p = m_nCursor;
    if (m_nCharset == HMI_CHARSET_MULTILANG) {
        if (entry < 0 || entry >= HMI_MULTILANG_ENTRIES)
            return;
        Codes()[p] = m_palette.MultiCode(entry);
        Glyphs()[p] = m_palette.MultiGlyph(entry);
        return;
    }
    // A two-cell glyph must not be split across rows, so the last column is refused.
    if (ColumnOf(p) >= HMI_SCREEN_COLUMNS - 1 || entry < 0 || entry >= PaletteSize())
        return;
    if (m_nCharset == HMI_CHARSET_CHINESE) {
        Codes()[p] = HMI_CODE_CHINESE_GLYPH;
        Glyphs()[p] = LCD_GLYPH_WIDE_BUILTIN;
        Codes()[p + 1] = m_palette.ChineseCode(entry);
        Glyphs()[p + 1] = CHmiPalette::ChineseGlyph(entry);
    } else {
        Codes()[p] = HMI_CODE_USER_GLYPH;
        Glyphs()[p] = LCD_GLYPH_WIDE_USER;
        Codes()[p + 1] = BYTE(entry + HMI_USER_GLYPH_CODE_BASE);
        Glyphs()[p + 1] = entry;
    }
    // Accounts for the glyph's first cell; the caller's Advance(1) then steps over the second.
    ++m_nCursor;
}

// Clears what a write of width cells at the cursor would damage. A row field or phone row goes as
// a whole, while inline fields go only when the write touches them.
void CHmiScreenEdit::RemoveOverlaps(int width)
{
    const BYTE first = Codes()[RowStart(m_nCursor)];
    if (IsRowFieldCode(first)) {
        ClearRowField(1);
    } else if (first == HMI_CODE_PHONE_ROW) {
        ClearRowField(1);
        ClearInlineFieldsAtCursor(width);
    } else {
        ClearInlineFieldsAtCursor(width);
    }
}

BOOL CHmiScreenEdit::ClickPalette(int entry)
{
    if (entry < 0 || entry >= PaletteSize())
        return FALSE;
    // Beside a phone number a screen may hold just codes 32 to 122, which are entries 0 to 90.
    // FirstBadPhoneScreen checks the same range.
    if (Codes()[0] == HMI_CODE_PHONE_ROW && (entry > 90 || m_nCharset != HMI_CHARSET_MULTILANG))
        return FALSE;
    // The removals must precede the write: they find fields and glyphs by codes that the new
    // character would overwrite.
    RemoveOverlaps(m_nCharset == HMI_CHARSET_MULTILANG ? 1 : 2);
    ClearGlyphAtCursor();
    PutPaletteChar(entry);
    Advance(1);
    m_bModified = TRUE;
    return TRUE;
}

BOOL CHmiScreenEdit::TypeChar(int ch)
{
    // Characters 32 to 246 become entries 0 to 214, the whole multilang palette.
    if (m_nCharset != HMI_CHARSET_MULTILANG || ch < 32 || ch > 246)
        return FALSE;
    // RemoveOverlaps would delete a phone row. When typing is to keep it, just the inline fields
    // under the cursor go, unless the row holds a row field.
    if (m_bTypingKeepsPhoneRow && !IsRowFieldCode(Codes()[RowStart(m_nCursor)]))
        ClearInlineFieldsAtCursor(1);
    else
        RemoveOverlaps(1);
    ClearGlyphAtCursor();
    PutPaletteChar(ch - 32);
    Advance(1);
    m_bModified = TRUE;
    return TRUE;
}

// ---- removal rules ---------------------------------------------------------

void CHmiScreenEdit::ClearGlyphAtCursor()
{
    const int p = m_nCursor;
    // The cursor may stand on either half of a glyph, and both halves are cleared. The column test
    // keeps the look back within the row.
    if (IsGlyphCode(Codes()[p])) {
        ClearCells(p, 2);
    } else if (ColumnOf(p) > 0 && IsGlyphCode(Codes()[p - 1])) {
        ClearCells(p - 1, 2);
    }
    // A new two-cell glyph also covers p + 1. If another glyph starts there, its second half at p
    // + 2 would be left behind.
    if (m_nCharset != HMI_CHARSET_MULTILANG && ColumnOf(p) < HMI_SCREEN_COLUMNS - 1 &&
        IsGlyphCode(Codes()[p + 1]))
        ClearCells(p + 1, 2);
}

BOOL CHmiScreenEdit::RowStartsRtcPreset(int row) const
{
    const HmiCodeScreen& c = m_codes[m_nScreen];
    return c[row * HMI_SCREEN_COLUMNS] == HMI_CODE_PRESET_ROW && c[row * HMI_SCREEN_COLUMNS + 1] == 'R';
}

void CHmiScreenEdit::ClearRow(int row)
{
    if (row >= 0 && row < HMI_SCREEN_ROWS)
        ClearCells(row * HMI_SCREEN_COLUMNS, HMI_SCREEN_COLUMNS);
}

// A clock preset is spread over several rows that are useless alone, so when the cursor stands on
// one, all such rows of the screen go. Mode 3 removes them wherever the cursor is.
void CHmiScreenEdit::ClearRowField(int mode)
{
    const int row = m_nCursor / HMI_SCREEN_COLUMNS;
    const BYTE first = Codes()[row * HMI_SCREEN_COLUMNS];
    const BOOL allRtc = mode == 3 || RowStartsRtcPreset(row);
    if (IsRowFieldCode(first) && !RowStartsRtcPreset(row))
        ClearRow(row);
    else if (first == HMI_CODE_PHONE_ROW) {
        ClearRow(row);
        // PutPaletteChar would otherwise go on limiting the first row to digits.
        m_bPhoneInfo = FALSE;
    }
    if (allRtc)
        for (int r = 0; r < HMI_SCREEN_ROWS; ++r)
            if (RowStartsRtcPreset(r))
                ClearRow(r);
}

int CHmiScreenEdit::InlineWidthAt(int screen, int cell) const
{
    const HmiCodeScreen& c = m_codes[screen];
    const int width = m_forms.InlineWidth(LetterAt(c, cell + 1), FieldNumberAt(c, cell + 2));
    // The scans add this width to their position, so a 0 for an unknown letter would keep them on
    // the same cell forever.
    return width > 0 ? width : 1;
}

void CHmiScreenEdit::ClearInlineFieldsAtCursor(int width)
{
    const int start = RowStart(m_nCursor);
    for (int c = start; c < start + HMI_SCREEN_COLUMNS;) {
        if (Codes()[c] != HMI_CODE_INLINE) {
            ++c;
            continue;
        }
        // The width comes from the field's letter and number, so it must be read before the cells
        // are cleared.
        const int w = InlineWidthAt(m_nScreen, c);
        // Two ranges overlap when each starts no later than the other ends. A field of width 5 at
        // column 4 covers 4 to 8: a two-cell write at 3 touches it, one at 2 does not.
        if (c <= m_nCursor + width - 1 && m_nCursor <= c + w - 1)
            ClearCells(c, w);
        // Stepping by the whole width keeps codes inside a field from being taken for the start of
        // another.
        c += w;
    }
}

// Makes room for an inline field of width cells. It first clears glyphs that straddle the new
// field's left or right edge, then a row field or phone number, then the row's inline fields,
// including those the new one would not touch.
void CHmiScreenEdit::ClearRowInlineFields(int width)
{
    const int p = m_nCursor;
    if (ColumnOf(p) > 0 && IsGlyphCode(Codes()[p - 1]))
        ClearCells(p - 1, 2);
    const int last = p + width - 1;
    if (last < HMI_SCREEN_CELLS && ColumnOf(last) < HMI_SCREEN_COLUMNS - 1 && IsGlyphCode(Codes()[last]))
        ClearCells(last, 2);
    ClearRowField(1);
    const int start = RowStart(p);
    for (int c = start; c < start + HMI_SCREEN_COLUMNS - 2; ++c)
        if (Codes()[c] == HMI_CODE_INLINE)
            ClearCells(c, InlineWidthAt(m_nScreen, c));
}

void CHmiScreenEdit::ClearScreen()
{
    ClearCells(0, HMI_SCREEN_CELLS);
    m_bModified = TRUE;
}

// ---- fields and phone number -------------------------------------------------

void CHmiScreenEdit::WriteFieldHead(int at, const HmiFieldRequest& field)
{
    // The head takes four cells, so number 26 of letter 'T' is stored as the code, 'T', '1', 'A'.
    // Two hexadecimal digits hold numbers up to 255.
    Codes()[at] = field.code;
    Codes()[at + 1] = BYTE(field.letter);
    Codes()[at + 2] = BYTE(HexDigitChar((field.number / 16) & 0x0F));
    Codes()[at + 3] = BYTE(HexDigitChar(field.number % 16));
}

// Letter and number are read back from the codes, so the field must be written before it is
// rendered.
void CHmiScreenEdit::RenderField(int screen, int cell, int selector)
{
    const HmiCodeScreen& c = m_codes[size_t(screen)];
    m_forms.Render(c, LetterAt(c, cell + 1), FieldNumberAt(c, cell + 2), selector, cell, m_glyphs[size_t(screen)]);
}

void CHmiScreenEdit::InsertRowField(const HmiFieldRequest& field)
{
    const int row = m_nCursor / HMI_SCREEN_COLUMNS;
    // A field that does not fit below the cursor changes nothing, not even the cursor.
    if (row + field.rows > HMI_SCREEN_ROWS)
        return;
    // Mode 3 drops an existing clock preset anywhere on the screen, so its rows cannot mix with
    // those of the new one.
    ClearRowField(field.rows > 1 ? 3 : 1);
    for (int r = 0; r < field.rows; ++r) {
        const int at = (row + r) * HMI_SCREEN_COLUMNS;
        ClearRow(row + r);
        WriteFieldHead(at, field);
        // Consecutive rows get consecutive digits: selector 1 over three rows writes '1', '2' and
        // '3'. Selector 0 leaves the cell blank.
        if (field.selector > 0)
            Codes()[at + 5] = BYTE('0' + field.selector + r);
    }
    RenderField(m_nScreen, row * HMI_SCREEN_COLUMNS, field.selector);
    m_bModified = TRUE;
    if (!m_bFieldMovesCursor)
        return;
    const int next = row + field.rows;
    m_nCursor = next >= HMI_SCREEN_ROWS ? 0 : next * HMI_SCREEN_COLUMNS;
}

void CHmiScreenEdit::InsertInlineField(const HmiFieldRequest& field)
{
    const int p = m_nCursor;
    // A field never continues on the next row; without room for its full width nothing is written.
    if (ColumnOf(p) + field.width > HMI_SCREEN_COLUMNS)
        return;
    if (IsRowFieldCode(Codes()[RowStart(p)]))
        ClearRowField(1);
    else
        ClearRowInlineFields(field.width);
    WriteFieldHead(p, field);
    for (int i = 0; i < field.fillers; ++i)
        Codes()[p + 4 + i] = '#';
    // Rendering comes after the head and fillers, since the forms draw from the codes.
    RenderField(m_nScreen, p, 1);
    m_bModified = TRUE;
    if (m_bFieldMovesCursor)
        Advance(field.width, field.wrapAt);
}

void CHmiScreenEdit::BlankCursorRow()
{
    // This must come before ClearRow, which would wipe the mark of a clock preset and leave its
    // other rows standing.
    ClearRowField(1);
    ClearRow(m_nCursor / HMI_SCREEN_COLUMNS);
    m_bModified = TRUE;
    const int next = RowStart(m_nCursor) + HMI_SCREEN_COLUMNS;
    m_nCursor = next >= HMI_SCREEN_CELLS ? 0 : next;
}

void CHmiScreenEdit::AddPhoneNumber(const CString& number)
{
    // If the first row belongs to a clock preset, its other rows must go too, and this has to be
    // seen before row 0 is cleared.
    if (RowStartsRtcPreset(0))
        for (int r = 0; r < HMI_SCREEN_ROWS; ++r)
            if (RowStartsRtcPreset(r))
                ClearRow(r);
    ClearRow(0);
    Codes()[0] = HMI_CODE_PHONE_ROW;
    WritePhoneDigits(number);
    m_nCursor = HMI_SCREEN_COLUMNS;
}

void CHmiScreenEdit::WritePhoneDigits(const CString& number)
{
    // Clears first so that a shorter number leaves no digits of a longer one. Cell 0, the row
    // code, is untouched, and digits beyond HMI_PHONE_DIGITS are dropped.
    ClearCells(1, HMI_PHONE_DIGITS);
    for (int i = 0; i < number.GetLength() && i < HMI_PHONE_DIGITS; ++i) {
        Codes()[1 + i] = BYTE(number[i]);
        Glyphs()[1 + i] = BYTE(number[i]) + LCD_GLYPH_OFFSET;
    }
    m_bModified = TRUE;
}

// Returns the first of the leading count screens that has a phone number and, below its first row,
// a code that may not stand beside one; -1 when there is none.
int CHmiScreenEdit::FirstBadPhoneScreen(int count) const
{
    for (int s = 0; s < count && s < ScreenCount(); ++s) {
        const HmiCodeScreen& c = m_codes[size_t(s)];
        if (c[0] != HMI_CODE_PHONE_ROW)
            continue;
        for (int i = HMI_SCREEN_COLUMNS; i < HMI_SCREEN_CELLS; ++i) {
            const BYTE v = c[i];
            if (!((v >= 32 && v <= 122) || v == HMI_CODE_PRESET_ROW || v == HMI_CODE_VALUE_ROW ||
                  v == HMI_CODE_INLINE))
                return s;
        }
    }
    return -1;
}

// ---- decoding --------------------------------------------------------------

void CHmiScreenEdit::DecodeScreens()
{
    for (int s = 0; s < ScreenCount(); ++s)
        DecodeScreen(s);
}

// The editors' preview renders the working copy through the one screen
// renderer, its fields by the station's forms.
void CHmiScreenEdit::DecodeScreen(int s)
{
    HmiGlyphScreen& glyphs = m_glyphs[size_t(s)];
    glyphs.fill(LCD_GLYPH_BLANK);
    const HmiCodeScreen& c = m_codes[size_t(s)];
    // The palette is searched once per code here, so the renderer can look glyphs up directly.
    int charMap[256];
    for (int code = 0; code < 256; ++code)
        charMap[code] = m_palette.GlyphForCode(BYTE(code));
    HmiStationKind kind;
    kind.charMap = charMap;
    // The result is the number of rows the field takes. The first row of a clock preset, selector
    // 1, reports 3 because its rendering covers the rows after it.
    kind.rowField = [&](const HmiCells&, const HmiField& f) {
        const int selector = SelectorAt(c, f.cell + 5);
        RenderField(s, f.cell, selector);
        return f.code == HMI_CODE_PRESET_ROW && f.letter == 'R' && selector == 1 ? 3 : 1;
    };
    // Returns the number of cells taken, which InlineWidthAt keeps at 1 or more.
    kind.inlineField = [&](const HmiCells&, const HmiField& f) {
        RenderField(s, f.cell, SelectorAt(c, f.cell + 5));
        return InlineWidthAt(s, f.cell);
    };
    kind.phoneRow = [&](const HmiCells& cells, const BYTE* codes, int row) {
        PutHmiPhoneDigits(cells, codes, row, charMap);
    };
    RenderHmiScreenCodes(c.data(), kind, glyphs.data());
}

int HmiKeyCharacter(UINT vk, BOOL shift, BOOL capsLock)
{
    static const char kShiftedDigits[] = ")!@#$%^&*(";
    // Virtual keys 0x60 to 0x69 are the number pad's digits, which ignore shift.
    if (vk >= 0x60 && vk <= 0x69)
        return int('0' + (vk - 0x60));
    if (vk == 0x20)
        return ' ';
    if (vk >= '0' && vk <= '9')
        return shift ? kShiftedDigits[vk - '0'] : int(vk);
    // Shift and caps lock cancel each other: one alone gives a capital, both or neither a small
    // letter.
    if (vk >= 'A' && vk <= 'Z')
        return (!shift != !capsLock) ? int(vk) : int(vk - 'A' + 'a');
    return -1;
}
