// The LCD glyph conversions of FBD values. Values wider than their layout
// show all nines; a rounding that reaches the next range is shown in that
// range, so no cell ever holds a digit of 10 or more.
#include "fbd/sim/FbdLcdGlyphs.h"

#include "fbd/CCounter.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/CTimer.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindTable.h"
#include "platform/CString.h"

#include <algorithm>
#include <cmath>

namespace {

const int kPowers[] = { 1, 10, 100, 1000, 10000, 100000 };

// `count` digit cells of m from `first`, the highest digit first; m is
// limited to what the cells hold.
void PutDigits(int* cells, int first, int count, int m)
{
    m = std::max(0, std::min(m, kPowers[count - 1] * 10 - 1));
    for (int k = 0; k < count; ++k)
        cells[first + k] = DigitGlyph(m / kPowers[count - 1 - k] % 10);
}

int Truncate(double v)
{
    return int(std::max(-2147483647.0, std::min(2147483647.0, v)));
}

// The integer a kind's value shows as, one rule per kind; kinds without a
// rule show 0.
using IntegerRule = int (*)(int mode, int mask, double v);

int TimerInteger(int mode, int, double v)
{
    return mode == TIMEBASE_10MS ? Truncate(v * 100 + 0.1) : mode == TIMEBASE_100MS ? Truncate(v * 10 + 0.1)
                                                                                     : Truncate(v);
}

int CounterInteger(int mode, int mask, double v)
{
    return mode == 8 && mask == 0 ? Truncate(v * 100 + 0.1) : Truncate(v);
}

int HundredthsInteger(int, int, double v) { return Truncate(v * 100 + 0.1); }
int PlainInteger(int, int, double v) { return Truncate(v); }
int RoundedInteger(int, int, double v) { return v >= 0 ? Truncate(v + 0.1) : Truncate(v - 0.1); }

int IntegerFor(int type, int mode, int mask, float value)
{
    static const KindRow<IntegerRule> kRules[] = {
        {ELEM_TIMER, TimerInteger}, {ELEM_COUNTER, CounterInteger}, {ELEM_ANALOG_COMPARE, HundredthsInteger},
        {ELEM_AT, PlainInteger},    {ELEM_AQ, PlainInteger},        {ELEM_NAQ, PlainInteger},
        {ELEM_DR, RoundedInteger},
    };
    static const KindTable<IntegerRule> kByType(kRules);
    const IntegerRule rule = kByType[type];
    return rule ? rule(mode, mask, value) : 0;
}

// The four cells of a scaled value of 0 or more (already below 10000).
void PositiveAnalog(int* c, double v)
{
    if (v < 10) {
        const int m = Truncate(v * 1000 + 5);
        if (m < 10000) {
            c[0] = DigitGlyph(m / 1000);
            c[1] = LCD_GLYPH_DOT;
            c[2] = DigitGlyph(m % 1000 / 100);
            c[3] = DigitGlyph(m % 100 / 10);
            return;
        }
        v = 10; // 9.995 and up show as 10.0
    }
    if (v == 10) {
        c[0] = DigitGlyph(1), c[1] = DigitGlyph(0), c[2] = LCD_GLYPH_DOT, c[3] = DigitGlyph(0);
        return;
    }
    if (v < 100) {
        const int m = Truncate(v * 100 + 5);
        if (m < 10000) {
            c[0] = DigitGlyph(m / 1000);
            c[1] = DigitGlyph(m % 1000 / 100);
            c[2] = LCD_GLYPH_DOT;
            c[3] = DigitGlyph(m % 100 / 10);
            return;
        }
        v = 100;
    }
    if (v < 1000) {
        const int m = Truncate(v * 10 + 5);
        c[0] = DigitGlyph(0);
        PutDigits(c, 1, 3, m / 10);
        if (m < 10000)
            return;
        v = 1000;
    }
    PutDigits(c, 0, 4, Truncate(v + 0.5));
}

// Minus and one decimal below 10, minus and the whole number to 99.
void NegativeAnalog(int* c, double v)
{
    c[0] = LCD_GLYPH_DASH;
    const double a = std::fabs(v);
    if (a < 10) {
        const int f = Truncate(std::fabs(v * 100)) + 5;
        if (f < 1000) {
            c[1] = DigitGlyph(f / 100);
            c[2] = LCD_GLYPH_DOT;
            c[3] = DigitGlyph(f % 100 / 10);
            return;
        }
    }
    const int f = std::min(Truncate(std::fabs(v * 10)) + 5, 999);
    c[1] = DigitGlyph(0);
    c[2] = DigitGlyph(f / 100);
    c[3] = DigitGlyph(f % 100 / 10);
}

} // namespace


