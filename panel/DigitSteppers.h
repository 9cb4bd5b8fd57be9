// The value steppers of the panel's item pages, for both station kinds: Up
// and Down on a digit, a choice, a two-digit field or a signed five-digit
// value, always wrapping within the value's own range. They work on plain
// values (the page's digit cells, the clock fields); the pages draw them.
#pragma once

// Up (+1) or Down (-1) on a value within low..high, wrapping at both ends.
int StepWrap(int value, int low, int high, bool up);

// The clock fields a clock page edits; the year is the relay's two digits.
struct PanelClockFields {
    int yearTens = 2;
    int yearUnits = 4;
    int month = 1;
    int day = 1;
    int weekday = 0;
    int hour = 0;
    int minute = 0;
    int Year() const { return 2000 + 10 * yearTens + yearUnits; }
};
// The clock page's cells of each field.
enum : int {
    CLOCK_CELL_YEAR_TENS = 20,
    CLOCK_CELL_YEAR_UNITS = 21,
    CLOCK_CELL_MONTH = 24,
    CLOCK_CELL_DAY = 27,
    CLOCK_CELL_WEEKDAY = 37,
    CLOCK_CELL_HOUR = 40,
    CLOCK_CELL_MINUTE = 43,
};
// Steps the field of a cell (its last digit's cell or any of its cells),
// then keeps the day within the month and the weekday to the date; FALSE
// when the cell is no field.
bool StepClockField(PanelClockFields& f, int cell, bool up);

// Summer/winter time page: the two-digit field whose units digit is at
// `cell` (31 hour, 42 and 58 months, 47 and 63 weeks) stepped in the digit
// cells; FALSE for another cell.
bool StepDaylightField(int digits[64], int cell, bool up);

// The range of a signed five-digit value (a data register).
struct SignedRange {
    int low;
    int high;
};
SignedRange RegisterRange(bool signedRegisters);
// Position 0 the sign (toggled where the range has negatives), 1-5 the
// digits from the ten-thousands: Up raises the digit (9 wraps to 0) and
// sets it to 0 instead when the value would leave the range; Down lowers it
// (0 wraps to 9) until the value lies within the range. Returns the value.
int StepSignedDigit(int value, int position, SignedRange range, bool up);

// The entry number of a network I/O table (1..count) shown as two hex
// digits: `high` says which digit steps. Never yields 0 or a number past
// the count: a high digit that would make one keeps the low digit within
// range, a low digit skips 0 while the high digit is 0.
int StepNetIoEntry(int entry, int count, bool high, bool up);

// An analog output field of four digits (tens, units, tenths, hundredths)
// in hundredths: the digit at `position` (0-3) stepped with wrap; a result
// above `limit` (2000 for a current output, 1000 for a voltage one) takes
// the digit back to 0, or on Down of the tens digit to the largest tens
// that fits.
int StepOutputDigit(int hundredths, int position, int limit, bool up);
// A current output stores its value in quarter steps of 0.25: the nearest
// quarter at or below.
int QuarterStep(int hundredths);
