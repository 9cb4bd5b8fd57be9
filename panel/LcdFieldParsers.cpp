// Reading and stepping the operand fields on the LCD.
#include "panel/LcdFieldParsers.h"

#include "panel/DigitSteppers.h"
#include "panel/PanelFieldEditor.h"
#include "panel/PanelWeekdays.h"

#include <cctype>
#include <cstring>

namespace {

char Upper(int glyph) { return char(std::toupper(static_cast<unsigned char>(LcdGlyphToChar(glyph)))); }
char At(const CPanelLcd& lcd, int cell) { return Upper(lcd.Cell(cell)); }
bool IsBlank(const CPanelLcd& lcd, int cell) { return lcd.Cell(cell) == LCD_GLYPH_BLANK; }
int Hex(const CPanelLcd& lcd, int cell)
{
    const int v = LcdDigitValue(lcd.Cell(cell));
    return v < 0 ? 0 : v;
}

// The two-letter reference kinds: their letters and their code.
struct PairKind {
    const char* letters;
    int code;
};
const PairKind kRefPairs[] = {{"AT", 1}, {"AQ", 2}, {"DR", 3}, {"AS", 4}, {"MD", 5}, {"PI", 6}, {"MX", 7}, {"AR", 8}};

int Bcd(int a, int b) { return a * 16 + b; }

} // namespace