// How a kind's value fills the digit cells: six digits of a count, a sign
// and five digits, or four digits (every other kind).
enum : int { DIGITS_PLAIN = 0, DIGITS_COUNT, DIGITS_SIGNED };
const KindRow<int> kDigitLayoutRows[] = {
    {ELEM_COUNTER, DIGITS_COUNT}, {ELEM_DR, DIGITS_SIGNED}, {ELEM_AT, DIGITS_SIGNED}};
const KindTable<int> kDigitLayouts(kDigitLayoutRows);

BOOL HasAnalogComparator(const CFBDProgram& p)
{
    const int comparator = ElementTypeOfNumberLetter('G');
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
        if (p.m_ItemList.GetAt(i)->IsKind(comparator))
            return TRUE;
    return FALSE;
}

BOOL ElementOfTypeExists(const CFBDProgram& p, const CString& name, int type)
{
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i) {
        const CItemBase* e = p.m_ItemList.GetAt(i);
        if (e->IsKind(type) && e->m_strName == name)
            return TRUE;
    }
    return FALSE;
}

void ValueToGlyphDigits(const CFBDProgram& p, int type, int mode, int mask, int cells[LCD_DIGIT_CELLS],
                        float value)
{
    int m = IntegerFor(type, mode, mask, value);
    const int layout = kDigitLayouts[type];
    if (layout == DIGITS_COUNT && mode != COUNTER_MODE_COIL) {
        PutDigits(cells, 0, 6, m);
    } else if (layout == DIGITS_SIGNED) {
        cells[0] = m < 0 ? CharToLcdGlyph('-') : LCD_GLYPH_BLANK;
        PutDigits(cells, 1, 5, m < 0 ? -m : m);
    } else {
        PutDigits(cells, 0, 4, m);
    }
    if (mask == 1 && !p.m_bSimulating && !p.m_bMonitoring)
        std::fill(cells, cells + LCD_DIGIT_CELLS, int(LCD_GLYPH_PLACEHOLDER));
}

void AnalogToGlyphDigits(const CFBDProgram& p, const CString& name, int channel, int cells[LCD_DIGIT_CELLS])
{
    if (name != "A") {
        for (int i = 0; i < p.m_ItemList.GetCount(); ++i) {
            const CItemBase* e = p.m_ItemList.GetAt(i);
            if (e->m_strName == name)
                cells[0] = e->m_nValue != 0;
        }
        return;
    }
    std::fill(cells, cells + 4, DigitGlyph(0));
    if (channel < 1 || channel > CFBDProgram::ANALOG_CHANNELS)
        return;
    const double v = double(float(p.m_nAnalogGain[channel]) * p.m_fAiValue[channel] +
                            float(p.m_nAnalogOffset[channel]));
    if (v < 0)
        NegativeAnalog(cells, v);
    else
        PositiveAnalog(cells, v > 9999.9 ? 9999 : v);
}

char DigitToChar(int v)
{
    if (v < 0)
        return '\0';
    return HexDigitChar(v);
}

int CharToGlyph(int ch)
{
    return (ch & 0xFF) + LCD_GLYPH_OFFSET;
}
