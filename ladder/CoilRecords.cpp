// Record lookup in table copies and the small field conversions the coil
// editor's pages share.
#include "ladder/CoilRecords.h"

#include "link/DigitConverters.h"
#include "platform/Time.h"

#include <algorithm>
#include <cctype>
#include <cmath>

// Numbers start at 1, and one byte precedes the first record, so record n starts at 1 + size * (n
// - 1). A null table, unknown kind or number out of range gives null.
BYTE* RecordInTable(BYTE* table, EBlockTable kind, int number)
{
    if (!table || kind < 0 || kind >= BLOCK_TABLE_COUNT || number < 1
        || number > CLadderProgram::BlockRecordCount(kind))
        return nullptr;
    return table + 1 + CLadderProgram::BlockRecordBytes(kind) * (number - 1);
}

const BYTE* RecordInTable(const BYTE* table, EBlockTable kind, int number)
{
    // The cast only borrows the other overload's checks; the result is const again for the caller.
    return RecordInTable(const_cast<BYTE*>(table), kind, number);
}

// Mode and time base share one byte, mode in the high half. This setter and the next each keep the
// other's half.
void SetTimerMode(BYTE* record, int mode)
{
    record[TIMER_MODE_BASE] = BYTE(((mode & 0x0F) << 4) | (record[TIMER_MODE_BASE] & 0x0F));
}

void SetTimerTimeBase(BYTE* record, int base)
{
    record[TIMER_MODE_BASE] = BYTE((record[TIMER_MODE_BASE] & 0xF0) | (base & 0x0F));
}

// Bytes 12 34 (hex) give 1234; a half-byte above 9 gives -1.
int BcdWordValue(const BYTE* bytes)
{
    return PackedCellDigits(bytes, 4);
}

BOOL SetBcdWordValue(BYTE* bytes, int value)
{
    return SetPackedCellDigits(bytes, 4, value);
}

int ContactNumberLimit(int letter, BOOL narrowModel)
{
    // The mask keeps the argument in the range toupper accepts, as a negative char would be
    // undefined. A result of 0 means the letter has no contacts.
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

// The run must end at the last operand and, for Y, M and N, hold at most 8. Q from 6 gives 9 - 6 =
// 3, that is Q6 to Q8. The start is not checked, so it must be a valid operand number.
int ShiftLongestRun(int letter, int start)
{
    switch (letter) {
    case 'Q': return 9 - start;
    case 'Y': return std::min(8, 13 - start);
    case 'M': case 'N': return std::min(8, 64 - start);
    default: return 0;
    }
}

// First bytes below 0x20 are constants, with the sign in the high half. From there the high half
// less one is the source: 0x20 is 1 and 0xF0 is 14. Source 15 has no high half left and uses 0xF1.
int NibbleCellSource(const BYTE* cell)
{
    if (cell[0] < 0x20)
        return 0;
    return cell[0] == 0xF1 ? 15 : (cell[0] >> 4) - 1;
}

// The low half of the first byte holds the ten-thousands, followed by four BCD digits; a high half
// of 1 means negative. Bytes 11 23 45 (hex) give -12345.
int NibbleCellConstant(const BYTE* cell)
{
    const int value = (cell[0] & 0x0F) * 10000 + BcdWordValue(cell + 1);
    return (cell[0] >> 4) == 1 ? -value : value;
}

BOOL SetNibbleCellConstant(BYTE* cell, int value)
{
    // The 16-bit range is tested first, so a refused value leaves the cell as it was.
    return value >= -32768 && value <= 32767 && SetNibbleCellWideConstant(cell, value);
}

BOOL SetNibbleCellWideConstant(BYTE* cell, int value)
{
    const int magnitude = value < 0 ? -value : value;
    if (magnitude > 99999)
        return FALSE;
    // Sign and ten-thousands share the byte: -12345 gives 0x10 + 1 = 0x11, then 23 45. The limit
    // of 99999 keeps the leading digit to one.
    cell[0] = BYTE((value < 0 ? 0x10 : 0) + magnitude / 10000);
    SetBcdWordValue(cell + 1, magnitude % 10000);
    return TRUE;
}

// A new reference starts at number 1, while source 0 clears the cell to the constant 0.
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
    // The source must be set first, as it resets the number byte to 1.
    SetNibbleCellSource(cell, source);
    if (source > 0)
        cell[1] = BYTE(number);
}

