// Reading and stepping the operand fields on the LCD.
#include "panel/LcdFieldParsers.h"

#include "panel/OperandNumbers.h"

#include "panel/DigitSteppers.h"
#include "panel/PanelFieldEditor.h"
#include "panel/PanelWeekdays.h"

#include <cctype>
#include <cstring>

namespace {

// The cast matters: std::toupper is undefined for a negative char.
char Upper(int glyph) { return char(std::toupper(static_cast<unsigned char>(LcdGlyphToChar(glyph)))); }
char At(const CPanelLcd& lcd, int cell) { return Upper(lcd.Cell(cell)); }
bool IsBlank(const CPanelLcd& lcd, int cell) { return lcd.Cell(cell) == LCD_GLYPH_BLANK; }
// A cell without a digit counts as 0, so a blank high digit does not spoil the number.
int Hex(const CPanelLcd& lcd, int cell)
{
    const int v = LcdDigitValue(lcd.Cell(cell));
    return v < 0 ? 0 : v;
}

// Packs two decimal digits into one byte, a digit to each half: 2 and 5 give 0x25.
int Bcd(int a, int b) { return a * 16 + b; }

} // namespace

int LcdParseOperandRef(const CPanelLcd& lcd, int first, int form)
{
    int c[6];
    for (int i = 0; i < 6; ++i)
        c[i] = lcd.Cell(first + i);
    if (IsDigitGlyph(c[0])) {
        // The mask keeps a non-digit (-1) within its own four bits, where it reads as F.
        auto d = [&](int i) { return LcdDigitValue(c[i]) & 0x0F; };
        if (form == 4)
            return Bcd(d(0), d(1)) << 16 | Bcd(d(3), d(4)) << 8;
        if (form == 6)
            return Bcd(d(0), d(1)) << 16 | Bcd(d(2), d(3)) << 8 | Bcd(d(4), d(5));
        return 0;
    }
    const char letters[2] = {At(lcd, first), At(lcd, first + 1)};
    return OperandRefCode(letters, 16 * Hex(lcd, first + 2) + Hex(lcd, first + 3));
}

int LcdParseWeekday(const CPanelLcd& lcd, int language, int first, int second)
{
    return PanelWeekdayOfGlyphs(language, lcd.Cell(first), lcd.Cell(second));
}

// ---- the operand digit ----

namespace {

// The kind of the number whose high digit is at `high`, by the letter
// before it and the cell before that (a coil's prefix stands at a column
// divisible by 4; one-letter tests do not apply there).
int KindAt(const CPanelLcd& lcd, int high)
{
    const int p = high - 2, letter = high - 1;
    const bool single = IsBlank(lcd, p) || p % LCD_COLUMNS % 4 != 0;
    return OperandKindOfLetters(At(lcd, p), At(lcd, letter), LcdGlyphToChar(lcd.Cell(letter)), single, IsBlank(lcd, p),
                         LcdGlyphToChar(lcd.Cell(high)) == 'o');
}

// Numbers stand on the LCD in hexadecimal, so 31 is put as 1F.
void PutHex(CPanelLcd& lcd, int cell, int v)
{
    lcd.Put(cell, LcdHexDigitGlyph(v / 16 % 16));
    lcd.Put(cell + 1, LcdHexDigitGlyph(v % 16));
}

} // namespace

bool StepOperandDigit(CPanelLcd& lcd, int cursor, bool series3, bool up)
{
    // Only a register number has a letter for its high digit (DRA0 ... DRF0).
    const char before = LcdGlyphToChar(lcd.Cell(cursor - 1));
    // The test of `before` is needed because strchr also finds the terminating zero.
    const bool hexBefore = before && std::strchr("ABCDEF", before) != nullptr;
    // A, C and other hexadecimal letters can be kind letters too, so one before the cursor is a
    // high digit only after DR. In DRA0 the cursor on 0 is on the low digit; in C05 the cursor on
    // 0 is on the high one.
    const bool onLow = IsDigitGlyph(lcd.Cell(cursor - 1))
                       || (hexBefore && At(lcd, cursor - 3) == 'D' && At(lcd, cursor - 2) == 'R');
    const int high = onLow ? cursor - 1 : cursor;
    if (LcdDigitValue(lcd.Cell(high)) < 0 || LcdDigitValue(lcd.Cell(high + 1)) < 0)
        return false;
    const int kind = KindAt(lcd, high);
    // Both digits are written back because a step may change the other one: DRE5 stepped up on its
    // high digit would pass 240 and becomes DRF0.
    PutHex(lcd, high, StepOperandKindNumber(kind, 16 * Hex(lcd, high) + Hex(lcd, high + 1), onLow, series3, up));
    return true;
}

