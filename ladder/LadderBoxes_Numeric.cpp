// The boxes of the numeric blocks: add/subtract, multiply/divide, PID,
// multiplexer, analog ramp, data register, log and Modbus. Their cells are
// five-digit constants or references of encoding 2; five-character texts get
// a leading blank so positive and negative values end in one column.
#include "ladder/LadderBoxes.h"

#include "ladder/CoilRecords.h"
#include "link/DigitConverters.h"
#include "link/ParamText.h"

#include <cmath>

namespace {

// The error coil beside AS, MD, PI and AR boxes; kinds other than 1 and 2
// read as none.
CString ErrorCoilText(BYTE kind, BYTE number, const char* none, bool blankLetter)
{
    // With blankLetter set, the coil name gets a leading blank and fills the four characters of
    // the label column. The caller supplies the "none" text with its own spacing.
    CString text;
    if (kind == 1)
        text.Format(blankLetter ? " M%.2X" : "M%.2X", number);
    else if (kind == 2)
        text.Format(blankLetter ? " N%.2X" : "N%.2X", number);
    else
        text = none;
    return text;
}

// 12 gives " 00012" and -12 gives "-00012", so the digits line up whatever the sign.
CString Five(int value)
{
    return BlankFive(BoxFormat("%.5d", value));
}

CString HexText(int value)
{
    // A negative int prints as eight hex digits, of which the last four are the 16-bit value: -1
    // gives " FFFF".
    const CString text = BoxFormat("%.4X", value);
    return " " + text.Right(4);
}

} // namespace

// Serves both AS and MD, which share one record layout: three cells in r[1] to r[9], then the kind
// and number of the error coil in r[10] and r[11]. There is no mode byte, so the cells start at
// table index 0.
void CLadderPainter::PaintArithmeticBox(const BoxRow& b, BOOL addSub)
{
    const BYTE* r = m_p.BlockRecord(addSub ? BLOCK_AS : BLOCK_MD, b.number);
    if (!r)
        return;
    const SimArithState& v = (addSub ? m_p.m_SimAddSub : m_p.m_SimMulDiv)[b.number - 1];
    OutputMark(b);
    BoxText(b, 759, 32, addSub ? ErrorCoilText(r[10], r[11], " Nop", true)
                               : ErrorCoilText(r[10], r[11], "Nop", true));
    BoxText(b, 705, 22, Five(v.output), TRUE);
    // The order must match the stored cells, because one index k picks either the live value or
    // the cell for the same line.
    const int values[3] = {v.a, v.b, v.c};
    for (int k = 0; k < 3; ++k) {
        const CString text = m_bLive ? Five(values[k]) : BlankFive(BoxParam(r, 3 * k, 3 * k + 1, 3 * k + 2, 5, 2));
        BoxText(b, 705, 35 + 13 * k, text);
    }
}

void CLadderPainter::PaintPidBox(const BoxRow& b)
{
    const BYTE* r = m_p.BlockRecord(BLOCK_PI, b.number);
    if (!r)
        return;
    const SimPidState& v = m_p.m_SimPid[b.number - 1];
    const CString error = ErrorCoilText(r[20], r[21], "Nop", false);
    // Comes before the output marks because it leaves the bracket pen selected, which both marks
    // are drawn with.
    PaintSecondBox(b, BoxFormat("PI%.2X", b.number));
    OutputMark(b);
    OutputMark(b, TRUE);
    BoxText(b, 759, 32, error);
    BoxText(b, 867, 32, error);
    BoxText(b, 705, 22, Five(v.output), TRUE);
    const int values[6] = {v.sv, v.pv, v.ts, v.kp, v.ti, v.td};
    for (int k = 0; k < 6; ++k) {
        // The cells start at b(1), after the first byte. The sixth ends at b(18), which is r[19],
        // right before the error coil in r[20] and r[21].
        const int first = 1 + 3 * k;
        const CString text = m_bLive ? Five(values[k]) : BlankFive(BoxParam(r, first, first + 1, first + 2, 5, 2));
        // The first three values go into the left box and the last three into the right one, both
        // at heights 35, 48 and 61.
        BoxText(b, k < 3 ? 705 : 816, 35 + 13 * (k % 3), text);
    }
}

