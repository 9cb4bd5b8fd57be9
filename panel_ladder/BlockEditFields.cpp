// The LCD editors' block pages: the step each field cell takes with Up and
// Down while it is edited, per kind, mode and page mark, through the one
// field editor.
#include "panel_ladder/BlockEditRules.h"

#include "panel_ladder/CellFieldStep.h"
#include "panel/PanelWeekdays.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

enum Rule : int {
    R_MODE,        // the mode digit low..high; the mode changed
    R_RANGE,       // a one-digit setting low..high
    R_PRESET,      // digits while C4 is one (not the point), else the number at C6-C7
    R_LETTER,      // an operand's kind letter
    R_NUMBER,      // the operand number ending at the cell (unless Low)
    R_CHOICE,      // 1 and 2 alternate
    R_VALUE,       // digits while C5 is one (not the point), else the number at C7-C8
    R_WEEKDAY,     // the two cells ending at the cell
    R_HOUR,
    R_MINUTE,
    R_MONTH,       // then the day of the line follows the month's length
    R_DAY,
    R_DIGIT,
    R_DIGIT_IF_C5, // a digit while C5 of the line is one, else nothing
    R_DIGIT_OR_NUMBER_IF_C5,
    R_REF_OR_CAPPED, // a reference's number at C7-C8 (C9 blank), the sign at C4, capped digits C5-C9
    R_REF_OR_SIGNED, // a reference's number at C7-C8 (C9 blank), else the six cells C4-C9
    R_SIGNED_GROUP,  // the six cells of the row's group
    R_HEX,
    R_HEX_0_7,
    R_MU_VALUE,      // hexadecimal digits, or a DR reference's number
    R_FILTER_VALUE,  // digits while C5-C6 are digits (not the point), else the number at C7-C8
    R_LINK_COUNT,    // the I/O link's point count, then its ends
    R_LINK_KIND,     // its operand letter, the start back to 01
    R_LINK_START,    // its start number (the cell: high or low digit)
    R_LINK_WORD,     // its first W word, by eight
    R_PWM_PAIR,      // the shown pair 1-8, its values drawn from the record
    R_PWM_VALUE,     // capped digits, or a reference's number at C7-C8 (C9 blank)
    R_SHIFT_COUNT,   // the shift register's bit count, then its end
    R_SHIFT_KIND,    // its output letter, the start back to 01
    R_SHIFT_START,   // its start number, then its end
};

// Column sets of the signed groups: 6 columns, -1 a fixed blank sign or 0.
const int kPlainGroup[6] = {4, 5, 6, 7, 8, 9};
const int kDotAt9Group[6] = {4, 5, 6, 7, 8, 10};
const int kDotAt8Group[6] = {4, 5, 6, 7, 9, 10};
const int kGainGroup[6] = {-1, -1, 5, 6, 8, 9};
const int kRampTimeGroup[6] = {-1, 5, 6, 7, 8, 10};
const int kRegisterGroup[6] = {5, 6, 7, 8, 9, 10};

struct FieldRow {
    char prefix; // as the browse rows
    char letter;
    int modeLow, modeHigh;
    int sheet; // 0 either
    int pLow, pHigh;
    int rule;
    int low, high;
    const int* group;
    bool lineWide; // pLow/pHigh are columns, on lines 0-3
};

