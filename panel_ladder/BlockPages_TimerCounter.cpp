// The timer, counter and clock switch pages.
#include "panel_ladder/BlockPages.h"

#include "link/CProgramBase.h"
#include "link/DigitConverters.h"
#include "link/ParamText.h"

#include <cstdio>

namespace {

// The digits of t on one line from column 4 by the timer's time base, with
// the unit in C9-C11.
void TimeByBase(BlockPage& page, int line, const CString& t, int base)
{
    // The digits 1234 show as 12.34 for base 1, as 123.4 for base 2 and as 1234 for the others.
    page.w.Text(line, 4, t, 0, 2);
    if (base == 1) {
        page.w.Glyph(line, 6, LCD_GLYPH_DOT);
        page.w.Text(line, 7, t, 2, 2);
    } else if (base == 2) {
        page.w.Text(line, 6, t, 2, 1);
        page.w.Glyph(line, 7, LCD_GLYPH_DOT);
        page.w.Text(line, 8, t, 3, 1);
    } else {
        page.w.Text(line, 6, t, 2, 2);
        // With a point the text reaches C8; without one it ends at C7, so C8 is blanked to remove
        // an older digit.
        page.w.Glyph(line, 8, LCD_GLYPH_BLANK);
    }
    page.w.Text(line, 9, base == 4 ? "Min" : "Sec");
}

void TimerEdit(BlockPage& page, int base)
{
    const CString t = page.Param(2, 3, 6, 4, 1);
    // Only a four-character text that starts with a digit gets a point; anything else is shown as
    // it stands, with the unit behind it.
    if (t.GetLength() == 4 && t[0] >= '0' && t[0] <= '9') {
        TimeByBase(page, 2, t, base);
    } else {
        page.w.Text(2, 4, t, 0, 4);
        page.w.Glyph(2, 8, LCD_GLYPH_BLANK);
        page.w.Text(2, 9, base >= 1 && base <= 3 ? "Sec" : "Min");
    }
    // Reads the cell just written: if the text begins with a blank, the cursor moves on to C5.
    page.panel.SetCursor(page.w.At(2, page.w.Get(2, 4) == LCD_GLYPH_BLANK ? 5 : 4));
}

void TimerMonitor(BlockPage& page, int base)
{
    const SimTimerState& v = LiveState(page.Data().simTimers, SIM_TIMER_COUNT, page.number);
    const CString a = PadNumber(v.current, 4), p = PadNumber(v.preset, 4);
    page.w.Text(1, 4, a, 0, 2);
    page.w.Text(2, 4, p, 0, 2);
    // The point, the remaining digits and the unit are written only for a preset of four
    // characters; otherwise the first two characters of both values are all that shows.
    if (p.GetLength() == 4) {
        TimeByBase(page, 1, a, base);
        TimeByBase(page, 2, p, base);
    }
    page.panel.SetCursor(page.w.At(2, 4));
}

// A counter preset of width 6 from column 5: characters 0-1, then 2-5.
void CounterPreset(BlockPage& page, int line, int a, int b, int c)
{
    const CString t = page.Param(a, b, c, 6, 1);
    page.w.Text(line, 5, t, 0, 2);
    if (t.GetLength() == 6)
        page.w.Text(line, 7, t, 2, 4);
}

// The upper input depends on the mode: mode 7 names it by the low digit alone, after a fixed I0,
// and the other modes by bytes 4 and 5. Mode 8 must not come here, as it keeps presets in bytes
// 4-7.
void CounterInputs(BlockPage& page, int mode)
{
    page.w.Glyph(3, 3, LCD_GLYPH_INPUT_CORNER);
    if (mode == 7) {
        page.w.Text(1, 0, "I0");
        page.Digit(1, 2, page.Low());
    } else {
        page.Input(1, page.At(4), page.At(5));
    }
    page.Input(3, page.At(6), page.At(7));
}

// Modes 1-7 have one preset; the remaining case has an interval and two presets, one on each line.
// The preset's third byte is byte 8 there and byte 6 or 7 here, because bytes 4-7 are free of
// inputs here.
void CounterEdit(BlockPage& page, int mode)
{
    if (mode >= 1 && mode <= 7) {
        CounterInputs(page, mode);
        CounterPreset(page, 2, 2, 3, 8);
        return;
    }
    page.w.Text(1, 0, "I0");
    page.Digit(1, 2, page.Low());
    BYTE cell[3];
    // The interval is fetched separately into a cell of the usual three-byte form, so FormatParam
    // can treat it like a record parameter.
    page.Data().counterInterval(page.number, cell);
    const CString first = FormatParam(cell, 4, 1);
    page.w.Text(1, 5, first, 0, 2);
    // "0123" shows as 01.23 in C5-C9. Four characters that do not start with a digit take C5-C8,
    // and C9 is blanked.
    if (first.GetLength() == 4 && first[0] >= '0' && first[0] <= '9') {
        page.w.Glyph(1, 7, LCD_GLYPH_DOT);
        page.w.Text(1, 8, first, 2, 2);
    } else if (first.GetLength() == 4) {
        page.w.Text(1, 7, first, 2, 2);
        page.w.Glyph(1, 9, LCD_GLYPH_BLANK);
    }
    CounterPreset(page, 2, 2, 3, 6);
    CounterPreset(page, 3, 4, 5, 7);
}

// The monitor columns start further left than in edit: C4 for modes 1-7 and C3 otherwise. At C3
// the values replace the left edge, so the box must be drawn before.
void CounterMonitor(BlockPage& page, int mode)
{
    const SimCounterState& v = LiveState(page.Data().simCounters, SIM_COUNTER_COUNT, page.number);
    if (mode >= 1 && mode <= 7) {
        CounterInputs(page, mode);
        page.w.Text(1, 4, PadNumber(v.current, 6), 0, 6);
        page.w.Text(2, 4, PadNumber(v.preset, 6), 0, 6);
        return;
    }
    page.w.Char(1, 0, 'I');
    page.Digit(1, 1, page.Low());
    const CString third = PadNumber(v.gate, 4);
    page.w.Text(1, 3, third, 0, 2);
    page.w.Glyph(1, 5, LCD_GLYPH_DOT);
    // A gate text of "0123" reads 01.23 in C3-C7.
    page.w.Text(1, 6, third, 2, 2);
    page.w.Text(2, 3, PadNumber(v.onLevel, 6), 0, 6);
    page.w.Text(3, 3, PadNumber(v.offLevel, 6), 0, 6);
    const int slot = STATUS_C + page.number - 1;
    // The bound keeps the slot inside the counter part of the status image; a number beyond it
    // shows OFF.
    const bool on = slot < STATUS_H && page.Data().station.m_StatusImage[slot] != 0;
    page.w.Text(0, 6, on ? "ON" : "OFF");
}

void Weekday(BlockPage& page, int column, BYTE day)
{
    const int first = page.w.At(0, column);
    // The remainder brings any byte into 0-6, so 7 shows the same day as 0. The abbreviation takes
    // two neighbouring cells.
    page.panel.LcdPutWeekdayAbbrev(day % 7, first, first + 1);
}

// "%.2d%.2d" of two BCD bytes as d d <mark> d d from C5.
void TwoBcd(BlockPage& page, int line, BYTE a, BYTE b, int mark)
{
    // The bytes 0x08 and 0x30 with a colon show as 08:30.
    page.w.Text(line, 5, PadNumber(BcdToInt(a), 2));
    page.w.Glyph(line, 7, mark);
    page.w.Text(line, 8, PadNumber(BcdToInt(b), 2));
}

} // namespace

