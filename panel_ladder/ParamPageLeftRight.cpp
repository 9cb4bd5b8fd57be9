// The PARAMETER item's pages: Left and Right within the constant values,
// one rule function per kind. The common walk moves to a neighbouring digit
// or point and steps over a point; nothing moves from the kind cell.
#include "panel_ladder/BlockEditRules.h"
#include "panel_ladder/ParamPageRules.h"

#include <initializer_list>

namespace {

// Works out the cell that Left or Right leads to on a parameter page and leaves the move itself to
// the caller. ParamWalkTarget bundles the page, the shown block and the key into one ParamCursor,
// picks a rule from kParamWalks by kind and hands the cursor to it. The rules test glyphs where a
// value's extent varies and fixed cell numbers where the page layout is fixed, so a change of
// layout must be followed here. NONE lies outside the page, and the helpers pass it through
// unchanged.
const int NONE = -1;
const int G_LOW_L = 329;

struct ParamCursor {
    const BlockPageCells& page;
    const ParamRef& ref;
    int p;
    bool right;
    bool editing;

    // A cell off the page reads as blank, so the rules can look at p - 1, p + 1 or p + 2 * d at
    // either edge without a bounds check of their own.
    int Get(int q) const { return q >= 0 && q < LCD_PAGE_CELLS ? page.Get(q) : LCD_GLYPH_BLANK; }
    bool Blank(int q) const { return Get(q) == LCD_GLYPH_BLANK; }
    bool Digit(int q) const { return IsDigitGlyph(Get(q)); }
    bool Dot(int q) const { return Get(q) == LCD_GLYPH_DOT; }
    bool DigitOrDot(int q) const { return Digit(q) || Dot(q); }
    bool In(int low, int high) const { return p >= low && p <= high; }
    bool AnyOf(std::initializer_list<int> set) const
    {
        for (int q : set)
            if (p == q)
                return true;
        return false;
    }
    bool Sheet(int n) const { return ref.subPage2 == (n == 2); }
    // One cell on when a digit or point follows, over a point landed on.
    int Common() const
    {
        const int d = right ? 1 : -1;
        if (!DigitOrDot(p + d))
            return NONE;
        return OverDot(p + d);
    }
    // One point at most is crossed, in the key's direction: with a point at 22, Right from 21
    // gives 23 and Left from 23 gives 21.
    int OverDot(int q) const { return q != NONE && Dot(q) ? q + (right ? 1 : -1) : q; }
    int Skip(int q) const { return q == NONE ? q : SkipToEditableBlockCell(page, q); }
};

int Plain(const ParamCursor& w)
{
    if (w.editing && w.ref.letter == 'G') {
        // While a comparator value is edited the point is a stop.
        const int d = w.right ? 1 : -1;
        if (!w.DigitOrDot(w.p + d))
            return NONE;
        // Looking two cells ahead pulls the cursor onto the point past the digit before it. With
        // 12.34 in cells 20 to 24, Right goes 20, 22, 23, 24 and Left goes 24, 22, 21, 20.
        return w.Dot(w.p + 2 * d) ? w.p + 2 * d : w.p + d;
    }
    return w.Common();
}

int Pid(const ParamCursor& w)
{
    const int p = w.p;
    if (w.right)
        return p == 31 ? NONE : w.Common();
    int q = NONE;
    // From 21 and 37 the first sheet allows the step left whatever glyph stands there; the
    // neighbour test alone would refuse a cell that is neither digit nor point.
    if (w.DigitOrDot(p - 1) || ((p == 21 || p == 37) && w.Sheet(1)))
        q = p - 1;
    else if (p == 31 && w.Sheet(1) && !w.editing)
        q = 25;
    // The point is crossed first, so that Skip starts its search from the cell beyond it.
    return w.Skip(w.OverDot(q));
}

int Mux(const ParamCursor& w)
{
    const int p = w.p;
    if (w.right)
        return p == 31 ? NONE : w.Common();
    // Unlike Pid, 31 leads to 25 during an edit too, 17 and 33 step left only during an edit, and
    // the result does not go through Skip.
    int q = NONE;
    if (w.DigitOrDot(p - 1))
        q = p - 1;
    else if (p == 31 && w.Sheet(1))
        q = 25;
    else if (w.AnyOf({21, 37}) || (w.editing && w.AnyOf({17, 33})))
        q = p - 1;
    return w.OverDot(q);
}

// AS and MD: the point is a stop.
int Arith(const ParamCursor& w)
{
    const int p = w.p;
    if (w.right)
        return w.DigitOrDot(p + 1) ? p + 1 : NONE;
    return w.AnyOf({21, 37, 53}) || w.DigitOrDot(p - 1) ? p - 1 : NONE;
}

int Ramp(const ParamCursor& w)
{
    const int p = w.p;
    if (w.right) {
        // On the second sheet the kind cell is reached from the end of the value in cells 8 and 9;
        // Left from the kind cell returns to 9.
        if (w.AnyOf({8, 9}) && w.Blank(p + 1) && w.Sheet(2) && !w.editing)
            return PARAM_KIND_CELL;
        return p == 31 || p == PARAM_KIND_CELL ? NONE : w.Common();
    }
    int q = NONE;
    // The order of the tests counts: both kind cell cases come before the neighbour test, which
    // could otherwise move the cursor off the kind cell onto a digit beside it.
    if ((w.Sheet(1) && w.AnyOf({21, 37, 53})) || (w.Sheet(2) && p == 53))
        q = p - 1;
    else if (!w.editing && w.Sheet(2) && p == PARAM_KIND_CELL)
        return 9;
    else if (!w.editing && p == PARAM_NUMBER_CELL)
        return PARAM_KIND_CELL;
    else if (p == PARAM_KIND_CELL)
        return NONE;
    else if (w.DigitOrDot(p - 1))
        q = p - 1;
    else if (p == 31 && !w.editing)
        q = 25;
    return w.Skip(w.OverDot(q));
}

// The clock switch: by its mode, the two-digit fields of lines 2 and 3.
int Clock(const ParamCursor& w)
{
    const int p = w.p, mode = w.ref.mode;
    // The fields lie three cells apart, so Right runs 37, 40, 43 on one line and 53, 56, 59 on the
    // next, and stops at the last.
    if (mode == 1 || mode == 2)
        return w.right ? (w.AnyOf({37, 40, 53, 56}) ? p + 3 : NONE) : (w.AnyOf({40, 43, 56, 59}) ? p - 3 : NONE);
    if (mode == 3) {
        // Mode 3 has one more stop before each line's first field: Right runs 36, 37, 40, 43, and
        // Left takes the same cells back.
        if (w.right)
            return w.AnyOf({36, 52}) ? p + 1 : w.AnyOf({37, 40, 53, 56}) ? p + 3 : NONE;
        return w.AnyOf({37, 53}) ? p - 1 : w.AnyOf({40, 43, 56, 59}) ? p - 3 : NONE;
    }
    if (mode == 4)
        return w.right ? (w.AnyOf({51, 54, 57}) ? p + 3 : NONE) : (w.AnyOf({54, 57, 60}) ? p - 3 : NONE);
    return NONE;
}

int Timer(const ParamCursor& w)
{
    const int p = w.p;
    if (w.right) {
        if (w.In(36, 39) || w.In(51, 55))
            return w.Common();
        // Cell 40 needs its own case: with a digit at 41, a blank at 42 sends the cursor on to 43,
        // otherwise it goes to 41.
        if (p == 40 && w.Digit(41))
            return w.Blank(42) ? 43 : 41;
        return NONE;
    }
    if (!(w.In(37, 40) || w.In(52, 56)) || !w.DigitOrDot(p - 1))
        return NONE;
    const int q = w.OverDot(p - 1);
    return w.editing ? w.Skip(q) : q;
}

int Modbus(const ParamCursor& w)
{
    const int p = w.p;
    if (w.right) {
        if (w.editing)
            return p == 20 ? p + 1 : NONE;
        return w.AnyOf({20, 36, 37, 38, 54}) ? p + 1 : NONE;
    }
    // Cell 38 steps left only if the glyph tested is not G_LOW_L; an edit tests cell 36, browsing
    // tests cell 37.
    if (w.editing)
        return w.AnyOf({21, 37, 39, 55}) || (p == 38 && w.Get(36) != G_LOW_L) ? p - 1 : NONE;
    return w.AnyOf({21, 39, 40, 55}) || (p == 38 && w.Get(37) != G_LOW_L) ? p - 1 : NONE;
}

typedef int (*ParamWalkRule)(const ParamCursor&);

struct ParamWalkRow {
    char prefix; // ' ' the one-letter kinds
    char letter;
    ParamWalkRule rule;
};

const ParamWalkRow kParamWalks[] = {
    {' ', 'C', Plain}, {' ', 'G', Plain}, {'P', 'I', Pid},   {'M', 'X', Mux},   {'A', 'S', Arith},
    {'M', 'D', Arith}, {'A', 'R', Ramp},  {' ', 'R', Clock}, {' ', 'T', Timer}, {'M', 'U', Modbus},
};

} // namespace

int ParamWalkTarget(CPanelLcd& lcd, const ParamRef& ref, int cursor, int direction, bool editing)
{
    const BlockPageCells page{lcd, 0};
    const ParamCursor w{page, ref, cursor, direction > 0, editing};
    // AR alone has a rule that leaves the kind cell, so the other kinds are turned away before the
    // table is searched.
    const bool ramp = ref.prefix == 'A' && ref.letter == 'R';
    if (cursor == PARAM_KIND_CELL && !ramp)
        return NONE;
    // R is the one letter with two rows, so comparing whether both prefixes are 'A' is enough to
    // tell the ramp from the clock.
    for (const ParamWalkRow& row : kParamWalks)
        if (row.letter == ref.letter && (row.prefix == 'A') == (ref.prefix == 'A')) {
            const int q = row.rule(w);
            return q >= 0 && q < LCD_PAGE_CELLS ? q : NONE;
        }
    return NONE;
}
