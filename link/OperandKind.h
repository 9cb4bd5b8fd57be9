// The kind codes of operands as the ladder program and its block tables know
// them, and the operand source selector code of a contact letter that the
// instruction editor pages show, which depends on the station's series.
#pragma once

#include "platform/Types.h"

enum EOperandKind : int {
    OPKIND_I = 1, OPKIND_X = 2, OPKIND_Z = 3, OPKIND_Q = 4, OPKIND_Y = 5, OPKIND_M = 6,
    OPKIND_T = 7, OPKIND_C = 8, OPKIND_R = 9, OPKIND_G = 10, OPKIND_D = 11, OPKIND_H = 12,
    OPKIND_P = 13, OPKIND_L = 14, OPKIND_AS = 20, OPKIND_MD = 21, OPKIND_PI = 22,
    OPKIND_MX = 23, OPKIND_AR = 24, OPKIND_N = 26, OPKIND_V = 27, OPKIND_A = 28,
    OPKIND_AT = 29, OPKIND_AQ = 30, OPKIND_DR = 31, OPKIND_S = 32, OPKIND_MU = 34,
    OPKIND_F = 35, OPKIND_J = 36, OPKIND_K = 37, OPKIND_NI = 38, OPKIND_NQ = 39,
    OPKIND_LG = 40,
};

// The letters an operand name of the kind begins with; "" for no kind.
const char* OperandKindLetters(int kind);

// The contact letters the selector offers after "Low", by series: upper case
// normally open, lower case normally closed.
const char* OperandSelectorLetters(BOOL bSeries3);

// The selector code of a contact letter (its low 8 bits): 1 + its position
// in the series' letters, 0 ("Low") when it is not one of them.
int OperandSelectorCode(int letter, BOOL bSeries3);