void CLadderPainter::PaintMuxBox(const BoxRow& b)
{
    const BYTE* r = m_p.BlockRecord(BLOCK_MX, b.number);
    if (!r)
        return;
    // The first byte alone decides on "Low"; otherwise the number is printed in lower-case hex,
    // unlike the default operand format.
    auto input = [r](int k) { return r[k + 1] == 'L' ? CString("Low") : OperandLabel(r[k + 1], r[k + 2], "%c%.2x"); };
    const SimMuxState& v = m_p.m_SimMux[b.number - 1];
    BoxText(b, 673, 36, input(13));
    InputMark(b, 44, 693, 698);
    BoxText(b, 673, 50, input(15));
    InputMark(b, 58, 693, 698);
    const int values[4] = {v.value1, v.value2, v.value3, v.value4};
    for (int k = 0; k < 4; ++k) {
        // Four cells fill b(1) to b(12), which is why the two select inputs are read from b(13)
        // and b(15).
        const int first = 1 + 3 * k;
        const CString text = m_bLive ? Five(values[k]) : BlankFive(BoxParam(r, first, first + 1, first + 2, 5, 2));
        BoxText(b, 705, 22 + 13 * k, text);
    }
}

void CLadderPainter::PaintRampBox(const BoxRow& b)
{
    const BYTE* r = m_p.BlockRecord(BLOCK_AR, b.number);
    if (!r)
        return;
    auto rb = [r](int k) { return r[k + 1]; };
    auto input = [&](int k) { return rb(k) == 'L' ? CString("Low") : OperandLabel(rb(k), rb(k + 1), "%c%.2x"); };
    const int mode = rb(0) >> 4;
    // Seven cells fill b(1) to b(21) and two inputs b(22) to b(25), so the error coil starts at
    // b(26).
    const CString error = ErrorCoilText(rb(26), rb(27), "Nop", false);
    PaintSecondBox(b, BoxFormat("AR%.2X", b.number));
    OutputMark(b);
    OutputMark(b, TRUE);
    BoxText(b, 759, 32, error);
    BoxText(b, 867, 32, error);
    // Both boxes repeat the mode and the two inputs; the third mark is drawn on the first box
    // only.
    for (int box = 0; box < 2; ++box) {
        const int x = box ? 790 : 673, mark = box ? 807 : 693;
        BoxText(b, x, 22, BoxFormat("%d", mode));
        BoxLine(b, mark, 30, mark + 5, 30);
        BoxText(b, x, 36, input(22));
        BoxLine(b, mark, 44, mark + 5, 44);
        BoxText(b, x, 50, input(24));
    }
    InputMark(b, 58, 693, 698);
    BoxText(b, 705, 22, Five(m_p.m_SimRamp[b.number - 1].output), TRUE);
    if (m_bLive)
        PaintRampLive(b, mode);
    else
        PaintRampStored(b, r, mode);
}

// Mode 1 puts four values in the right box, starting at height 22. The other modes have no offset
// line and start at 35, so the last line stands at 61 either way. PaintRampStored must keep the
// same positions.
void CLadderPainter::PaintRampLive(const BoxRow& b, int mode)
{
    const SimRampState& v = m_p.m_SimRamp[b.number - 1];
    BoxText(b, 705, 35, Five(v.level1));
    BoxText(b, 705, 48, Five(v.level2));
    BoxText(b, 705, 61, Five(v.level3));
    const CString factor = RampFactorText(v.gain, mode);
    if (mode == 1) {
        BoxText(b, 816, 22, Five(v.level4));
        BoxText(b, 816, 35, Five(v.rate));
        BoxText(b, 816, 48, BlankFive(factor));
        BoxText(b, 816, 61, Five(v.offset));
    } else {
        BoxText(b, 816, 35, BoxFormat("%.5d", v.level4));
        BoxText(b, 816, 48, BoxFormat("%.5d", v.rate));
        BoxText(b, 816, 61, factor);
    }
}

