// The parameter pages' frame and the pages of the timer, counter, clock
// switch and comparator.
#include "panel_ladder/ParamPages.h"

#include "link/CProgramBase.h"
#include "link/DigitConverters.h"
#include "link/ParamText.h"
#include "panel_ladder/BlockPages.h"

#include <cmath>

namespace {

// Draws one block's parameters over the page cells, from the stored record or from live values.
// LcdShowParameterPage blanks the page, finds the kind's row in the table, writes the header and
// hands a ParamPage to that row's builder. The page carries the writer, the record and the live
// flag, so the builders share the layout helpers without any state of their own. The blanking has
// to come first, because several helpers leave cells they do not need untouched. An absent record
// reads as zeros, which the builders here show as mode 0, without parameters.
const BYTE kZeroRecord[100] = {};

// FindParamPageKind searches by letter, so a new row needs a letter not yet used here, or a rule
// there like the one for R.
const ParamPageKind kParamKinds[] = {
    {' ', 'T', 31, false, BuildTimerParamPage},     {' ', 'C', 31, false, BuildCounterParamPage},
    {' ', 'R', 31, false, BuildClockParamPage},     {' ', 'G', 31, false, BuildComparatorParamPage},
    {'A', 'S', 31, false, BuildArithParamPage},     {'M', 'D', 31, false, BuildArithParamPage},
    {'P', 'I', 15, true, BuildPidParamPage},        {'M', 'X', 15, true, BuildMuxParamPage},
    {'A', 'R', 15, true, BuildRampParamPage},       {'M', 'U', 15, false, BuildModbusParamPage},
};

bool IsDecimal(char c) { return c >= '0' && c <= '9'; }

// Four characters of t over columns 4-8 of a line: with the dot by the
// time base when it is a number of four digits, else in 4-7 with 8 blank.
void TimeDigits(ParamPage& page, int line, const CString& t, int base)
{
    // The length is tested first, so t[0] is read only from a text that has it.
    if (t.GetLength() == 4 && IsDecimal(t[0]) && (base == 1 || base == 2)) {
        // Base 1 leaves two digits after the dot and base 2 one: "1234" reads 12.34 or 123.4.
        // Stepping the column once more past the dot makes four characters fill five cells.
        const int dot = base == 1 ? 6 : 7;
        for (int i = 0, column = 4; i < 4; ++i, ++column) {
            if (column == dot)
                page.w.Glyph(line, column++, LCD_GLYPH_DOT);
            page.w.Char(line, column, t[i]);
        }
        return;
    }
    page.w.Text(line, 4, t, 0, 4);
    page.w.Glyph(line, 8, LCD_GLYPH_BLANK);
}

// The interval of a mode-8 counter, dd.dd in columns 4-8.
void Hundredths(ParamPage& page, int line, const CString& t)
{
    // "0250" reads 02.50. Four characters that do not start with a digit are shown as they are; a
    // text of any other length draws nothing.
    if (t.GetLength() == 4 && IsDecimal(t[0])) {
        page.w.Text(line, 4, t, 0, 2);
        page.w.Glyph(line, 6, LCD_GLYPH_DOT);
        page.w.Text(line, 7, t, 2, 2);
    } else if (t.GetLength() == 4) {
        page.w.Text(line, 4, t, 0, 4);
        page.w.Glyph(line, 8, LCD_GLYPH_BLANK);
    }
}

// Both bytes are packed decimal: 0x08 and 0x45 with a colon give 08:45, five cells from `column`.
void ClockPair(ParamPage& page, int line, int column, BYTE a, BYTE b, int mark)
{
    page.w.Text(line, column, PadNumber(BcdToInt(a), 2));
    page.w.Glyph(line, column + 2, mark);
    page.w.Text(line, column + 3, PadNumber(BcdToInt(b), 2));
}

// The panel call takes the first and last cell numbers rather than line and column. The remainder
// keeps the day in 0-6, so a stored 7 shows as day 0.
void Weekday(ParamPage& page, int line, int column, int day)
{
    const int first = page.w.At(line, column);
    page.panel.LcdPutWeekdayAbbrev(day % 7, first, first + 1);
}

// A comparator operand, stored: a source prefix and its number, or dd.dd.
void CompareOperand(ParamPage& page, int line, BYTE high, BYTE low)
{
    // Packed decimal digits go no higher than 0x99, so a high byte from 0xA0 on marks a reference,
    // its low four bits choosing the prefix. For a constant the hexadecimal digits already are the
    // decimal ones: 0x07 and 0x25 read 07.25.
    if (high > 0x9F) {
        page.w.Text(line, 4, GetParamSourcePrefix(high & 15));
        page.w.Text(line, 6, PadHex2(low));
        return;
    }
    page.w.Text(line, 4, PadHex2(high));
    page.w.Glyph(line, 6, LCD_GLYPH_DOT);
    page.w.Text(line, 7, PadHex2(low));
}

// The value counts hundredths: 725 becomes "0725" and then 07.25, five cells from `column`.
void CompareLive(ParamPage& page, int line, int value, int column)
{
    const CString t = PadNumber(value, 4);
    page.w.Text(line, column, t, 0, 2);
    page.w.Glyph(line, column + 2, LCD_GLYPH_DOT);
    page.w.Text(line, column + 3, t, 2, 2);
}

} // namespace

