// Operand notation of ladder cells: a kind letter (or two) and a number of two
// hexadecimal digits counted from 01. One conversion of those digits serves
// every reader of ladder text, relay replies and dialog texts.
#pragma once

#include "link/DigitConverters.h"
#include "platform/CString.h"

// The number of a two-digit operand text: 16 x first + second digit value.
int OperandNumber(char high, char low);

// The text of zero-based operand index k: k + 1 as "%X", a "0" in front of a
// single digit ("01", "1F", "F0").
CString OperandNumberText(int index);

// Contact letters the block pages offer for enable, reset and selection
// inputs, upper case then lower case, per series.
extern const char* const HX4ContactLetters;
extern const char* const HX5ContactLetters;

// Item texts of the operand-type lists: "N" (a constant), then the fifteen
// parameter sources in source-kind order from V.
enum { OPERAND_SOURCE_NAME_COUNT = 16 };
extern const char* const OperandSourceNames[OPERAND_SOURCE_NAME_COUNT];
