// The parameter pages of an FBD station's blocks: timer, counter and clock
// switch here, the value blocks in FbdPanelStation_ValuePages.cpp. A page is
// rebuilt from the element each time: its settings (read through the kind's
// parameter description), the operand wired to a setting's input in place
// of the setting while the station is offline, and the live values while it
// runs.
#include "panel_fbd/FbdPanelStation_PageWriter.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindParams.h"

#include <algorithm>
#include <cmath>

// ---- the page writer ----

void FbdPageWriter::Put(int cell, int glyph) const
{
    if (cell >= 0 && cell < LCD_PAGE_CELLS)
        lcd.Put(cell, glyph);
}

void FbdPageWriter::Text(int cell, const CString& text, int count) const
{
    const int n = count < 0 ? text.GetLength() : std::min(count, text.GetLength());
    for (int i = 0; i < n; ++i)
        Char(cell + i, text[i]);
}

void FbdPageWriter::RightTo(int last, const CString& text) const
{
    Text(last - text.GetLength() + 1, text);
}

void FbdPageWriter::Number(int cell, int number) const
{
    CString text;
    text.Format("%.2X", unsigned(number));
    Text(cell, text, 2);
}

void FbdPageWriter::Two(int cell, const CString& text) const
{
    Text(cell, text.GetLength() < 2 ? "0" + text : text, 2);
}

void FbdPageWriter::Two(int cell, int value) const
{
    CString text;
    text.Format("%d", value);
    Two(cell, text);
}

CString FbdPageWriter::Code(int pin) const
{
    CString code = p.GetOperandCode(e, pin);
    if (code.IsEmpty())
        code = " ";
    if (code.GetLength() == 3)
        code = " " + code;
    return code;
}

void FbdPageWriter::Window(int first, int width, int last, int pin, int blankFirst) const
{
    if (live)
        return;
    const CString code = Code(pin);
    if (code == " ")
        return;
    if (blankFirst >= 0)
        Put(blankFirst, LCD_GLYPH_BLANK);
    Text(first, code);
    for (int k = 0; k < width - code.GetLength(); ++k)
        Put(last - k, LCD_GLYPH_BLANK);
}

int FbdPageWriter::Int(const char* key, int index) const { return ParamInt(e, key, index); }
float FbdPageWriter::Real(const char* key, int index) const { return ParamReal(e, key, index); }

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

void TimerPage(const FbdPageWriter& w)
{
    const CTimer& t = static_cast<const CTimer&>(w.e);
    const int mode = w.Int("mode");
    const int base1 = w.Int("base1"), base2 = w.Int("base2");
    const int shown1 = w.cursor == 41 && w.pending >= 0 ? w.pending : base1;
    const int shown2 = w.cursor == 57 && w.pending >= 0 ? w.pending : base2;
    w.Char(13, 'T');
    w.Number(14, w.Int("number"));
    w.Char(33, 'T');
    w.Put(35, LCD_GLYPH_SEPARATOR);
    w.Text(36, FbdFormatTimeValue(w.Real("preset1"), base1, shown1));
    w.Window(36, 5, 40, w.e.SettingInputPin("preset1"));
    w.Text(41, shown1 == 3 ? "Min" : "Sec");
    if (mode == TIMER_MODE_FLASH2) {
        w.Text(52, FbdFormatTimeValue(w.Real("preset2"), base2, shown2));
        w.Window(52, 5, 56, w.e.SettingInputPin("preset2"));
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
        const bool second = mode == TIMER_MODE_FLASH2 && w.e.m_nValue == 0;
        const int base = second ? base2 : base1;
        w.Text(20, FbdFormatTimeValue(second ? t.m_fCurrent2 : t.m_fCurrent1, base, base));
    }
}

// ---- counter ----

void CounterStandard(const FbdPageWriter& w, const CCounter& c)
{
    w.Char(33, 'C');
    w.Put(35, LCD_GLYPH_SEPARATOR);
    w.Text(36, PadNumber(w.Int("preset"), 6));
    w.Window(36, 6, 41, w.e.SettingInputPin("preset"));
    if (w.live)
        w.Text(20, PadNumber(c.m_nCurrent, 6));
}

// The interval mode shows no count, live or not.
void CounterInterval(const FbdPageWriter& w)
{
    w.Char(17, 'T');
    w.Put(19, LCD_GLYPH_SEPARATOR);
    w.Text(20, FormatFixedDecimals(w.Real("fixedTime"), 2, 2), 5);
    w.Text(25, "Sec");
    w.Window(20, 5, 24, w.e.SettingInputPin("fixedTime"));
    w.Char(33, 'C');
    w.Put(34, LCD_GLYPH_UP_ARROW);
    w.Put(35, LCD_GLYPH_SEPARATOR);
    w.Text(36, PadNumber(w.Int("upper"), 6), 6);
    w.Window(36, 6, 41, w.e.SettingInputPin("upper"));
    w.Char(49, 'C');
    w.Put(50, LCD_GLYPH_DOWN_ARROW);
    w.Put(51, LCD_GLYPH_SEPARATOR);
    w.Text(52, PadNumber(w.Int("lower"), 6), 6);
    w.Window(52, 6, 57, w.e.SettingInputPin("lower"));
}