CString PadHex2(int value)
{
    CString t;
    t += HexDigitChar((value >> 4) & 15);
    t += HexDigitChar(value & 15);
    return t;
}

// For letters other than R the prefix passed in is ignored, so callers take the prefix from the
// row found. An unknown letter gives null.
const ParamPageKind* FindParamPageKind(char prefix, char letter)
{
    // Only R names two kinds: the ramp with the prefix A, else the clock.
    for (const ParamPageKind& kind : kParamKinds)
        if (kind.letter == letter && (letter != 'R' || (kind.prefix == 'A') == (prefix == 'A')))
            return &kind;
    return nullptr;
}

// The three indices are separate because a value's bytes need not be adjacent in the record: the
// timer's preset lies in bytes 2, 3 and 6.
CString ParamPage::Param(int a, int b, int c, int width, int encoding) const
{
    const BYTE cell[3] = {r[a], r[b], r[c]};
    return FormatParam(cell, width, encoding);
}

void ParamPage::Label(int line, const char* two)
{
    w.Text(line, 1, two, 0, 2);
    w.Glyph(line, 3, LCD_GLYPH_SEPARATOR);
}

// A negative number has its minus moved to column 4, so the digits stay in columns 5-9 whatever
// the sign: -12 shows a minus and then 00012.
void ParamPage::SignedLive(int line, int value)
{
    const CString t = PadNumber(value, 5);
    const bool negative = t[0] == '-';
    w.Glyph(line, 4, negative ? LCD_GLYPH_MINUS_SIGN : LCD_GLYPH_BLANK);
    w.Text(line, 5, t, negative ? 1 : 0, 5);
}

void ParamPage::SignedStored(int line, int a)
{
    const CString t = Param(a, a + 1, a + 2, 5, 2);
    // Six characters are a sign position and five digits; the first goes to column 4 as a minus or
    // a blank, the rest to 5-9. Five characters have no sign position. Anything else is treated as
    // a four-character reference, and column 9 is cleared.
    if (t.GetLength() == 6 && (IsDecimal(t[0]) || t[0] == '-')) {
        w.Glyph(line, 4, t[0] == '-' ? LCD_GLYPH_MINUS_SIGN : LCD_GLYPH_BLANK);
        w.Text(line, 5, t, 1, 5);
    } else if (t.GetLength() == 5) {
        w.Glyph(line, 4, LCD_GLYPH_BLANK);
        w.Text(line, 5, t, 0, 5);
    } else {
        w.Text(line, 5, t, 0, 4);
        w.Glyph(line, 9, LCD_GLYPH_BLANK);
    }
}

// With the dot at column 8, 12345 reads 123.45; at column 9 it reads 1234.5. Both end in column
// 10, where the loop stops, so a longer text is cut there.
void ParamPage::PointedLive(int line, int value, int point)
{
    const CString t = PadNumber(value, 5);
    for (int i = 0, column = 5; i < t.GetLength() && column <= 10; ++i, ++column) {
        if (column == point)
            w.Glyph(line, column++, LCD_GLYPH_DOT);
        w.Char(line, column, t[i]);
    }
}

void ParamPage::NoParameter()
{
    w.Text(2, 1, "NO PARAMETER");
    panel.SetCursor(PARAM_KIND_CELL);
}

void LcdShowParameterPage(CLadderPanel& panel, char prefix, char letter, int number)
{
    LcdShowParameterPage(panel, prefix, letter, number, panel.IsLive());
}

