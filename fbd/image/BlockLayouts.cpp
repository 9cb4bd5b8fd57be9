// The block frames of the program image, one layout per class. Columns are
// 0-based positions in the whole frame (STX at 0); the encoder has preset
// every column to '0' and written the header (columns 0-10) before these
// run, and adds the checksum and ETX after them.
#include "fbd/AllElements.h"
#include "fbd/image/FbdRecord.h"
#include "link/RelayCommandTable.h"

#include <cstdlib>
#include <iterator>

namespace {

// Gates have three operand columns; a gate with fewer inputs leaves the
// rest as preset.
void GateLayout(CFbdRecord& r, char digit)
{
    r.Kind('0', digit, CMD_FBD_DW_0);
    r.Blanks(13, 21);
    for (int pin = 1; pin <= 3; ++pin)
        r.Operand(9 + 4 * pin, pin, RULE_G, READ_BLOCK, TAKE_NONBLANK);
}

// The head shared by the numbered blocks: number, and input 1 at 15-18.
void NumberedHead(CFbdRecord& r, int& number, EOperandRule rule, EOperandRead read,
                  EOperandTake take)
{
    r.Hex2(13, number);
    r.Blanks(15, 18);
    r.Operand(15, 1, rule, read, take);
}

// The mode as a code character at 20, after a '0'.
void ModeCode(CFbdRecord& r, int& mode, const char* codes)
{
    r.Char(19, '0');
    r.Code(20, mode, codes);
}

// A value of "%.{precision}d" ending at `last` that a wired input replaces
// by the flag at `flag` and the source's code.
void ValueSlot(CFbdRecord& r, int flag, int last, int pin, int& value, int precision = 5)
{
    r.Slot(flag, pin, 0, 0, FALSE, [&] { r.Decimal(flag, last, value, precision); });
}

// Two decimal digits starting at `column`.
void Two(CFbdRecord& r, int column, int& value)
{
    r.Decimal(column, column + 1, value, 2);
}

// A two-digit year text as its number.
void Year(CFbdRecord& r, int column, CString& text)
{
    int year = std::atoi(text.GetString());
    Two(r, column, year);
    if (r.Decoding())
        text.Format("%.2d", year);
}

// The name and the one source by rule K, which the link and HMI frames
// share with the coils.
void CoilLayout(CFbdRecord& r, char letter, int outputs, int command = CMD_FBD_OW)
{
    r.Coil(letter, command);
    r.Outputs(outputs);
    r.Blanks(10, 12);
    r.Operand(10, 1, RULE_K, READ_FULL, TAKE_NONBLANK);
}

// The name, "01", and the constant "%.5d" after a '0', or the flag and the
// code of the source feeding the output.
void AnalogOutputLayout(CFbdRecord& r, char letter, int outputs, int& constant)
{
    r.AnalogOutput(letter, CMD_FBD_PW);
    r.Outputs(outputs);
    r.Char(11, '0');
    r.Char(12, '1');
    r.Slot(13, 1, 14, 19, FALSE, [&] { r.Decimal(14, 19, constant, 5); });
}

// How a block numbers the sources of its presets: the letters of each
// kind (null for a constant), the kind of a block source, and how a code
// read back is parsed.
struct CSourceCodes {
    const char* letters[7];
    int blockKind;
    int (*parse)(const CString& text, int& number);
};
const CSourceCodes kPwmCodes = {{nullptr, nullptr, "V", "A", "AT", "AQ", "B"}, PWM_SOURCE_B,
                                CPWM::ParseSourceText};
const CSourceCodes kLogCodes = {{nullptr, "V", "A", "AT", "AQ", "B"}, SOURCE_B,
                                CLG::ParseSourceText};

// One preset: '0' and the constant ending at `last`, or '1' and the
// source's code ("B" and three decimal digits, the others two hexadecimal
// ones), blank-padded to the end of the field.
void SourceSlot(CFbdRecord& r, int flag, int last, const CSourceCodes& codes, int& kind,
                int& value, int zeroFilled = 0)
{
    int fromSource = kind != 0 ? 1 : 0;
    r.Digit(flag, fromSource);
    r.Reject(fromSource > 1);
    if (!fromSource) {
        kind = 0;
        r.Decimal(flag + 1, last, value, zeroFilled);
        return;
    }
    CString code;
    if (r.Encoding()) {
        const char* letters = kind > 0 && kind < 7 ? codes.letters[kind] : nullptr;
        code.Format(kind == codes.blockKind ? "%s%.3d" : "%s%.2X", letters ? letters : "", value);
    }
    r.Text(flag + 1, last - flag, code);
    if (r.Decoding()) {
        kind = codes.parse("1" + code, value);
        r.Reject(kind == 0);
    }
}

void ArithmeticLayout(CFbdRecord& r, char letter, CArithmeticFields& f)
{
    r.Kind('2', letter, CMD_FBD_DW_2S);
    r.Outputs(2);
    NumberedHead(r, f.m_nNumber, RULE_F, READ_BLOCK, TAKE_NONBLANK);
    ValueSlot(r, 19, 25, 2, f.m_nV1);
    ValueSlot(r, 26, 32, 3, f.m_nV2);
    ValueSlot(r, 33, 39, 4, f.m_nV3);
}

} // namespace