void CounterPage(const FbdPageWriter& w)
{
    w.Char(13, 'C');
    w.Number(14, w.Int("number"));
    const int mode = w.Int("mode");
    if (mode <= 6 || mode == COUNTER_MODE_COIL)
        CounterStandard(w, static_cast<const CCounter&>(w.e));
    else
        CounterInterval(w);
}

// ---- clock switch ----

// The clock the live page shows: the relay's while monitored, else the PC's.
struct LiveClock {
    CString weekday;
    int year, month, day, hour, minute, second;
};

LiveClock ClockOf(const FbdPageWriter& w)
{
    const PanelClock c = w.p.m_bMonitoring ? RelayPanelClock() : w.pcClock();
    LiveClock out{WeekdayAbbrevEn(c.weekday), c.year % 100, c.month, c.day, c.hour, c.minute, c.second};
    if (!w.p.m_bMonitoring) {
        // The C library's abbreviation, a capital and a small letter.
        static const char* const pc[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
        out.weekday = c.weekday >= 0 && c.weekday <= 6 ? pc[c.weekday] : "";
    }
    return out;
}

void WeekdayAt(const FbdPageWriter& w, int cell, const CString& day)
{
    w.Text(cell, day, 2);
}

void ClockWeekly(const FbdPageWriter& w)
{
    w.Text(32, "ON");
    WeekdayAt(w, 36, WeekdayAbbrevEn(w.Int("onWeekday")));
    w.Two(39, w.Int("onHour"));
    w.Put(41, LCD_GLYPH_COLON);
    w.Two(42, w.Int("onMinute"));
    w.Text(48, "OFF");
    WeekdayAt(w, 52, WeekdayAbbrevEn(w.Int("offWeekday")));
    w.Two(55, w.Int("offHour"));
    w.Put(57, LCD_GLYPH_COLON);
    w.Two(58, w.Int("offMinute"));
    if (!w.live)
        return;
    const LiveClock c = ClockOf(w);
    WeekdayAt(w, 20, c.weekday);
    w.Two(23, c.hour);
    w.Put(25, LCD_GLYPH_COLON);
    w.Two(26, c.minute);
}

// Mode 3 keeps the second of its ON time in the OFF minute.
void ClockSeconds(const FbdPageWriter& w)
{
    w.Text(32, "ON");
    WeekdayAt(w, 49, WeekdayAbbrevEn(w.Int("onWeekday")));
    w.Two(52, w.Int("onHour"));
    w.Put(54, LCD_GLYPH_COLON);
    w.Two(55, w.Int("onMinute"));
    w.Put(57, LCD_GLYPH_COLON);
    w.Two(58, w.Int("offMinute"));
    if (!w.live)
        return;
    const LiveClock c = ClockOf(w);
    WeekdayAt(w, 17, c.weekday);
    w.Two(20, c.hour);
    w.Put(22, LCD_GLYPH_COLON);
    w.Two(23, c.minute);
    w.Put(25, LCD_GLYPH_COLON);
    w.Two(26, c.second);
}

void ClockDates(const FbdPageWriter& w)
{
    w.Text(32, "ON");
    w.Two(36, ParamText(w.e, "onYear"));
    w.Put(38, LCD_GLYPH_DOT);
    w.Two(39, w.Int("onMonth"));
    w.Put(41, LCD_GLYPH_DOT);
    w.Two(42, w.Int("onDay"));
    w.Text(48, "OFF");
    w.Two(52, ParamText(w.e, "offYear"));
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

void ClockPage(const FbdPageWriter& w)
{
    w.Char(13, 'R');
    w.Number(14, w.Int("number"));
    const int mode = w.Int("mode");
    if (mode == 0 || mode == 1)
        ClockWeekly(w);
    else if (mode == RTC_MODE_COMPENSATE)
        ClockSeconds(w);
    else
        ClockDates(w);
}

// One row per kind with a parameter page.
struct FbdBlockPageKind {
    int type;
    void (*build)(const FbdPageWriter&);
};

const FbdBlockPageKind kBlockPages[] = {
    {ELEM_TIMER, TimerPage},
    {ELEM_COUNTER, CounterPage},
    {ELEM_RTC, ClockPage},
    {ELEM_ANALOG_COMPARE, ComparatorPage},
    {ELEM_DR, RegisterPage},
    {ELEM_AS, AddSubPage},
    {ELEM_MD, MulDivPage},
    {ELEM_PID, PidPage},
    {ELEM_MX, MultiplexerPage},
    {ELEM_AR, RampPage},
    {ELEM_MU, ModbusPage},
};

} // namespace

void FbdShowBlockPage(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* e, int cursor, int pending,
                      PanelClockSource pcClock, int page)
{
    lcd.ClearRange(0, LCD_PAGE_CELLS);
    if (!e)
        return;
    const FbdPageWriter w{p, lcd, *e, p.m_bSimulating || p.m_bMonitoring, cursor, pending, page == 2 ? 2 : 1,
                          pcClock ? pcClock : PcPanelClock};
    w.Text(0, e->m_strName, 4);
    const int type = e->m_nType;
    for (const FbdBlockPageKind& kind : kBlockPages) {
        if (kind.type == type) {
            kind.build(w);
            return;
        }
    }
}

void FbdShowElementPage(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* e, int cursor, int pending,
                        PanelClockSource pcClock, int page)
{
    if (!FbdShowSpecialBlockPage(p, lcd, e, cursor, pending))
        FbdShowBlockPage(p, lcd, e, cursor, pending, pcClock, page);
}