void SetErrorCoilKind(BYTE* coil, int kind)
{
    coil[0] = BYTE(kind);
    coil[1] = kind == ERROR_COIL_NONE ? 0 : 1;
}

// Writes the starting value of each row on every call, even when the mode is unchanged, so edited
// rows are lost. Mode 2 has its own set of values.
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

// Decimals are cut, not rounded: 3.456 gives "0003.4" in mode 2 and "03.45" otherwise.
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
int PackedCellSource(BYTE c0, BYTE c1)
{
    // The third byte affects only the number, which is dropped here, so 0 will do.
    const BYTE cell[3] = {c0, c1, 0};
    int number = 0;
    return PackedCellSource(cell, number);
}

int PackedCellNumber(BYTE c0, BYTE c2)
{
    // The second byte affects only the source, so 0 will do.
    const BYTE cell[3] = {c0, 0, c2};
    int number = 0;
    PackedCellSource(cell, number);
    return number;
}

// A short reference leaves the third byte as it was.
void SetPackedCellReference(BYTE& c0, BYTE& c1, BYTE& c2, int source, int number)
{
    BYTE cell[3];
    SetPackedCellReference(cell, source, number);
    c0 = cell[0];
    c1 = cell[1];
    if (source >= 5)
        c2 = cell[2];
}

int CompareOperandSource(BYTE high)
{
    if (high < 0xF0)
        return 0;
    const int code = high - 0xF0;
    // 0xF2 is source 1 and 0xFF is source 14; 0xF1 stands for 15.
    return code == 1 ? 15 : code - 1;
}

void SetCompareOperandSource(BYTE& high, BYTE& low, int source)
{
    if (source <= 0) {
        high = low = 0;
        return;
    }
    // Source 15 would need 0x100, which does not fit a byte, so it takes the free code 0xF1. The
    // number starts again at 1.
    high = source >= 15 ? 0xF1 : BYTE(0xF1 + source);
    low = 1;
}

CString HundredthsText(BYTE whole, BYTE decimals)
{
    CString text;
    // The bytes are BCD, so printing them as hex shows their decimal digits: 0x12 and 0x50 give
    // "12.50".
    text.Format("%.2X.%.2X", whole, decimals);
    return text;
}

// Accepts only two digits, a point and two digits, the form CompleteHundredths gives to short
// input. Both bytes stay unchanged on refusal.
BOOL SetHundredths(BYTE& whole, BYTE& decimals, const CString& text)
{
    if (text.GetLength() != 5 || text[2] != '.')
        return FALSE;
    for (int i : {0, 1, 3, 4})
        if (text[i] < '0' || text[i] > '9')
            return FALSE;
    whole = BYTE(HexDigitValue(text[0]) * 16 + HexDigitValue(text[1]));
    decimals = BYTE(HexDigitValue(text[3]) * 16 + HexDigitValue(text[4]));
    return TRUE;
}

// Pads without validating: "5" becomes "05.00" and ".5" becomes "00.50". Longer input such as
// "123" becomes "123.00", which SetHundredths then refuses for its length.
CString CompleteHundredths(const CString& text)
{
    CString t = text;
    const int point = t.Find('.');
    if (point < 0) {
        t += ".00";
        while (t.GetLength() < 5)
            t = "0" + t;
        return t;
    }
    if (point == 0)
        t = "00" + t;
    else if (point == 1)
        t = "0" + t;
    const int decimals = t.GetLength() - t.Find('.') - 1;
    if (decimals == 0)
        t += "00";
    else if (decimals == 1)
        t += "0";
    return t;
}

int MuAddressConstant(const BYTE* record)
{
    const BYTE* a = record + MU_ADDRESS;
    return BcdToInt(a[0]) * 10000 + BcdToInt(a[1]) * 100 + BcdToInt(a[2]);
}

