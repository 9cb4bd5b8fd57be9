// Reading the cells of a program line and the records they name, as the
// checks, the scan and the monitor reads all do: the coil cell of a line,
// operand numbers from two digit characters, a record's mode nibble, and
// the bounded numeric conversions the block kinds share.
#pragma once

#include "ladder/CLadderProgram.h"
#include "ladder/OperandNames.h"

#include <cmath>

inline const char* LineText(const CLadderProgram& p, int line)
{
    return p.m_LadderText + line * p.m_nLineWidth;
}

// Prefix, letter and two number digits.
inline const char* CoilCell(const CLadderProgram& p, int line)
{
    return LineText(p, line) + p.m_nLineWidth - 4;
}

// Action characters of a bit coil that sets or resets it while powered
// ('P' toggles it, any other follows the power).
enum : BYTE { COIL_SET = 0xE2, COIL_RESET = 0xE3 };

// The system markers by operand number: on in the first scan, and changing
// every scan.
enum : int { MARKER_FIRST_SCAN = 0x31, MARKER_TOGGLE = 0x32 };

// HexDigitValue of every byte, made once (LadderSimPower.cpp).
struct HexDigitTable {
    HexDigitTable();
    int value[256];
};
extern const HexDigitTable g_hexDigits;

// The number of two hexadecimal digits as OperandNumber gives it, by one
// table read per digit: every scan reads every cell.
inline int OperandDigitsValue(const char* digits)
{
    return 16 * g_hexDigits.value[BYTE(digits[0])] + g_hexDigits.value[BYTE(digits[1])];
}

inline int CoilNumber(const char* coil)
{
    return OperandDigitsValue(coil + 2);
}

// The mode in the high nibble of byte 1; 0 for a missing record.
inline int RecordMode(const BYTE* record)
{
    return record ? record[1] >> 4 : 0;
}

inline int Clamp(int v, int low, int high)
{
    return v < low ? low : v > high ? high : v;
}

// Converts a float to int the way a truncating cast does, saturated to the
// int range so that no value is undefined.
inline int TruncToInt(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return int(v);
}

// A three-byte cell gathered from bytes of a record.
struct CellBytes {
    BYTE b[3];
    const BYTE* data() const { return b; }
};

inline CellBytes Gather(const BYTE* record, int i0, int i1, int i2)
{
    return CellBytes{ { record[i0], record[i1], record[i2] } };
}

inline CellBytes GatherPair(const BYTE* record, int i0, int i1)
{
    return CellBytes{ { record[i0], record[i1], 0xFF } };
}

// The part after "\r\n" of string 61630 with 300 made 200: the message of a
// program that uses lines beyond the 200 of firmware below 2.5.
CString LinesOver200Text();

// The slots of one operand kind in the status image.
struct SlotRange {
    int first;
    int count;
};

// The range of a single upper-case operand letter (I X Z Q Y M N T C H R G
// P L F J K); an empty range for any other letter. Inline: the scan asks it
// for constant letters hundreds of times.
inline SlotRange StatusRange(char letter)
{
    switch (letter) {
    case 'I': return SlotRange{ STATUS_I, 12 };
    case 'X': return SlotRange{ STATUS_X, 12 };
    case 'Z': return SlotRange{ STATUS_Z, 4 };
    case 'Q': return SlotRange{ STATUS_Q, 8 };
    case 'Y': return SlotRange{ STATUS_Y, 12 };
    case 'M': return SlotRange{ STATUS_M, STATUS_T - STATUS_M };
    case 'N': return SlotRange{ STATUS_N, STATUS_R - STATUS_N };
    case 'T': return SlotRange{ STATUS_T, 31 };
    case 'C': return SlotRange{ STATUS_C, 31 };
    case 'H': return SlotRange{ STATUS_H, 31 };
    case 'R': return SlotRange{ STATUS_R, 31 };
    case 'G': return SlotRange{ STATUS_G, 31 };
    case 'P': return SlotRange{ STATUS_P, 2 };
    case 'L': return SlotRange{ STATUS_L, 8 };
    case 'F': return SlotRange{ STATUS_F, 31 };
    case 'J': return SlotRange{ STATUS_J, STATUS_K - STATUS_J };
    case 'K': return SlotRange{ STATUS_K, STATUS_IMAGE_SIZE - STATUS_K };
    default: return SlotRange{ 0, 0 };
    }
}

// Slot `index` (zero-based) of a range; null outside it, so an index taken
// from program bytes never reaches another kind's slots.
inline int* StatusSlot(CProgramBase& p, SlotRange range, int index)
{
    return index >= 0 && index < range.count ? &p.m_StatusImage[range.first + index] : nullptr;
}

inline int ReadSlot(const CProgramBase& p, SlotRange range, int index)
{
    return index >= 0 && index < range.count ? p.m_StatusImage[range.first + index] : 0;
}

inline void WriteSlot(CProgramBase& p, SlotRange range, int index, int value)
{
    if (int* slot = StatusSlot(p, range, index))
        *slot = value;
}

const SlotRange SLOTS_AS = { STATUS_AS, 31 };
const SlotRange SLOTS_MD = { STATUS_MD, 31 };
const SlotRange SLOTS_PI = { STATUS_PI, 15 };
const SlotRange SLOTS_MX = { STATUS_MX, 15 };
const SlotRange SLOTS_AR = { STATUS_AR, 15 };
const SlotRange SLOTS_DR = { STATUS_DR, 240 };
const SlotRange SLOTS_MU = { STATUS_MU, 46 };

// V n: input n (1-12) scaled by its gain and offset, in hundredths; also
// kept as the scaled value of the input. 0 for another n.
int ScaledAnalogValue(CLadderProgram& p, int n);
// A n: input n (1-12) in hundredths of a volt; 0 for another n.
int AnalogInputHundredths(const CLadderProgram& p, int n);
