// One block value turned into the digit glyphs of an HMI field, by value
// kind; shared by both hosts' HMI screens.
#pragma once

enum EScaledKind : int {
    SCALED_TIMER = 7,
    SCALED_COUNTER = 8,
    SCALED_COMPARATOR = 10,
    SCALED_ANALOG_INLINE = 27,
    SCALED_ANALOG = 28,
    SCALED_TEMPERATURE = 29,
    SCALED_OUTPUT = 30,
    SCALED_REGISTER = 31,
    SCALED_VALUE_CELLS = 6,
};

// Writes the value's digits into out (four, six, or a sign cell and five);
// with `placeholder` set and the station not live, all six are the
// placeholder glyph instead.
void LcdPutScaledValue(int kind, int subKind, bool placeholder, bool live, int out[SCALED_VALUE_CELLS],
                       float value);