BOOL SetMuAddressConstant(BYTE* record, int value)
{
    if (value < 0 || value > 0xFFFF)
        return FALSE;
    BYTE* a = record + MU_ADDRESS;
    // The limit 0xFFFF keeps this digit at 6 or below, where plain binary and BCD are the same.
    // 65535 is stored as 06 55 35 (hex).
    a[0] = BYTE(value / 10000);
    a[1] = BcdByte(value % 10000 / 100);
    a[2] = BcdByte(value % 100);
    return TRUE;
}

int MuSlaveId(const BYTE* record)
{
    return record[MU_SLAVE] * 100 + BcdToInt(record[MU_SLAVE + 1]);
}

BOOL SetMuSlaveId(BYTE* record, int value)
{
    if (value < 0 || value > 0x7F)
        return FALSE;
    // The hundreds are a plain byte and the rest is BCD: 127 is stored as 1 and 0x27.
    record[MU_SLAVE] = BYTE(value / 100);
    record[MU_SLAVE + 1] = BcdByte(value % 100);
    return TRUE;
}

BOOL IsPackedCellConstant(const BYTE* cell)
{
    return cell[0] < PRESET_BLOCK_SOURCE;
}

// A block reference keeps its source, less 4, in the second byte and its number in the third. The
// short form packs both into the first byte: 0xB5 is source 3 number 5, and 0xE5 is source 3
// number 0x15. Constants must be sorted out first, as the table below starts at high half A.
int PackedCellSource(const BYTE* cell, int& number)
{
    number = 0;
    if (IsPackedCellConstant(cell))
        return 0;
    if (cell[0] == PRESET_BLOCK_SOURCE) {
        number = cell[2];
        return cell[1] + 4;
    }
    // High nibble A-F: A, T, C, V, then T and C from 0x10 on.
    static const int kSources[6] = {2, 3, 4, 1, 3, 4};
    const int high = cell[0] >> 4;
    number = (cell[0] & 0x0F) + (high >= 0xE ? 0x10 : 0);
    return kSources[high - 0xA];
}

void SetPackedCellReference(BYTE* cell, int source, int number)
{
    cell[0] = cell[1] = cell[2] = 0;
    if (source >= 5) {
        cell[0] = PRESET_BLOCK_SOURCE;
        cell[1] = BYTE(source - 4);
        cell[2] = BYTE(number);
        return;
    }
    static const BYTE kBase[5] = {0, 0xD0, 0xA0, 0xB0, 0xC0};
    if (source <= 0)
        return;
    // The low half holds numbers only up to 0x0F, so sources 3 and 4 move to a second base 0x30
    // higher. Source 3 number 0x15 gives 0xB0 + 0x30 + 0x05 = 0xE5.
    const BOOL wide = (source == 3 || source == 4) && number >= 0x10;
    cell[0] = BYTE(wide ? kBase[source] + 0x30 + number - 0x10 : kBase[source] + number);
}

// Digits are read high half first. The -1 for a half-byte above 9 lets callers tell a non-decimal
// cell from a value.
int PackedCellDigits(const BYTE* cell, int digits)
{
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        const int digit = (cell[i / 2] >> (i % 2 ? 0 : 4)) & 0x0F;
        if (digit > 9)
            return -1;
        value = value * 10 + digit;
    }
    return value;
}

BOOL SetPackedCellDigits(BYTE* cell, int digits, int value)
{
    int limit = 1;
    for (int i = 0; i < digits; ++i)
        limit *= 10;
    if (value < 0 || value >= limit)
        return FALSE;
    // Fills from the last byte back, two digits at a time: 1234 writes 34, then 12. The digit
    // count must be even, or the leading digit would have no byte.
    for (int i = digits / 2 - 1; i >= 0; --i, value /= 100)
        cell[i] = BcdByte(value % 100);
    return TRUE;
}

