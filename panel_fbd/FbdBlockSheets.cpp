// The parameter item's pages of the timer, the counter and the clock switch,
// and what every block page shares; the value blocks' pages are in
// FbdValueSheets.cpp. A page is drawn from the block's facts each time.
#include "panel_fbd/FbdBlockSheets.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// ---- cell writing ----

void SheetPut(CPanelLcd& lcd, int cell, int glyph)
{
    if (cell >= 0 && cell < LCD_PAGE_CELLS)
        lcd.Put(cell, glyph);
}

void SheetText(CPanelLcd& lcd, int cell, const CString& text, int count)
{
    const int n = count < 0 ? text.GetLength() : std::min(count, text.GetLength());
    for (int i = 0; i < n; ++i)
        SheetPut(lcd, cell + i, CharToLcdGlyph(text[i]));
}

void SheetRightTo(CPanelLcd& lcd, int last, const CString& text)
{
    SheetText(lcd, last - text.GetLength() + 1, text);
}

void SheetNumber(CPanelLcd& lcd, int cell, int number)
{
    CString text;
    text.Format("%.2X", unsigned(number));
    SheetText(lcd, cell, text, 2);
}

void SheetTwo(CPanelLcd& lcd, int cell, const CString& text)
{
    SheetText(lcd, cell, text.GetLength() < 2 ? "0" + text : text, 2);
}

void SheetTwo(CPanelLcd& lcd, int cell, int value)
{
    CString text;
    text.Format("%d", value);
    SheetTwo(lcd, cell, text);
}

CString SheetCode(const CString& wired)
{
    CString code = wired;
    if (code.IsEmpty())
        code = " ";
    if (code.GetLength() == 3)
        code = " " + code;
    return code;
}

void SheetWindow(CPanelLcd& lcd, int first, int width, int last, const CString& code, int blankFirst)
{
    if (code == " ")
        return;
    if (blankFirst >= 0)
        SheetPut(lcd, blankFirst, LCD_GLYPH_BLANK);
    SheetText(lcd, first, code);
    for (int k = 0; k < width - code.GetLength(); ++k)
        SheetPut(lcd, last - k, LCD_GLYPH_BLANK);
}

void FbdSheetWriter::Window(int first, int width, int last, int pin, int blankFirst) const
{
    if (!live)
        SheetWindow(lcd, first, width, last, Code(pin), blankFirst);
}

CString Padded5(int value)
{
    return PadNumber(value, 5);
}

// ---- shared texts ----

CString FbdFormatTimeValue(float value, int fromBase, int toBase)
{
    const int places = std::min(toBase, 2) - std::min(fromBase, 2);
    const float r = float(double(value) * std::pow(10.0, places));
    if (toBase == 0)
        return FormatFixedDecimals(r, 2, 2);
    if (toBase == 1)
        return FormatFixedDecimals(r, 3, 1);
    return FormatFixedDecimals(r, 4, 0);
}

CString WeekdayAbbrevEn(int weekday)
{
    static const char* const days[7] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
    return weekday >= 0 && weekday <= 6 ? CString(days[weekday]) : CString();
}

