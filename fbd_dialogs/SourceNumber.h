// The operand number of a value taken from an operand (the PWM pairs, the LG
// preset): kind index 0 "N" (a constant), 1 "V", 2 "A", 3 "AT", 4 "AQ",
// 5 "B"; B numbers are three decimal digits, the others two hexadecimal ones.
#pragma once

#include "platform/CString.h"

enum : int { SOURCE_KIND_N = 0, SOURCE_KIND_B = 5, SOURCE_KINDS = 6 };

// The kind names as the source lists show them.
extern const char* const kSourceKindNames[SOURCE_KINDS];

// A typed operand number of a kind: FALSE when refused, else the text to show.
BOOL ValidateSourceNumber(CString text, int kind, CString& shown);
// The number a source text stands for: decimal for B, else its (at most
// two) hexadecimal digits.
int SourceNumberValue(const CString& text, int kind);
// A number as the source field shows it for the kind.
CString SourceNumberText(int kind, int number);