void CAnd::ImageLayout(CFbdRecord& r) { GateLayout(r, '1'); }
void CAndEdge::ImageLayout(CFbdRecord& r) { GateLayout(r, '2'); }
void CNAnd::ImageLayout(CFbdRecord& r) { GateLayout(r, '3'); }
void CNAndEdge::ImageLayout(CFbdRecord& r) { GateLayout(r, '4'); }
void COR::ImageLayout(CFbdRecord& r) { GateLayout(r, '5'); }
void CNOR::ImageLayout(CFbdRecord& r) { GateLayout(r, '6'); }
void CXOR::ImageLayout(CFbdRecord& r) { GateLayout(r, '7'); }
void CRSTrigger::ImageLayout(CFbdRecord& r) { GateLayout(r, '8'); }
void CNOT::ImageLayout(CFbdRecord& r) { GateLayout(r, '9'); }
void CPulse::ImageLayout(CFbdRecord& r) { GateLayout(r, 'A'); }

void COutput::ImageLayout(CFbdRecord& r) { CoilLayout(r, 'Q', 1); }
void CKOutput::ImageLayout(CFbdRecord& r) { CoilLayout(r, 'K', 0); }
void CMarker::ImageLayout(CFbdRecord& r) { CoilLayout(r, 'M', 1); }
void CNMarker::ImageLayout(CFbdRecord& r) { CoilLayout(r, 'N', 1); }
void CYOut::ImageLayout(CFbdRecord& r) { CoilLayout(r, 'Y', 1); }

void CAQ::ImageLayout(CFbdRecord& r) { AnalogOutputLayout(r, 'A', 1, m_nPreset); }
void CNAQ::ImageLayout(CFbdRecord& r) { AnalogOutputLayout(r, 'N', 0, m_nPreset); }

// Modes 1 and 3 take the long frame with the four inputs and all eight
// pairs, the others the short one with input 1 and the first pair; the mode
// travels as it is stored. The short frame has no output selection.
void CPWM::ImageLayout(CFbdRecord& r)
{
    // Read first on an upload: the mode decides the frame. Written after
    // the inputs, whose names may run into its column.
    if (r.Decoding())
        r.Digit(14, m_nMode);
    const BOOL pairs = IsPairMode();
    r.Coil('P', pairs ? CMD_FBD_OWP_PAIRS : CMD_FBD_OWP);
    r.Outputs(0);
    r.Blanks(10, pairs ? 28 : 13);
    r.Operand(10, 1, pairs ? RULE_F : RULE_K, READ_FULL, TAKE_NONBLANK);
    if (pairs) {
        r.Operand(17, 2, RULE_F, READ_FULL, TAKE_NONBLANK);
        r.Operand(21, 3, RULE_F, READ_FULL, TAKE_NONBLANK);
        r.Operand(25, 4, RULE_F, READ_FULL, TAKE_NONBLANK);
    }
    r.Digit(14, m_nMode);
    r.Digit(15, m_nOutput);
    if (!pairs) {
        SourceSlot(r, 16, 20, kPwmCodes, m_nWidthSrc[0], m_nWidth[0]);
        SourceSlot(r, 21, 26, kPwmCodes, m_nPeriodSrc[0], m_nPeriod[0]);
        return;
    }
    // An unset selection (-1) goes out as 0 would and reads back as 0.
    int selection = m_nSpareSetting < 0 ? 0 : m_nSpareSetting;
    r.Digit(16, selection, 1);
    if (r.Decoding())
        m_nSpareSetting = selection;
    for (int i = 0; i < PWM_PAIRS; ++i) {
        const int flag = 29 + 12 * i;
        SourceSlot(r, flag, flag + 5, kPwmCodes, m_nWidthSrc[i], m_nWidth[i]);
        SourceSlot(r, flag + 6, flag + 11, kPwmCodes, m_nPeriodSrc[i], m_nPeriod[i]);
    }
}