namespace {

// ---- timer ----

void TimerPage(const FbdSheetWriter& w)
{
    const bool twoTimes = w.b.sheet == FBD_SHEET_TIMER_TWO;
    const int base1 = w.Int("base1"), base2 = w.Int("base2");
    const int shown1 = w.cursor == 41 && w.pending >= 0 ? w.pending : base1;
    const int shown2 = w.cursor == 57 && w.pending >= 0 ? w.pending : base2;
    w.Char(13, 'T');
    w.Number(14, w.Int("number"));
    w.Char(33, 'T');
    w.Put(35, LCD_GLYPH_SEPARATOR);
    w.Text(36, FbdFormatTimeValue(w.Real("preset1"), base1, shown1));
    w.Window(36, 5, 40, w.b.InputPin("preset1"));
    w.Text(41, shown1 == 3 ? "Min" : "Sec");
    if (twoTimes) {
        w.Text(52, FbdFormatTimeValue(w.Real("preset2"), base2, shown2));
        w.Window(52, 5, 56, w.b.InputPin("preset2"));
        w.Char(10, 'T');
        w.Number(11, w.Int("number"));
        w.Char(13, 'T');
        w.Number(14, w.Int("number2"));
        w.Text(33, "T1");
        w.Put(35, LCD_GLYPH_SEPARATOR);
        w.Text(49, "T2");
        w.Put(51, LCD_GLYPH_SEPARATOR);
        w.Text(57, shown2 == 3 ? "Min" : "Sec");
    }
    if (w.live) {
        // Flashing: the first time while the output is on, the second while off.
        const bool second = twoTimes && !w.b.live.output;
        const int base = second ? base2 : base1;
        w.Text(20, FbdFormatTimeValue(second ? w.b.live.time2 : w.b.live.time1, base, base));
    }
}

// ---- counter ----

void CounterTitle(const FbdSheetWriter& w)
{
    w.Char(13, 'C');
    w.Number(14, w.Int("number"));
}

void CounterStandard(const FbdSheetWriter& w)
{
    CounterTitle(w);
    w.Char(33, 'C');
    w.Put(35, LCD_GLYPH_SEPARATOR);
    w.Text(36, PadNumber(w.Int("preset"), 6));
    w.Window(36, 6, 41, w.b.InputPin("preset"));
    if (w.live)
        w.Text(20, PadNumber(w.b.live.count, 6));
}

// The interval mode shows no count, live or not.
void CounterInterval(const FbdSheetWriter& w)
{
    CounterTitle(w);
    w.Char(17, 'T');
    w.Put(19, LCD_GLYPH_SEPARATOR);
    w.Text(20, FormatFixedDecimals(w.Real("fixedTime"), 2, 2), 5);
    w.Text(25, "Sec");
    w.Window(20, 5, 24, w.b.InputPin("fixedTime"));
    w.Char(33, 'C');
    w.Put(34, LCD_GLYPH_UP_ARROW);
    w.Put(35, LCD_GLYPH_SEPARATOR);
    w.Text(36, PadNumber(w.Int("upper"), 6), 6);
    w.Window(36, 6, 41, w.b.InputPin("upper"));
    w.Char(49, 'C');
    w.Put(50, LCD_GLYPH_DOWN_ARROW);
    w.Put(51, LCD_GLYPH_SEPARATOR);
    w.Text(52, PadNumber(w.Int("lower"), 6), 6);
    w.Window(52, 6, 57, w.b.InputPin("lower"));
}

// ---- clock switch ----

// The clock the live page shows: the relay's while monitored, else the PC's.
struct LiveClock {
    CString weekday;
    int year, month, day, hour, minute, second;
};

LiveClock ClockOf(const FbdSheetWriter& w)
{
    const PanelClock c = w.b.monitoring ? RelayPanelClock() : w.pcClock();
    LiveClock out{WeekdayAbbrevEn(c.weekday), c.year % 100, c.month, c.day, c.hour, c.minute, c.second};
    if (!w.b.monitoring) {
        // The C library's abbreviation, a capital and a small letter.
        static const char* const pc[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
        out.weekday = c.weekday >= 0 && c.weekday <= 6 ? pc[c.weekday] : "";
    }
    return out;
}

void ClockTitle(const FbdSheetWriter& w)
{
    w.Char(13, 'R');
    w.Number(14, w.Int("number"));
}

void WeekdayAt(const FbdSheetWriter& w, int cell, const CString& day)
{
    w.Text(cell, day, 2);
}

// "Dd hh:mm" from `cell`: the weekday, then the time a blank after it.
void WeekdayTimeAt(const FbdSheetWriter& w, int cell, const CString& day, int hour, int minute)
{
    WeekdayAt(w, cell, day);
    w.Two(cell + 3, hour);
    w.Put(cell + 5, LCD_GLYPH_COLON);
    w.Two(cell + 6, minute);
}

void ClockWeekly(const FbdSheetWriter& w)
{
    ClockTitle(w);
    w.Text(32, "ON");
    WeekdayTimeAt(w, 36, WeekdayAbbrevEn(w.Int("onWeekday")), w.Int("onHour"), w.Int("onMinute"));
    w.Text(48, "OFF");
    WeekdayTimeAt(w, 52, WeekdayAbbrevEn(w.Int("offWeekday")), w.Int("offHour"), w.Int("offMinute"));
    if (!w.live)
        return;
    const LiveClock c = ClockOf(w);
    WeekdayTimeAt(w, 20, c.weekday, c.hour, c.minute);
}

// Mode 3 keeps the second of its ON time in the OFF minute.
void ClockSeconds(const FbdSheetWriter& w)
{
    ClockTitle(w);
    w.Text(32, "ON");
    WeekdayTimeAt(w, 49, WeekdayAbbrevEn(w.Int("onWeekday")), w.Int("onHour"), w.Int("onMinute"));
    w.Put(57, LCD_GLYPH_COLON);
    w.Two(58, w.Int("offMinute"));
    if (!w.live)
        return;
    const LiveClock c = ClockOf(w);
    WeekdayTimeAt(w, 17, c.weekday, c.hour, c.minute);
    w.Put(25, LCD_GLYPH_COLON);
    w.Two(26, c.second);
}

void ClockDates(const FbdSheetWriter& w)
{
    ClockTitle(w);
    w.Text(32, "ON");
    w.Two(36, w.b.Text("onYear"));
    w.Put(38, LCD_GLYPH_DOT);
    w.Two(39, w.Int("onMonth"));
    w.Put(41, LCD_GLYPH_DOT);
    w.Two(42, w.Int("onDay"));
    w.Text(48, "OFF");
    w.Two(52, w.b.Text("offYear"));
    w.Put(54, LCD_GLYPH_DOT);
    w.Two(55, w.Int("offMonth"));
    w.Put(57, LCD_GLYPH_DOT);
    w.Two(58, w.Int("offDay"));
    if (!w.live)
        return;
    const LiveClock c = ClockOf(w);
    w.Two(20, c.year);
    w.Two(23, c.month);
    w.Put(25, LCD_GLYPH_COLON);
    w.Two(26, c.day);
}

// One row per sheet with a page of its own.
struct FbdSheetPage {
    int sheet;
    void (*build)(const FbdSheetWriter&);
};

const FbdSheetPage kSheetPages[] = {
    {FBD_SHEET_TIMER, TimerPage},
    {FBD_SHEET_TIMER_TWO, TimerPage},
    {FBD_SHEET_TIMER_COIL, TimerPage},
    {FBD_SHEET_COUNTER, CounterStandard},
    {FBD_SHEET_COUNTER_COIL, CounterStandard},
    {FBD_SHEET_COUNTER_INTERVAL, CounterInterval},
    {FBD_SHEET_COUNTER_OTHER, CounterInterval},
    {FBD_SHEET_CLOCK_WEEKLY, ClockWeekly},
    {FBD_SHEET_CLOCK_SECONDS, ClockSeconds},
    {FBD_SHEET_CLOCK_DATES, ClockDates},
    {FBD_SHEET_COMPARE, ComparatorPage},
    {FBD_SHEET_REGISTER, RegisterPage},
    {FBD_SHEET_ADD_SUB, AddSubPage},
    {FBD_SHEET_MUL_DIV, MulDivPage},
    {FBD_SHEET_PID, PidPage},
    {FBD_SHEET_MUX, MultiplexerPage},
    {FBD_SHEET_RAMP, RampPage},
    {FBD_SHEET_MODBUS, ModbusPage},
};

} // namespace

int FbdDrawBlockSheet(const FbdBlockFacts& b, CPanelLcd& lcd, int cursor, int pending, PanelClockSource pcClock,
                      int page)
{
    lcd.ClearRange(0, LCD_PAGE_CELLS);
    int moveCursor = -1;
    if (!b.found)
        return moveCursor;
    const FbdSheetWriter w{b, lcd, b.running, cursor, pending, page == 2 ? 2 : 1,
                           pcClock ? pcClock : PcPanelClock, &moveCursor};
    w.Text(0, b.name, 4);
    for (const FbdSheetPage& row : kSheetPages) {
        if (row.sheet == b.sheet) {
            row.build(w);
            break;
        }
    }
    return moveCursor;
}

bool FbdTwoPageSheet(int sheet)
{
    static const int kTwoPages[] = {FBD_SHEET_PID, FBD_SHEET_MUX, FBD_SHEET_RAMP};
    return std::find(std::begin(kTwoPages), std::end(kTwoPages), sheet) != std::end(kTwoPages);
}
