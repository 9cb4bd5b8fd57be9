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

// A reference cell in the nibble form: the source's first byte, the number.
void SetNibbleCellReference(BYTE* cell, int source, int number);

// The error coil of a value block (two bytes: kind 0 none, 1 M, 2 N, then
// its number). A new kind starts at number 01; none keeps number 0.
enum : int { ERROR_COIL_NONE = 0, ERROR_COIL_M = 1, ERROR_COIL_N = 2 };
void SetErrorCoilKind(BYTE* coil, int kind);

// Field offsets inside an add/subtract or multiply/divide record (20 bytes):
// the cells V1, V2, V3 and the error coil.
enum : int { ARITH_V1 = 1, ARITH_V2 = 4, ARITH_V3 = 7, ARITH_ERROR_COIL = 10 };

// Field offsets inside an analog ramp record (30 bytes): the mode byte (high
// nibble mode 1 or 2, low nibble the display base), seven cells, the two
// inputs (letter and number, 'L' 'o' for "Low") and the error coil.
enum : int { RAMP_MODE = 1, RAMP_CELLS = 2, RAMP_SEL = 23, RAMP_ST = 25, RAMP_ERROR_COIL = 27 };
enum : int { RAMP_ROWS = 7 };
inline BYTE* RampCell(BYTE* record, int row) { return record + RAMP_CELLS + 3 * row; }
// Sets the mode (the display base stays) and every cell to the mode's
// default constant: MaxL 1000, Rate 10 and Gain 1.00 in mode 1, MaxL 1000
// and Ta 10.0 in mode 2, 0 elsewhere.
void SetRampMode(BYTE* record, int mode);

// The LG record: the preset cell.
enum : int { LOG_PRESET = 2 };
// A ramp's live Gain (mode 1: hundredths, "00.00") or Ta (mode 2: tenths,
// "0000.0"), its fraction cut to those places, never rounded.
CString RampFactorText(double value, int mode);
// Field offsets inside an analog comparator (G) record.
enum : int {
    CMP_MODE_BASE = 1,   // high nibble the mode 0-10, low nibble the base 0-3
    CMP_REF = 2,         // c0, c1 of the packed Ref cell (c2 at CMP_REF_NUMBER)
    CMP_AX_LOW = 4,
    CMP_AY_LOW = 5,
    CMP_AX_HIGH = 6,
    CMP_AY_HIGH = 7,
    CMP_REF_NUMBER = 8,
};
enum : int { CMP_MODE_FILTER = 8, CMP_MODE_AVERAGE = 9, CMP_MODE_MAXMIN = 10 };
// An Ax/Ay operand (high, low byte): high 0xF0 + source code is a reference
// (low its number), a lower high byte the constant dd.dd (two BCD bytes).
// The source as OperandSourceNames index, 0 for the constant.
int CompareOperandSource(BYTE high);
// A fresh operand of a source: 00.00 for the constant, else number 01.
void SetCompareOperandSource(BYTE& high, BYTE& low, int source);
// "dd.dd" of two BCD bytes, and back: FALSE (nothing written) unless the
// text is two digits, a point and two digits.
CString HundredthsText(BYTE whole, BYTE decimals);
BOOL SetHundredths(BYTE& whole, BYTE& decimals, const CString& text);
// A typed hundredths value completed to "dd.dd" ("7.5" -> "07.50",
// "12" -> "12.00", ".5" -> "00.50"); the text as it is when it has no form.
CString CompleteHundredths(const CString& text);

// Field offsets inside a filter (F) record.
enum : int {
    FILTER_MODE_RATE = 1,  // high nibble the mode 0-4, low nibble the rate 1-4
    FILTER_DATA = 2,       // packed cell
    FILTER_SN = 5,         // packed cell
};
enum : int { FILTER_MODE_COIL = 0, FILTER_MODE_FILTER = 1, FILTER_MODE_AVERAGE = 2 };

// Field offsets inside a Modbus (MU) record.
enum : int {
    MU_FUNCTION_LINK = 1,  // high nibble the function 1-6, low nibble the link
    MU_ADDRESS = 2,        // BCD constant 0-65535, or 0x80 and a DR number
    MU_REGISTER = 6,       // the data register's number (byte 5 holds 0x80)
    MU_SLAVE = 8,          // hundreds, then two BCD digits
};
enum : BYTE { MU_ADDRESS_IN_REGISTER = 0x80 };
int MuAddressConstant(const BYTE* record);
// 0-65535; FALSE (nothing written) outside.
BOOL SetMuAddressConstant(BYTE* record, int value);
int MuSlaveId(const BYTE* record);
// 0-0x7F; FALSE (nothing written) outside.
BOOL SetMuSlaveId(BYTE* record, int value);
// The packed parameter cell (timer and counter presets, the interval, F and
// G cells): a BCD constant (first byte up to 0x9F), a short reference V n
// 0xD0 + n, A n 0xA0 + n, T n 0xB0 + n / 0xE0 + n - 16, C n 0xC0 + n /
// 0xF0 + n - 16, or a long reference 0xA0, kind (source - 4), number.
// Sources are the indexes of OperandSourceNames, 0 the constant.
BOOL IsPackedCellConstant(const BYTE* cell);
// The source of a cell (0 for a constant) and its operand number.
int PackedCellSource(const BYTE* cell, int& number);
// A reference of a source (1..15) and number; the constant 0 for source 0.
void SetPackedCellReference(BYTE* cell, int source, int number);
// The same for a cell whose bytes lie apart (the G reference keeps c2 away
// from c0, c1); a short reference leaves c2 untouched.
int PackedCellSource(BYTE c0, BYTE c1);
int PackedCellNumber(BYTE c0, BYTE c2);
void SetPackedCellReference(BYTE& c0, BYTE& c1, BYTE& c2, int source, int number);
// The BCD digits of a constant cell, `digits` of them (even) from the first
// byte's high nibble: 123456 for 12 34 56; -1 when a nibble is no digit.
int PackedCellDigits(const BYTE* cell, int digits);
// Writes 0..10^digits-1 as BCD digits; FALSE (nothing written) outside.
BOOL SetPackedCellDigits(BYTE* cell, int digits, int value);