// The link's source by rule K, so that an upload can wire it again; then
// direction, count, and the first operand and link word.
void CLink::ImageLayout(CFbdRecord& r)
{
    CoilLayout(r, 'L', 0, CMD_FBD_OWL);
    r.Digit(14, m_nDirection, 1);
    r.Digit(15, m_nPointCount);
    r.Code(16, m_nOperandKind, "IXQYMN");
    r.Hex2(17, m_nFirstOperand);
    r.Char(19, '0');
    Two(r, 20, m_nFirstWord);
}

// The source by rule K, the mode, and the screen's 64 characters as stored.
void CHMI::ImageLayout(CFbdRecord& r)
{
    CoilLayout(r, 'H', 0, CMD_FBD_OWH);
    r.Digit(14, m_nMode, 1);
    CString screen(reinterpret_cast<const char*>(m_chScreen), HMI_CELLS);
    r.Text(15, HMI_CELLS, screen);
    if (r.Decoding())
        for (int i = 0; i < HMI_CELLS; ++i)
            m_chScreen[i] = BYTE(i < screen.GetLength() ? screen[i] : ' ');
}

// The frame names the log block "O" and its two digits; the preset is a
// constant of six digits or a source.
void CLG::ImageLayout(CFbdRecord& r)
{
    r.Coil('O', CMD_FBD_OWO, "LG");
    r.Outputs(0);
    r.Blanks(10, 17);
    r.Operand(10, 1, RULE_F, READ_FULL, TAKE_NONBLANK);
    r.Char(14, '1');
    // A constant fills its six columns with leading '0's.
    SourceSlot(r, 15, 21, kLogCodes, m_nPresetKind, m_nPreset, 6);
}

// Two inputs, the length of the run, and its first coil as letter and
// number; a kind outside the list goes out, and comes back, as N.
void CShift::ImageLayout(CFbdRecord& r)
{
    r.Coil('S', CMD_FBD_OWO);
    r.Outputs(0);
    r.Blanks(10, 17);
    r.Operand(10, 1, RULE_F, READ_FULL, TAKE_NONBLANK);
    r.Operand(14, 2, RULE_F, READ_FULL, TAKE_NONBLANK);
    r.Digit(18, m_nCoilCount);
    int kind = m_nCoilKind >= SHIFT_COIL_Q && m_nCoilKind < SHIFT_COIL_N ? m_nCoilKind : SHIFT_COIL_N;
    r.Code(19, kind, "QYMN");
    if (r.Decoding())
        m_nCoilKind = kind;
    r.Hex2(20, m_nFirstCoil);
}

void CAS::ImageLayout(CFbdRecord& r) { ArithmeticLayout(r, 'S', *this); }
void CMD::ImageLayout(CFbdRecord& r) { ArithmeticLayout(r, 'D', *this); }

void CDR::ImageLayout(CFbdRecord& r)
{
    r.Kind('2', 'R', CMD_FBD_DW_2R);
    r.Outputs(2);
    NumberedHead(r, m_nRegister, RULE_F, READ_BLOCK, TAKE_NONBLANK);
    ValueSlot(r, 19, 25, 2, m_nPreset);
}

