// The LCD editors' block pages: Left and Right within the fields of a page,
// one rule function per kind. Within a field the cursor moves one cell, a
// point is stepped over, a blank after the field is no stop; on the
// function block item the last field leads to the kind letter and back.
#include "panel_ladder/BlockEditRules.h"

#include <initializer_list>

namespace {

const int NONE = -1;
const int G_D = 315, G_M = 324, G_S = 330, G_ARROW = 371;

struct Walk {
    const BlockPageCells& page;
    const BlockRef& ref;
    int p;
    bool right;
    bool browsing; // the page shown, no field edited
    bool item2;    // the function block item
    bool signedRegisters;

    int Get(int q) const { return q >= 0 && q < LCD_PAGE_CELLS ? page.Get(q) : LCD_GLYPH_BLANK; }
    bool Blank(int q) const { return Get(q) == LCD_GLYPH_BLANK; }
    bool Digit(int q) const { return IsDigitGlyph(Get(q)); }
    bool Letter(int q) const { return Get(q) >= LCD_GLYPH_COLON; }
    bool Dot(int q) const { return Get(q) == LCD_GLYPH_DOT; }
    bool In(int low, int high) const { return p >= low && p <= high; }
    bool AnyOf(std::initializer_list<int> set) const
    {
        for (int q : set)
            if (p == q)
                return true;
        return false;
    }
    bool LastField() const { return item2 && browsing; }
    int Line() const { return p / LCD_COLUMNS; }
    int Column() const { return p % LCD_COLUMNS; }
    // One cell on unless the next cell is blank.
    int OnUnlessBlank() const { return right ? (Blank(p + 1) ? NONE : p + 1) : (Blank(p - 1) ? NONE : p - 1); }
    int Skip(int q) const { return SkipToEditableBlockCell(page, q); }
};

int Timer(const Walk& w)
{
    const int p = w.p;
    if (w.right) {
        if (w.In(36, 39)) {
            int q = p + 1;
            if (w.Dot(q))
                ++q;
            if (w.Blank(q))
                return w.LastField() ? 45 : q - 1;
            return q;
        }
        if (w.In(41, 42) && w.Blank(p + 1) && w.LastField())
            return 45;
        if (p == 40 && (w.Get(41) == G_S || w.Get(41) == G_M) && w.LastField())
            return 45;
        return w.AnyOf({48, 49}) ? p + 1 : NONE;
    }
    if (w.In(37, 40) || (p == 36 && w.Get(35) < LCD_GLYPH_COLON)) {
        int q = p - 1;
        if (w.Dot(q))
            --q;
        if (w.Blank(q) || w.Letter(q) || w.Get(q) == G_ARROW)
            ++q;
        return q;
    }
    if (p == 42)
        return !w.Blank(39) ? 39 : !w.Blank(38) ? 38 : 36;
    if (p == 45)
        return w.Blank(40) ? 39 : 40;
    return w.AnyOf({49, 50}) ? w.OnUnlessBlank() : NONE;
}

// A counter's value field from `first`: digits, or a reference whose
// stops are its first cell and its number's first digit.
int CounterValue(const Walk& w, int first)
{
    if (w.Digit(first))
        return w.OnUnlessBlank();
    if (w.p == first)
        return w.OnUnlessBlank();
    return w.p == first + 2 ? w.p + 1 : NONE;
}

int Counter(const Walk& w)
{
    const int p = w.p;
    const bool interval = w.ref.mode == 8;
    const bool startDigit = w.Digit(21) || w.Get(21) == LCD_GLYPH_COLON;
    if (w.right) {
        if (interval && p == 18 && w.browsing)
            return p + (w.Digit(21) ? 3 : 5);
        if (interval && p == 22 && w.Digit(21))
            return p + 2;
        if (interval && ((p == 40 && (w.Blank(41) || w.Get(41) > LCD_GLYPH_COLON)) || (p == 42 && w.item2)))
            return 45;
        if (w.AnyOf({16, 17, 21, 24, 48, 49}))
            return w.OnUnlessBlank();
        if (w.In(37, 41))
            return CounterValue(w, 37);
        if (w.In(53, 57))
            return CounterValue(w, 53);
        return NONE;
    }
    if (p == 45)
        return w.Letter(36) ? 36 : w.Skip(p - 3);
    if (interval && p == 21 && w.browsing)
        return p - 2;
    if (interval && p == 23)
        return p - (startDigit ? 2 : 4);
    if (interval && p == 24)
        return p - (startDigit ? 2 : 1);
    if (w.AnyOf({17, 18, 22, 25, 38, 40, 41, 42, 49, 50, 54, 56, 57, 58}))
        return p - 1;
    if ((p == 39 && w.Digit(37)) || (p == 55 && w.Digit(53)))
        return p - 1;
    return NONE;
}

// The clock switch: two two-digit fields a line (weekdays or years on
// line 0 by the mode in L1 C2).
int Clock(const Walk& w)
{
    const int p = w.p;
    const bool years = w.Get(18) == DigitGlyph(3);
    if (w.right) {
        if (p == 5)
            return p + (years ? 1 : 3);
        if (p == 6)
            return p + (years ? 2 : 3);
        if (p == 8 && years)
            return p + 1;
        if (w.AnyOf({38, 54}))
            return p + 3;
        return p == 41 && w.LastField() ? 45 : NONE;
    }
    if (p == 41 || (p == 8 && !years) || (p == 57 && w.Get(18) != DigitGlyph(4)))
        return p - 3;
    if ((p == 6 || p == 9) && years)
        return p - 1;
    if (p == 8 && years)
        return p - 2;
    if (p == 45)
        return w.item2 ? 41 : w.Get(18) == DigitGlyph(0) ? NONE : p - 2;
    return NONE;
}

// The comparator's values C5-C9: dd.dd, or a reference whose number's
// digits are its stops.
int Comparator(const Walk& w)
{
    const int p = w.p, c = w.Column();
    if (w.right && w.In(40, 41) && (w.Letter(p + 1) || w.Blank(p + 1)) && w.item2)
        return 45;
    if (!w.right && p == 45 && w.browsing && w.ref.mode >= 1 && w.ref.mode <= 3)
        return w.Blank(41) ? 40 : 41;
    if (w.Line() < 1 || c < 5 || c > 9)
        return NONE;
    const bool constant = w.Digit(w.Line() * LCD_COLUMNS + 5);
    if (w.right) {
        if (!constant)
            return c == 7 ? p + 1 : NONE;
        return c == 6 ? p + 2 : c == 9 || c == 7 ? NONE : p + 1;
    }
    if (!constant)
        return c == 8 ? p - 1 : NONE;
    return c == 8 ? p - 2 : c == 5 || c == 7 ? NONE : p - 1;
}

// AS and MD: three signed values C4-C9 (constant when C6 is a digit), the
// error coil in L1 C12-C14.
int Arith(const Walk& w)
{
    const int p = w.p, c = w.Column(), line = w.Line();
    const bool field = line >= 1 && c >= 4 && c <= 9;
    const bool constant = w.Digit(line * LCD_COLUMNS + 6);
    if (w.right) {
        if (p == 24 && !constant && w.browsing)
            return p + 4;
        if (p == 25 && w.Blank(p + 1) && w.browsing)
            return 28;
        if (w.AnyOf({40, 41, 56, 57}) && w.Blank(p + 1) && w.LastField())
            return 45;
        if (w.AnyOf({28, 29}))
            return p + 1;
        if (!field || c == 9)
            return NONE;
        return constant || (c <= 7 && !w.Blank(p + 1)) ? p + 1 : NONE;
    }
    if (p == 28)
        return w.Skip(p - 3);
    if (w.AnyOf({29, 30}))
        return p - 1;
    if (p == 45)
        return w.Blank(p - 4) ? p - 5 : p - 4;
    if (!field || c == 4)
        return NONE;
    return constant || (c >= 5 && !w.Letter(p - 1)) ? p - 1 : NONE;
}

int Link(const Walk& w)
{
    const int p = w.p;
    if (w.right)
        return p == 18 && w.browsing ? p + 2 : w.AnyOf({20, 21}) ? p + 1 : NONE;
    return p == 20 && w.browsing ? p - 2 : w.AnyOf({21, 22}) ? p - 1 : NONE;
}

int Shift(const Walk& w)
{
    const int p = w.p;
    if (w.right) {
        if (w.AnyOf({32, 33, 36, 37}))
            return p + 1;
        if (p == 34 && w.browsing)
            return 36;
        return p == 38 && w.LastField() ? 45 : NONE;
    }
    if (w.AnyOf({33, 34, 37, 38}))
        return p - 1;
    if (p == 36 && w.browsing)
        return 34;
    return p == 45 && w.item2 ? 38 : NONE;
}

int Hmi(const Walk& w)
{
    if (!w.LastField())
        return NONE;
    return w.right ? (w.p == 4 ? 45 : NONE) : (w.p == 45 ? 4 : NONE);
}

int Modbus(const Walk& w)
{
    const int p = w.p;
    const bool address = w.Get(37) != G_D;
    if (w.right) {
        if (w.AnyOf({23, 39, 55}) || (w.AnyOf({37, 38}) && address))
            return p + 1;
        return p == 40 && w.Blank(p + 1) && w.LastField() ? 45 : NONE;
    }
    if (w.AnyOf({24, 40, 56}) || (w.AnyOf({38, 39}) && address))
        return p - 1;
    return p == 45 ? 40 : NONE;
}

int Filter(const Walk& w)
{
    const int p = w.p;
    if (w.right)
        return w.In(37, 39) || w.In(53, 55) ? p + 1 : NONE;
    if (w.AnyOf({40, 56}))
        return p - 1;
    return w.AnyOf({38, 39, 54, 55}) && w.Digit(p - 1) ? p - 1 : NONE;
}

// PWM: mode 1 walks the three inputs, the pair, the output and the values;
// the other modes only the values.
int Pwm(const Walk& w)
{
    const int p = w.p;
    const bool pairs = w.ref.mode == 1;
    if (w.right) {
        if (w.In(40, 42) && w.Blank(p + 1))
            return w.item2 ? 45 : pairs ? 31 : NONE;
        if (w.In(37, 40) || w.In(53, 56))
            return w.OnUnlessBlank();
        if (!pairs)
            return NONE;
        if (w.AnyOf({16, 17, 32, 33, 48, 49}))
            return w.OnUnlessBlank();
        if (w.AnyOf({34, 50}) && w.browsing)
            return p + (w.Blank(w.Line() * LCD_COLUMNS + 9) ? 5 : 3);
        if (p == 18 && w.browsing)
            return p + 13;
        return p == 4 ? p + 7 : NONE;
    }
    if (w.In(38, 41) || w.In(54, 57)) {
        if (w.Get(p - 1) < LCD_GLYPH_COLON)
            return p - 1;
        return w.browsing ? w.Line() * LCD_COLUMNS + 2 : NONE;
    }
    if (!pairs)
        return p == 11 ? 4 : p == 45 ? 40 : NONE;
    if (w.AnyOf({17, 18, 33, 34, 49, 50}))
        return w.OnUnlessBlank();
    if (w.AnyOf({21, 37, 53}) && w.browsing)
        return p - 3;
    if (p == 31 && w.browsing)
        return p - 13;
    if (p == 45)
        return w.Skip(p - 4);
    return p == 11 ? p - 7 : NONE;
}

// The data register page: the value in C5-C10 (C6-C10 unsigned); a
// reference (C10 blank) stops on its number only.
int Register(const Walk& w)
{
    const int p = w.p;
    if (w.Blank(42))
        return w.right ? (p == 40 ? 41 : NONE) : (p == 41 ? 40 : NONE);
    const int first = w.signedRegisters ? 37 : 38;
    if (w.right)
        return p >= first && p < 42 ? p + 1 : NONE;
    return p > first && p <= 42 ? p - 1 : NONE;
}

// MX: four values C4-C9 (a constant when the line's C6 is a digit), the two
// inputs in C0-C2 of lines 1 and 2, the mode in L0 C2; a point is stepped
// over, a reference stops on its cells up to a blank.
int Mux(const Walk& w)
{
    const int p = w.p, c = w.Column(), line = w.Line() * LCD_COLUMNS;
    const bool constant = w.Digit(line + 6);
    if (w.right) {
        if (w.In(40, 42) && w.Blank(p + 1) && w.LastField())
            return 45;
        if (w.AnyOf({16, 17, 32, 33}))
            return p + 1;
        if (w.AnyOf({2, 18, 34})) {
            int q = p + 3;
            while (q < line + LCD_COLUMNS - 1 && (w.Blank(q) || w.Letter(q)))
                ++q;
            return w.Digit(q) || w.Dot(q) ? q : NONE;
        }
        if (c < 4 || c > 8 || (!constant && (w.Blank(p + 1) || (line == 16 && c >= 7))))
            return NONE;
        return w.Dot(p + 1) ? p + 2 : p + 1;
    }
    if (p == 45) {
        int q = 41;
        while (q > 32 && (w.Blank(q) || w.Letter(q)))
            --q;
        return q;
    }
    if (w.AnyOf({17, 18, 33, 34}))
        return p - 1;
    if (c < 5 || c > 10)
        return NONE;
    const bool before = !w.Blank(p - 1);
    int q = NONE;
    if ((line == 16 || line == 32) && w.browsing)
        q = !before || w.Letter(p - 1) ? line + 2 : p - 1;
    else if (line == 0 && w.browsing)
        q = w.Digit(p - 1) ? p - 1 : NONE;
    else
        q = constant || (c >= 6 && before) ? p - 1 : NONE;
    return q != NONE && q != line + 2 && w.Dot(q) ? q - 1 : q;
}

// PI: three values C4-C10 (constant when the line's C6 is a digit), the
// error coil in L1 C12-C14; a reference stops on its first four cells.
int Pid(const Walk& w)
{
    const int p = w.p, c = w.Column(), line = w.Line() * LCD_COLUMNS;
    const bool constant = w.Digit(line + 6);
    if (w.right) {
        if (p == 24 && !constant && w.browsing)
            return p + 4;
        if (p == 25 && w.Blank(p + 1) && w.browsing)
            return 28;
        if (w.AnyOf({28, 29}))
            return p + 1;
        if (p == 42 && w.browsing)
            return 45;
        if (w.In(36, 40) && w.Blank(p + 1))
            return 45;
        const bool field = (w.In(20, 24) || w.In(36, 40) || w.In(52, 57));
        if (!field || (!constant && (c >= 8 || w.Blank(p + 1))))
            return NONE;
        return w.Dot(p + 1) && line != 16 ? p + 2 : p + 1;
    }
    if ((p == 28 && w.browsing) || p == 45)
        return w.Skip(p - 3);
    if (w.AnyOf({29, 30}))
        return p - 1;
    if (!(w.In(21, 25) || w.In(37, 42) || w.In(53, 58)))
        return NONE;
    if (!constant && w.Blank(p - 1))
        return NONE;
    return line != 16 && w.Dot(p - 1) ? p - 2 : p - 1;
}

// AR's Left: the layout by the sub-page digit (L3 C15) and the mode (L0
// C2); a field's first cell or a letter before leads to its input.
int ArithRFieldLeft(const Walk& w, int first, int input, int constantCell)
{
    const int p = w.p;
    const bool mode1 = w.Get(2) == DigitGlyph(1);
    if (w.browsing)
        return p == first || w.Letter(p - 1) ? input : p - 1;
    if (w.Digit(constantCell) && mode1)
        return p - 1;
    return p >= constantCell && !w.Blank(p - 1) ? p - 1 : NONE;
}

int ArithRLeft(const Walk& w)
{
    const int p = w.p;
    const bool mode1 = w.Get(2) == DigitGlyph(1);
    const bool sheet2 = w.ref.sheet == 2;
    if (w.AnyOf({17, 18, 29, 30, 33, 34}))
        return p - 1;
    if (p == 28 && w.browsing)
        return w.Blank(p - 3) ? p - 4 : p - 3;
    if (p == 45 || (!sheet2 && w.In(53, 58) && mode1))
        return Mux(w);
    int q = NONE;
    if (w.In(53, 58))
        q = (w.Digit(54) && mode1) || (p >= 54 && !w.Blank(p - 1)) ? p - 1 : NONE;
    else if (w.In(sheet2 ? 37 : 36, 42))
        q = ArithRFieldLeft(w, sheet2 ? 37 : mode1 ? 36 : 37, 34, 38);
    else if (w.In(sheet2 ? 21 : 20, 25))
        q = ArithRFieldLeft(w, sheet2 ? 21 : mode1 ? 20 : 21, 18, 22);
    else if (sheet2 && w.In(5, 9))
        q = ArithRFieldLeft(w, 5, 2, 6);
    if (q != NONE && q >= 36 && q != 34 && w.Dot(q))
        --q;
    return q;
}

int ArithR(const Walk& w)
{
    const int p = w.p;
    if (!w.right)
        return ArithRLeft(w);
    if (p == 25 && w.Blank(p + 1) && w.browsing)
        return 28;
    if (w.AnyOf({28, 29}))
        return p + 1;
    if (p == 24 && !w.Digit(22) && w.browsing)
        return p + 4;
    return Mux(w);
}

typedef int (*WalkRule)(const Walk&);

struct WalkRow {
    char prefix; // ' ' any but the two-letter kinds of the same letter
    char letter;
    WalkRule rule;
};

const WalkRow kWalks[] = {
    {' ', 'T', Timer},  {' ', 'C', Counter}, {' ', 'R', Clock},  {' ', 'G', Comparator}, {'A', 'S', Arith},
    {'M', 'D', Arith},  {' ', 'L', Link},    {' ', 'S', Shift},  {' ', 'H', Hmi},        {'M', 'U', Modbus},
    {' ', 'F', Filter}, {' ', 'P', Pwm},     {'M', 'X', Mux},
    {'P', 'I', Pid},    {'A', 'R', ArithR},
};

bool SameKind(const WalkRow& row, const BlockRef& ref)
{
    if (row.letter != ref.letter || ref.registerPage)
        return false;
    if (row.letter == 'R' || row.letter == 'S')
        return (row.prefix == 'A') == (ref.prefix == 'A') && ref.prefix != 'D';
    return true;
}

} // namespace

int BlockWalkTarget(const BlockPageCells& page, const BlockRef& ref, int p, int direction, bool browsing, bool item2,
                    bool signedRegisters)
{
    const Walk w{page, ref, p, direction > 0, browsing, item2, signedRegisters};
    int q = NONE;
    if (ref.registerPage) {
        q = Register(w);
    } else {
        for (const WalkRow& row : kWalks)
            if (SameKind(row, ref)) {
                q = row.rule(w);
                break;
            }
    }
    return q >= 0 && q < LCD_PAGE_CELLS ? q : -1;
}
