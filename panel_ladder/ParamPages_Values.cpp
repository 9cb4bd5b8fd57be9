// The parameter pages of the value blocks: add/subtract, multiply/divide,
// PI, multiplexer, analog ramp and Modbus.
#include "panel_ladder/ParamPages.h"

#include "link/DigitConverters.h"
#include "panel_ladder/BlockPages.h"

#include <cmath>
#include <cstdio>

namespace {

bool IsDecimal(char c) { return c >= '0' && c <= '9'; }

// The sub-page number into the page cell.
void MarkSubPage(ParamPage& page)
{
    page.w.Glyph(3, 15, page.subPage2 ? LCD_GLYPH_PAGE2 : LCD_GLYPH_PAGE1);
}

// A stored value over columns 5-10 with a dot at `point`: a text of five
// characters (or six with a sign, when `sign`) spread around the dot; any
// other text its first four characters in 5-8.
void PointedStored(ParamPage& page, int line, int a, int point, bool sign)
{
    CString t = page.Param(a, a + 1, a + 2, 5, 2);
    // Dropping the sign position here leaves five digits for the common path below. Without
    // `sign`, a text of six characters falls through to the four-character form.
    if (sign && t.GetLength() == 6 && (IsDecimal(t[0]) || t[0] == '-')) {
        page.w.Glyph(line, 4, t[0] == '-' ? LCD_GLYPH_MINUS_SIGN : LCD_GLYPH_BLANK);
        t = t.Mid(1);
    }
    if (t.GetLength() != 5 || !(IsDecimal(t[0]))) {
        page.w.Text(line, 5, t, 0, 4);
        return;
    }
    // "01234" reads 012.34 with the dot at column 8 and 0123.4 at column 9; both end in column 10.
    for (int i = 0, column = 5; i < 5; ++i, ++column) {
        if (column == point)
            page.w.Glyph(line, column++, LCD_GLYPH_DOT);
        page.w.Char(line, column, t[i]);
    }
}

// Five characters of a stored value in 5-9 (no sign cell), or a reference's
// four in 5-8.
void PlainStored(ParamPage& page, int line, int a)
{
    const CString t = page.Param(a, a + 1, a + 2, 5, 2);
    page.w.Text(line, 5, t, 0, t.GetLength() == 5 ? 5 : 4);
}

void PlainLive(ParamPage& page, int line, int value)
{
    page.w.Text(line, 5, PadNumber(value, 5), 0, 5);
}

// The ramp's gain (mode 1) stored: a constant of at most 1000 shows dd.dd
// from its characters 2-5.
void GainStored(ParamPage& page, int line, int a)
{
    const CString t = page.Param(a, a + 1, a + 2, 5, 2);
    if (t.GetLength() == 5 && IsDecimal(t[0])) {
        // The first of the five digits is skipped: "00250" reads 02.50.
        page.w.Text(line, 5, t, 1, 2);
        page.w.Glyph(line, 7, LCD_GLYPH_DOT);
        page.w.Text(line, 8, t, 3, 2);
    } else {
        page.w.Text(line, 5, t, 0, 4);
    }
}

// The fraction is cut, not rounded: 2.999 in mode 1 reads 02.99, and so can never carry into the
// whole part. In the other form 12.5 is filled with zeros on the left to six characters, 0012.5,
// to cover columns 5-10.
void RampFloatLive(ParamPage& page, int line, float x, int mode)
{
    const double whole = std::floor(double(x));
    char text[32];
    if (mode == 1) {
        std::snprintf(text, sizeof text, "%.2d.%.2d", int(whole), int(std::floor(100 * (double(x) - whole))));
        page.w.Text(line, 5, text, 0, 5);
        return;
    }
    std::snprintf(text, sizeof text, "%d.%d", int(whole), int(std::floor(10 * (double(x) - whole))));
    CString t(text);
    while (t.GetLength() < 6)
        t = "0" + t;
    page.w.Text(line, 5, t, 0, 6);
}

void RampSubPage2(ParamPage& page, const SimRampState& v, int mode)
{
    // The first value line: 0 in mode 1, which has four values, and 1 in mode 2, which has three.
    // Any other mode would give a line outside the intended ones, so the caller admits only these
    // two.
    const int r = mode - 1;
    if (mode == 1) {
        const char* labels[4] = {"S", "R", "G", "O"};
        for (int i = 0; i < 4; ++i) {
            page.w.Text(i, 1, labels[i]);
            page.w.Glyph(i, 3, LCD_GLYPH_SEPARATOR);
        }
    } else {
        page.Label(1, "L3");
        page.Label(2, "Mx");
        page.Label(3, "Ta");
    }
    if (page.live) {
        PlainLive(page, r, v.level4);
        PlainLive(page, r + 1, v.rate);
        RampFloatLive(page, r + 2, v.gain, mode);
        if (mode == 1)
            page.SignedLive(3, v.offset);
        return;
    }
    // Bytes 11 on continue the record after the first sheet's values, which start at 2, 5 and 8.
    PlainStored(page, r, 11);
    PlainStored(page, r + 1, 14);
    if (mode == 1) {
        GainStored(page, r + 2, 17);
        page.SignedStored(3, 20);
    } else {
        PointedStored(page, r + 2, 17, 9, false);
    }
}


} // namespace