// Gives pointers because a cell's three bytes need not be adjacent. In compare mode the preset's
// last byte sits in the reset field. Here n counts from 0 and must name an existing counter, as
// the record is used unchecked.
void CounterCellBytes(BYTE* table, int n, ECounterCell cell, BYTE* bytes[3])
{
    BYTE* r = RecordInTable(table, BLOCK_C, n + 1);
    const BOOL compare = RecordMode(r) == COUNTER_MODE_HS_COMPARE;
    switch (cell) {
    case COUNTER_CELL_PRESET:
        bytes[0] = r + COUNTER_PRESET;
        bytes[1] = r + COUNTER_PRESET + 1;
        bytes[2] = r + (compare ? COUNTER_RESET : COUNTER_PRESET_LAST);
        break;
    case COUNTER_CELL_OFF_PRESET:
        bytes[0] = r + COUNTER_DIRECTION;
        bytes[1] = r + COUNTER_DIRECTION + 1;
        bytes[2] = r + COUNTER_RESET + 1;
        break;
    case COUNTER_CELL_INTERVAL:
        bytes[0] = r + COUNTER_PRESET_LAST;
        bytes[1] = r + COUNTER_PRESET_LAST + 1;
        bytes[2] = table + COUNTER_INTERVAL_LAST + n + 1; // counter n + 1's extra byte
        break;
    }
}

void GetCounterCell(const BYTE* table, int n, ECounterCell cell, BYTE value[3])
{
    // A number without a record reads as zeros, and CounterCellBytes is not reached.
    if (!RecordInTable(table, BLOCK_C, n + 1)) {
        value[0] = value[1] = value[2] = 0;
        return;
    }
    BYTE* bytes[3];
    CounterCellBytes(const_cast<BYTE*>(table), n, cell, bytes);
    for (int i = 0; i < 3; ++i)
        value[i] = *bytes[i];
}

void SetCounterCell(BYTE* table, int n, ECounterCell cell, const BYTE value[3])
{
    BYTE* bytes[3];
    CounterCellBytes(table, n, cell, bytes);
    for (int i = 0; i < 3; ++i)
        *bytes[i] = value[i];
}

// Mode 8 keeps the preset's third byte where the reset input is otherwise,
// the Off preset over the direction input and the interval in bytes 8, 9;
// the high-speed modes start on input I1.
void ChangeCounterMode(BYTE* r, int mode)
{
    const int old = RecordMode(r);
    if (mode == old)
        return;  // re-choosing the mode keeps the input and the Off preset
    r[COUNTER_MODE_INPUT] = BYTE((mode << 4) | (r[COUNTER_MODE_INPUT] & 0x0F));
    const BOOL wasCompare = old == COUNTER_MODE_HS_COMPARE, isCompare = mode == COUNTER_MODE_HS_COMPARE;
    if (wasCompare && !isCompare) {
        // The preset byte must be moved back before the reset field is overwritten with its text.
        // The other branch makes the same move in reverse.
        r[COUNTER_PRESET_LAST] = r[COUNTER_RESET];
        r[COUNTER_RESET] = 'L';
    } else if (!wasCompare && isCompare) {
        r[COUNTER_RESET] = r[COUNTER_PRESET_LAST];
        r[COUNTER_PRESET_LAST] = 0;
        r[COUNTER_MODE_INPUT] = 0x81;
    }
    if (isCompare) {
        r[COUNTER_DIRECTION] = r[COUNTER_DIRECTION + 1] = r[COUNTER_RESET + 1] = 0;
    } else if (wasCompare) {
        // Leaving compare mode, the Off preset's bytes become text again: blank direction for the
        // HS and AB modes, "Lo" for others. The last 'o' completes the reset input's "Lo".
        const BOOL blank = mode == COUNTER_MODE_HS || mode == COUNTER_MODE_AB;
        r[COUNTER_DIRECTION] = blank ? ' ' : 'L';
        r[COUNTER_DIRECTION + 1] = blank ? ' ' : 'o';
        r[COUNTER_RESET + 1] = 'o';
    }
    // The HS and AB modes may have left the direction blank, and the modes below need an input
    // there, so it becomes "Lo".
    if ((old == COUNTER_MODE_HS || old == COUNTER_MODE_AB) && mode < COUNTER_MODE_HS) {
        r[COUNTER_DIRECTION] = 'L';
        r[COUNTER_DIRECTION + 1] = 'o';
    }
    // Coming from compare mode, the input chosen there is kept.
    if (mode == COUNTER_MODE_HS && !wasCompare)
        r[COUNTER_MODE_INPUT] = 0x71;
    if (mode == COUNTER_MODE_AB && !wasCompare)
        r[COUNTER_MODE_INPUT] = 0x91;
}

