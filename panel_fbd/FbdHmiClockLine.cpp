// A clock block's line on a browsed FBD HMI screen while it is edited: the
// block's settings held in the panel's clock edit values (the first time or
// date in the page's own, the second in the panel's clock fields, a date's
// years digit by digit), stepped by Up and Down within their ranges.
#include "panel_fbd/FbdHmiBrowse.h"

#include "panel/PanelCalendar.h"
#include "panel/PanelWeekdays.h"
#include "panel_fbd/FbdHmiScreens.h"

#include <algorithm>

namespace {

int Wrap(int v, int first, int last)
{
    return v > last ? first : v < first ? last : v;
}

void PutDigit(CPanelLcd& lcd, int cell, int digit)
{
    lcd.Put(cell, CharToLcdGlyph(char('0' + digit)));
}

void PutTwo(CPanelLcd& lcd, int last, int v)
{
    PutDigit(lcd, last - 1, v / 10 % 10);
    PutDigit(lcd, last, v % 10);
}

// The line's group of settings: 1 the weekdays or years, 2 the first time
// or date, 3 the second.
int GroupOf(const BYTE* text)
{
    return HexDigitValue(char(text[5]));
}

} // namespace

// A clock line whose first group shows two years: its digits are the stops.
bool FbdHmiBrowser::YearsLine(const BYTE* text) const
{
    FbdHmiClockBlock r;
    return m_screens.HmiClockBlock(text, r) && r.form == FBD_HMI_CLOCK_DATE && text[5] == '1';
}

// The clock block's settings of the line into the clock edit values the
// keys step: the first time or date in m_clockOn, the second in the
// panel's clock edit fields (m_nPanelRtc*).
void FbdHmiBrowser::LoadClockField(const BYTE* text)
{
    FbdHmiClockBlock r;
    if (!m_screens.HmiClockBlock(text, r))
        return;
    CPanelState& s = m_station.State();
    const bool seconds = r.form == FBD_HMI_CLOCK_SECONDS;
    m_clockOn.weekday = r.onWeekday;
    s.m_nPanelRtcWeekday = seconds ? r.onWeekday : r.offWeekday;
    m_clockOn.hour = r.onHour, m_clockOn.minute = r.onMinute;
    s.m_nPanelRtcHour = r.offHour, s.m_nPanelRtcMinute = r.offMinute;
    m_clockOn.month = r.onMonth, m_clockOn.day = r.onDay;
    s.m_nPanelRtcMonth = r.offMonth, s.m_nPanelRtcDay = r.offDay;
}

void FbdHmiBrowser::StepClockField(const BYTE* text, int cursor, bool up)
{
    FbdHmiClockBlock r;
    if (!m_screens.HmiClockBlock(text, r))
        return;
    CPanelState& s = m_station.State();
    const int column = cursor % LCD_COLUMNS;
    const int group = GroupOf(text), step = up ? 1 : -1;
    if (r.form == FBD_HMI_CLOCK_DATE) {
        if (group == 1) {
            int& d = s.m_PanelDigits[cursor];
            d = Wrap(d + step, 0, 9);
            return;
        }
        const bool on = group == 2;
        int& month = on ? m_clockOn.month : s.m_nPanelRtcMonth;
        int& day = on ? m_clockOn.day : s.m_nPanelRtcDay;
        if (column == 6) {
            month = Wrap(month + step, 1, 12);
        } else if (column == 9) {
            day = Wrap(day + step, 1, 31);
            day = std::min(day, PanelDaysInMonth(2000 + (on ? r.onYear : r.offYear), month));
        }
        return;
    }
    if (r.form == FBD_HMI_CLOCK_NONE)
        return;
    if (group == 1) {
        int& weekday = column == 9 ? s.m_nPanelRtcWeekday : m_clockOn.weekday;
        if (column == 6 || column == 9)
            weekday = Wrap(weekday + step, 0, 6);
        return;
    }
    const bool on = group == 2;
    int& hour = on ? m_clockOn.hour : s.m_nPanelRtcHour;
    int& minute = on ? m_clockOn.minute : s.m_nPanelRtcMinute;
    if (column == 6 && !(r.form == FBD_HMI_CLOCK_SECONDS && !on))
        hour = Wrap(hour + step, 0, 23);
    else if (column == 9)
        minute = Wrap(minute + step, 0, 59);
}

// The held clock values of the line in the cells the line shows them in:
// two values at columns 5-6 and 8-9 (a date's years digit by digit; the
// seconds mode's weekday and OFF minute at 8-9 alone).
void FbdHmiBrowser::PutClockValues(CPanelLcd& lcd, const BYTE* text, int line) const
{
    FbdHmiClockBlock r;
    if (!m_screens.HmiClockBlock(text, r))
        return;
    const CPanelState& s = m_station.State();
    const int group = GroupOf(text);
    const bool on = group == 2;
    const int language = m_station.MenuLanguage();
    const auto weekday = [&](int cell, int day) { LcdPutWeekdayAbbrev(lcd, language, day, cell, cell + 1); };
    if (r.form == FBD_HMI_CLOCK_DATE && group == 1) {
        for (int c : {5, 6, 8, 9})
            PutDigit(lcd, line + c, s.m_PanelDigits[line + c]);
    } else if (r.form == FBD_HMI_CLOCK_DATE) {
        PutTwo(lcd, line + 6, on ? m_clockOn.month : s.m_nPanelRtcMonth);
        PutTwo(lcd, line + 9, on ? m_clockOn.day : s.m_nPanelRtcDay);
    } else if (r.form == FBD_HMI_CLOCK_SECONDS) {
        if (group == 1)
            weekday(line + 8, s.m_nPanelRtcWeekday);
        if (group == 2)
            PutTwo(lcd, line + 6, m_clockOn.hour);
        if (group == 2 || group == 3)
            PutTwo(lcd, line + 9, on ? m_clockOn.minute : s.m_nPanelRtcMinute);
    } else if (r.form == FBD_HMI_CLOCK_WEEK && group == 1) {
        weekday(line + 5, m_clockOn.weekday);
        weekday(line + 8, s.m_nPanelRtcWeekday);
    } else if (r.form == FBD_HMI_CLOCK_WEEK && (group == 2 || group == 3)) {
        PutTwo(lcd, line + 6, on ? m_clockOn.hour : s.m_nPanelRtcHour);
        PutTwo(lcd, line + 9, on ? m_clockOn.minute : s.m_nPanelRtcMinute);
    }
}
