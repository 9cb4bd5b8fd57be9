// Small helpers shared by the analog simulations and the emulated panel:
// sample filters, a text trim, the IP address digit editor and the operand
// stepping of the panel's network I/O mapping page.
#include "link/CProgramBase.h"

namespace {

// Operand type codes of the network I/O mapping entries.
enum : int {
    OPTYPE_I = 1,
    OPTYPE_Q = 4,
    OPTYPE_M = 6,
    OPTYPE_T = 7,
    OPTYPE_C = 8,
    OPTYPE_N = 26,
    OPTYPE_DR = 31,
    OPTYPE_LG = 40,
};

// The next type in one of the two cycles, forward or back; 0 when the type
// is in neither.
int NextOperandType(int type, bool forward)
{
    static const int kBits[] = {OPTYPE_I, OPTYPE_Q, OPTYPE_M, OPTYPE_N};
    static const int kWords[] = {OPTYPE_T, OPTYPE_C, OPTYPE_DR};
    auto step = [&](const int* cycle, int n) {
        for (int i = 0; i < n; ++i) {
            if (cycle[i] == type)
                return cycle[(i + (forward ? 1 : n - 1)) % n];
        }
        return 0;
    };
    int next = step(kBits, 4);
    return next ? next : step(kWords, 3);
}

// The highest low digit of a type whose numbers end before F in their first
// sixteen (I 0C, Q 08).
int LowDigitLimit(int type)
{
    if (type == OPTYPE_I)
        return 0xC;
    if (type == OPTYPE_Q)
        return 0x8;
    return 0xF;
}

int HighDigitLimit(int type)
{
    switch (type) {
    case OPTYPE_M:
    case OPTYPE_N: return 7;
    case OPTYPE_T:
    case OPTYPE_C: return 1;
    case OPTYPE_DR: return 0xF;
    default: return -1;
    }
}

void StepLowDigit(int type, int high, int* low, int direction)
{
    const int limit = LowDigitLimit(type);
    if (direction == 1) {
        if (++*low > limit)
            *low = (high != 0 && type != OPTYPE_Q) ? 0 : 1;
    } else if (direction == 2) {
        --*low;
        if (*low < 0 || (*low == 0 && high == 0))
            *low = limit;
    }
}

void StepHighDigit(int type, int* high, int* low, int direction)
{
    const int limit = HighDigitLimit(type);
    if (limit < 0)
        return;
    if (direction == 1) {
        if (++*high > limit)
            *high = 0;
    } else if (direction == 2) {
        if (--*high < 0) {
            *high = limit;
            if (type != OPTYPE_DR && *low == 0)
                *low = 1;
        }
    }
}

} // namespace

int CProgramBase::IndexOfMax(const int* v, int n)
{
    int best = 0;
    for (int i = 1; i < n; ++i) {
        if (v[i] > v[best])
            best = i;
    }
    return best;
}

int CProgramBase::IndexOfMin(const int* v, int n)
{
    int best = 0;
    for (int i = 1; i < n; ++i) {
        if (v[i] < v[best])
            best = i;
    }
    return best;
}

int CProgramBase::SumValues(const int* v, int n)
{
    int sum = 0;
    for (int i = 0; i < n; ++i)
        sum += v[i];
    return sum;
}

int CProgramBase::TrimmedMean(const int* v, int n)
{
    if (n <= 0)
        return 0;
    // The first highest, the first lowest and the sum in one pass: the
    // filters ask every scan. Equal first indexes mean every sample is equal.
    int a = 0, b = 0;
    long long sum = v[0];
    for (int i = 1; i < n; ++i) {
        if (v[i] > v[a])
            a = i;
        if (v[i] < v[b])
            b = i;
        sum += v[i];
    }
    const int s = int(sum - v[a] - (a == b ? 0 : v[b]));
    if (a == b)
        return n > 1 ? s / (n - 1) : s;
    return n > 2 ? s / (n - 2) : SumValues(v, n);
}

CString CProgramBase::TrimTrailingBlanks(CString s)
{
    s.TrimRight(' ');
    return s;
}

void CProgramBase::SplitIpDigits(int cell, DWORD ip)
{
    for (int k = 0; k < 4; ++k) {
        const int byte = int((ip >> (8 * k)) & 0xFF);
        const int first = cell + 4 * k;
        if (first < 0 || first + 2 >= PANEL_DIGIT_COUNT)
            continue;
        m_PanelDigits[first] = byte / 100;
        m_PanelDigits[first + 1] = byte / 10 % 10;
        m_PanelDigits[first + 2] = byte % 10;
    }
}

void CProgramBase::JoinIpDigits(int cell, BYTE* out) const
{
    for (int k = 0; k < 4; ++k) {
        const int first = cell + 4 * k;
        int value = 0;
        if (first >= 0 && first + 2 < PANEL_DIGIT_COUNT)
            value = m_PanelDigits[first] * 100 + m_PanelDigits[first + 1] * 10 +
                    m_PanelDigits[first + 2];
        out[k] = BYTE(value > 255 ? 255 : (value < 0 ? 0 : value));
    }
}

CString CProgramBase::FormatOperandName(int type, int number)
{
    const char* format = nullptr;
    switch (type) {
    case OPTYPE_I: format = " I%.2X"; break;
    case OPTYPE_Q: format = " Q%.2X"; break;
    case OPTYPE_M: format = " M%.2X"; break;
    case OPTYPE_T: format = " T%.2X"; break;
    case OPTYPE_C: format = " C%.2X"; break;
    case OPTYPE_N: format = " N%.2X"; break;
    case OPTYPE_DR: format = "DR%.2X"; break;
    case OPTYPE_LG: format = "LG%.2X"; break;
    default: return CString("    ");
    }
    CString name;
    name.Format(format, unsigned(number));
    return name;
}

void CProgramBase::CycleOperandType(int* type, int* high, int* low, int direction)
{
    const int next = NextOperandType(*type, direction == 1);
    if (!next)
        return;
    *type = next;
    *high = 0;
    *low = 1;
}

void CProgramBase::StepOperandNumber(int* type, int* high, int* low, int direction, int digit)
{
    if (*type != OPTYPE_I && *type != OPTYPE_Q && HighDigitLimit(*type) < 0)
        return;
    if (digit == 1)
        StepLowDigit(*type, *high, low, direction);
    else if (digit == 2)
        StepHighDigit(*type, high, low, direction);
    if (*type == OPTYPE_DR && *high == 0xF)
        *low = 0;
    if (*high == 0 && *low == 0)
        *low = 1;
}