void BuildTimerPage(BlockPage& page)
{
    const int mode = page.Mode(), base = page.Low();
    page.Name(false);
    page.Digit(0, 4, mode);
    page.w.Glyph(2, 3, LCD_GLYPH_EDGE);
    page.w.Glyph(1, 3, mode > 0 ? LCD_GLYPH_INPUT_MARK : LCD_GLYPH_EDGE);
    if (mode > 0)
        page.Digit(1, 2, base);
    // Modes 1 and 5 have no second input and get a plain corner, as does mode 0.
    const bool second = mode > 1 && mode != 5;
    page.w.Glyph(3, 3, second ? LCD_GLYPH_INPUT_CORNER : LCD_GLYPH_BOTTOM_LEFT);
    if (second)
        page.Input(3, page.At(4), page.At(5));
    // Mode 0 has no values, so the cursor waits on the mode digit.
    if (mode == 0) {
        page.panel.SetCursor(page.w.At(0, 4));
        return;
    }
    if (page.live)
        TimerMonitor(page, base);
    else
        TimerEdit(page, base);
}

void BuildCounterPage(BlockPage& page)
{
    const int mode = page.Mode();
    page.Name(false);
    page.Digit(0, 4, mode);
    page.w.Glyph(1, 3, mode == 0 && !page.live ? LCD_GLYPH_EDGE : LCD_GLYPH_INPUT_MARK);
    page.w.Glyph(2, 3, LCD_GLYPH_EDGE);
    if (mode > 0) {
        if (page.live)
            CounterMonitor(page, mode);
        else
            CounterEdit(page, mode);
    }
    // The values must be drawn first, because the cursor is chosen from the cell at L2C4. The
    // monitor puts a digit there and gets C4; the edit layout starts its preset at C5, so the
    // cursor goes to C7.
    if (mode == 0)
        page.panel.SetCursor(page.w.At(0, 4));
    else
        page.panel.SetCursor(page.w.At(2, IsDigitGlyph(page.w.Get(2, 4)) ? 4 : 7));
}

