// The one codec of the coil editor's block records: where record n of a
// kind's table lies in a table copy, the field offsets of the records the
// pages edit and the four-digit BCD preset. Every page reads and writes its
// record through here, so the table layout is written down once.
#pragma once

#include "ladder/CLadderProgram.h"
#include "ladder/LadderLines.h"

// Record n (from 1) inside a copy of a whole block table laid out as the
// program's (byte 0 unused, records from byte 1); null outside the table.
BYTE* RecordInTable(BYTE* table, EBlockTable kind, int number);
const BYTE* RecordInTable(const BYTE* table, EBlockTable kind, int number);

// Field offsets inside a timer record (10 bytes; byte 0 the number | 0x80).
enum : int {
    TIMER_MODE_BASE = 1,  // high nibble mode 0-8, low nibble time base 1-4
    TIMER_PRESET = 2,     // two bytes: four BCD digits, or a source (below)
    TIMER_RESET = 4,      // letter, then number ('L', 'o' for "Low")
    TIMER_BLOCK = 6,      // block number of a block preset source
    TIMER_PAUSE = 7,      // letter, then number (stopwatch mode)
};
enum : int { TIMER_MODE_FLASH_3 = 7, TIMER_MODE_STOPWATCH = 8 };
enum : BYTE { PRESET_BLOCK_SOURCE = 0xA0 };

// The mode is RecordMode (ladder/LadderLines.h), as of every block record.
inline int TimerTimeBase(const BYTE* record) { return record[TIMER_MODE_BASE] & 0x0F; }
void SetTimerMode(BYTE* record, int mode);
void SetTimerTimeBase(BYTE* record, int base);

// Four packed BCD digits in two bytes, most significant first: the value
// 0-9999, or -1 when a nibble is no decimal digit (a source, not a constant).
int BcdWordValue(const BYTE* bytes);
// Writes 0-9999 as four BCD digits; FALSE (nothing written) outside.
BOOL SetBcdWordValue(BYTE* bytes, int value);

// Field offsets inside the shift record (the one record S01).
enum : int {
    SHIFT_BIT_COUNT = 1,  // 1..8
    SHIFT_START = 2,      // start coil letter Q, Y, M or N, then its number
    SHIFT_PULSE = 4,      // pulse input letter ('L' "Low"), then its number ('o')
};

// The largest contact number of an input letter (either case) that a block
// takes: C F G R T 0x1F, I X Y 0x0C, J K 0x3F, M N 0x3F narrow else 0x7F,
// Q 8, Z 4; 0 for a letter without a range.
int ContactNumberLimit(int letter, BOOL narrowModel);
// The longest run of coils from a start coil (Q, Y, M, N) a shift register
// may drive, at most 8; 0 for another letter.
int ShiftLongestRun(int letter, int start);

// The three-byte parameter cell in the nibble form (AS, MD, PI, MX, AR, MU):
// a signed constant of five BCD digits (high nibble 1 of the first byte for
// a negative one), or a reference: first byte (source + 1) << 4 (0xF1 for
// F) and the operand number in the second byte. Sources are the indexes of
// OperandSourceNames (ladder/OperandNames.h), 0 the constant "N".
int NibbleCellSource(const BYTE* cell);
int NibbleCellConstant(const BYTE* cell);
// -32768..32767; FALSE (nothing written) outside.
BOOL SetNibbleCellConstant(BYTE* cell, int value);
// A fresh cell of a source: 00 00 00 for the constant, else number 01.
void SetNibbleCellSource(BYTE* cell, int source);
// The largest operand number a source takes (0 for the constant).
int SourceNumberLimit(int source);