// Counter records (10 bytes). The preset's third byte and the fields of the
// compare mode 8 move with the mode:
//   byte 1     mode (high nibble); high-speed input 1/2 in modes 7-9 (low)
//   bytes 2, 3 preset cell bytes 0, 1
//   bytes 4, 5 direction input letter, number; mode 8: Off preset bytes 0, 1
//   bytes 6, 7 reset input letter, number; mode 8: preset byte 2, Off byte 2
//   byte 8     preset byte 2; mode 8: interval bytes 0, 1 (bytes 8, 9)
// and the interval's third byte of counter n (zero-based) is table byte 351 + n,
// the counter's extra byte (350 + its number).
enum : int {
    COUNTER_MODE_INPUT = 1,
    COUNTER_PRESET = 2,
    COUNTER_DIRECTION = 4,
    COUNTER_RESET = 6,
    COUNTER_PRESET_LAST = 8,
    COUNTER_INTERVAL_LAST = 350,
};
enum : int { COUNTER_MODE_COIL = 0, COUNTER_MODE_HS = 7, COUNTER_MODE_HS_COMPARE = 8, COUNTER_MODE_AB = 9 };
enum ECounterCell { COUNTER_CELL_PRESET, COUNTER_CELL_OFF_PRESET, COUNTER_CELL_INTERVAL };

// The three bytes of a cell of counter n (zero-based) inside a copy of the
// whole counter table, where the record's mode puts them; the interval's
// third byte is the counter's extra byte, table byte 350 + its number.
// GetCounterCell gives zeros for a counter the table lacks.
void CounterCellBytes(BYTE* table, int n, ECounterCell cell, BYTE* bytes[3]);
void GetCounterCell(const BYTE* table, int n, ECounterCell cell, BYTE value[3]);
void SetCounterCell(BYTE* table, int n, ECounterCell cell, const BYTE value[3]);
// The high-speed input of modes 7 to 9 (the low nibble of byte 1).
inline int CounterHighSpeedInput(const BYTE* record) { return record[COUNTER_MODE_INPUT] & 0x0F; }
// Changes the mode of a counter record, moving the fields the two modes
// keep in different places and setting the inputs the new mode has.
void ChangeCounterMode(BYTE* record, int mode);

// Data register records (10 bytes): the value in bytes 1-3 as a nibble-form
// cell (a signed five-digit constant or a reference), bytes 4-9 unused.
enum : int { REGISTER_VALUE = 1 };
// The constant range of the station's data registers: 0..65535 unsigned,
// -32768..32767 signed.
inline int RegisterLowest(BOOL signedRegisters) { return signedRegisters ? -32768 : 0; }
inline int RegisterHighest(BOOL signedRegisters) { return signedRegisters ? 32767 : 65535; }
// A five-digit constant of either sign (|value| <= 99999); FALSE outside.
BOOL SetNibbleCellWideConstant(BYTE* cell, int value);

// I/O link records (10 bytes): byte 1 the point count 1-8 (high nibble) and
// the mode (low nibble: 1 send, 2 receive), byte 2 the controller
// operand's letter (I X Q Y M N), byte 3 its first number, byte 4 the first
// W word as two BCD digits (W01, W09 ... W57).
enum : int { LINK_MODE_COUNT = 1, LINK_LETTER = 2, LINK_START = 3, LINK_WORD = 4 };
enum : int { LINK_MODE_SEND = 1, LINK_MODE_RECEIVE = 2 };
inline int LinkMode(const BYTE* record) { return record[LINK_MODE_COUNT] & 0x0F; }
inline int LinkPointCount(const BYTE* record) { return record[LINK_MODE_COUNT] >> 4; }
void SetLinkMode(BYTE* record, int mode);
void SetLinkPointCount(BYTE* record, int count);
int LinkFirstWord(const BYTE* record);
void SetLinkFirstWord(BYTE* record, int word);
// The first W word of the run a station sends: 8 words per module station
// number, counted modulo 8.
int LinkSendWord(int stationNumber);
// The highest number of an operand letter a link runs over: I, X, Y 12, Q 8,
// M and N 127 (63 on a narrow model); any other letter 1.
int LinkOperandHighest(char letter, BOOL narrowModel);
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
inline int PwmCellSource(const BYTE* cell) { return PackedCellSource(cell[0], cell[1]); }
inline int PwmCellNumber(const BYTE* cell) { return PackedCellNumber(cell[0], cell[2]); }
int PwmCellConstant(const BYTE* cell);
// 0-99999; FALSE (nothing written) outside.
BOOL SetPwmCellConstant(BYTE* cell, int value);
void SetPwmCellReference(BYTE* cell, int source, int number);

// One or two hexadecimal digits as typed ("5" is 05); -1 for other text.
int TypedHexNumber(const CString& text);