void LcdShowParameterPage(CLadderPanel& panel, char prefix, char letter, int number, bool live)
{
    CPanelLcd& lcd = panel.Lcd();
    const bool subPage2 = panel.Records().station.m_bShownBlockSheet2 != 0;
    // Clearing before the lookup means an unknown kind leaves a blank page, not the previous one.
    lcd.ClearRange(0, LCD_PAGE_CELLS);
    const ParamPageKind* kind = FindParamPageKind(prefix, letter);
    if (!kind)
        return;
    ParamPage page{panel, LcdWriter(lcd, 0), kind->prefix, letter, number, kZeroRecord, live, subPage2};
    // The range is checked before the record is asked for. A number outside it, or a block without
    // a record, keeps the zero record, so builders can index `r` without a null test.
    if (number >= 1 && number <= kind->last)
        if (const BYTE* record = panel.Records().record(kind->prefix == ' ' ? 0 : kind->prefix, letter, number))
            page.r = record;
    if (kind->prefix != ' ')
        page.w.Char(0, 12, kind->prefix);
    page.w.Char(0, 13, letter);
    // The number is shown in hexadecimal: block 31 reads 1F.
    page.w.Text(0, 14, PadHex2(number));
    kind->build(page);
}

void BuildTimerParamPage(ParamPage& page)
{
    // Byte 1 holds both: 0x32 is mode 3 with time base 2.
    const int mode = page.Mode(), base = page.Low();
    page.panel.SetCursor(PARAM_KIND_CELL);
    if (mode == 0) {
        page.NoParameter();
        return;
    }
    page.w.Char(2, 1, 'T');
    page.w.Glyph(2, 3, LCD_GLYPH_SEPARATOR);
    // Base 3 still counts in seconds but gets no dot from TimeDigits; the bases outside 1-3 are
    // labelled in minutes.
    page.w.Text(2, 9, base >= 1 && base <= 3 ? "Sec" : "Min");
    if (page.live) {
        const SimTimerState& v = LiveState(page.Data().simTimers, SIM_TIMER_COUNT, page.number);
        const CString current = PadNumber(v.current, 4), preset = PadNumber(v.preset, 4);
        if (preset.GetLength() == 4) {
            TimeDigits(page, 1, current, base);
            TimeDigits(page, 2, preset, base);
        } else {
            page.w.Text(1, 4, current, 0, 2);
            page.w.Text(2, 4, preset, 0, 2);
        }
        return;
    }
    TimeDigits(page, 2, page.Param(2, 3, 6, 4, 1), base);
}

void BuildCounterParamPage(ParamPage& page)
{
    const int mode = page.Mode();
    if (mode == 0) {
        page.NoParameter();
        return;
    }
    const SimCounterState& v = LiveState(page.Data().simCounters, SIM_COUNTER_COUNT, page.number);
    if (mode <= 7) {
        page.w.Char(2, 1, 'P');
        page.w.Glyph(2, 3, LCD_GLYPH_SEPARATOR);
        if (page.live) {
            page.w.Text(1, 4, PadNumber(v.current, 6), 0, 6);
            page.w.Text(2, 4, PadNumber(v.preset, 6), 0, 6);
        } else {
            // The preset's top digits are in byte 8 here, while mode 8 below uses that place
            // differently and takes its own from bytes 6 and 7.
            page.w.Text(2, 4, page.Param(2, 3, 8, 6, 1), 0, 6);
        }
        return;
    }
    if (mode > 8) {
        page.w.Char(2, 1, 'P');
        page.w.Glyph(2, 3, LCD_GLYPH_SEPARATOR);
        return;
    }
    page.w.Char(1, 1, 'I');
    page.w.Glyph(1, 3, LCD_GLYPH_SEPARATOR);
    page.Label(2, "On");
    page.Label(3, "Of");
    if (page.live) {
        Hundredths(page, 1, PadNumber(v.gate, 4));
        page.w.Text(2, 4, PadNumber(v.onLevel, 6), 0, 6);
        page.w.Text(3, 4, PadNumber(v.offLevel, 6), 0, 6);
        return;
    }
    BYTE cell[3];
    // The interval is not taken from this block's record but asked for by number. Mode 0 has
    // returned by now, so the number is in range and has a record.
    page.Data().counterInterval(page.number, cell);
    Hundredths(page, 1, FormatParam(cell, 4, 1));
    page.w.Text(1, 9, "Sec");
    page.w.Text(2, 4, page.Param(2, 3, 6, 6, 1), 0, 6);
    page.w.Text(3, 4, page.Param(4, 5, 7, 6, 1), 0, 6);
}

