// The LCD editors' block pages: SEL's switch of the field under the cursor
// and OK's store of it into the block's record. The stored encodings are
// those of the station file's block tables, as the instruction pages write
// them; one numbering of the record bytes, byte 0 the block number.
#include "panel_ladder/BlockEditRules.h"

#include "ladder/ParamCell.h"
#include "panel_ladder/LadderEditor.h"
#include "link/ParamText.h"
#include "panel_ladder/ParamPageRules.h"
#include "panel/PanelWeekdays.h"

#include <cstring>

namespace {

typedef std::vector<PanelEdit> Edits;

const int G_LOW_L = 323, G_LOW_O = 358, G_LOW_W = 366;

bool KindIs(const BlockRef& ref, char prefix, char letter)
{
    if (ref.letter != letter || ref.registerPage)
        return false;
    if (letter == 'R' || letter == 'S')
        return (prefix == 'A') == (ref.prefix == 'A') && ref.prefix != 'D';
    if (letter == 'G') // LG stores into its own table
        return (prefix == 'L') == (ref.prefix == 'L');
    return true;
}

// ---- SEL ----

// The input cycle of a three-cell operand: a letter is negated (lower
// case), Low becomes I01, anything else Low.
void InputCycle(BlockPageCells& page, int first)
{
    const int g = page.Get(first);
    const char c = page.Char(first);
    if (c >= 'A' && c <= 'Z' && g != G_LOW_L) {
        page.Put(first, CharToLcdGlyph(char(c + 32)));
    } else if (g == G_LOW_L) {
        page.Put(first, CharToLcdGlyph('I'));
        page.Put(first + 1, DigitGlyph(0));
        page.Put(first + 2, DigitGlyph(1));
    } else {
        page.Put(first, G_LOW_L);
        page.Put(first + 1, G_LOW_O);
        page.Put(first + 2, G_LOW_W);
    }
}

// The error coil cycle: Nop, M01, N01.
void CoilCycle(BlockPageCells& page)
{
    const char c = page.Char(28);
    const char* next = c == 'M' ? "N01" : c == 'N' && page.Char(29) != 'o' ? "Nop" : "M01";
    for (int i = 0; i < 3; ++i)
        page.Put(28 + i, CharToLcdGlyph(next[i]));
}

// SEL_OPERAND: the operand kinds of the shared prefix cycle (the network
// kinds and F too on the HX5 series), the constant in the row's form.
enum SelAction : int { SEL_SOURCE, SEL_INPUT, SEL_COIL, SEL_MU_ADDRESS, SEL_PWM_INPUT, SEL_OPERAND };

// SEL's rows: kind, modes, positions, the action, the field's first cell
// and width, the constant's form, whether C4 (the sign) is blanked.
struct SelRow {
    char prefix;
    char letter;
    int modeLow, modeHigh;
    int pLow, pHigh;
    int action;
    int start, width;
    const char* constant; // null: the timer's by its time base
    bool blankSign;
};

const SelRow kSel[] = {
    {' ', 'T', -1, 15, 36, 40, SEL_SOURCE, 36, 5, nullptr, false},
    {' ', 'T', -1, 15, 48, 50, SEL_INPUT, 48, 3, "", false},
    {' ', 'C', -1, 6, 16, 18, SEL_INPUT, 16, 3, "", false},
    {' ', 'C', 9, 15, 16, 18, SEL_INPUT, 16, 3, "", false},
    {' ', 'C', -1, 7, 48, 50, SEL_INPUT, 48, 3, "", false},
    {' ', 'C', 9, 15, 48, 50, SEL_INPUT, 48, 3, "", false},
    {' ', 'C', -1, 15, 21, 25, SEL_SOURCE, 21, 5, "00.00", false},
    {' ', 'C', -1, 15, 37, 43, SEL_SOURCE, 37, 6, "000000", false},
    {' ', 'C', -1, 15, 53, 58, SEL_SOURCE, 53, 6, "000000", false},
    {' ', 'G', -1, 15, 53, 57, SEL_OPERAND, 53, 5, "00.00", false},
    {' ', 'G', -1, 15, 37, 41, SEL_SOURCE, 37, 5, "00.00", false},
    {' ', 'G', -1, 15, 21, 25, SEL_SOURCE, 21, 5, "00.00", false},
    {'A', 'S', -1, 15, 20, 25, SEL_SOURCE, 21, 5, "00000", true},
    {'A', 'S', -1, 15, 36, 41, SEL_SOURCE, 37, 5, "00000", true},
    {'A', 'S', -1, 15, 52, 57, SEL_SOURCE, 53, 5, "00000", true},
    {'A', 'S', -1, 15, 28, 30, SEL_COIL, 28, 3, "", false},
    {'M', 'D', -1, 15, 20, 25, SEL_SOURCE, 21, 5, "00000", true},
    {'M', 'D', -1, 15, 36, 41, SEL_SOURCE, 37, 5, "00000", true},
    {'M', 'D', -1, 15, 52, 57, SEL_SOURCE, 53, 5, "00000", true},
    {'M', 'D', -1, 15, 28, 30, SEL_COIL, 28, 3, "", false},
    {'M', 'X', -1, 15, 4, 9, SEL_SOURCE, 5, 5, "00000", true},
    {'M', 'X', -1, 15, 20, 25, SEL_SOURCE, 21, 5, "00000", true},
    {'M', 'X', -1, 15, 36, 42, SEL_SOURCE, 37, 5, "00000", true},
    {'M', 'X', -1, 15, 52, 58, SEL_SOURCE, 53, 5, "00000", true},
    {'M', 'X', -1, 15, 16, 18, SEL_INPUT, 16, 3, "", false},
    {'M', 'X', -1, 15, 32, 34, SEL_INPUT, 32, 3, "", false},
    {'P', 'I', -1, 15, 20, 25, SEL_SOURCE, 21, 5, "00000", true},
    {'P', 'I', -1, 15, 36, 42, SEL_SOURCE, 37, 6, nullptr, true},
    {'P', 'I', -1, 15, 52, 58, SEL_SOURCE, 53, 6, "000.00", true},
    {'P', 'I', -1, 15, 28, 30, SEL_COIL, 28, 3, "", false},
    {'A', 'R', -1, 15, 4, 9, SEL_SOURCE, 5, 5, "00000", true},
    {'A', 'R', -1, 15, 20, 25, SEL_SOURCE, 21, 5, "00000", true},
    {'A', 'R', -1, 15, 36, 42, SEL_SOURCE, 37, 5, nullptr, true},
    {'A', 'R', -1, 15, 52, 58, SEL_SOURCE, 53, 6, nullptr, true},
    {'A', 'R', -1, 15, 16, 18, SEL_INPUT, 16, 3, "", false},
    {'A', 'R', -1, 15, 32, 34, SEL_INPUT, 32, 3, "", false},
    {'A', 'R', -1, 15, 28, 30, SEL_COIL, 28, 3, "", false},
    {'M', 'U', -1, 15, 37, 40, SEL_MU_ADDRESS, 37, 4, "", false},
    {' ', 'S', -1, 15, 32, 34, SEL_INPUT, 32, 3, "", false},
    {'L', 'G', -1, 15, 0, 63, SEL_SOURCE, 37, 5, "00000", false},
    {' ', 'P', -1, 15, 16, 18, SEL_PWM_INPUT, 16, 3, "", false},
    {' ', 'P', -1, 15, 32, 34, SEL_PWM_INPUT, 32, 3, "", false},
    {' ', 'P', -1, 15, 48, 50, SEL_PWM_INPUT, 48, 3, "", false},
    {' ', 'P', -1, 15, 37, 41, SEL_SOURCE, 37, 5, "00000", false},
    {' ', 'P', -1, 15, 53, 57, SEL_SOURCE, 53, 5, "00000", false},
};

// The constant's form of the fields whose form depends on the block.
const char* ConstantOf(const SelRow& row, const BlockRef& ref, const BlockPageCells& page)
{
    if (row.constant)
        return row.constant;
    if (ref.letter == 'T') {
        const int base = page.Get(18) - LCD_GLYPH_DIGIT0;
        return base == 1 ? "00.00" : base == 2 ? "000.0" : "0000 ";
    }
    if (ref.letter == 'I') // PI: line 2 of the second sheet is dddd.d
        return ref.sheet == 2 ? "0000.0" : "00000 ";
    if (row.start == 37) // AR line 2: the gain dd.dd on mode 1's second sheet
        return ref.sheet == 2 && ref.mode == 1 ? "00.00" : "00000";
    return ref.sheet == 2 && ref.mode == 2 ? "0000.0" : "00000 ";
}

// ---- OK ----

void Put(Edits& out, int field, int value) { out.push_back({0, 0, field, value & 0xFF}); }

void PutCode(Edits& out, int a, int b, int c, int code)
{
    Put(out, a, code >> 16);
    Put(out, b, code >> 8);
    Put(out, c, code);
}

int Bcd(const BlockPageCells& page, int a, int b)
{
    return ((page.Get(a) - LCD_GLYPH_DIGIT0) * 16 + (page.Get(b) - LCD_GLYPH_DIGIT0)) & 0xFF;
}

int Hex(const BlockPageCells& page, int p) { return HexDigitValue(page.Char(p)); }

void Text(const BlockPageCells& page, int first, int count, char* out)
{
    for (int i = 0; i < count; ++i)
        out[i] = page.Char(first + i);
    out[count] = 0;
}

// An operand of three cells: Low as 'L' 'o', else the letter and number.
void Operand(Edits& out, const BlockPageCells& page, int first, int a, bool lowByFirst)
{
    const bool low = lowByFirst ? page.Get(first) == G_LOW_L : page.Char(first + 2) == 'w';
    if (low) {
        Put(out, a, 'L');
        Put(out, a + 1, 'o');
        return;
    }
    Put(out, a, page.Char(first));
    Put(out, a + 1, Hex(page, first + 1) * 16 + Hex(page, first + 2));
}

void ErrorCoil(Edits& out, const BlockPageCells& page, int a)
{
    if (page.Char(29) == 'o') {
        Put(out, a, 0);
        Put(out, a + 1, 0);
        return;
    }
    Put(out, a, page.Char(28) == 'M' ? 1 : 2);
    Put(out, a + 1, Hex(page, 29) * 16 + Hex(page, 30));
}

// A signed value (sign at `sign`, five digits), or a reference in the
// first four digit cells with the fifth blank; a text naming no reference
// stores nothing.
void Signed(Edits& out, const BlockPageCells& page, int sign, const int digits[5], int k)
{
    if (page.Get(digits[4]) == LCD_GLYPH_BLANK) {
        char t[5];
        Text(page, digits[0], 4, t);
        const int code = ParamTextToWideRefCode(t);
        if (code >= 0)
            PutCode(out, k, k + 1, k + 2, (code & 0xFFFF) << 8);
        return;
    }
    const int first = Hex(page, digits[0]);
    const int b1 = Hex(page, digits[1]) * 16 + Hex(page, digits[2]);
    const int b2 = Hex(page, digits[3]) * 16 + Hex(page, digits[4]);
    // A minus sign on zero stores zero: the codec has one zero.
    const bool negative = page.Get(sign) == LCD_GLYPH_MINUS_SIGN && (first || b1 || b2);
    Put(out, k, first + (negative ? 0x10 : 0));
    Put(out, k + 1, b1);
    Put(out, k + 2, b2);
}

void SignedLine(Edits& out, const BlockPageCells& page, int line, int k)
{
    const int l = line * LCD_COLUMNS;
    const int digits[5] = {l + 5, l + 6, l + 7, l + 8, l + 9};
    Signed(out, page, l + 4, digits, k);
}

// A value with a point: the digits around it, or a reference when the
// cell after the fourth character is blank.
void Pointed(Edits& out, const BlockPageCells& page, int line, int k, int dot)
{
    const int l = line * LCD_COLUMNS;
    if (page.Get(l + 9) == LCD_GLYPH_BLANK) {
        SignedLine(out, page, line, k);
        return;
    }
    int digits[5], n = 0;
    for (int c = 5; c <= 10 && n < 5; ++c)
        if (c != dot)
            digits[n++] = l + c;
    Signed(out, page, l + 4, digits, k);
}

void Preset(Edits& out, const BlockPageCells& page, const unsigned char* r)
{
    if (page.IsDigit(36)) {
        const int base = r[1] & 0x0F;
        Put(out, 2, Bcd(page, 36, 37));
        Put(out, 3, base == 1 ? Bcd(page, 39, 40) : base == 2 ? Bcd(page, 38, 40) : Bcd(page, 38, 39));
        Put(out, 6, 0);
        return;
    }
    char t[5];
    Text(page, 36, 4, t);
    char probe[5];
    std::memcpy(probe, t, 5);
    if (ParamTextToRefCode(probe) >= 0)
        PutCode(out, 2, 3, 6, ParamTextToCode(t));
}

void Timer(Edits& out, const BlockPageCells& page, const BlockRef&, const unsigned char* r, int p, int)
{
    if (p == 18)
        Put(out, 1, (r[1] & 0xF0) | (page.Get(18) - LCD_GLYPH_DIGIT0));
    else if (p >= 36 && p <= 40)
        Preset(out, page, r);
    else if (p >= 48 && p <= 50)
        Operand(out, page, 48, 4, false);
}

void Counter(Edits& out, const BlockPageCells& page, const BlockRef& ref, const unsigned char* r, int p, int)
{
    const bool interval = ref.mode == 8;
    if (p >= 16 && p <= 18) {
        if (ref.mode == 7 || interval) {
            const bool one = page.Get(18) == DigitGlyph(1);
            Put(out, 1, (r[1] & 0xF0) | (one ? 1 : 2));
        } else {
            Operand(out, page, 16, 4, false);
        }
    } else if (interval && p >= 21 && p <= 25) {
        PutCode(out, 8, 9, PARAM_FIELD_COUNTER_INTERVAL_LOW, ParseOperandRef(page.lcd, page.base + 21, 4));
    } else if (p >= 37 && p <= 42) {
        PutCode(out, 2, 3, interval ? 6 : 8, ParseOperandRef(page.lcd, page.base + 37, 6));
    } else if (interval && p >= 53 && p <= 58) {
        PutCode(out, 4, 5, 7, ParseOperandRef(page.lcd, page.base + 53, 6));
    } else if (!interval && p >= 48 && p <= 50) {
        Operand(out, page, 48, 6, false);
    }
}

int Weekday(const BlockPageCells& page, int first, int language)
{
    for (int d = 0; d < 7; ++d) {
        CPanelLcd scratch;
        LcdPutWeekdayAbbrev(scratch, language, d, 0, 1);
        if (scratch.Cell(0) == page.Get(first) && scratch.Cell(1) == page.Get(first + 1))
            return d == 0 ? 7 : d;
    }
    return 7;
}

void Clock(Edits& out, const BlockPageCells& page, const BlockRef& ref, const unsigned char*, int p, int language)
{
    if (ref.mode == 3 && (p == 5 || p == 6 || p == 8 || p == 9)) {
        Put(out, 2, Bcd(page, 5, 6));
        Put(out, 3, Bcd(page, 8, 9));
    } else if (ref.mode != 3 && (p == 6 || p == 9)) {
        Put(out, p == 6 ? 2 : 3, Weekday(page, p - 1, language));
    } else if (p == 38 || p == 41) {
        Put(out, 4, Bcd(page, 37, 38));
        Put(out, 5, Bcd(page, 40, 41));
    } else if (p == 54 || p == 57) {
        if (ref.mode != 4) // mode 4's line 3 shows the seconds only
            Put(out, 6, Bcd(page, 53, 54));
        Put(out, 7, Bcd(page, 56, 57));
    }
}

// A comparator operand at C5-C9 of a line: dd.dd, or a reference.
void CompareOperand(Edits& out, const BlockPageCells& page, int line, int high, int low)
{
    const int l = line * LCD_COLUMNS;
    if (page.Get(l + 7) == LCD_GLYPH_DOT) {
        Put(out, high, Bcd(page, l + 5, l + 6));
        Put(out, low, Bcd(page, l + 8, l + 9));
        return;
    }
    char t[5];
    Text(page, l + 5, 4, t);
    const int code = ParamTextToRefCode(t);
    if (code < 0)
        return;
    Put(out, high, (code + 0xF000) >> 8);
    Put(out, low, code);
}

void Threshold(Edits& out, const BlockPageCells& page)
{
    if (page.IsDigit(53)) {
        Put(out, 2, Bcd(page, 53, 54));
        Put(out, 3, Bcd(page, 56, 57));
        return;
    }
    char t[5];
    Text(page, 53, 4, t);
    const int nn = Hex(page, 55) * 16 + Hex(page, 56);
    if (t[1] == 'V' || (t[0] == ' ' && t[1] == 'A')) {
        Put(out, 2, (t[1] == 'V' ? 0xD0 : 0xA0) + Hex(page, 56));
        Put(out, 3, 0);
    } else if (t[0] == ' ' && (t[1] == 'T' || t[1] == 'C')) {
        const int base = t[1] == 'T' ? 0xB0 : 0xC0;
        Put(out, 2, nn <= 15 ? base + nn : base + 0x30 + (nn & 0x0F));
    } else {
        char probe[5];
        std::memcpy(probe, t, 5);
        const int code = ParamTextToRefCode(probe);
        if (code < 0)
            return;
        const int kind = ParamTextToCode(t) >> 8 & 0xFF;
        Put(out, 2, 0xA0);
        Put(out, 3, kind);
        Put(out, 8, nn);
    }
}

void Comparator(Edits& out, const BlockPageCells& page, const BlockRef&, const unsigned char*, int p, int)
{
    if (p >= 21 && p <= 25)
        CompareOperand(out, page, 1, 6, 4);
    else if (p >= 37 && p <= 41)
        CompareOperand(out, page, 2, 7, 5);
    else if (p >= 53 && p <= 57)
        Threshold(out, page);
}

void Arith(Edits& out, const BlockPageCells& page, const BlockRef&, const unsigned char*, int p, int)
{
    if (p >= 28 && p <= 30)
        ErrorCoil(out, page, 10);
    else if ((p >= 20 && p <= 25) || (p >= 36 && p <= 41) || (p >= 52 && p <= 57))
        SignedLine(out, page, p / LCD_COLUMNS, 1 + 3 * (p / LCD_COLUMNS - 1));
}

// The filter's parameters in the form its page shows them: four BCD
// digits (a packed cell, the third byte 0) or a reference's packed cell.
void FilterValue(Edits& out, const BlockPageCells& page, int line, int k)
{
    const int l = line * LCD_COLUMNS;
    if (page.IsDigit(l + 5)) {
        Put(out, k, Bcd(page, l + 5, l + 6));
        Put(out, k + 1, Bcd(page, l + 7, l + 8));
        Put(out, k + 2, 0);
        return;
    }
    char t[5], probe[5];
    Text(page, l + 5, 4, t);
    std::memcpy(probe, t, 5);
    if (ParamTextToRefCode(probe) >= 0)
        PutCode(out, k, k + 1, k + 2, ParamTextToCode(t));
}

void Filter(Edits& out, const BlockPageCells& page, const BlockRef&, const unsigned char* r, int p, int)
{
    if (p == 18)
        Put(out, 1, (r[1] & 0xF0) | (page.Get(18) - LCD_GLYPH_DIGIT0));
    else if (p >= 37 && p <= 40)
        FilterValue(out, page, 2, 2);
    else if (p >= 53 && p <= 56)
        FilterValue(out, page, 3, 5);
}

void Hmi(Edits& out, const BlockPageCells& page, const BlockRef&, const unsigned char*, int p, int)
{
    if (p == 4)
        Put(out, 1, page.Get(4) == DigitGlyph(1) ? 0x10 : 0x20);
}

void Mux(Edits& out, const BlockPageCells& page, const BlockRef&, const unsigned char* r, int p, int)
{
    const int column = p % LCD_COLUMNS;
    if (p == 2)
        Put(out, 1, (r[1] & 0xF0) | (page.Get(2) - LCD_GLYPH_DIGIT0));
    else if (p >= 16 && p <= 18)
        Operand(out, page, 16, 14, false);
    else if (p >= 32 && p <= 34)
        Operand(out, page, 32, 16, false);
    else if (column >= 4 && column <= 9)
        SignedLine(out, page, p / LCD_COLUMNS, 2 + 3 * (p / LCD_COLUMNS));
}

// The ramp's second sheet holds, by mode, from line 0 (mode 1) or 1
// (mode 2): bytes 11, 14, then the gain dd.dd (mode 1) or the time
// dddd.d (mode 2), then the offset (mode 1).
void Ramp(Edits& out, const BlockPageCells& page, const BlockRef& ref, const unsigned char*, int p, int)
{
    const int line = p / LCD_COLUMNS, column = p % LCD_COLUMNS;
    if (p >= 16 && p <= 18) {
        Operand(out, page, 16, 23, false);
    } else if (p >= 32 && p <= 34) {
        Operand(out, page, 32, 25, false);
    } else if (p >= 28 && p <= 30) {
        ErrorCoil(out, page, 27);
    } else if (column >= 4 && column <= 10) {
        if (ref.sheet == 1) {
            if (column <= 9)
                SignedLine(out, page, line, line == 0 ? 11 : 2 + 3 * (line - 1));
            return;
        }
        if (ref.mode != 1 && ref.mode != 2)
            return;
        const int row = line - (ref.mode - 1);
        if (row == 0 || row == 1) {
            SignedLine(out, page, line, 11 + 3 * row);
        } else if (row == 2 && ref.mode == 1) {
            const int l = line * LCD_COLUMNS;
            if (page.Get(l + 9) == LCD_GLYPH_BLANK) {
                SignedLine(out, page, line, 17);
            } else {
                Put(out, 17, 0);
                Put(out, 18, Hex(page, l + 5) * 16 + Hex(page, l + 6));
                Put(out, 19, Hex(page, l + 8) * 16 + Hex(page, l + 9));
            }
        } else if (row == 2) {
            Pointed(out, page, line, 17, 9);
        } else if (row == 3) {
            SignedLine(out, page, 3, 20);
        }
    }
}

void Pid(Edits& out, const BlockPageCells& page, const BlockRef& ref, const unsigned char* r, int p, int)
{
    const int line = p / LCD_COLUMNS, column = p % LCD_COLUMNS;
    if (p >= 28 && p <= 30)
        ErrorCoil(out, page, 20);
    else if (p == 2)
        Put(out, 1, (r[1] & 0xF0) | (page.Get(2) - LCD_GLYPH_DIGIT0));
    else if (column < 4 || column > 10 || line == 0)
        return;
    else if (line == 3)
        Pointed(out, page, 3, ref.sheet == 2 ? 17 : 8, 8);
    else if (ref.sheet == 1 && column <= 9)
        SignedLine(out, page, line, line == 1 ? 2 : 5);
    else if (ref.sheet == 2 && line == 1 && column <= 9)
        SignedLine(out, page, 1, 11);
    else if (ref.sheet == 2 && line == 2)
        Pointed(out, page, 2, 14, 9);
}

int Bcd2(int v) { return (v / 10 % 10) << 4 | v % 10; }

void Modbus(Edits& out, const BlockPageCells& page, const BlockRef&, const unsigned char*, int p, int)
{
    if (p == 23 || p == 24) {
        const int v = Hex(page, 23) * 16 + Hex(page, 24);
        Put(out, 8, v / 100);
        Put(out, 9, Bcd2(v % 100));
    } else if (p >= 37 && p <= 40) {
        if (page.Char(37) == 'D') {
            Put(out, 2, 0x80);
            Put(out, 3, Hex(page, 39) * 16 + Hex(page, 40));
            Put(out, 4, 0);
            return;
        }
        const int v = ((Hex(page, 37) * 16 + Hex(page, 38)) * 16 + Hex(page, 39)) * 16 + Hex(page, 40);
        Put(out, 2, v / 10000);
        Put(out, 3, Bcd2(v % 10000 / 100));
        Put(out, 4, Bcd2(v % 100));
    } else if (p == 55 || p == 56) {
        Put(out, 5, 0x80);
        Put(out, 6, Hex(page, 55) * 16 + Hex(page, 56));
    }
}

// The I/O link: the point count, the start operand, the first W word.
void Link(Edits& out, const BlockPageCells& page, const BlockRef&, const unsigned char* r, int p, int)
{
    if (p == 18) {
        Put(out, 1, (page.Get(18) - LCD_GLYPH_DIGIT0) << 4 | (r[1] & 0x0F));
    } else if (p >= 20 && p <= 22) {
        Put(out, 2, page.Char(20));
        Put(out, 3, Hex(page, 21) * 16 + Hex(page, 22));
    } else if (p == 54) {
        Put(out, 4, Bcd(page, 53, 54));
    }
}

// The shift register: the bit count, the pulse input, the start coil.
void Shift(Edits& out, const BlockPageCells& page, const BlockRef&, const unsigned char*, int p, int)
{
    if (p == 18) {
        Put(out, 1, page.Get(18) - LCD_GLYPH_DIGIT0);
    } else if (p >= 32 && p <= 34) {
        Operand(out, page, 32, 4, true);
    } else if (p >= 36 && p <= 38) {
        Put(out, 2, page.Char(36));
        Put(out, 3, Hex(page, 37) * 16 + Hex(page, 38));
    }
}

// The PWM record: byte 1 the mode and the shown pair, eight pairs of two
// cells from byte 2, the three inputs from byte 50.
enum : int { PWM_CELLS = 2, PWM_INPUTS = 50 };
int PwmCell(int pair, int column) { return PWM_CELLS + 6 * (pair - 1) + 3 * column; }

// A PWM value at C5-C9 of a line into the record's cell at k: five digits,
// or a reference (C9 blank) in the table's own cell form, where V, A, T
// and C name themselves in the first byte and keep the two after it.
void PwmValue(Edits& out, const BlockPageCells& page, int line, int k)
{
    const int l = line * LCD_COLUMNS;
    if (page.Get(l + 9) != LCD_GLYPH_BLANK) {
        const int first = page.IsDigit(l + 5) ? page.Get(l + 5) - LCD_GLYPH_DIGIT0 : 0;
        Put(out, k, first);
        Put(out, k + 1, Bcd(page, l + 6, l + 7));
        Put(out, k + 2, Bcd(page, l + 8, l + 9));
        return;
    }
    char t[5], probe[5];
    Text(page, l + 5, 4, t);
    std::memcpy(probe, t, 5);
    if (ParamTextToRefCode(probe) < 0)
        return;
    const int code = ParamTextToCode(t);
    Put(out, k, code >> 16);
    if ((code >> 16 & 0xFF) == 0xA0) {
        Put(out, k + 1, code >> 8);
        Put(out, k + 2, code);
    }
}

// The PWM block: the shown pair, the three inputs and the pair's values.
// Mode 1 shows pair s (L0 C11) with its first cell on line 3; the other
// modes show the first two cells, the first on line 2, as the page does.
void Pwm(Edits& out, const BlockPageCells& page, const BlockRef& ref, const unsigned char* r, int p, int)
{
    const int line = p / LCD_COLUMNS, column = p % LCD_COLUMNS;
    if (p == 11 && page.IsDigit(11)) {
        Put(out, 1, (r[1] & 0xF0) | (page.Get(11) - LCD_GLYPH_DIGIT0));
    } else if (line >= 1 && column <= 2) {
        Operand(out, page, line * LCD_COLUMNS, PWM_INPUTS + 2 * (line - 1), true);
    } else if ((line == 2 || line == 3) && column >= 5 && column <= 9) {
        const int shown = page.IsDigit(11) ? page.Get(11) - LCD_GLYPH_DIGIT0 : 1;
        const int pair = shown >= 1 && shown <= 8 ? shown : 1;
        const bool firstCell = ref.mode == 1 ? line == 3 : line == 2;
        PwmValue(out, page, line, PwmCell(pair, firstCell ? 0 : 1));
    }
}

// The LG block: its preset on line 2 in the nibble form, whatever the field.
void Log(Edits& out, const BlockPageCells& page, const BlockRef&, const unsigned char*, int, int)
{
    SignedLine(out, page, 2, 2); // the preset cell from byte 2
}

typedef void (*CommitRule)(Edits&, const BlockPageCells&, const BlockRef&, const unsigned char*, int, int);

struct CommitRow {
    char prefix;
    char letter;
    int modePos; // the mode digit's position, -1 none
    CommitRule commit;
};

const CommitRow kCommits[] = {
    {' ', 'T', 4, Timer},      {' ', 'C', 4, Counter}, {' ', 'R', 18, Clock}, {' ', 'G', 4, Comparator},
    {'A', 'S', -1, Arith},     {'M', 'D', -1, Arith},  {'M', 'X', -1, Mux},   {'A', 'R', 2, Ramp},
    {'P', 'I', -1, Pid},       {'M', 'U', 4, Modbus},  {' ', 'H', -1, Hmi},
    {' ', 'F', 4, Filter},
    {' ', 'L', 4, Link},       {' ', 'S', -1, Shift},  {' ', 'P', 4, Pwm},    {'L', 'G', -1, Log},
};

} // namespace

