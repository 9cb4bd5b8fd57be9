// Record lookup in table copies and the small field conversions the coil
// editor's pages share.
#include "ladder/CoilRecords.h"

#include <algorithm>
#include <cctype>
#include <cmath>

BYTE* RecordInTable(BYTE* table, EBlockTable kind, int number)
{
    if (!table || kind < 0 || kind >= BLOCK_TABLE_COUNT || number < 1
        || number > CLadderProgram::BlockRecordCount(kind))
        return nullptr;
    return table + 1 + CLadderProgram::BlockRecordBytes(kind) * (number - 1);
}

const BYTE* RecordInTable(const BYTE* table, EBlockTable kind, int number)
{
    return RecordInTable(const_cast<BYTE*>(table), kind, number);
}

void SetTimerMode(BYTE* record, int mode)
{
    record[TIMER_MODE_BASE] = BYTE(((mode & 0x0F) << 4) | (record[TIMER_MODE_BASE] & 0x0F));
}

void SetTimerTimeBase(BYTE* record, int base)
{
    record[TIMER_MODE_BASE] = BYTE((record[TIMER_MODE_BASE] & 0xF0) | (base & 0x0F));
}

int BcdWordValue(const BYTE* bytes)
{
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = (bytes[i / 2] >> (i % 2 ? 0 : 4)) & 0x0F;
        if (digit > 9)
            return -1;
        value = value * 10 + digit;
    }
    return value;
}

BOOL SetBcdWordValue(BYTE* bytes, int value)
{
    if (value < 0 || value > 9999)
        return FALSE;
    bytes[0] = BYTE(((value / 1000) << 4) | (value / 100 % 10));
    bytes[1] = BYTE(((value / 10 % 10) << 4) | (value % 10));
    return TRUE;
}

int ContactNumberLimit(int letter, BOOL narrowModel)
{
    switch (std::toupper(letter & 0xFF)) {
    case 'C': case 'F': case 'G': case 'R': case 'T': return 0x1F;
    case 'I': case 'X': case 'Y': return 0x0C;
    case 'J': case 'K': return 0x3F;
    case 'M': case 'N': return narrowModel ? 0x3F : 0x7F;
    case 'Q': return 8;
    case 'Z': return 4;
    default: return 0;
    }
}

int ShiftLongestRun(int letter, int start)
{
    switch (letter) {
    case 'Q': return 9 - start;
    case 'Y': return std::min(8, 13 - start);
    case 'M': case 'N': return std::min(8, 64 - start);
    default: return 0;
    }
}

int NibbleCellSource(const BYTE* cell)
{
    if (cell[0] < 0x20)
        return 0;
    return cell[0] == 0xF1 ? 15 : (cell[0] >> 4) - 1;
}

int NibbleCellConstant(const BYTE* cell)
{
    const int value = (cell[0] & 0x0F) * 10000 + BcdWordValue(cell + 1);
    return (cell[0] >> 4) == 1 ? -value : value;
}

BOOL SetNibbleCellConstant(BYTE* cell, int value)
{
    if (value < -32768 || value > 32767)
        return FALSE;
    const int magnitude = value < 0 ? -value : value;
    cell[0] = BYTE((value < 0 ? 0x10 : 0) + magnitude / 10000);
    SetBcdWordValue(cell + 1, magnitude % 10000);
    return TRUE;
}

void SetNibbleCellSource(BYTE* cell, int source)
{
    cell[0] = source <= 0 ? 0 : source == 15 ? 0xF1 : BYTE((source + 1) << 4);
    cell[1] = source <= 0 ? 0 : 1;
    cell[2] = 0;
}

int SourceNumberLimit(int source)
{
    static const int kLimits[16] = {0, 8, 8, 0x1F, 0x1F, 4, 4, 0xF0, 0x1F, 0x1F, 0x0F, 0x0F, 0x0F, 0x1F, 0x0F, 0x1F};
    return source >= 0 && source < 16 ? kLimits[source] : 0;
}

void SetNibbleCellReference(BYTE* cell, int source, int number)
{
    SetNibbleCellSource(cell, source);
    if (source > 0)
        cell[1] = BYTE(number);
}

void SetErrorCoilKind(BYTE* coil, int kind)
{
    coil[0] = BYTE(kind);
    coil[1] = kind == ERROR_COIL_NONE ? 0 : 1;
}

void SetRampMode(BYTE* record, int mode)
{
    static const int kDefaults[2][RAMP_ROWS] = {
        {0, 0, 1000, 0, 10, 100, 0},
        {0, 0, 0, 0, 1000, 100, 0},
    };
    record[RAMP_MODE] = BYTE(((mode & 0x0F) << 4) | (record[RAMP_MODE] & 0x0F));
    for (int row = 0; row < RAMP_ROWS; ++row)
        SetNibbleCellConstant(RampCell(record, row), kDefaults[mode == 2 ? 1 : 0][row]);
}

CString RampFactorText(double value, int mode)
{
    const int whole = TruncToInt(value);
    const double fraction = value - std::floor(value);
    CString text;
    if (mode == 2)
        text.Format("%.4d.%d", whole, TruncToInt(std::floor(fraction * 10)));
    else
        text.Format("%.2d.%.2d", whole, TruncToInt(std::floor(fraction * 100)));
    return text;
}