const FieldRow kFields[] = {
    {' ', 'T', -1, 15, 0, 4, 4, R_MODE, 0, 6, nullptr, false},
    {' ', 'T', -1, 15, 0, 18, 18, R_RANGE, 1, 4, nullptr, false},
    {' ', 'T', -1, 15, 0, 36, 40, R_PRESET, 0, 0, nullptr, false},
    {' ', 'T', -1, 15, 0, 48, 48, R_LETTER, 0, 0, nullptr, false},
    {' ', 'T', -1, 15, 0, 49, 50, R_NUMBER, 0, 0, nullptr, false},
    {' ', 'C', -1, 15, 0, 4, 4, R_MODE, 0, 8, nullptr, false},
    {' ', 'C', 7, 8, 0, 18, 18, R_CHOICE, 0, 0, nullptr, false},
    {' ', 'C', -1, 6, 0, 16, 16, R_LETTER, 0, 0, nullptr, false},
    {' ', 'C', 9, 15, 0, 16, 16, R_LETTER, 0, 0, nullptr, false},
    {' ', 'C', -1, 6, 0, 17, 18, R_NUMBER, 0, 0, nullptr, false},
    {' ', 'C', 9, 15, 0, 17, 18, R_NUMBER, 0, 0, nullptr, false},
    {' ', 'C', -1, 7, 0, 48, 48, R_LETTER, 0, 0, nullptr, false},
    {' ', 'C', 9, 15, 0, 48, 48, R_LETTER, 0, 0, nullptr, false},
    {' ', 'C', -1, 7, 0, 49, 50, R_NUMBER, 0, 0, nullptr, false},
    {' ', 'C', 9, 15, 0, 49, 50, R_NUMBER, 0, 0, nullptr, false},
    {' ', 'C', -1, 15, 0, 21, 25, R_VALUE, 0, 0, nullptr, false},
    {' ', 'C', -1, 15, 0, 37, 42, R_VALUE, 0, 0, nullptr, false},
    {' ', 'C', -1, 15, 0, 53, 58, R_VALUE, 0, 0, nullptr, false},
    {' ', 'R', -1, 15, 0, 18, 18, R_MODE, 0, 4, nullptr, false},
    {' ', 'R', 3, 3, 0, 5, 9, R_DIGIT, 0, 0, nullptr, false},
    {' ', 'R', -1, 15, 0, 6, 6, R_WEEKDAY, 0, 0, nullptr, false},
    {' ', 'R', -1, 15, 0, 9, 9, R_WEEKDAY, 0, 0, nullptr, false},
    {' ', 'R', 3, 3, 0, 38, 38, R_MONTH, 0, 0, nullptr, false},
    {' ', 'R', 3, 3, 0, 54, 54, R_MONTH, 0, 0, nullptr, false},
    {' ', 'R', 3, 3, 0, 41, 41, R_DAY, 0, 0, nullptr, false},
    {' ', 'R', 3, 3, 0, 57, 57, R_DAY, 0, 0, nullptr, false},
    {' ', 'R', -1, 15, 0, 38, 38, R_HOUR, 0, 0, nullptr, false},
    {' ', 'R', -1, 3, 0, 54, 54, R_HOUR, 0, 0, nullptr, false}, // mode 4's line 3 has no hour
    {' ', 'R', -1, 15, 0, 41, 41, R_MINUTE, 0, 0, nullptr, false},
    {' ', 'R', -1, 15, 0, 57, 57, R_MINUTE, 0, 0, nullptr, false},
    {' ', 'G', -1, 15, 0, 4, 4, R_MODE, 0, 7, nullptr, false},
    {' ', 'G', -1, 15, 0, 21, 22, R_DIGIT, 0, 0, nullptr, false},
    {' ', 'G', -1, 15, 0, 37, 38, R_DIGIT, 0, 0, nullptr, false},
    {' ', 'G', -1, 15, 0, 23, 23, R_NUMBER, 0, 0, nullptr, false},
    {' ', 'G', -1, 15, 0, 39, 39, R_NUMBER, 0, 0, nullptr, false},
    {' ', 'G', -1, 15, 0, 24, 24, R_DIGIT_OR_NUMBER_IF_C5, 0, 0, nullptr, false},
    {' ', 'G', -1, 15, 0, 40, 40, R_DIGIT_OR_NUMBER_IF_C5, 0, 0, nullptr, false},
    {' ', 'G', -1, 15, 0, 56, 56, R_DIGIT_OR_NUMBER_IF_C5, 0, 0, nullptr, false},
    {' ', 'G', -1, 15, 0, 25, 25, R_DIGIT_IF_C5, 0, 0, nullptr, false},
    {' ', 'G', -1, 15, 0, 41, 41, R_DIGIT_IF_C5, 0, 0, nullptr, false},
    {' ', 'G', -1, 15, 0, 53, 54, R_DIGIT_IF_C5, 0, 0, nullptr, false},
    {' ', 'G', -1, 15, 0, 57, 57, R_DIGIT_IF_C5, 0, 0, nullptr, false},
    {' ', 'G', -1, 15, 0, 55, 55, R_NUMBER, 0, 0, nullptr, false},
    {'A', 'S', -1, 15, 0, 29, 30, R_NUMBER, 0, 0, nullptr, false},
    {'A', 'S', -1, 15, 0, 20, 25, R_REF_OR_CAPPED, 0, 0, nullptr, false},
    {'A', 'S', -1, 15, 0, 36, 41, R_REF_OR_CAPPED, 0, 0, nullptr, false},
    {'A', 'S', -1, 15, 0, 52, 57, R_REF_OR_CAPPED, 0, 0, nullptr, false},
    {'M', 'D', -1, 15, 0, 29, 30, R_NUMBER, 0, 0, nullptr, false},
    {'M', 'D', -1, 15, 0, 20, 25, R_REF_OR_CAPPED, 0, 0, nullptr, false},
    {'M', 'D', -1, 15, 0, 36, 41, R_REF_OR_CAPPED, 0, 0, nullptr, false},
    {'M', 'D', -1, 15, 0, 52, 57, R_REF_OR_CAPPED, 0, 0, nullptr, false},
    {'M', 'X', -1, 15, 0, 2, 2, R_RANGE, 0, 3, nullptr, false},
    {'M', 'X', -1, 15, 0, 16, 16, R_LETTER, 0, 0, nullptr, false},
    {'M', 'X', -1, 15, 0, 32, 32, R_LETTER, 0, 0, nullptr, false},
    {'M', 'X', -1, 15, 0, 17, 18, R_NUMBER, 0, 0, nullptr, false},
    {'M', 'X', -1, 15, 0, 33, 34, R_NUMBER, 0, 0, nullptr, false},
    {'M', 'X', -1, 15, 0, 4, 9, R_REF_OR_SIGNED, -32768, 32767, kPlainGroup, true},
    {'A', 'R', -1, 15, 0, 2, 2, R_CHOICE, 0, 0, nullptr, false},
    {'A', 'R', -1, 15, 0, 16, 16, R_LETTER, 0, 0, nullptr, false},
    {'A', 'R', -1, 15, 0, 32, 32, R_LETTER, 0, 0, nullptr, false},
    {'A', 'R', -1, 15, 0, 17, 18, R_NUMBER, 0, 0, nullptr, false},
    {'A', 'R', -1, 15, 0, 33, 34, R_NUMBER, 0, 0, nullptr, false},
    {'A', 'R', -1, 15, 0, 29, 30, R_NUMBER, 0, 0, nullptr, false},
    {'A', 'R', 1, 1, 2, 37, 41, R_SIGNED_GROUP, 0, 32767, kGainGroup, false},
    {'A', 'R', 2, 2, 2, 53, 58, R_SIGNED_GROUP, 0, 32767, kRampTimeGroup, false},
    {'A', 'R', -1, 15, 0, 4, 9, R_REF_OR_SIGNED, 0, 32767, kPlainGroup, true},
    {'P', 'I', -1, 15, 0, 29, 30, R_NUMBER, 0, 0, nullptr, false},
    {'P', 'I', -1, 15, 0, 2, 2, R_RANGE, 0, 3, nullptr, false},
    {'P', 'I', -1, 15, 1, 20, 25, R_REF_OR_SIGNED, -32768, 32767, kPlainGroup, false},
    {'P', 'I', -1, 15, 2, 20, 25, R_REF_OR_SIGNED, 0, 65535, kPlainGroup, false},
    {'P', 'I', -1, 15, 1, 36, 41, R_REF_OR_SIGNED, -32768, 32767, kPlainGroup, false},
    {'P', 'I', -1, 15, 2, 36, 42, R_REF_OR_SIGNED, 0, 65535, kDotAt9Group, false},
    {'P', 'I', -1, 15, 0, 52, 58, R_REF_OR_SIGNED, 0, 65535, kDotAt8Group, false},
    {'M', 'U', -1, 15, 0, 4, 4, R_RANGE, 1, 5, nullptr, false},
    {' ', 'H', -1, 15, 0, 4, 4, R_CHOICE, 0, 0, nullptr, false},
    {' ', 'F', -1, 15, 0, 4, 4, R_MODE, 0, 4, nullptr, false},
    {' ', 'F', -1, 15, 0, 18, 18, R_RANGE, 1, 3, nullptr, false},
    {' ', 'F', -1, 15, 0, 37, 40, R_FILTER_VALUE, 0, 0, nullptr, false},
    {' ', 'F', -1, 15, 0, 53, 56, R_FILTER_VALUE, 0, 0, nullptr, false},
    {'M', 'U', -1, 15, 0, 23, 23, R_HEX_0_7, 0, 0, nullptr, false},
    {'M', 'U', -1, 15, 0, 24, 24, R_HEX, 0, 0, nullptr, false},
    {'M', 'U', -1, 15, 0, 37, 40, R_MU_VALUE, 0, 0, nullptr, false},
    {'M', 'U', -1, 15, 0, 55, 56, R_NUMBER, 0, 0, nullptr, false},
    {' ', 'L', -1, 15, 0, 4, 4, R_MODE, 1, 2, nullptr, false},
    {' ', 'L', -1, 15, 0, 18, 18, R_LINK_COUNT, 0, 0, nullptr, false},
    {' ', 'L', -1, 15, 0, 20, 20, R_LINK_KIND, 0, 0, nullptr, false},
    {' ', 'L', -1, 15, 0, 21, 22, R_LINK_START, 0, 0, nullptr, false},
    {' ', 'L', -1, 15, 0, 54, 54, R_LINK_WORD, 0, 0, nullptr, false},
    {' ', 'P', -1, 15, 0, 4, 4, R_MODE, 1, 2, nullptr, false},
    {' ', 'P', -1, 15, 0, 11, 11, R_PWM_PAIR, 1, 8, nullptr, false},
    {' ', 'P', -1, 15, 0, 16, 16, R_LETTER, 0, 0, nullptr, false},
    {' ', 'P', -1, 15, 0, 32, 32, R_LETTER, 0, 0, nullptr, false},
    {' ', 'P', -1, 15, 0, 48, 48, R_LETTER, 0, 0, nullptr, false},
    {' ', 'P', -1, 15, 0, 17, 18, R_NUMBER, 0, 0, nullptr, false},
    {' ', 'P', -1, 15, 0, 33, 34, R_NUMBER, 0, 0, nullptr, false},
    {' ', 'P', -1, 15, 0, 49, 50, R_NUMBER, 0, 0, nullptr, false},
    {' ', 'P', -1, 15, 0, 37, 41, R_PWM_VALUE, 0, 0, nullptr, false},
    {' ', 'P', -1, 15, 0, 53, 57, R_PWM_VALUE, 0, 0, nullptr, false},
    {' ', 'S', -1, 15, 0, 18, 18, R_SHIFT_COUNT, 0, 0, nullptr, false},
    {' ', 'S', -1, 15, 0, 32, 32, R_LETTER, 0, 0, nullptr, false},
    {' ', 'S', -1, 15, 0, 33, 34, R_NUMBER, 0, 0, nullptr, false},
    {' ', 'S', -1, 15, 0, 36, 36, R_SHIFT_KIND, 0, 0, nullptr, false},
    {' ', 'S', -1, 15, 0, 37, 38, R_SHIFT_START, 0, 0, nullptr, false},
};

