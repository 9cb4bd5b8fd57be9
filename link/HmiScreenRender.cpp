// The row walk of HMI/Text screens shared by both station kinds, and the
// cell writes their fields are made of.
#include "link/HmiScreenRender.h"

namespace {

// Codes past either end of the screen read as 0, so callers may look ahead from any cell without a
// check.
BYTE CodeAt(const BYTE* codes, int i)
{
    return i >= 0 && i < HMI_SCREEN_CELLS ? codes[i] : 0;
}

// A two-cell glyph at column `column` of the row from `base`; returns the
// codes it takes. One in the last column has no second cell and shows
// blank, as does an index outside its table.
int PutWideGlyph(const HmiCells& cells, const BYTE* codes, int base, int column)
{
    const int at = base + column;
    // Returning 1 here brings the caller's column to exactly 16, so the next row's first code is
    // not taken as an index.
    if (column == HMI_SCREEN_COLUMNS - 1) {
        cells.Put(at, LCD_GLYPH_BLANK);
        return 1;
    }
    const bool builtin = CodeAt(codes, at) == HMI_CODE_CHINESE_GLYPH;
    const int marker = builtin ? LCD_GLYPH_WIDE_BUILTIN : LCD_GLYPH_WIDE_USER;
    // User glyph codes are stored 5 too high: code 7 is index 2, while code 3 gives -2, which is
    // invalid and leaves both cells blank.
    const int index = CodeAt(codes, at + 1) - (builtin ? 0 : HMI_USER_GLYPH_CODE_BASE);
    const bool valid = IsWideGlyphIndex(marker, index);
    cells.Put(at, valid ? marker : LCD_GLYPH_BLANK);
    cells.Put(at + 1, valid ? index : LCD_GLYPH_BLANK);
    return 2;
}

// Each pass moves on by the codes the element used, so the column always grows and the loop ends.
void TextRow(const BYTE* codes, const HmiStationKind& kind, const HmiCells& cells, int row)
{
    const int base = row * HMI_SCREEN_COLUMNS;
    for (int c = 0; c < HMI_SCREEN_COLUMNS;) {
        const BYTE b = CodeAt(codes, base + c);
        if (b == HMI_CODE_CHINESE_GLYPH || b == HMI_CODE_USER_GLYPH) {
            c += PutWideGlyph(cells, codes, base, c);
        } else if (b == HMI_CODE_INLINE) {
            // The handler writes through cells limited to this row, though cell numbers stay those
            // of the whole screen. Without a handler the code is skipped and its cell keeps its
            // glyph.
            const int taken = kind.inlineField ? kind.inlineField(cells.Row(row), HmiFieldAt(codes, base + c)) : 1;
            c += taken > 0 ? taken : 1;
        } else {
            // A BYTE index cannot leave the 256 entries of the map.
            cells.Put(base + c, kind.charMap ? kind.charMap[b] : CharToLcdGlyph(char(b)));
            ++c;
        }
    }
}

} // namespace

// The limits are replaced, not narrowed, and are absolute cells: row 2 accepts writes to cells 32
// to 47.
HmiCells HmiCells::Row(int row) const
{
    const int first = row * HMI_SCREEN_COLUMNS;
    return HmiCells(m_cells, first, first + HMI_SCREEN_COLUMNS);
}

void HmiCells::Put(int cell, int glyph) const
{
    // The second pair of tests is needed because the limits come from the caller: Row(5) would
    // allow cells 80 to 95, which do not exist.
    if (cell >= m_first && cell < m_end && cell >= 0 && cell < HMI_SCREEN_CELLS)
        m_cells[cell] = glyph;
}

int HmiCells::Get(int cell) const
{
    // Reading ignores the row limits, which apply to writes only.
    return cell >= 0 && cell < HMI_SCREEN_CELLS ? m_cells[cell] : LCD_GLYPH_BLANK;
}

void HmiCells::Text(int cell, const char* text) const
{
    for (int k = 0; text[k]; ++k)
        Put(cell + k, CharToLcdGlyph(text[k]));
}

void HmiCells::Fill(int from, int to, int glyph) const
{
    // Both ends are included, and a `to` below `from` writes nothing, so a count of 0 placeholders
    // is harmless.
    for (int c = from; c <= to; ++c)
        Put(c, glyph);
}