void BuildClockParamPage(ParamPage& page)
{
    const int mode = page.Mode();
    page.panel.SetCursor(PARAM_KIND_CELL);
    if (mode == 0) {
        page.NoParameter();
        return;
    }
    page.w.Text(2, 0, "ON");
    // Mode 4 writes a weekday from column 2 of this line, which "OFF" would overlap.
    if (mode != 4)
        page.w.Text(3, 0, "OFF");
    const BYTE* r = page.r;
    if (mode == 1 || mode == 2) {
        Weekday(page, 2, 4, r[2]);
        ClockPair(page, 2, 7, r[4], r[5], LCD_GLYPH_COLON);
        Weekday(page, 3, 4, r[3]);
        ClockPair(page, 3, 7, r[6], r[7], LCD_GLYPH_COLON);
    } else if (mode == 3) {
        // A date as year, month and day: 0x24, 0x03 and 0x15 read 24.03.15.
        page.w.Text(2, 4, PadNumber(BcdToInt(r[2]), 2));
        page.w.Glyph(2, 6, LCD_GLYPH_DOT);
        ClockPair(page, 2, 7, r[4], r[5], LCD_GLYPH_DOT);
        page.w.Text(3, 4, PadNumber(BcdToInt(r[3]), 2));
        page.w.Glyph(3, 6, LCD_GLYPH_DOT);
        ClockPair(page, 3, 7, r[6], r[7], LCD_GLYPH_DOT);
    } else if (mode == 4) {
        Weekday(page, 3, 2, r[3]);
        ClockPair(page, 3, 5, r[4], r[5], LCD_GLYPH_COLON);
        page.w.Glyph(3, 10, LCD_GLYPH_COLON);
        page.w.Text(3, 11, PadNumber(BcdToInt(r[7]), 2));
    }
    // Modes above 4 have no layout for the clock line, so they stop at the ON and OFF labels.
    if (!page.live || mode > 4)
        return;
    const PanelClock c = page.panel.Clock();
    // Each branch uses the same columns as the settings below it, so the present time lines up
    // with them.
    if (mode == 3) {
        page.w.Text(1, 4, PadNumber(c.year % 100, 2));
        page.w.Glyph(1, 6, LCD_GLYPH_DOT);
        page.w.Text(1, 7, PadNumber(c.month, 2));
        page.w.Glyph(1, 9, LCD_GLYPH_DOT);
        page.w.Text(1, 10, PadNumber(c.day, 2));
    } else if (mode == 4) {
        Weekday(page, 1, 2, c.weekday);
        page.w.Text(1, 5, PadNumber(c.hour, 2));
        page.w.Glyph(1, 7, LCD_GLYPH_COLON);
        page.w.Text(1, 8, PadNumber(c.minute, 2));
        page.w.Glyph(1, 10, LCD_GLYPH_COLON);
        page.w.Text(1, 11, "00"); // the panel's clock keeps no seconds
    } else {
        Weekday(page, 1, 4, c.weekday);
        page.w.Text(1, 7, PadNumber(c.hour, 2));
        page.w.Glyph(1, 9, LCD_GLYPH_COLON);
        page.w.Text(1, 10, PadNumber(c.minute, 2));
    }
}

void BuildComparatorParamPage(ParamPage& page)
{
    const int mode = page.Mode();
    if (mode == 0) {
        page.NoParameter();
        return;
    }
    const bool second = mode <= 3;
    page.Label(1, "Ax");
    page.w.Glyph(1, 9, LCD_GLYPH_VOLT);
    if (second) {
        page.Label(2, "Ay");
        page.w.Glyph(2, 9, LCD_GLYPH_VOLT);
    }
    page.w.Char(3, 1, 'R');
    page.w.Glyph(3, 3, LCD_GLYPH_SEPARATOR);
    page.w.Glyph(3, 9, LCD_GLYPH_VOLT);
    const BYTE* r = page.r;
    if (page.live) {
        const SimCompareState& v = LiveState(page.Data().simCompares, SIM_COMPARE_COUNT, page.number);
        CompareLive(page, 1, v.a, 4);
        if (second)
            CompareLive(page, 2, v.b, 4);
        // Starting at column 5, this value ends in column 9 and overwrites the volt sign drawn
        // there, so the sign is drawn again in column 10. The labels must therefore be drawn
        // before the values.
        CompareLive(page, 3, v.c, 5);
        page.w.Glyph(3, 10, LCD_GLYPH_VOLT);
        return;
    }
    // An operand's high and low bytes lie apart: 6 and 4 for Ax, 7 and 5 for Ay.
    CompareOperand(page, 1, r[6], r[4]);
    if (second)
        CompareOperand(page, 2, r[7], r[5]);
    Hundredths(page, 3, page.Param(2, 3, 8, 4, 1));
}