void BuildClockPage(BlockPage& page)
{
    const int mode = page.Mode();
    page.Name(false);
    page.Digit(1, 2, mode);
    page.w.Glyph(1, 3, LCD_GLYPH_INPUT_MARK);
    page.w.Glyph(2, 3, LCD_GLYPH_EDGE);
    // The mode decides what bytes 2-7 mean: weekdays and times in modes 1 and 2, dates in mode 3,
    // and one weekday with a time in mode 4, where bytes 2 and 6 are not shown.
    if (mode == 1 || mode == 2) {
        Weekday(page, 5, page.At(2));
        page.w.Glyph(0, 7, LCD_GLYPH_DASH);
        Weekday(page, 8, page.At(3));
        TwoBcd(page, 2, page.At(4), page.At(5), LCD_GLYPH_COLON);
        TwoBcd(page, 3, page.At(6), page.At(7), LCD_GLYPH_COLON);
    } else if (mode == 3) {
        TwoBcd(page, 0, page.At(2), page.At(3), LCD_GLYPH_DASH);
        TwoBcd(page, 2, page.At(4), page.At(5), LCD_GLYPH_DOT);
        TwoBcd(page, 3, page.At(6), page.At(7), LCD_GLYPH_DOT);
    } else if (mode == 4) {
        Weekday(page, 8, page.At(3));
        TwoBcd(page, 2, page.At(4), page.At(5), LCD_GLYPH_COLON);
        // Only the part behind the colon is shown on this line, in the columns where TwoBcd would
        // put it.
        page.w.Glyph(3, 7, LCD_GLYPH_COLON);
        page.w.Text(3, 8, PadNumber(BcdToInt(page.At(7)), 2));
    }
    if (page.live && mode > 0) {
        // One reading of the clock serves all fields, so hour and minute belong to the same
        // moment.
        const PanelClock c = page.panel.Clock();
        if (mode == 3) {
            // The date is six digits at C5-C10 without marks between them.
            page.w.Text(1, 5, PadNumber(c.year % 100, 2) + PadNumber(c.month, 2) + PadNumber(c.day, 2));
        } else {
            page.w.Text(1, 5, PadNumber(c.hour, 2));
            page.w.Glyph(1, 7, LCD_GLYPH_COLON);
            page.w.Text(1, 8, PadNumber(c.minute, 2));
        }
    }
    page.panel.SetCursor(mode > 0 ? page.w.At(2, 6) : page.w.At(1, 2));
}