void HmiCells::Copy(int cell, const int* glyphs, int count) const
{
    for (int k = 0; k < count; ++k)
        Put(cell + k, glyphs[k]);
}

void HmiCells::TwoDigits(int cell, int value) const
{
    // Only the last two digits show: 7 gives "07" and 123 gives "23". Negative remainders become 0
    // in DigitGlyph.
    Put(cell, DigitGlyph(value / 10 % 10));
    Put(cell + 1, DigitGlyph(value % 10));
}

void HmiCells::Pointed(int cell, const int* glyphs, int count, int whole) const
{
    // Three glyphs 1 2 3 with whole = 1 fill four cells as 1.23. With whole equal to count no
    // point is written.
    for (int k = 0, c = cell; k < count; ++k, ++c) {
        if (k == whole)
            Put(c++, LCD_GLYPH_DOT);
        Put(c, glyphs[k]);
    }
}

// The returned cell counts every character, even those Put dropped, so what follows keeps its
// place.
int HmiCells::Name(int cell, const char* letters, char hi, char lo) const
{
    Text(cell, letters);
    int c = cell;
    while (*letters++)
        ++c;
    Put(c, CharToLcdGlyph(hi));
    Put(c + 1, CharToLcdGlyph(lo));
    return c + 2;
}

void HmiCells::Label(int cell, const char* letters, char hi, char lo) const
{
    Put(Name(cell, letters, hi, lo), LCD_GLYPH_SEPARATOR);
}

void HmiCells::Head(int cell, const char* letters, char hi, char lo, int placeholders) const
{
    Put(cell, LCD_GLYPH_PLACEHOLDER);
    const int c = Name(cell + 1, letters, hi, lo);
    // With one letter and cell 0, the letter is in cell 1, the number in 2 and 3, and the
    // placeholders start at 4.
    Fill(c, c + placeholders - 1, LCD_GLYPH_PLACEHOLDER);
}

// The look-ahead does not stop at the row's end: a field near the last column takes its letter and
// number from the next row's codes.
HmiField HmiFieldAt(const BYTE* codes, int cell)
{
    HmiField f;
    f.cell = cell;
    f.row = cell / HMI_SCREEN_COLUMNS;
    f.code = CodeAt(codes, cell);
    f.letter = char(CodeAt(codes, cell + 1));
    f.hi = char(CodeAt(codes, cell + 2));
    f.lo = char(CodeAt(codes, cell + 3));
    f.selector = CodeAt(codes, cell + 5);
    return f;
}

void PutHmiPhoneDigits(const HmiCells& cells, const BYTE* codes, int row, const int* charMap)
{
    const int base = row * HMI_SCREEN_COLUMNS;
    // Column 0 holds the row's own code, so the number starts at column 1. Without a map each code
    // is shifted by the glyph offset as it is, not blanked as CharToLcdGlyph would.
    for (int c = 1; c < HMI_SCREEN_COLUMNS; ++c) {
        const BYTE b = CodeAt(codes, base + c);
        cells.Put(base + c, charMap ? charMap[b] : b + LCD_GLYPH_OFFSET);
    }
}

void RenderHmiScreenCodes(const BYTE* codes, const HmiStationKind& kind, int cells[HMI_SCREEN_CELLS])
{
    const HmiCells all(cells);
    for (int row = 0; row < HMI_SCREEN_ROWS;) {
        const BYTE first = CodeAt(codes, row * HMI_SCREEN_COLUMNS);
        if (first == HMI_CODE_PRESET_ROW || first == HMI_CODE_VALUE_ROW) {
            // The handler gets the unclipped cells because its field may span several rows. At
            // least one row is always taken, or the walk would never end.
            const int taken = kind.rowField ? kind.rowField(all, HmiFieldAt(codes, row * HMI_SCREEN_COLUMNS)) : 1;
            row += taken > 0 ? taken : 1;
            continue;
        }
        if (first == HMI_CODE_PHONE_ROW) {
            if (kind.phoneRow)
                kind.phoneRow(all, codes, row);
        } else {
            TextRow(codes, kind, all, row);
        }
        ++row;
    }
}