void RedrawTimerPreset(BlockPageCells& page, const unsigned char* record, int base)
{
    if (!record)
        return;
    const BYTE cell[3] = {record[2], record[3], record[6]};
    const CString t = FormatParam(cell, 4, 1);
    LcdWriter w(page.lcd, page.base);
    w.Text(2, 4, t, 0, 2);
    w.Text(2, 9, base >= 1 && base <= 3 ? "Sec" : "Min");
    const bool constant = t.GetLength() == 4 && t[0] < 'A' && t[0] != ' ';
    if (constant && base == 1) {
        w.Glyph(2, 6, LCD_GLYPH_DOT);
        w.Text(2, 7, t, 2, 2);
    } else if (constant && base == 2) {
        w.Text(2, 6, t, 2, 1);
        w.Glyph(2, 7, LCD_GLYPH_DOT);
        w.Text(2, 8, t, 3, 1);
    } else if (constant || t.GetLength() == 4) {
        w.Text(2, 6, t, 2, 2);
        w.Glyph(2, 8, LCD_GLYPH_BLANK);
    } else if (t.GetLength() == 3) {
        w.Text(2, 6, t, 2, 1);
        w.Glyph(2, 7, LCD_GLYPH_BLANK);
        w.Glyph(2, 8, LCD_GLYPH_BLANK);
    }
}