// Here the mode is the low half and the point count the high half, the reverse of the timer byte.
void SetLinkMode(BYTE* record, int mode)
{
    record[LINK_MODE_COUNT] = BYTE((record[LINK_MODE_COUNT] & 0xF0) | (mode & 0x0F));
}

void SetLinkPointCount(BYTE* record, int count)
{
    record[LINK_MODE_COUNT] = BYTE(((count & 0x0F) << 4) | (record[LINK_MODE_COUNT] & 0x0F));
}

int LinkFirstWord(const BYTE* record)
{
    return BcdToInt(record[LINK_WORD]);
}

void SetLinkFirstWord(BYTE* record, int word)
{
    record[LINK_WORD] = BYTE((word / 10) * 16 + word % 10);
}

int LinkSendWord(int stationNumber)
{
    // The double remainder brings negative numbers into 0 to 7 as well. Station 3 gives 3 * 8 + 1
    // = 25, station 8 wraps to 1 and -1 gives 57.
    return ((stationNumber % 8) + 8) % 8 * 8 + 1;
}

int LinkOperandHighest(char letter, BOOL narrowModel)
{
    switch (letter) {
    case 'I': case 'X': case 'Y': return 12;
    case 'Q': return 8;
    case 'M': case 'N': return narrowModel ? 63 : 127;
    default: return 1;
    }
}
void SetRtcMode(BYTE* record, int mode)
{
    // The old mode must be read before its byte is overwritten, since the conversion below depends
    // on both modes. Pairs with no branch keep their day and time bytes.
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
        // The 30 s adjust mode keeps its weekday in the second byte, the intervals start with
        // theirs in the first. Days 3, 5 become 7, 3 on entering adjust and 3, 7 on returning, so
        // the interval's end day is lost. The copy must come before the 7 is written.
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
    // Later tests overwrite earlier results, so one field is reported: a bad off day (5) outranks
    // a bad on day (3), and either outranks a month. -1 means the dates are good. On day 29
    // February of year 23 gives 3.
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
    // Cells are reset only when crossing between pulse-width and other modes, as a change within
    // one kind keeps the values.
    if (IsPulseWidthMode(old) == IsPulseWidthMode(mode))
        return;
    // Six bytes make two cells: 00 00 01 is the constant 1 and 00 00 00 is 0.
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

int PwmCellConstant(const BYTE* cell)
{
    // The high half of the first byte is ignored, so 01 23 45 (hex) gives 12345.
    return (cell[0] & 0x0F) * 10000 + BcdToInt(cell[1]) * 100 + BcdToInt(cell[2]);
}

BOOL SetPwmCellConstant(BYTE* cell, int value)
{
    if (value < 0 || value > 99999)
        return FALSE;
    cell[0] = BYTE(value / 10000);
    cell[1] = BcdByte(value / 100 % 100);
    cell[2] = BcdByte(value % 100);
    return TRUE;
}

// V, A, T and C keep the second and third bytes as they were.
void SetPwmCellReference(BYTE* cell, int source, int number)
{
    // SetPackedCellReference clears all three bytes, so it works on a copy and only the bytes the
    // reference uses are taken over.
    BYTE coded[3];
    SetPackedCellReference(coded, source, number);
    std::copy(coded, coded + (source >= 5 ? 3 : 1), cell);
}

// Takes one or two hex digits: "1F" gives 31. Valid results lie in 0 to 255, so -1 clearly marks
// empty, overlong or non-hex text.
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