int LcdParseOperandRef(const CPanelLcd& lcd, int first, int form)
{
    int c[6];
    for (int i = 0; i < 6; ++i)
        c[i] = lcd.Cell(first + i);
    if (IsDigitGlyph(c[0])) {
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

int OperandRefCode(const char letters[2], int number)
{
    const char c0 = char(std::toupper(static_cast<unsigned char>(letters[0])));
    const char c1 = char(std::toupper(static_cast<unsigned char>(letters[1])));
    const int n = number;
    if (c1 == 'V' || (c1 == 'A' && c0 == ' '))
        return ((c1 == 'V' ? 0xD0 : 0xA0) + n % 16) << 16;
    if ((c0 == ' ' && c1 == 'T') || c1 == 'C') {
        const int base = c1 == 'T' ? (n < 16 ? 0xB0 : 0xE0) : (n < 16 ? 0xC0 : 0xF0);
        return (base + n % 16) << 16;
    }
    for (const PairKind& k : kRefPairs)
        if (c0 == k.letters[0] && c1 == k.letters[1])
            return 0xA00000 + k.code * 0x100 + n;
    return 0;
}

int LcdParseWeekday(const CPanelLcd& lcd, int language, int first, int second)
{
    if (language < 1 || language > 10)
        return 0;
    CPanelLcd scratch;
    int byFirst = -1, matches = 0;
    for (int w = 0; w < 7; ++w) {
        LcdPutWeekdayAbbrev(scratch, language, w, 0, 1);
        if (scratch.Cell(0) != lcd.Cell(first))
            continue;
        if (scratch.Cell(1) == lcd.Cell(second))
            return w;
        byFirst = w;
        ++matches;
    }
    return matches == 1 ? byFirst : 0;
}

// ---- the operand digit ----

namespace {

enum OperandKind : int {
    K_NUMBER = 0, K_I = 1, K_X = 2, K_Z = 3, K_Q = 4, K_Y = 5, K_M = 6, K_T = 7, K_C = 8, K_R = 9, K_G = 10,
    K_H = 12, K_P = 13, K_L = 14, K_AS = 20, K_MD = 21, K_PI = 22, K_MX = 23, K_AR = 24, K_N = 26, K_V = 27,
    K_A = 28, K_AT = 29, K_AQ = 30, K_DR = 31, K_F = 35, K_NI = 38, K_NQ = 39,
};

// The kind of a number by the letters before it: `a` the cell before the
// letter (upper case), `b` the letter (upper case) and `raw` as shown;
// `single` where one-letter tests apply, `blank` when `a` is a blank, `lowO`
// when the number's first cell shows the small o of Low.
int KindOfLetters(char a, char b, char raw, bool single, bool blank, bool lowO)
{
    auto pair = [&](const char* t) { return a == t[0] && b == t[1]; };
    if (single && b == 'V') return K_V;
    if (pair("MX")) return K_MX;
    if (pair("AS")) return K_AS;
    if (pair("MD")) return K_MD;
    if (pair("PI")) return K_PI;
    if (pair("AR")) return K_AR;
    if (single && b == 'A') return K_A;
    if (single && b == 'Q') return K_Q;
    if (single && b == 'L' && !lowO) return K_L;
    if (pair("AT")) return K_AT;
    if (single && b == 'T') return K_T;
    if (single && b == 'C') return K_C;
    if (single && b == 'G') return K_G;
    if (pair("DR")) return K_DR;
    if (single && b == 'R') return K_R;
    if (single && b == 'M') return K_M;
    if (b == 'N') return K_N;
    if (b == 'H') return K_H;
    if (single && b == 'I') return K_I;
    if (single && b == 'Y') return K_Y;
    if (single && b == 'X') return K_X;
    if (single && b == 'Z') return K_Z;
    if (single && raw == 'F') return K_F;
    if (pair("AQ")) return K_AQ;
    if (blank && b == 'P') return K_P;
    if (pair("NI")) return K_NI;
    if (pair("NQ")) return K_NQ;
    return K_NUMBER;
}

// The kind of the number whose high digit is at `high`, by the letter
// before it and the cell before that (a coil's prefix stands at a column
// divisible by 4; one-letter tests do not apply there).
int KindAt(const CPanelLcd& lcd, int high)
{
    const int p = high - 2, letter = high - 1;
    const bool single = IsBlank(lcd, p) || p % LCD_COLUMNS % 4 != 0;
    return KindOfLetters(At(lcd, p), At(lcd, letter), LcdGlyphToChar(lcd.Cell(letter)), single, IsBlank(lcd, p),
                         LcdGlyphToChar(lcd.Cell(high)) == 'o');
}

bool IsHexKind(int kind)
{
    switch (kind) {
    case K_M: case K_N: case K_T: case K_C: case K_R: case K_G: case K_H: case K_AS: case K_MD: case K_PI:
    case K_MX: case K_AR: case K_F: case K_NI: return true;
    default: return false;
    }
}

// The top of a one-digit kind's numbers (0: not such a kind).
int SingleDigitTop(int kind)
{
    switch (kind) {
    case K_I: case K_X: case K_Y: return 12;
    case K_Z: case K_AT: case K_AQ: return 4;
    case K_Q: case K_L: case K_V: case K_A: return 8;
    case K_P: return 2;
    case K_NQ: return 15;
    default: return 0;
    }
}

int HighUpLimit(int kind)
{
    switch (kind) {
    case K_NUMBER: return 0x9A;
    case K_M: case K_N: return 0x40;
    case K_T: case K_C: case K_R: case K_G: case K_H: case K_AS: case K_MD: case K_F: case K_NI: return 0x20;
    default: return 0x10;
    }
}

int StepHigh(int kind, int v, bool series3, bool up)
{
    const int low = v & 0x0F;
    if (kind == K_DR) {
        if (up) {
            const int n = v + 16;
            return n <= 240 ? n : v < 240 ? 240 : n > 255 ? 1 : n;
        }
        return v - 16 > 0 ? v - 16 : low == 0 ? 1 : 240;
    }
    if (up) {
        const int n = v + 16 < HighUpLimit(kind) ? v + 16 : low;
        return n == 0 ? 0x10 : n;
    }
    if (v - 16 > 0)
        return v - 16;
    if (kind == K_NUMBER)
        return 0x90 + low;
    if (kind == K_M || kind == K_N)
        return (series3 ? 0x70 : 0x30) + low;
    return IsHexKind(kind) ? 0x10 + low : v;
}

int StepLow(int kind, int v, bool up)
{
    const int high = v & 0xF0;
    if (kind == K_NUMBER)
        return high + StepWrap(v & 0x0F, 0, 9, up);
    if (const int top = SingleDigitTop(kind))
        return StepWrap(v, 1, top, up);
    int low = StepWrap(v & 0x0F, high == 0 && !up ? 1 : 0, 15, up);
    const int n = high + low;
    return kind == K_DR && n > 240 ? 240 : n;
}

int StepKindNumber(int kind, int v, bool onLow, bool series3, bool up)
{
    const int n = onLow ? StepLow(kind, v, up) : StepHigh(kind, v, series3, up);
    return n == 0 && kind != K_NUMBER ? 1 : n;
}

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
    const bool hexBefore = before && std::strchr("ABCDEF", before) != nullptr;
    const bool onLow = IsDigitGlyph(lcd.Cell(cursor - 1))
                       || (hexBefore && At(lcd, cursor - 3) == 'D' && At(lcd, cursor - 2) == 'R');
    const int high = onLow ? cursor - 1 : cursor;
    if (LcdDigitValue(lcd.Cell(high)) < 0 || LcdDigitValue(lcd.Cell(high + 1)) < 0)
        return false;
    const int kind = KindAt(lcd, high);
    PutHex(lcd, high, StepKindNumber(kind, 16 * Hex(lcd, high) + Hex(lcd, high + 1), onLow, series3, up));
    return true;
}

int StepOperandNumber(const char letters[2], int number, bool lowDigit, bool series3, bool up)
{
    const char a = char(std::toupper(static_cast<unsigned char>(letters[0])));
    const char b = char(std::toupper(static_cast<unsigned char>(letters[1])));
    // A field's kind letters stand off the coil prefix columns.
    return StepKindNumber(KindOfLetters(a, b, letters[1], true, letters[0] == ' ', false), number, lowDigit, series3,
                          up);
}

bool StepBlockNumber(CPanelLcd& lcd, int letterCell, bool up)
{
    struct Count { const char* name; int last; };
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
    if (!at || !c)
        return false;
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
