// The PARAMETER item's browse table, field steps and parameter source steps.
#include "panel_ladder/ParamPageRules.h"

#include "panel/PanelFieldEditor.h"
#include "platform/CString.h"

#include <algorithm>
#include <cstring>

namespace {

// Decides where Up and Down take the cursor on a parameter page, and reads and switches parameter
// sources directly in the display cells. ShownParamRef describes the shown block, FindBrowseRow
// matches that to a row of kBrowse, BrowseTarget picks the next stop from the row, and
// SettleCursor shifts that stop to a usable cell according to the row's walk. StepParamSource
// writes references in the four-cell form that ParseOperandRef packs into three bytes, so the two
// must agree on letters and number position. Nothing is kept between calls.
int Line(int cell) { return cell / LCD_COLUMNS; }
int Column(int cell) { return cell % LCD_COLUMNS; }
int At(int line, int column) { return LCD_COLUMNS * line + column; }

// The stops per kind and mode: Down walks them in order and wraps through
// the kind cell; Up walks them backwards unless the row says otherwise.
const ParamBrowseRow kBrowse[] = {
    {' ', 'T', 1, 15, {13, At(2, 0)}, false, false, PARAM_WALK_TIMER},
    {' ', 'C', 8, 8, {13, At(1, 4), At(2, 4), At(3, 4)}, false, false, PARAM_WALK_SKIP},
    {' ', 'C', 1, 7, {13, At(2, 4)}, false, false, PARAM_WALK_SKIP},
    {' ', 'G', 1, 3, {13, At(1, 4), At(2, 4), At(3, 4)}, true, false, PARAM_WALK_SKIP},
    {' ', 'G', 4, 15, {13, At(1, 4), At(3, 4)}, false, true, PARAM_WALK_SKIP},
    {' ', 'R', 1, 2, {13, At(2, 5), At(3, 5)}, true, false, PARAM_WALK_NONE},
    {' ', 'R', 3, 3, {13, At(2, 4), At(3, 4)}, true, false, PARAM_WALK_NONE},
    {' ', 'R', 4, 4, {13, At(3, 3)}, false, false, PARAM_WALK_NONE},
    {'A', 'S', 0, 15, {13, At(1, 5), At(2, 5), At(3, 5)}, true, false, PARAM_WALK_SKIP},
    {'M', 'D', 0, 15, {13, At(1, 5), At(2, 5), At(3, 5)}, true, false, PARAM_WALK_SKIP},
    {'P', 'I', 0, 15, {13, At(1, 5), At(2, 5), At(3, 5)}, true, false, PARAM_WALK_SKIP},
    {'M', 'X', 0, 15, {13, At(1, 5), At(2, 5)}, true, false, PARAM_WALK_SKIP},
    {'M', 'U', 0, 15, {13, At(1, 5), At(2, 7), At(3, 7)}, false, false, PARAM_WALK_NONE},
};

bool Passes(int glyph, int walk)
{
    if (walk == PARAM_WALK_TIMER)
        return glyph == LCD_GLYPH_BLANK || glyph >= LCD_GLYPH_COLON;
    return glyph == LCD_GLYPH_BLANK || glyph == LCD_GLYPH_DOT || glyph >= 366;
}

} // namespace

int CellDigit(const CPanelLcd& lcd, int cell) { return LcdDigitValue(lcd.Cell(cell)); }

bool IsDigitCell(const CPanelLcd& lcd, int cell) { return IsDigitGlyph(lcd.Cell(cell)); }

int BcdPairOf(const CPanelLcd& lcd, int a, int b)
{
    // Each glyph's distance from the zero glyph is one nibble, so the digits 1 and 2 give 0x12.
    // Nothing checks that the cells hold digits; the mask only keeps the result within a byte.
    return ((lcd.Cell(a) - LCD_GLYPH_DIGIT0) * 16 + (lcd.Cell(b) - LCD_GLYPH_DIGIT0)) & 0xFF;
}

// The buffer must hold count + 1 characters, the last for the closing zero.
void CellText(const CPanelLcd& lcd, int first, int count, char* out)
{
    for (int i = 0; i < count; ++i)
        out[i] = LcdGlyphToChar(lcd.Cell(first + i));
    out[count] = 0;
}

ParamRef ShownParamRef(const CPanelState& s, const IPanelStation& station)
{
    ParamRef ref{};
    ref.prefix = s.m_nShownBlockPrefix ? char(s.m_nShownBlockPrefix) : ' ';
    ref.letter = char(s.m_nShownBlockLetter);
    ref.number = s.m_nShownBlockNumber;
    ref.subPage2 = s.m_bShownBlockSheet2 != 0;
    // The state's prefix 0 became ' ' above for the tables; the station lookup takes 0 again.
    const unsigned char* r = station.BlockRecordOf(ref.prefix == ' ' ? 0 : ref.prefix, ref.letter, ref.number);
    // Without a record the mode is 0, which no one-letter row of kBrowse accepts, while the
    // two-letter rows start at 0 and still match.
    ref.mode = r ? r[1] >> 4 : 0;
    return ref;
}

const ParamBrowseRow* FindBrowseRow(const ParamRef& ref)
{
    for (const ParamBrowseRow& row : kBrowse) {
        const bool kind = row.letter == ref.letter && (row.prefix == ' ' ? ref.prefix == ' ' : row.prefix == ref.prefix);
        if (kind && ref.mode >= row.modeLow && ref.mode <= row.modeHigh)
            return &row;
    }
    // Null is an ordinary result: AR has no row, and neither do counter modes above 8 or clock
    // modes above 4.
    return nullptr;
}