bool SameKind(const FieldRow& row, const BlockRef& ref)
{
    if (row.letter != ref.letter || ref.registerPage)
        return false;
    if (row.letter == 'R' || row.letter == 'S')
        return (row.prefix == 'A') == (ref.prefix == 'A') && ref.prefix != 'D';
    return true;
}

const FieldRow* FindField(const BlockRef& ref, int p)
{
    for (const FieldRow& row : kFields) {
        const int at = row.lineWide ? p % LCD_COLUMNS : p;
        if (SameKind(row, ref) && ref.mode >= row.modeLow && ref.mode <= row.modeHigh
            && (row.sheet == 0 || row.sheet == ref.sheet) && at >= row.pLow && at <= row.pHigh)
            return &row;
    }
    return nullptr;
}

bool Edit(BlockPageCells& page, PanelField f, int p, int delta)
{
    f.cell += page.base;
    for (int& g : f.group)
        if (g >= 0)
            g += page.base;
    return StepFieldInCells(page.lcd, f, page.base + p, delta);
}

// The operand number whose digits are first, first + 1: within its kind's
// range (the letters in the two cells before), unless it shows Low.
bool NumberStep(BlockPageCells& page, int p, int first, int delta)
{
    if (page.Char(first + 1) == 'w')
        return false;
    char letters[3] = {page.Char(first - 2), page.Char(first - 1), 0};
    return Edit(page, PanelOperandNumberField(first, OperandNumberLimit(letters), 0), p, delta);
}

