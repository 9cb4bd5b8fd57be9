// The operand numbers a field holds: the kind two letters name, its
// number stepped digit by digit within the kind's range, a reference's code.
#include "panel/OperandNumbers.h"

#include "panel/DigitSteppers.h"

#include <cctype>

namespace {

enum OperandKind : int {
    K_NUMBER = 0, K_I = 1, K_X = 2, K_Z = 3, K_Q = 4, K_Y = 5, K_M = 6, K_T = 7, K_C = 8, K_R = 9, K_G = 10,
    K_H = 12, K_P = 13, K_L = 14, K_AS = 20, K_MD = 21, K_PI = 22, K_MX = 23, K_AR = 24, K_N = 26, K_V = 27,
    K_A = 28, K_AT = 29, K_AQ = 30, K_DR = 31, K_F = 35, K_NI = 38, K_NQ = 39,
};

// The two-letter reference kinds: their letters and their code.
struct PairKind {
    const char* letters;
    int code;
};
const PairKind kRefPairs[] = {{"AT", 1}, {"AQ", 2}, {"DR", 3}, {"AS", 4}, {"MD", 5}, {"PI", 6}, {"MX", 7}, {"AR", 8}};

} // namespace

// The kind of a number by the letters before it: `a` the cell before the
// letter (upper case), `b` the letter (upper case) and `raw` as shown;
// `single` where one-letter tests apply, `blank` when `a` is a blank, `lowO`
// when the number's first cell shows the small o of Low.
int OperandKindOfLetters(char a, char b, char raw, bool single, bool blank, bool lowO)
{
    auto pair = [&](const char* t) { return a == t[0] && b == t[1]; };
    if (single && b == 'V') return K_V;
    if (pair("MX")) return K_MX;
    if (pair("AS")) return K_AS;
    if (pair("MD")) return K_MD;
    if (pair("PI")) return K_PI;
    if (pair("AR")) return K_AR;
    if (single && b == 'A') return K_A;
    if (single && b == 'Q') return K_Q;
    if (single && b == 'L' && !lowO) return K_L;
    if (pair("AT")) return K_AT;
    if (single && b == 'T') return K_T;
    if (single && b == 'C') return K_C;
    if (single && b == 'G') return K_G;
    if (pair("DR")) return K_DR;
    if (single && b == 'R') return K_R;
    if (single && b == 'M') return K_M;
    if (b == 'N') return K_N;
    if (b == 'H') return K_H;
    if (single && b == 'I') return K_I;
    if (single && b == 'Y') return K_Y;
    if (single && b == 'X') return K_X;
    if (single && b == 'Z') return K_Z;
    if (single && raw == 'F') return K_F;
    if (pair("AQ")) return K_AQ;
    if (blank && b == 'P') return K_P;
    if (pair("NI")) return K_NI;
    if (pair("NQ")) return K_NQ;
    return K_NUMBER;
}

namespace {

bool IsHexKind(int kind)
{
    switch (kind) {
    case K_M: case K_N: case K_T: case K_C: case K_R: case K_G: case K_H: case K_AS: case K_MD: case K_PI:
    case K_MX: case K_AR: case K_F: case K_NI: return true;
    default: return false;
    }
}

// The top of a one-digit kind's numbers (0: not such a kind).
int SingleDigitTop(int kind)
{
    switch (kind) {
    case K_I: case K_X: case K_Y: return 12;
    case K_Z: case K_AT: case K_AQ: return 4;
    case K_Q: case K_L: case K_V: case K_A: return 8;
    case K_P: return 2;
    case K_NQ: return 15;
    default: return 0;
    }
}

int HighUpLimit(int kind)
{
    switch (kind) {
    case K_NUMBER: return 0x9A;
    case K_M: case K_N: return 0x40;
    case K_T: case K_C: case K_R: case K_G: case K_H: case K_AS: case K_MD: case K_F: case K_NI: return 0x20;
    default: return 0x10;
    }
}

int StepHigh(int kind, int v, bool series3, bool up)
{
    const int low = v & 0x0F;
    if (kind == K_DR) {
        if (up) {
            const int n = v + 16;
            return n <= 240 ? n : v < 240 ? 240 : n > 255 ? 1 : n;
        }
        return v - 16 > 0 ? v - 16 : low == 0 ? 1 : 240;
    }
    if (up) {
        const int n = v + 16 < HighUpLimit(kind) ? v + 16 : low;
        return n == 0 ? 0x10 : n;
    }
    if (v - 16 > 0)
        return v - 16;
    if (kind == K_NUMBER)
        return 0x90 + low;
    if (kind == K_M || kind == K_N)
        return (series3 ? 0x70 : 0x30) + low;
    return IsHexKind(kind) ? 0x10 + low : v;
}

int StepLow(int kind, int v, bool up)
{
    const int high = v & 0xF0;
    if (kind == K_NUMBER)
        return high + StepWrap(v & 0x0F, 0, 9, up);
    if (const int top = SingleDigitTop(kind))
        return StepWrap(v, 1, top, up);
    int low = StepWrap(v & 0x0F, high == 0 && !up ? 1 : 0, 15, up);
    const int n = high + low;
    return kind == K_DR && n > 240 ? 240 : n;
}

} // namespace

int StepOperandKindNumber(int kind, int v, bool onLow, bool series3, bool up)
{
    const int n = onLow ? StepLow(kind, v, up) : StepHigh(kind, v, series3, up);
    return n == 0 && kind != K_NUMBER ? 1 : n;
}

int OperandRefCode(const char letters[2], int number)
{
    const char c0 = char(std::toupper(static_cast<unsigned char>(letters[0])));
    const char c1 = char(std::toupper(static_cast<unsigned char>(letters[1])));
    const int n = number;
    if (c1 == 'V' || (c1 == 'A' && c0 == ' '))
        return ((c1 == 'V' ? 0xD0 : 0xA0) + n % 16) << 16;
    if ((c0 == ' ' && c1 == 'T') || c1 == 'C') {
        const int base = c1 == 'T' ? (n < 16 ? 0xB0 : 0xE0) : (n < 16 ? 0xC0 : 0xF0);
        return (base + n % 16) << 16;
    }
    for (const PairKind& k : kRefPairs)
        if (c0 == k.letters[0] && c1 == k.letters[1])
            return 0xA00000 + k.code * 0x100 + n;
    return 0;
}

int StepOperandNumber(const char letters[2], int number, bool lowDigit, bool series3, bool up)
{
    const char a = char(std::toupper(static_cast<unsigned char>(letters[0])));
    const char b = char(std::toupper(static_cast<unsigned char>(letters[1])));
    // A field's kind letters stand off the coil prefix columns.
    return StepOperandKindNumber(OperandKindOfLetters(a, b, letters[1], true, letters[0] == ' ', false), number, lowDigit, series3,
                          up);
}