// Set value, process value, sampling time, gain, integral and derivative
// time, inputs 2 to 7.
void CPID::ImageLayout(CFbdRecord& r)
{
    r.Kind('2', 'I', CMD_FBD_DW_2I);
    r.Outputs(2);
    NumberedHead(r, m_nNumber, RULE_F, READ_BLOCK, TAKE_NONBLANK);
    r.Digit(19, m_nDecimals);
    int* values[] = {&m_nSV, &m_nPV, &m_nTs, &m_nKp, &m_nTi, &m_nTd};
    const int flags[] = {20, 27, 34, 40, 46, 52, 58};
    for (int i = 0; i < 6; ++i)
        ValueSlot(r, flags[i], flags[i + 1] - 1, i + 2, *values[i]);
}

// Two select inputs at 20 and 24, the four values on inputs 4 to 7.
void CMX::ImageLayout(CFbdRecord& r)
{
    r.Kind('2', 'X', CMD_FBD_DW_2X);
    r.Outputs(2);
    NumberedHead(r, m_nNumber, RULE_F, READ_BLOCK, TAKE_NONBLANK);
    r.Digit(19, m_nDecimals);
    r.Blanks(20, 27);
    r.Operand(20, 2, RULE_F, READ_BLOCK, TAKE_NONBLANK);
    r.Operand(24, 3, RULE_F, READ_BLOCK, TAKE_NONBLANK);
    for (int i = 0; i < 4; ++i)
        ValueSlot(r, 28 + 7 * i, 34 + 7 * i, 4 + i, m_nPreset[i]);
}

// Mode codes: modes 0-6 as 1-7, mode 7 as 0, mode 8 as 8. Modes 6 (two
// presets) and 8 (stopwatch) take the long frame.
void CTimer::ImageLayout(CFbdRecord& r)
{
    NumberedHead(r, m_nNumber, RULE_T, READ_FULL, TAKE_LETTER);
    ModeCode(r, m_nMode, "123456708");
    // Read first on an upload: the mode decides the rest of the frame.
    r.Kind('1', 'T', m_nMode == TIMER_MODE_FLASH2 || m_nMode == TIMER_MODE_STOPWATCH ? CMD_FBD_DW_T78 : CMD_FBD_DW_T);
    r.Digit(21, m_nBase1, 1);
    r.Outputs(m_nMode == TIMER_MODE_FLASH2 ? 3 : 2);
    if (m_nMode == TIMER_MODE_FLASH2) {
        r.Slot(22, 2, 25, 26, FALSE, [&] { r.Ticks(22, 26, m_fPreset1, m_nBase1); });
        r.Hex2(27, m_nNumber2);
        r.Digit(29, m_nBase2, 1);
        r.Slot(30, 3, 33, 34, FALSE, [&] { r.Ticks(30, 34, m_fPreset2, m_nBase2); });
    } else if (m_nMode == TIMER_MODE_STOPWATCH) {
        r.Slot(22, 4, 25, 26, FALSE, [&] { r.Ticks(22, 26, m_fPreset1, m_nBase1); });
        r.Blanks(27, 34);
        r.Operand(27, 2, RULE_T, READ_FULL, TAKE_LETTER);
        r.Operand(31, 3, RULE_T, READ_FULL, TAKE_LETTER);
    } else {
        const BOOL oneInput = m_nMode == 0 || m_nMode == 4 || m_nMode == TIMER_MODE_COIL;
        r.Blanks(22, 25);
        if (!oneInput)
            r.Operand(22, 2, RULE_T, READ_FULL, TAKE_LETTER);
        r.Slot(26, oneInput ? 2 : 3, 29, 30, FALSE, [&] { r.Ticks(26, 30, m_fPreset1, m_nBase1); });
    }
}