// The number under the cursor: its first digit is the cursor's cell when
// the cell before is no digit, else the cell before.
int NumberFirst(const BlockPageCells& page, int p)
{
    return page.IsDigit(p - 1) || (page.Char(p - 1) >= 'A' && page.Char(p - 1) <= 'F' && page.Char(p - 3) == 'D')
               ? p - 1 : p;
}

bool DigitStep(BlockPageCells& page, int p, int delta, int low = 0, int high = 9)
{
    if (page.Get(p) == LCD_GLYPH_DOT)
        return false;
    PanelField f = PanelDigitsField(p, 1, 0, high);
    f.low = low;
    return Edit(page, f, p, delta);
}

bool TwoDigitStep(BlockPageCells& page, int p, int low, int high, int delta)
{
    return Edit(page, PanelNumberField(p - 1, low, high, 0), p, delta);
}

// The operand letter cycle I G R C T N M Y Q Z X, its case kept; a new
// letter starts at number 01; the constant Low stays.
bool LetterStep(BlockPageCells& page, int p, int delta)
{
    static const char cycle[] = "IGRCTNMYQZX";
    const char c = page.Char(p);
    if (c == 'L')
        return false;
    const bool lower = std::islower(static_cast<unsigned char>(c)) != 0;
    const char* at = std::strchr(cycle, std::toupper(static_cast<unsigned char>(c)));
    if (!at || !c)
        return false;
    const int n = int(std::strlen(cycle));
    const char next = cycle[(int(at - cycle) + (delta > 0 ? 1 : n - 1)) % n];
    page.Put(p, CharToLcdGlyph(lower ? char(std::tolower(next)) : next));
    page.Put(p + 1, DigitGlyph(0));
    page.Put(p + 2, DigitGlyph(1));
    return true;
}