int BrowseTarget(const ParamBrowseRow& row, int cursor, int direction)
{
    int count = 0;
    while (count < 4 && row.stops[count])
        ++count;
    int at = -1;
    // The kind cell must match exactly, while a value stop matches from anywhere on its line. A
    // cursor on a line without a stop leaves at negative and stays where it is.
    for (int i = 0; i < count; ++i)
        if (i == 0 ? cursor == row.stops[0] : Line(cursor) == Line(row.stops[i]) && cursor != 13)
            at = i;
    if (at < 0)
        return cursor;
    const int step = direction > 0 || row.upSameOrder ? 1 : -1;
    // Adding count keeps the remainder from going negative: with four stops, Up from the kind cell
    // gives (0 - 1 + 4) % 4 = 3, the last line, and Down from there gives (3 + 1 + 4) % 4 = 0.
    const int next = (at + step + count) % count;
    if (next == 0)
        return row.stops[0];
    // The column is kept only between value lines; coming from the kind cell, the row's own column
    // applies.
    if (row.keepColumn && at != 0)
        return At(Line(row.stops[next]), Column(cursor));
    return row.stops[next];
}

int SettleCursor(const CPanelLcd& lcd, int cell, int walk, bool down)
{
    if (walk == PARAM_WALK_NONE || cell % LCD_PAGE_CELLS == 13)
        return cell;
    int c = cell;
    // Going down onto a timer's point, the cursor starts one cell further right, and the direction
    // below is chosen from that column.
    if (walk == PARAM_WALK_TIMER && down && lcd.Cell(c) == LCD_GLYPH_DOT)
        ++c;
    const int line = Line(cell);
    const int step = Column(c) <= 7 ? 1 : -1;
    for (int guard = 0; guard < LCD_COLUMNS && Passes(lcd.Cell(c), walk); ++guard) {
        c += step;
        // Line(-1) is also 0 because division rounds towards zero, so c < 0 is needed to notice a
        // walk off the left end of the first line.
        if (Line(c) != line || c < 0)
            return cell;
    }
    return Passes(lcd.Cell(c), walk) ? cell : c;
}

int ParseOperandRef(const CPanelLcd& lcd, int first, int type)
{
    if (IsDigitCell(lcd, first)) {
        // Type 4 skips the point at first + 2 and leaves the third byte 0: 12.34 becomes 0x123400,
        // and type 6 turns 123456 into 0x123456.
        if (type == 4)
            return BcdPairOf(lcd, first, first + 1) << 16 | BcdPairOf(lcd, first + 3, first + 4) << 8;
        if (type == 6)
            return BcdPairOf(lcd, first, first + 1) << 16 | BcdPairOf(lcd, first + 2, first + 3) << 8
                   | BcdPairOf(lcd, first + 4, first + 5);
        return 0;
    }
    char t[5];
    CellText(lcd, first, 4, t);
    // The two digits are joined as nibbles, so a shown 12 is 0x12 (18), not twelve.
    const int nn = 16 * CellDigit(lcd, first + 2) + CellDigit(lcd, first + 3);
    if (t[1] == 'V' || t[1] == 'A')
        return ((t[1] == 'V' ? 0xD0 : 0xA0) + CellDigit(lcd, first + 3)) << 16;
    // The blank before T keeps AT out of this case. Numbers from 10 go to a second range 0x30
    // higher: T05 gives 0xB5 in the top byte, T12 gives 0xB0 + 0x30 + 2 = 0xE2.
    if ((t[0] == ' ' && t[1] == 'T') || t[1] == 'C') {
        const int base = t[1] == 'T' ? 0xB0 : 0xC0;
        return (nn <= 15 ? base + nn : base + 0x30 + (nn & 0x0F)) << 16;
    }
    static const char* const kinds[] = {"AT", "AQ", "DR", "AS", "MD", "PI", "MX", "AR"};
    // The position in kinds is part of the packed value, so the order must not change: AT05 gives
    // 0xA00105 and DR12 gives 0xA00312.
    for (int k = 0; k < 8; ++k)
        if (std::strncmp(t, kinds[k], 2) == 0)
            return 0xA0 << 16 | (k + 1) << 8 | (nn & 0xFF);
    return 0;
}

namespace {

const char* const kCellSources[] = {" V", " A", " T", " C", "AT", "AQ", "DR", "AS", "MD", "PI", "MX", "AR"};
const int kCellSourceCount = int(sizeof kCellSources / sizeof kCellSources[0]);

// Letters that match no source count as a constant, just as digits do.
int CellSourceIndex(const CPanelLcd& lcd, int start)
{
    char t[3];
    CellText(lcd, start, 2, t);
    for (int i = 0; i < kCellSourceCount; ++i)
        if (std::strncmp(t, kCellSources[i], 2) == 0)
            return i;
    return -1; // a constant
}

} // namespace

bool StepParamSource(CPanelLcd& lcd, int start, int width, const char* constant)
{
    const int next = CellSourceIndex(lcd, start) + 1; // a constant (-1) goes to the first source
    // The longer of the field and the constant is blanked, so nothing of the earlier text is left
    // beside the new one.
    const int cells = std::max(width, int(std::strlen(constant)));
    for (int i = 0; i < cells; ++i)
        lcd.Put(start + i, LCD_GLYPH_BLANK);
    LcdWriter w(lcd, start);
    // From AR, index 11, next is 12 and equals the count, so the constant is written; from " V" it
    // is 1, which shows " A01".
    if (next < kCellSourceCount) {
        w.Text(0, 0, kCellSources[next]);
        w.Text(0, 2, "01");
        return true;
    }
    w.Text(0, 0, constant);
    return false;
}