void BuildArithParamPage(ParamPage& page)
{
    // The letter alone tells the two kinds apart, as both share this layout.
    const SimArithState& v = LiveState(page.letter == 'S' ? page.Data().simAddSub : page.Data().simMulDiv,
                                       SIM_ARITH_COUNT, page.number);
    const char* labels[3] = {"V1", "V2", "V3"};
    const int values[3] = {v.a, v.b, v.c};
    for (int i = 0; i < 3; ++i) {
        page.Label(i + 1, labels[i]);
        if (page.live)
            page.SignedLive(i + 1, values[i]);
        else
            page.SignedStored(i + 1, 1 + 3 * i);
    }
    if (page.live)
        page.SignedLive(0, v.output);
}

void BuildPidParamPage(ParamPage& page)
{
    const SimPidState& v = LiveState(page.Data().simPid, SIM_SMALL_COUNT, page.number);
    MarkSubPage(page);
    page.w.Text(3, 11, "Sec");
    if (!page.subPage2) {
        page.Label(1, "Kp");
        page.Label(2, "Ti");
        page.Label(3, "Td");
        if (page.live) {
            page.SignedLive(0, v.output);
            page.SignedLive(1, v.kp);
            page.SignedLive(2, v.ti);
            // PointedLive starts at column 5 and writes no sign, so column 4, the sign cell of the
            // stored form, is set here.
            page.w.Glyph(3, 4, LCD_GLYPH_BLANK);
            // The dot's column is the scale: a live 150 reads 001.50 here, and 0015.0 for Pv on
            // the second sheet, where it stands at 9. The stored calls must use the same columns.
            page.PointedLive(3, v.td, 8);
        } else {
            page.SignedStored(1, 2);
            page.SignedStored(2, 5);
            PointedStored(page, 3, 8, 8, true);
        }
        return;
    }
    page.Label(1, "Sv");
    page.Label(2, "Pv");
    page.w.Text(2, 11, "Sec");
    page.Label(3, "Ts");
    if (page.live) {
        page.SignedLive(1, v.sv);
        page.PointedLive(2, v.pv, 9);
        page.PointedLive(3, v.ts, 8);
    } else {
        PlainStored(page, 1, 11);
        PointedStored(page, 2, 14, 9, false);
        PointedStored(page, 3, 17, 8, false);
    }
}

void BuildMuxParamPage(ParamPage& page)
{
    const SimMuxState& v = LiveState(page.Data().simMux, SIM_SMALL_COUNT, page.number);
    MarkSubPage(page);
    // The first sheet shows V0 and V1, the second V2 and V3. The labels count from 0 while the
    // state's fields count from 1, so V0 is value1; stored, the four start at bytes 2, 5, 8 and
    // 11.
    const int first = page.subPage2 ? 2 : 0;
    const int live[4] = {v.value1, v.value2, v.value3, v.value4};
    for (int i = 0; i < 2; ++i) {
        const int index = first + i;
        page.w.Char(i + 1, 1, 'V');
        page.w.Glyph(i + 1, 2, DigitGlyph(index));
        page.w.Glyph(i + 1, 3, LCD_GLYPH_SEPARATOR);
        if (page.live)
            page.SignedLive(i + 1, live[index]);
        else
            page.SignedStored(i + 1, 2 + 3 * index);
    }
    if (page.live && !page.subPage2)
        page.SignedLive(0, v.output);
}

void BuildRampParamPage(ParamPage& page)
{
    const SimRampState& v = LiveState(page.Data().simRamp, SIM_SMALL_COUNT, page.number);
    const int mode = page.Mode();
    MarkSubPage(page);
    if (page.subPage2) {
        // Only the modes 1 and 2 have a second page; another draws nothing
        // rather than rows above the page.
        if (mode == 1 || mode == 2)
            RampSubPage2(page, v, mode);
        return;
    }
    // Mode 0, which a missing record gives, also takes the second set of labels.
    if (mode == 1) {
        page.Label(1, "L1");
        page.Label(2, "L2");
        page.Label(3, "Mx");
    } else {
        page.Label(1, "L0");
        page.Label(2, "L1");
        page.Label(3, "L2");
    }
    const int live[3] = {v.level1, v.level2, v.level3};
    for (int i = 0; i < 3; ++i) {
        if (page.live)
            page.SignedLive(i + 1, live[i]);
        else
            page.SignedStored(i + 1, 2 + 3 * i);
    }
    if (page.live)
        page.SignedLive(0, v.output);
}

// Reads only the record: a live page looks the same as a stored one.
void BuildModbusParamPage(ParamPage& page)
{
    const BYTE* r = page.r;
    page.Label(1, "ID");
    // Byte 8 is a plain count of hundreds and byte 9 two packed decimal digits: 1 and 0x23 make
    // 123, shown in hexadecimal as 7B.
    const int slave = r[8] * 100 + BcdToInt(r[9]);
    page.w.Glyph(1, 4, HexDigitGlyph(slave / 16));
    page.w.Glyph(1, 5, HexDigitGlyph(slave % 16));
    page.Label(2, "Ad");
    if (r[2] == 0x80) {
        page.w.Text(2, 4, "DR");
        page.w.Text(2, 6, PadHex2(r[3]));
    } else {
        // Six packed decimal digits become a number that is shown in hexadecimal: 0x01, 0x23, 0x45
        // make 12345, which reads 3039. The shifts take the highest digit first.
        const int address = 10000 * BcdToInt(r[2]) + 100 * BcdToInt(r[3]) + BcdToInt(r[4]);
        for (int i = 0; i < 4; ++i)
            page.w.Glyph(2, 4 + i, HexDigitGlyph(address >> (12 - 4 * i)));
    }
    page.Label(3, "Dt");
    page.w.Text(3, 4, "DR");
    page.w.Text(3, 6, PadHex2(r[6]));
}