int MonthLength(int month, int year)
{
    if (month == 2)
        return year % 4 == 0 ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

int Two(const BlockPageCells& page, int first)
{
    const int a = page.Get(first) - LCD_GLYPH_DIGIT0, b = page.Get(first + 1) - LCD_GLYPH_DIGIT0;
    return 10 * a + b;
}

// The year of a line's date: line 2's the first (L0 C5-C6), line 3's the
// second (L0 C8-C9).
int YearOf(const BlockPageCells& page, int p) { return Two(page, p / LCD_COLUMNS == 2 ? 5 : 8); }

// The bounds of an AR value: by the mode, the page mark and the line.
void RampBounds(const BlockRef& ref, int p, int& low, int& high)
{
    if (ref.mode != 1) {
        low = 0, high = 32767;
        return;
    }
    if (ref.sheet == 1) {
        low = -10000, high = 20000;
        return;
    }
    static const int lows[4] = {0, 1, 0, -10000}, highs[4] = {20000, 10000, 1000, 10000};
    low = lows[p / LCD_COLUMNS];
    high = highs[p / LCD_COLUMNS];
}

bool SignedStep(BlockPageCells& page, const FieldRow& row, const BlockRef& ref, int p, int delta)
{
    const int line = p / LCD_COLUMNS * LCD_COLUMNS;
    int low = row.low, high = row.high;
    if (ref.letter == 'R')
        RampBounds(ref, p, low, high);
    int group[6];
    bool member = false;
    for (int i = 0; i < 6; ++i) {
        group[i] = row.group[i] < 0 ? -1 : line + row.group[i];
        member = member || group[i] == p;
    }
    if (!member)
        return false;
    if (group[0] >= 0 && page.Get(group[0]) != LCD_GLYPH_MINUS_SIGN && page.Get(group[0]) != LCD_GLYPH_BLANK)
        page.Put(group[0], LCD_GLYPH_BLANK);
    return Edit(page, PanelSignedField(group, low, high, 0), p, delta);
}

// ---- the I/O link and the shift register: numbers of several cells ----

int HexAt(const BlockPageCells& page, int first)
{
    const int a = HexDigitValue(page.Char(first)), b = HexDigitValue(page.Char(first + 1));
    return a < 0 || b < 0 ? 1 : 16 * a + b;
}

void PutHex2(BlockPageCells& page, int first, int value)
{
    page.Put(first, HexDigitGlyph(value >> 4));
    page.Put(first + 1, HexDigitGlyph(value));
}

void PutDec2(BlockPageCells& page, int first, int value)
{
    page.Put(first, DigitGlyph(value / 10 % 10));
    page.Put(first + 1, DigitGlyph(value % 10));
}

int Wrap(int value, int low, int high) { return value > high ? low : value < low ? high : value; }

// The letter after (delta +1) or before `c` in a cycle; 0 when c is not in it.
char CycleLetter(const char* cycle, char c, int delta)
{
    const char* at = c ? std::strchr(cycle, c) : nullptr;
    if (!at)
        return 0;
    const int n = int(std::strlen(cycle));
    return cycle[(int(at - cycle) + (delta > 0 ? 1 : n - 1)) % n];
}

// The highest number of a link's operand letter.
int LinkCapacity(char letter) { return letter == 'Q' ? 8 : letter == 'M' || letter == 'N' ? 63 : 12; }

// The link's ends from its count, start and first word.
void LinkEnds(BlockPageCells& page)
{
    const int n = page.Get(18) - LCD_GLYPH_DIGIT0;
    PutHex2(page, 24, HexAt(page, 21) + n - 1);
    PutDec2(page, 56, Two(page, 53) + n - 1);
}

bool LinkStep(BlockPageCells& page, int rule, int p, int delta)
{
    const char letter = page.Char(20);
    const int n = page.Get(18) - LCD_GLYPH_DIGIT0, cap = LinkCapacity(letter);
    int s = HexAt(page, 21);
    const int greatest = cap + 1 - n;
    if (rule == R_LINK_COUNT) {
        const int most = std::min(8, cap + 1 - s);
        page.Put(18, DigitGlyph(Wrap(n + delta, 1, most < 1 ? 1 : most)));
    } else if (rule == R_LINK_KIND) {
        const char next = CycleLetter("INMYQX", letter, delta);
        if (!next)
            return false;
        page.Put(20, CharToLcdGlyph(next));
        PutHex2(page, 21, 1);
    } else if (rule == R_LINK_WORD) {
        PutDec2(page, 53, Wrap(Two(page, 53) + 8 * delta, 1, 57));
    } else if (letter == 'M' || letter == 'N') {
        if (p == 21 && delta > 0)
            s = s + 16 > greatest ? 1 : s + 16;
        else if (p == 21)
            s = s - 16 >= 1 ? s - 16 : 0x30 + s % 16;
        else if (s / 16 == 0)
            s = Wrap(s + delta, 1, 15);
        else
            s = (s & 0xF0) | ((s + delta) & 0x0F);
        PutHex2(page, 21, std::max(1, std::min(s, greatest)));
    } else {
        PutHex2(page, 21, Wrap(s + delta, 1, greatest < 1 ? 1 : greatest));
    }
    LinkEnds(page);
    return true;
}

int ShiftCapacity(char letter) { return letter == 'Q' ? 8 : letter == 'Y' ? 12 : 63; }

bool ShiftStep(BlockPageCells& page, int rule, int p, int delta)
{
    const char letter = page.Char(36);
    const int cap = ShiftCapacity(letter);
    int n = page.Get(18) - LCD_GLYPH_DIGIT0, s = HexAt(page, 37);
    if (rule == R_SHIFT_COUNT) {
        const int most = std::min(8, cap + 1 - s);
        n = Wrap(n + delta, 1, most < 1 ? 1 : most);
        page.Put(18, DigitGlyph(n));
    } else if (rule == R_SHIFT_KIND) {
        const char next = CycleLetter("QNMY", letter, delta);
        if (!next)
            return false;
        page.Put(36, CharToLcdGlyph(next));
        page.Put(40, CharToLcdGlyph(next));
        s = 1;
    } else {
        s = Wrap(s + delta * (p == 37 ? 16 : 1), 1, cap);
        if (s + n - 1 > cap)
            s = 1;
    }
    PutHex2(page, 37, s);
    PutHex2(page, 41, s + n - 1);
    return true;
}

bool PwmValueStep(BlockPageCells& page, int p, int delta)
{
    const int line = p / LCD_COLUMNS * LCD_COLUMNS, column = p % LCD_COLUMNS;
    if (page.Get(line + 9) == LCD_GLYPH_BLANK)
        return (column == 7 || column == 8) && NumberStep(page, p, line + 7, delta);
    return Edit(page, PanelCappedField(line + 5, 0), p, delta);
}

bool Step(BlockPageCells& page, const FieldRow& row, const BlockRef& ref, const unsigned char* record, int p,
          int delta, int language, bool& modeChanged)
{
    const int line = p / LCD_COLUMNS * LCD_COLUMNS, column = p % LCD_COLUMNS;
    switch (row.rule) {
    case R_MODE: modeChanged = true; return DigitStep(page, p, delta, row.low, row.high);
    case R_RANGE: return DigitStep(page, p, delta, row.low, row.high);
    case R_PRESET:
        if (page.IsDigit(line + 4))
            return DigitStep(page, p, delta);
        return (column == 6 || column == 7) && NumberStep(page, p, line + 6, delta);
    case R_LETTER: return LetterStep(page, p, delta);
    case R_NUMBER: return NumberStep(page, p, NumberFirst(page, p), delta);
    case R_CHOICE:
        page.Put(p, page.Get(p) == DigitGlyph(1) ? DigitGlyph(2) : DigitGlyph(1));
        modeChanged = ref.letter == 'R';
        return true;
    case R_VALUE:
        if (page.IsDigit(line + 5))
            return DigitStep(page, p, delta);
        return (column == 7 || column == 8) && NumberStep(page, p, line + 7, delta);
    case R_WEEKDAY: {
        int day = -1;
        for (int d = 0; d < 7 && day < 0; ++d) {
            CPanelLcd scratch;
            LcdPutWeekdayAbbrev(scratch, language, d, 0, 1);
            if (scratch.Cell(0) == page.Get(p - 1) && scratch.Cell(1) == page.Get(p))
                day = d;
        }
        day = ((day < 0 ? 0 : day) + (delta > 0 ? 1 : 6)) % 7;
        LcdPutWeekdayAbbrev(page.lcd, language, day, page.base + p - 1, page.base + p);
        return true;
    }
    case R_HOUR: return TwoDigitStep(page, p, 0, 23, delta);
    case R_MINUTE: return TwoDigitStep(page, p, 0, 59, delta);
    case R_MONTH: {
        TwoDigitStep(page, p, 1, 12, delta);
        const int length = MonthLength(Two(page, p - 1), YearOf(page, p));
        if (Two(page, p + 2) > length)
            TwoDigitStep(page, p + 3, length, length, 1);
        return true;
    }
    case R_DAY: return TwoDigitStep(page, p, 1, MonthLength(Two(page, p - 4), YearOf(page, p)), delta);
    case R_DIGIT: return DigitStep(page, p, delta);
    case R_DIGIT_IF_C5: return page.IsDigit(line + 5) && DigitStep(page, p, delta);
    case R_DIGIT_OR_NUMBER_IF_C5:
        return page.IsDigit(line + 5) ? DigitStep(page, p, delta) : NumberStep(page, p, NumberFirst(page, p), delta);
    case R_REF_OR_CAPPED: case R_REF_OR_SIGNED:
        if ((column == 7 || column == 8) && page.Get(line + 9) == LCD_GLYPH_BLANK)
            return NumberStep(page, p, line + 7, delta);
        if (row.rule == R_REF_OR_SIGNED)
            return SignedStep(page, row, ref, p, delta);
        return Edit(page, column == 4 ? PanelFlagField(p, PANEL_FIELD_SIGN_CELL, false) : PanelCappedField(line + 5, 0),
                    p, delta);
    case R_SIGNED_GROUP: return SignedStep(page, row, ref, p, delta);
    case R_HEX: case R_HEX_0_7: {
        return Edit(page, row.rule == R_HEX ? PanelHexField(p, 1, 0) : PanelDigitsField(p, 1, 0, 7), p, delta);
    }
    case R_FILTER_VALUE:
        if (page.IsDigit(line + 5) && page.IsDigit(line + 6))
            return DigitStep(page, p, delta);
        return (column == 7 || column == 8) && NumberStep(page, p, line + 7, delta);
    case R_LINK_COUNT: case R_LINK_KIND: case R_LINK_START: case R_LINK_WORD:
        return LinkStep(page, row.rule, p, delta);
    case R_SHIFT_COUNT: case R_SHIFT_KIND: case R_SHIFT_START: return ShiftStep(page, row.rule, p, delta);
    case R_PWM_VALUE: return PwmValueStep(page, p, delta);
    case R_PWM_PAIR:
        if (!DigitStep(page, p, delta, row.low, row.high))
            return false;
        RedrawPwmPair(page, record, page.Get(p) - LCD_GLYPH_DIGIT0);
        return true;
    case R_MU_VALUE:
        if (page.Char(line + 5) == 'D')
            return (column == 7 || column == 8) && NumberStep(page, p, line + 7, delta);
        return Edit(page, PanelHexField(p, 1, 0), p, delta);
    default: return false;
    }
}

} // namespace

bool StepBlockField(BlockPageCells& page, const BlockRef& ref, const unsigned char* record, int p, int delta,
                    int language, bool signedRegisters, bool& modeChanged)
{
    modeChanged = false;
    if (ref.registerPage) {
        // The data register's value: sign C5, digits C6-C10, or a
        // reference with C10 blank.
        if ((p == 40 || p == 41) && page.Get(42) == LCD_GLYPH_BLANK)
            return NumberStep(page, p, 40, delta);
        if (p < 37 || p > 42)
            return false;
        const FieldRow row{' ', ' ', 0, 0, 0, 37, 42, R_SIGNED_GROUP, signedRegisters ? -32768 : 0,
                           signedRegisters ? 32767 : 65535, kRegisterGroup, false};
        return SignedStep(page, row, ref, p, delta);
    }
    const FieldRow* row = FindField(ref, p);
    return row && Step(page, *row, ref, record, p, delta, language, modeChanged);
}