bool StepBlockNumber(CPanelLcd& lcd, int letterCell, bool up)
{
    struct Count { const char* name; int last; };
    // Two-letter names must stay ahead of the one-letter ones, which compare the letter alone;
    // otherwise AR and DR would be taken for R with its limit of 31.
    static const Count kCounts[] = {{"AS", 31}, {"MD", 31}, {"PI", 15}, {"MX", 15}, {"AR", 15}, {"MU", 15},
                                    {"DR", 240}, {"T", 31}, {"C", 31}, {"R", 31}, {"G", 31}, {"H", 31},
                                    {"P", 2}, {"L", 8}};
    const char pair[3] = {At(lcd, letterCell - 1), At(lcd, letterCell), 0};
    for (const Count& k : kCounts) {
        const bool match = k.name[1] ? std::strcmp(pair, k.name) == 0 : pair[1] == k.name[0];
        if (!match)
            continue;
        const int n = 16 * Hex(lcd, letterCell + 1) + Hex(lcd, letterCell + 2);
        PutHex(lcd, letterCell + 1, StepWrap(n, 1, k.last, up));
        return true;
    }
    return false;
}

bool StepOperandLetter(CPanelLcd& lcd, int cursor, bool up)
{
    static const char kCycle[] = "IGRCTNMYQZX";
    const char c = LcdGlyphToChar(lcd.Cell(cursor));
    const bool lower = std::islower(static_cast<unsigned char>(c)) != 0;
    const char* at = std::strchr(kCycle, std::toupper(static_cast<unsigned char>(c)));
    if (c == 'L' || c == 'l')
        return false;
    // A zero character matches the terminator of kCycle, hence the separate test of `c`.
    if (!at || !c)
        return false;
    // The old number may lie beyond the new kind's range, as R1F would for I, so it is replaced.
    lcd.Put(cursor + 1, CharToLcdGlyph('0'));
    lcd.Put(cursor + 2, CharToLcdGlyph('1'));
    const int count = int(std::strlen(kCycle));
    const int i = StepWrap(int(at - kCycle), 0, count - 1, up);
    const char next = lower ? char(std::tolower(kCycle[i])) : kCycle[i];
    lcd.Put(cursor, CharToLcdGlyph(next));
    return true;
}

bool StepOutputValue(CPanelLcd& lcd, int cursor, bool currentOutput, bool up)
{
    const int line = cursor - cursor % LCD_COLUMNS;
    if (!IsDigitGlyph(lcd.Cell(line + 6)))
        return false;
    static const int kColumns[4] = {6, 7, 9, 10};
    // The four digits form one value in hundredths: 12.34 becomes 1234, and a cursor on column 9
    // gives position 2. On the dot no position is found and nothing is written.
    int value = 0, position = -1;
    for (int k = 0; k < 4; ++k) {
        value = 10 * value + (LcdDigitValue(lcd.Cell(line + kColumns[k])) & 0x0F);
        if (line + kColumns[k] == cursor)
            position = k;
    }
    if (position < 0)
        return false;
    value = StepOutputDigit(value, position, currentOutput ? 2000 : 1000, up);
    static const int kWeights[4] = {1000, 100, 10, 1};
    for (int k = 0; k < 4; ++k)
        lcd.Put(line + kColumns[k], DigitGlyph(value / kWeights[k] % 10));
    return true;
}

int SkipToEditableCell(const CPanelLcd& lcd, int cursor)
{
    if (cursor % LCD_PAGE_CELLS == 13)
        return cursor;
    const int line = cursor - cursor % LCD_COLUMNS;
    // Columns 0 to 7 search to the right and the others to the left.
    const int step = cursor % LCD_COLUMNS <= 7 ? 1 : -1;
    auto skippable = [&](int cell) {
        const int g = lcd.Cell(cell);
        return g == LCD_GLYPH_BLANK || g == LCD_GLYPH_DOT || g >= CharToLcdGlyph('w');
    };
    int cell = cursor;
    while (skippable(cell)) {
        const int next = cell + step;
        if (next < line || next >= line + LCD_COLUMNS)
            return cursor; // nothing to edit that way: the cursor stays
        cell = next;
    }
    return cell;
}