// Field offsets inside a clock switch record (10 bytes). The same bytes
// hold other fields by mode: mode 3 years (2, 3) and dates (4-7) as on/off
// month and day; mode 4 the weekday in 3, hour and minute in 4 and 5, the
// second in 7; mode 5 the sun switch (RTC_SUN_* below). Two-digit fields
// are packed BCD bytes.
enum : int {
    RTC_ON_WEEKDAY = 2,   // 0 or 7 Sunday, 1-6 Monday-Saturday
    RTC_OFF_WEEKDAY = 3,
    RTC_ON_HOUR = 4,
    RTC_ON_MINUTE = 5,
    RTC_OFF_HOUR = 6,
    RTC_OFF_MINUTE = 7,
    RTC_SUN_SIDES = 2,          // high nibble offset sign (1 plus), low 1 west
    RTC_SUN_LONGITUDE = 3,      // last two digits, BCD; hundreds in the next byte
    RTC_SUN_NORTH = 5,          // 0 south, 1 north
    RTC_SUN_LATITUDE = 6,       // BCD
    RTC_SUN_OFFSET = 7,         // minutes, BCD
};
enum : int { RTC_MODE_COIL, RTC_MODE_DAY_INTERVAL, RTC_MODE_TIME_INTERVAL, RTC_MODE_MONTH_INTERVAL,
             RTC_MODE_30S_ADJUST, RTC_MODE_SUN };

// A two-digit decimal as its packed BCD byte (23 gives 0x23).
inline BYTE BcdByte(int value) { return BYTE(((value / 10 % 10) << 4) | (value % 10)); }
// Sets the mode of a clock record and gives the fields the new mode's
// starting values: a weekday moves between the interval modes and mode 4,
// mode 3 starts at year 01, 01.01, the others from zero.
void SetRtcMode(BYTE* record, int mode);
// The date fields of mode 3 as typed, in this order; FirstBadRtcDateField
// gives the index of the field to focus (the last failing of month, on
// day, off day), -1 when all are in range. Months and days start at 1; a
// day may not pass its month's length in its year.
struct RtcDateFields { int onYear, offYear, onMonth, onDay, offMonth, offDay; };
int FirstBadRtcDateField(const RtcDateFields& fields);

// Field offsets inside a pulse output record (100 bytes): the mode with the
// shown pair, eight pairs of cells, the three enable inputs (letter, number;
// 'L', 'o' for "Low") and the layout flag set by a change between the pulse
// width modes (1, 3) and the pulse train modes (2, 4, 5).
enum : int {
    PWM_MODE_PAIR = 1,   // high nibble mode 1-5, low nibble the shown pair 1-8
    PWM_PAIRS = 2,       // pair k: T (or PF) at 2 + 6(k-1), t (or PN) 3 bytes on
    PWM_INPUT_LOW = 50,
    PWM_INPUT_MIDDLE = 52,
    PWM_INPUT_HIGH = 54,
    PWM_LAYOUT = 56,
};
inline BOOL IsPulseWidthMode(int mode) { return mode == 1 || mode == 3; }
// The cell of a pair (1-8) and column (0 T or PF, 1 t or PN).
inline int PwmCellOffset(int pair, int column) { return PWM_PAIRS + 6 * (pair - 1) + 3 * column; }
// Sets the mode; a change between the two families starts the pairs (T 1,
// t 0) and, into the pulse width modes, the inputs ("Low") afresh.
void SetPwmMode(BYTE* record, int mode);

// The P table's own cell form: a five-digit constant (first byte below
// 0xA0), A, T, C and V in the first byte's nibbles (T and C 10-1F in 0xE0
// and 0xF0), any other source as 0xA0, source - 4, number. Sources are the
// indexes of OperandSourceNames, 0 the constant.
int PwmCellSource(const BYTE* cell);
int PwmCellNumber(const BYTE* cell);
int PwmCellConstant(const BYTE* cell);
// 0-99999; FALSE (nothing written) outside.
BOOL SetPwmCellConstant(BYTE* cell, int value);
void SetPwmCellReference(BYTE* cell, int source, int number);

// One or two hexadecimal digits as typed ("5" is 05); -1 for other text.
int TypedHexNumber(const CString& text);
