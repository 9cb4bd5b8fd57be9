#include "panel/ScaledValue.h"

#include "link/LcdGlyph.h"

#include <cstdlib>

namespace {

// `count` digits of n from out[first]; a leading quotient above 9 keeps its
// glyph code (295 + quotient), as the controller shows it.
void Digits(int n, int count, int* out)
{
    int divisor = 1;
    for (int i = 1; i < count; ++i)
        divisor *= 10;
    for (int j = 0; j < count; ++j, divisor /= 10) {
        const int q = n / divisor;
        out[j] = DigitGlyph(j == 0 ? q : q % 10);
    }
}

} // namespace

void LcdPutScaledValue(int kind, int subKind, bool placeholder, bool live, int out[SCALED_VALUE_CELLS],
                       float value)
{
    for (int j = 0; j < SCALED_VALUE_CELLS; ++j)
        out[j] = LCD_GLYPH_BLANK;
    if (placeholder && !live) {
        for (int j = 0; j < SCALED_VALUE_CELLS; ++j)
            out[j] = LCD_GLYPH_PLACEHOLDER;
        return;
    }
    // Values below zero show their magnitude where the layout has no sign
    // cell, so no digit cell turns into another glyph.
    switch (kind) {
    case SCALED_TIMER:
    case SCALED_COMPARATOR:
        Digits(std::abs(int(value + 0.1f)), 4, out);
        break;
    case SCALED_COUNTER:
        Digits(std::abs(int(value)), subKind == 8 ? 4 : 6, out);
        break;
    case SCALED_ANALOG_INLINE:
        Digits(std::abs(int(value)), 6, out);
        break;
    case SCALED_ANALOG:
        Digits(std::abs(int(value * 100 + 0.1f)), 4, out);
        break;
    case SCALED_TEMPERATURE:
    case SCALED_REGISTER: {
        const int n = int(value);
        out[0] = n < 0 ? LCD_GLYPH_DASH : LCD_GLYPH_BLANK;
        Digits(std::abs(n), 5, out + 1);
        break;
    }
    case SCALED_OUTPUT:
        Digits(std::abs(int(value)), 4, out);
        break;
    default:
        Digits(0, 4, out);
        break;
    }
}