void CLadderPainter::PaintRampStored(const BoxRow& b, const BYTE* r, int mode)
{
    // Cells count from 1 here: cell 1 is b(1) to b(3), and cell 7 is b(19) to b(21).
    auto cell = [r](int k) { return BoxParam(r, 3 * k - 2, 3 * k - 1, 3 * k, 5, 2); };
    for (int k = 1; k <= 3; ++k)
        BoxText(b, 705, 22 + 13 * k, BlankFive(cell(k)));
    // r[17] is b(16), the first byte of cell 6; below 32 the cell is taken as a constant, and only
    // then does it get a point.
    const bool sixIsConstant = r[17] < 32;
    const int top = mode == 1 ? 22 : 35;
    for (int k = 4; k <= (mode == 1 ? 7 : 6); ++k) {
        CString text = cell(k);
        // A cell text "00125" becomes "01.25" in mode 1, where the first character is dropped, and
        // "0012.5" in the other modes.
        if (k == 6 && sixIsConstant)
            text = mode == 1 ? WithPointAt(text.Mid(1), 2) : WithPointAt(text, 4);
        BoxText(b, 816, top + 13 * (k - 4), BlankFive(text));
    }
}

void CLadderPainter::PaintRegisterBox(const BoxRow& b, BOOL log)
{
    const BYTE* r = m_p.BlockRecord(log ? BLOCK_LG : BLOCK_DR, b.number);
    if (!r)
        return;
    // Data registers and logs share the value arrays, logs after all data registers: log 1 is at
    // index LADDER_DR_COUNT.
    const int index = (log ? LADDER_DR_COUNT : 0) + b.number - 1;
    const BOOL hex = m_p.m_bHexDisplay;
    auto shown = [&](int value) { return BlankFive(hex ? HexText(value) : BoxFormat("%.5d", value)); };
    if (m_bLive) {
        BoxText(b, 705, 48, shown(m_p.m_RegisterValues[index]), TRUE);
        BoxText(b, 705, 61, shown(m_p.m_SimRegisters[index].preset));
        return;
    }
    // Without a running station there is no current value, so zeros stand in its place.
    BoxText(b, 705, 48, hex ? " 0000" : " 00000", TRUE);
    CString preset = BlankFive(BoxParam(r, 0, 1, 2, 5, 2));
    int value = 0;
    if (hex) {
        const int kind = DecodeParam(BoxCell(r, 0, 1, 2).data(), value, 2);
        // Only these two kinds are replaced by the decoded number in hex; for others the text from
        // BoxParam stays.
        if (kind == 0 || kind == -1)
            preset = HexText(value);
    }
    BoxText(b, 705, 61, preset);
}

void CLadderPainter::PaintModbusBox(const BoxRow& b)
{
    const BYTE* r = m_p.BlockRecord(BLOCK_MU, b.number);
    if (!r)
        return;
    auto rb = [r](int k) { return r[k + 1]; };
    BoxText(b, 705, 22, BoxFormat("%d", rb(0) >> 4));
    if (m_bLive) {
        const SimMuState& v = m_p.m_SimMu[b.number - 1];
        BoxText(b, 705, 35, BlankFive(BoxFormat("%.2X", v.number)));
        BoxText(b, 705, 48, BlankFive(BoxFormat("%.4X", v.p1)));
        BoxText(b, 705, 61, BlankFive(BoxFormat("%.4X", v.p2)));
        return;
    }
    // The number is put together from a hundreds byte and a BCD byte, then printed in hex: 1 and
    // 0x28 make 128, shown as "80".
    BoxText(b, 705, 35, BoxFormat("%.2X", rb(7) * 100 + BcdToInt(rb(8))));
    // A first byte of 0x80 marks a reference, which BoxParam prints. Otherwise the three bytes are
    // decimal digits shown in hex: 0, 0x12 and 0x34 make 1234, shown as "04D2".
    if (rb(1) == 0x80) {
        BoxText(b, 705, 48, BoxParam(r, 1, 2, 3, 5, 2));
    } else {
        const int address = int(static_cast<signed char>(rb(1))) * 10000 + BcdToInt(rb(2)) * 100 + BcdToInt(rb(3));
        BoxText(b, 705, 48, BoxFormat("%.4X", address));
    }
    BoxText(b, 705, 61, BoxFormat("DR%.2X", rb(5)));
}
