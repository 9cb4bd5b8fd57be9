// Record lookup in table copies and the small field conversions the coil
// editor's pages share.
#include "ladder/CoilRecords.h"

#include "platform/Time.h"

#include <algorithm>
#include <cctype>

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

void SetRtcMode(BYTE* record, int mode)
{
    const int old = RecordMode(record);
    record[1] = BYTE(((mode & 0x0F) << 4) | (record[1] & 0x0F));
    BYTE* days = record + RTC_ON_WEEKDAY;
    BYTE* times = record + RTC_ON_HOUR;
    const BOOL interval = mode == RTC_MODE_DAY_INTERVAL || mode == RTC_MODE_TIME_INTERVAL;
    const BOOL fromInterval = old == RTC_MODE_DAY_INTERVAL || old == RTC_MODE_TIME_INTERVAL;
    if (mode == RTC_MODE_COIL || mode == RTC_MODE_SUN) {
        std::fill(days, days + 2, 0);
        std::fill(times, times + 4, 0);
    } else if (mode == RTC_MODE_MONTH_INTERVAL) {
        std::fill(days, days + 2, 1);
        std::fill(times, times + 4, 1);
    } else if (interval && (old == RTC_MODE_MONTH_INTERVAL || old == RTC_MODE_SUN)) {
        std::fill(days, days + 2, 7);
        std::fill(times, times + 4, 0);
    } else if (interval && old == RTC_MODE_30S_ADJUST) {
        days[0] = days[1];
        days[1] = 7;
    } else if (mode == RTC_MODE_30S_ADJUST && (old == RTC_MODE_MONTH_INTERVAL || old == RTC_MODE_SUN)) {
        days[0] = 0;
        days[1] = 7;
        std::fill(times, times + 4, 0);
    } else if (mode == RTC_MODE_30S_ADJUST && fromInterval) {
        days[1] = days[0];
        days[0] = 7;
    }
}

int FirstBadRtcDateField(const RtcDateFields& f)
{
    // Years are two digits of 2000-2099: divisible by 4 is a leap year. A
    // month out of range still lets its day run to 31.
    auto length = [](int month, int year) { return month >= 1 && month <= 12 ? DaysInMonth(month, 2000 + year) : 31; };
    int bad = -1;
    if (f.offMonth < 1 || f.offMonth > 12)
        bad = 4;
    else if (f.onMonth < 1 || f.onMonth > 12)
        bad = 2;
    if (f.onDay < 1 || f.onDay > length(f.onMonth, f.onYear))
        bad = 3;
    if (f.offDay < 1 || f.offDay > length(f.offMonth, f.offYear))
        bad = 5;
    return bad;
}

void SetPwmMode(BYTE* record, int mode)
{
    const int old = RecordMode(record);
    record[PWM_MODE_PAIR] = BYTE((mode << 4) | 1);
    if (IsPulseWidthMode(old) == IsPulseWidthMode(mode))
        return;
    const BYTE first[6] = {0, 0, 1, 0, 0, 0};
    const int pairs = IsPulseWidthMode(mode) ? 8 : 1;
    for (int pair = 1; pair <= pairs; ++pair)
        std::copy(first, first + 6, record + PwmCellOffset(pair, 0));
    if (IsPulseWidthMode(mode))
        for (int input : {PWM_INPUT_LOW, PWM_INPUT_MIDDLE, PWM_INPUT_HIGH}) {
            record[input] = 'L';
            record[input + 1] = 'o';
        }
    record[PWM_LAYOUT] = 1;
}

int PwmCellSource(const BYTE* cell)
{
    static const int kNibbleSources[6] = {2, 3, 4, 1, 3, 4};  // A, T, C, V, T 1x, C 1x
    if (cell[0] < 0xA0)
        return 0;
    return cell[0] == 0xA0 ? cell[1] + 4 : kNibbleSources[(cell[0] >> 4) - 0xA];
}

int PwmCellNumber(const BYTE* cell)
{
    if (cell[0] < 0xA0)
        return 0;
    if (cell[0] == 0xA0)
        return cell[2];
    return (cell[0] >= 0xE0 ? 0x10 : 0) + (cell[0] & 0x0F);
}

int PwmCellConstant(const BYTE* cell)
{
    return (cell[0] & 0x0F) * 10000 + (cell[1] >> 4) * 1000 + (cell[1] & 0x0F) * 100 + (cell[2] >> 4) * 10
           + (cell[2] & 0x0F);
}

BOOL SetPwmCellConstant(BYTE* cell, int value)
{
    if (value < 0 || value > 99999)
        return FALSE;
    cell[0] = BYTE(value / 10000);
    cell[1] = BYTE(((value / 1000 % 10) << 4) | (value / 100 % 10));
    cell[2] = BYTE(((value / 10 % 10) << 4) | (value % 10));
    return TRUE;
}

// V, A, T and C keep the second and third bytes as they were.
void SetPwmCellReference(BYTE* cell, int source, int number)
{
    const BOOL wide = number >= 16;
    switch (source) {
    case 1: cell[0] = BYTE(0xD0 + number); return;
    case 2: cell[0] = BYTE(0xA0 + number); return;
    case 3: cell[0] = BYTE(wide ? 0xE0 + (number & 0x0F) : 0xB0 + number); return;
    case 4: cell[0] = BYTE(wide ? 0xF0 + (number & 0x0F) : 0xC0 + number); return;
    default:
        cell[0] = 0xA0;
        cell[1] = BYTE(source - 4);
        cell[2] = BYTE(number);
    }
}

int TypedHexNumber(const CString& text)
{
    if (text.IsEmpty() || text.GetLength() > 2)
        return -1;
    int value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const int d = HexDigitValue(text[i]);
        if (d < 0)
            return -1;
        value = value * 16 + d;
    }
    return value;
}