// Mode codes: modes 0-7 as 1-8, mode 8 as 0, mode 9 as 9. Mode 7 (the
// high-speed counter with two set values) takes the long frame; in modes 6
// and 7 input 1 is a high-speed input, written as "I" and its number.
void CCounter::ImageLayout(CFbdRecord& r)
{
    r.Hex2(13, m_nNumber);
    r.Blanks(15, 18);
    ModeCode(r, m_nMode, "1234567809");
    // Read first on an upload: the mode decides the rest of the frame.
    const BOOL fast = m_nMode == 7;
    r.Kind('1', 'C', fast ? CMD_FBD_DW_C8 : CMD_FBD_DW_C);
    r.Outputs(2);
    r.Blanks(21, 24);
    if (fast) {
        r.Operand(15, 2, RULE_T, READ_FULL, TAKE_LETTER);
        r.Char(21, 'I');
        r.Operand(21, 1, RULE_H, READ_FULL, TAKE_LETTER);
        r.Slot(25, 3, 0, 0, FALSE, [&] { r.Ticks(25, 29, m_fFixedTime, 0); });
        // The upper (on) value is input 4, the lower (off) value input 5.
        r.Slot(30, 4, 34, 36, FALSE, [&] { r.Decimal(30, 36, m_nUpper); });
        r.Slot(37, 5, 41, 43, FALSE, [&] { r.Decimal(37, 43, m_nLower); });
        return;
    }
    r.Blanks(25, 28);
    if (m_nMode == 6) {
        r.Operand(15, 2, RULE_T, READ_FULL, TAKE_LETTER);
        r.Char(21, 'I');
        r.Operand(21, 1, RULE_H, READ_FULL, TAKE_LETTER);
        r.Operand(25, 3, RULE_T, READ_FULL, TAKE_LETTER);
    } else if (m_nMode == 9) {
        r.Operand(15, 1, RULE_T, READ_FULL, TAKE_LETTER);
        r.Char(21, 'I');
        r.Char(22, '0');
        r.Char(23, '1');
        r.Operand(25, 2, RULE_T, READ_FULL, TAKE_LETTER);
    } else {
        r.Operand(15, 1, RULE_T, READ_FULL, TAKE_LETTER);
        r.Operand(21, 2, RULE_T, READ_FULL, TAKE_LETTER);
        r.Operand(25, 3, RULE_T, READ_FULL, TAKE_LETTER);
    }
    r.Char(29, '0');
    // The preset is input 3 in mode 9 and input 4 otherwise.
    r.Slot(29, m_nMode == 9 ? 3 : 4, 33, 35, FALSE, [&] { r.Decimal(30, 35, m_nPreset, 6); });
}

// Mode codes: modes 0-4 as 1-5, mode 5 as 0, modes 6 and 7 as themselves.
// Ax, Ay and the reference in hundredths; modes 3, 4, 6 and 7 have no Ay
// input, their input 3 being the reference.
void CAnalogCompare::ImageLayout(CFbdRecord& r)
{
    r.Kind('1', 'G', CMD_FBD_DW_G);
    NumberedHead(r, m_nNumber, RULE_F, READ_BLOCK, TAKE_NONBLANK);
    ModeCode(r, m_nMode, "12345067");
    r.Char(21, '0');
    const BOOL withAy = m_nMode <= 2 || m_nMode == 5;
    r.Slot(22, 2, 0, 0, TRUE, [&] { r.Ticks(22, 26, m_fPresetAx, 0); });
    if (withAy)
        r.Slot(27, 3, 0, 0, TRUE, [&] { r.Ticks(27, 31, m_fPresetAy, 0); });
    else
        r.Ticks(27, 31, m_fPresetAy, 0);
    r.Slot(32, withAy ? 4 : 3, 0, 0, TRUE, [&] { r.Ticks(32, 36, m_fRef, 0); });
}

// Mode 1 (filter) writes its sampling, mode 2 (average) its time base.
void CFilter::ImageLayout(CFbdRecord& r)
{
    r.Kind('1', 'F', CMD_FBD_DW_F);
    r.Outputs(2);
    NumberedHead(r, m_nNumber, RULE_P, READ_FULL, TAKE_LETTER);
    r.Char(19, '0');
    r.Digit(20, m_nMode);
    if (m_nMode == 1)
        r.Digit(21, m_nSampling);
    else if (m_nMode == 2)
        r.Digit(21, m_nTimeBase);
    r.Slot(22, 2, 26, 26, FALSE, [&] { r.Decimal(22, 26, m_nPreset); });
    r.Slot(27, 3, 31, 31, FALSE, [&] { r.Decimal(27, 31, m_nSn); });
}

// Four gate inputs and the truth table as four hexadecimal digits.
void CBL::ImageLayout(CFbdRecord& r)
{
    r.Kind('0', 'B', CMD_FBD_DW_0B);
    r.Blanks(13, 21);
    r.Blanks(25, 28);
    for (int pin = 1; pin <= 4; ++pin)
        r.Operand(9 + 4 * pin, pin, RULE_G, READ_BLOCK, TAKE_NONBLANK);
    r.Hex(29, 4, m_nTruthTable);
}