void RedrawPwmPair(BlockPageCells& page, const unsigned char* record, int pair)
{
    if (!record || pair < 1 || pair > 8)
        return;
    LcdWriter w(page.lcd, page.base);
    for (int column = 0; column < 2; ++column) {
        const int k = PwmCell(pair, column);
        const BYTE cell[3] = {record[k], record[k + 1], record[k + 2]};
        CString t = FormatParam(cell, 5, 1);
        if (t.GetLength() == 3)
            t = " " + t;
        w.Blank(3 - column, 5, 9);
        w.Text(3 - column, 5, t, 0, 5);
    }
}

int SelBlockField(BlockPageCells& page, const BlockRef& ref, const unsigned char*, int p, bool series3)
{
    if (ref.registerPage) {
        if (page.Char(32) == 'D' && page.Char(33) == 'R') {
            page.Put(37, LCD_GLYPH_BLANK);
            StepParamSource(page.lcd, page.base + 38, 5, "00000");
        }
        return p;
    }
    for (const SelRow& row : kSel) {
        if (!KindIs(ref, row.prefix, row.letter) || ref.mode < row.modeLow || ref.mode > row.modeHigh || p < row.pLow
            || p > row.pHigh)
            continue;
        const int line = p / LCD_COLUMNS * LCD_COLUMNS;
        switch (row.action) {
        case SEL_INPUT:
            InputCycle(page, row.start);
            return page.Get(row.start) == G_LOW_L && ref.letter == 'T' ? 50 : p;
        case SEL_COIL: CoilCycle(page); return p;
        case SEL_PWM_INPUT: {
            // The operand's letter to edit next; on Low its number cell.
            const bool wasLow = page.Get(row.start) == G_LOW_L;
            InputCycle(page, row.start);
            const bool low = page.Get(row.start) == G_LOW_L;
            return wasLow ? row.start : low ? row.start + 1 : p;
        }
        case SEL_MU_ADDRESS: {
            const bool toRegister = page.Char(37) != 'D';
            LcdWriter(page.lcd, page.base).Text(2, 5, toRegister ? "DR01" : "0001");
            return toRegister && p < 39 ? 39 : p;
        }
        case SEL_OPERAND: {
            const int cell = LcdPutOperandPrefix(page.lcd, page.base + row.start, row.width, series3, page.base + p);
            if (page.IsDigit(row.start))
                LcdWriter(page.lcd, page.base + row.start).Text(0, 0, row.constant);
            return cell - page.base;
        }
        default:
            if (row.blankSign)
                page.Put(line + 4, LCD_GLYPH_BLANK);
            if (!StepParamSource(page.lcd, page.base + row.start, row.width, ConstantOf(row, ref, page)))
                return row.start;
            return ref.letter == 'T' ? row.start + 3 : p; // a timer's reference: on its number
        }
    }
    return p;
}

std::vector<PanelEdit> CommitBlockField(const BlockPageCells& page, const BlockRef& ref, const unsigned char* record,
                                        int p, int language, int& mode)
{
    Edits out;
    mode = -1;
    if (!record)
        return out;
    if (ref.registerPage) {
        if (p >= 37 && p <= 42) {
            const int digits[5] = {38, 39, 40, 41, 42};
            Signed(out, page, 37, digits, 1);
        }
        return out;
    }
    for (const CommitRow& row : kCommits) {
        if (!KindIs(ref, row.prefix, row.letter))
            continue;
        if (p == row.modePos && ref.letter != 'U')
            mode = HexDigitValue(page.Char(p));
        else if (p == row.modePos)
            Put(out, 1, (page.Get(p) - LCD_GLYPH_DIGIT0) << 4 | (record[1] & 0x0F));
        else
            row.commit(out, page, ref, record, p, language);
        break;
    }
    return out;
}
