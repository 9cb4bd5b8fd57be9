// Up and Down on the values of the panel's item pages.
#include "panel/DigitSteppers.h"

#include "panel/PanelCalendar.h"

#include <cstdlib>

int StepWrap(int value, int low, int high, bool up)
{
    // A value already outside low..high does not move by one: Up lands on low and Down on high, so
    // a stray stored value comes back into range on the first key.
    if (value < low || value > high)
        return up ? low : high;
    if (up)
        return value >= high ? low : value + 1;
    return value <= low ? high : value - 1;
}

namespace {

// A two-cell field of the clock page: its cells and what it steps.
bool OnField(int cell, int last, int width) { return cell <= last && cell > last - width; }

} // namespace

// Year tens and units step apart with no carry, so 29 becomes 20 on Up of the units. A year or
// month step can leave the day too large for the new month, which is why the day is clamped before
// the weekday is derived from the date.
bool StepClockField(PanelClockFields& f, int cell, bool up)
{
    if (cell == CLOCK_CELL_YEAR_TENS)
        f.yearTens = StepWrap(f.yearTens, 0, 9, up);
    else if (cell == CLOCK_CELL_YEAR_UNITS)
        f.yearUnits = StepWrap(f.yearUnits, 0, 9, up);
    else if (OnField(cell, CLOCK_CELL_MONTH, 2))
        f.month = StepWrap(f.month, 1, 12, up);
    else if (OnField(cell, CLOCK_CELL_DAY, 2))
        f.day = StepWrap(f.day, 1, PanelDaysInMonth(f.Year(), f.month), up);
    else if (OnField(cell, CLOCK_CELL_WEEKDAY, 4))
        f.weekday = StepWrap(f.weekday, 0, 6, up);
    else if (OnField(cell, CLOCK_CELL_HOUR, 2))
        f.hour = StepWrap(f.hour, 0, 23, up);
    else if (OnField(cell, CLOCK_CELL_MINUTE, 2))
        f.minute = StepWrap(f.minute, 0, 59, up);
    else
        return false;
    // The weekday follows the date, so stepping it alone has no lasting effect.
    f.day = PanelClampDay(f.Year(), f.month, f.day);
    f.weekday = PanelWeekdayOf(f.Year(), f.month, f.day);
    return true;
}

bool StepDaylightField(int digits[64], int cell, bool up)
{
    struct Field { int units, low, high; };
    static const Field kFields[] = {{31, 0, 23}, {42, 1, 12}, {58, 1, 12}, {47, 0, 5}, {63, 0, 5}};
    for (const Field& f : kFields) {
        if (cell != f.units && cell != f.units - 1)
            continue;
        // Both cells step as one number, so the wrap covers the pair: hour 23 on Up writes 0 and
        // 0.
        const int v = StepWrap(10 * digits[f.units - 1] + digits[f.units], f.low, f.high, up);
        digits[f.units - 1] = v / 10;
        digits[f.units] = v % 10;
        return true;
    }
    return false;
}

SignedRange RegisterRange(bool signedRegisters)
{
    return signedRegisters ? SignedRange{-32768, 32767} : SignedRange{0, 65535};
}

int StepSignedDigit(int value, int position, SignedRange range, bool up)
{
    const bool negative = value < 0;
    const int magnitude = std::abs(value);
    // The sign flips only if the negated value fits too: -32768 stays, because 32768 is above
    // 32767.
    if (position == 0)
        return range.low < 0 && -value >= range.low && -value <= range.high ? -value : value;
    if (position < 1 || position > 5)
        return value;
    static const int kWeights[6] = {0, 10000, 1000, 100, 10, 1};
    const int w = kWeights[position];
    // The magnitude with the chosen digit zeroed: 32767 at weight 100 gives 32067.
    const int rest = magnitude - magnitude / w % 10 * w;
    int digit = magnitude / w % 10;
    auto valueWith = [&](int d) { return (negative ? -1 : 1) * (rest + d * w); };
    auto inRange = [&](int v) { return v >= range.low && v <= range.high; };
    if (up) {
        digit = (digit + 1) % 10;
        if (!inRange(valueWith(digit)))
            digit = 0;
    } else {
        digit = digit == 0 ? 9 : digit - 1;
        // 2768 on Down of the ten-thousands tries 92768 first and stops at 22768, the first
        // candidate within 32767.
        while (digit > 0 && !inRange(valueWith(digit)))
            --digit;
    }
    return valueWith(digit);
}

int StepNetIoEntry(int entry, int count, bool high, bool up)
{
    const int maxHigh = count / 16;
    int h = entry / 16;
    int l = entry % 16;
    if (high) {
        h = StepWrap(h, 0, maxHigh, up);
        // Entry 16 with the high digit stepped to 0 would be entry 0, so it becomes 1.
        if (h == 0 && l == 0)
            l = 1;
    } else {
        l = StepWrap(l, h == 0 ? 1 : 0, 15, up);
    }
    const int stepped = 16 * h + l;
    // With a count of 20, entry 15 on Up of the high digit gives 31 and is cut to 20.
    return stepped < 1 ? 1 : stepped > count ? count : stepped;
}

int StepOutputDigit(int hundredths, int position, int limit, bool up)
{
    if (position < 0 || position > 3)
        return hundredths;
    static const int kWeights[4] = {1000, 100, 10, 1};
    const int w = kWeights[position];
    const int digit = hundredths / w % 10;
    const int rest = hundredths - digit * w;
    int stepped = up ? (digit + 1) % 10 : (digit + 9) % 10;
    // With limit 2000, 500 on Down of the tens would be 9500 and becomes 1500, since 2 would
    // exceed the limit with a remainder of 500; from 0 it becomes 2000.
    if (rest + stepped * w > limit) {
        stepped = 0;
        if (!up && position == 0)
            stepped = rest != 0 ? limit / 1000 - 1 : limit / 1000;
    }
    return rest + stepped * w;
}

int QuarterStep(int hundredths)
{
    // Integer division drops the remainder: 1999 gives 1975. Negative input gives 0.
    return hundredths < 0 ? 0 : hundredths / 25 * 25;
}