// The mode word in two hexadecimal digits, the slave id in three decimal
// ones; the address is a constant ('1' and four digits) or the DR holding
// it.
void CMU::ImageLayout(CFbdRecord& r)
{
    r.Kind('3', 'U', CMD_FBD_DW_3U);
    r.Hex2(13, m_nBlock);
    r.Blanks(15, 18);
    r.Operand(15, 1, RULE_F, READ_FULL, TAKE_NONBLANK);
    r.Hex2(19, m_nModeWord);
    r.Decimal(23, 25, m_nSlaveId, 3);
    int constant = m_nAddrRegister == 0 ? 1 : 0;
    r.Digit(26, constant);
    if (r.Decoding() && constant)
        m_nAddrRegister = 0;
    r.Hex(27, 4, constant ? m_nConstAddr : m_nAddrRegister);
    r.Char(31, '0');
    r.Hex(32, 4, m_nDataRegister);
}

// Level 1, level 2, maximum, start/stop offset, rate, gain and offset on
// inputs 4 to 10 (mode 2 reads its levels 0-3, maximum and ramp time from
// the same columns); the gain in hundredths in mode 1, tenths in mode 2.
void CAR::ImageLayout(CFbdRecord& r)
{
    r.Kind('2', 'A', CMD_FBD_DW_2A);
    r.Outputs(2);
    NumberedHead(r, m_nNumber, RULE_F, READ_BLOCK, TAKE_NONBLANK);
    r.Digit(19, m_nMode, -1);
    r.Blanks(20, 27);
    r.Operand(20, 2, RULE_F, READ_BLOCK, TAKE_NONBLANK);
    r.Operand(24, 3, RULE_F, READ_BLOCK, TAKE_NONBLANK);
    ValueSlot(r, 28, 34, 4, m_nLevel[0]);
    ValueSlot(r, 35, 41, 5, m_nLevel[1]);
    ValueSlot(r, 42, 48, 6, m_nLevel[2]);
    ValueSlot(r, 49, 54, 7, m_nLevel[3]);
    ValueSlot(r, 55, 60, 8, m_nRate);
    r.Slot(61, 9, 0, 0, FALSE, [&] { r.Ticks(61, 66, m_fGain, m_nMode == 1 ? 0 : 1, 5); });
    ValueSlot(r, 67, 73, 10, m_nOffset);
}

// Mode codes: modes 0-3 as 1-4, mode 4 as 0, mode 5 as 5. The columns
// after the mode carry weekdays, times, dates or the position by mode.
void CRTC::ImageLayout(CFbdRecord& r)
{
    r.Kind('1', 'R', CMD_FBD_DW_R);
    NumberedHead(r, m_nNumber, RULE_T, READ_FULL, TAKE_NONBLANK);
    ModeCode(r, m_nMode, "123405");
    if (m_nMode == 2) {
        Year(r, 21, m_strOnYear);
        Year(r, 23, m_strOffYear);
        Two(r, 25, m_nOnMonth);
        Two(r, 27, m_nOnDay);
        Two(r, 29, m_nOffMonth);
        Two(r, 31, m_nOffDay);
    } else if (m_nMode == 3) {
        r.Digit(24, m_nOnWeekday);
        Two(r, 25, m_nOnHour);
        Two(r, 27, m_nOnMinute);
        Two(r, 31, m_nOffMinute);
    } else if (m_nMode == 5) {
        r.Digit(21, m_nOnWeekday);
        r.Decimal(22, 24, m_nOffWeekday, 3);
        r.Digit(25, m_nOffDay);
        r.Decimal(26, 27, m_nOffHour, 2);
        r.Digit(28, m_nOffMinute);
        Two(r, 29, m_nOffMonth);
    } else {
        r.Digit(22, m_nOnWeekday);
        r.Digit(24, m_nOffWeekday);
        Two(r, 25, m_nOnHour);
        Two(r, 27, m_nOnMinute);
        Two(r, 29, m_nOffHour);
        Two(r, 31, m_nOffMinute);
    }
}
