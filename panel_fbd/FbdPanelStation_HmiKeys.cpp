// The arrows on a browsed FBD HMI screen: without a field, the neighbouring
// screen; on a picked field, the field of the neighbouring line; on an edited
// field, Up and Down step the held value under the cursor (a preset line's,
// a clock line's, a marker's state) and Left and Right walk its digits;
// each step draws the line from the program with the held value. OK stores
// the held value.
#include "panel_fbd/FbdPanelStation.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindParams.h"
#include "fbd/sim/FbdHmiRender.h"
#include "panel_fbd/FbdPanelStation_HmiEdit.h"
#include "panel/PanelKeys.h"
#include "panel/PanelCalendar.h"
#include "panel/PanelWeekdays.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

enum : int { HMI_LAST_SCREEN = 31 };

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

// A clock line whose first group shows two years: its digits are the stops.
bool YearsLine(const CFBDProgram& p, const BYTE* text)
{
    const CItemBase* r = FbdHmiFieldBlock(p, text);
    return r && ParamInt(*r, "mode") == RTC_MODE_MONTH && text[5] == '1';
}

} // namespace

// ---- clock lines ----

void FbdPanelStation::StepClockField(const BYTE* text, int cursor, bool up)
{
    const CItemBase* r = FbdHmiFieldBlock(m_p, text);
    if (!r)
        return;
    const int mode = ParamInt(*r, "mode");
    CPanelState& s = m_p;
    const int column = cursor % LCD_COLUMNS;
    const int group = CFBDProgram::HexCharToInt(char(text[5])), step = up ? 1 : -1;
    if (mode == RTC_MODE_MONTH) {
        if (group == 1) {
            int& d = s.m_PanelDigits[cursor];
            d = Wrap(d + step, 0, 9);
            return;
        }
        const bool on = group == 2;
        int& month = on ? m_hmiClockOn.month : s.m_nPanelRtcMonth;
        int& day = on ? m_hmiClockOn.day : s.m_nPanelRtcDay;
        if (column == 6) {
            month = Wrap(month + step, 1, 12);
        } else if (column == 9) {
            day = Wrap(day + step, 1, 31);
            day = std::min(day, PanelDaysInMonth(2000 + std::atoi(ParamText(*r, on ? "onYear" : "offYear")), month));
        }
        return;
    }
    if (mode > RTC_MODE_COMPENSATE)
        return;
    if (group == 1) {
        int& weekday = column == 9 ? s.m_nPanelRtcWeekday : m_hmiClockOn.weekday;
        if (column == 6 || column == 9)
            weekday = Wrap(weekday + step, 0, 6);
        return;
    }
    const bool on = group == 2;
    int& hour = on ? m_hmiClockOn.hour : s.m_nPanelRtcHour;
    int& minute = on ? m_hmiClockOn.minute : s.m_nPanelRtcMinute;
    if (column == 6 && !(mode == RTC_MODE_COMPENSATE && !on))
        hour = Wrap(hour + step, 0, 23);
    else if (column == 9)
        minute = Wrap(minute + step, 0, 59);
}

// The held clock values of the line in the cells the line shows them in:
// two values at columns 5-6 and 8-9 (a date's years digit by digit; the
// seconds mode's weekday and OFF minute at 8-9 alone).
void FbdPanelStation::PutHmiClockValues(CPanelLcd& lcd, const BYTE* text, int line) const
{
    const CItemBase* r = FbdHmiFieldBlock(m_p, text);
    if (!r)
        return;
    const int mode = ParamInt(*r, "mode");
    const CPanelState& s = m_p;
    const int group = CFBDProgram::HexCharToInt(char(text[5]));
    const bool on = group == 2;
    const auto weekday = [&](int cell, int day) { LcdPutWeekdayAbbrev(lcd, MenuLanguage(), day, cell, cell + 1); };
    if (mode == RTC_MODE_MONTH && group == 1) {
        for (int c : {5, 6, 8, 9})
            PutDigit(lcd, line + c, s.m_PanelDigits[line + c]);
    } else if (mode == RTC_MODE_MONTH) {
        PutTwo(lcd, line + 6, on ? m_hmiClockOn.month : s.m_nPanelRtcMonth);
        PutTwo(lcd, line + 9, on ? m_hmiClockOn.day : s.m_nPanelRtcDay);
    } else if (mode == RTC_MODE_COMPENSATE) {
        if (group == 1)
            weekday(line + 8, s.m_nPanelRtcWeekday);
        if (group == 2)
            PutTwo(lcd, line + 6, m_hmiClockOn.hour);
        if (group == 2 || group == 3)
            PutTwo(lcd, line + 9, on ? m_hmiClockOn.minute : s.m_nPanelRtcMinute);
    } else if (mode < RTC_MODE_COMPENSATE && group == 1) {
        weekday(line + 5, m_hmiClockOn.weekday);
        weekday(line + 8, s.m_nPanelRtcWeekday);
    } else if (mode < RTC_MODE_COMPENSATE && (group == 2 || group == 3)) {
        PutTwo(lcd, line + 6, on ? m_hmiClockOn.hour : s.m_nPanelRtcHour);
        PutTwo(lcd, line + 9, on ? m_hmiClockOn.minute : s.m_nPanelRtcMinute);
    }
}

// The clock block's settings of the line into the clock edit values the
// keys step: the first time or date in m_hmiClockOn, the second in the
// panel's clock edit fields (m_nPanelRtc*).
void FbdPanelStation::LoadClockField(const BYTE* text)
{
    const CItemBase* r = FbdHmiFieldBlock(m_p, text);
    if (!r)
        return;
    const auto v = [r](const char* key) { return ParamInt(*r, key); };
    CPanelState& s = m_p;
    const bool seconds = v("mode") == RTC_MODE_COMPENSATE;
    m_hmiClockOn.weekday = v("onWeekday");
    s.m_nPanelRtcWeekday = v(seconds ? "onWeekday" : "offWeekday");
    m_hmiClockOn.hour = v("onHour"), m_hmiClockOn.minute = v("onMinute");
    s.m_nPanelRtcHour = v("offHour"), s.m_nPanelRtcMinute = v("offMinute");
    m_hmiClockOn.month = v("onMonth"), m_hmiClockOn.day = v("onDay");
    s.m_nPanelRtcMonth = v("offMonth"), s.m_nPanelRtcDay = v("offDay");
}

// ---- the value under the cursor ----

void FbdPanelStation::HmiStepFieldValue(CPanelLcd& lcd, bool up)
{
    const BYTE* text = nullptr;
    const EditedFieldKind kind = EditedField(text);
    const int cursor = m_p.m_nPanelCursor;
    if (kind == HMI_EDITED_HELD) {
        const int channel = std::atoi(m_p.m_strPanelElement.Right(2));
        const int mode = channel >= 1 && channel <= CFBDProgram::AQ_CHANNELS ? m_p.m_nAqMode[channel - 1] : 0;
        HmiStepHeldValue(m_hmiEdit, cursor, up, m_p.m_nRegisterType != 0, mode == 1 || mode == 3);
    } else if (kind == HMI_EDITED_CLOCK) {
        StepClockField(text, cursor, up);
    } else if (kind == HMI_EDITED_BIT) {
        // The two states: Up and Down both toggle.
        m_p.m_nPanelHmiBitValue = m_p.m_nPanelHmiBitValue ? 0 : 1;
    }
    ShowHmiEdit(lcd);
}

// Left and Right within the edited field: the next cell that holds a digit
// of the held value (a clock line's two values at columns 6 and 9, its
// years' digits).
void FbdPanelStation::HmiWalkField(CPanelLcd& lcd, bool right)
{
    const BYTE* text = nullptr;
    const EditedFieldKind kind = EditedField(text);
    int& cursor = m_p.m_nPanelCursor;
    const int line = cursor - cursor % LCD_COLUMNS;
    if (kind == HMI_EDITED_HELD) {
        cursor = HmiWalkHeldValue(m_hmiEdit, cursor, right);
    } else if (kind == HMI_EDITED_CLOCK && YearsLine(m_p, text)) {
        static const int kYearDigits[] = {5, 6, 8, 9};
        const int column = cursor % LCD_COLUMNS;
        for (int k = right ? 0 : 3; k >= 0 && k < 4; k += right ? 1 : -1)
            if (right ? kYearDigits[k] > column : kYearDigits[k] < column) {
                cursor = line + kYearDigits[k];
                break;
            }
    } else if (kind == HMI_EDITED_CLOCK) {
        cursor = line + (right ? 9 : 6);
    }
    if (text)
        lcd.m_nCursorGlyph = lcd.Cell(cursor);
}

// ---- browsing ----

bool FbdPanelStation::ShowNextHmiScreen(CPanelLcd& lcd, int start, bool forward)
{
    int n = start;
    for (int tries = 0; tries < 32; ++tries) {
        if (n > HMI_LAST_SCREEN && forward)
            n = start - 1;
        if (n < 1 && !forward)
            n = start + 1;
        if (n >= 1 && n <= HMI_LAST_SCREEN && FbdHmiScreenBrowsed(m_p, n)) {
            for (int c = 0; c < HMI_SCREEN_CELLS; ++c)
                lcd.Put(c, LCD_GLYPH_BLANK);
            m_p.m_nPanelHmiScreen = n;
            LcdShowHmiScreen(lcd);
            return true;
        }
        n += forward ? 1 : -1;
    }
    m_p.m_bPanelHmiBrowse = 0;
    return false;
}

void FbdPanelStation::HmiArrowKey(CPanelLcd& lcd, int key)
{
    CPanelState& s = m_p;
    const bool up = key == PANEL_KEY_UP, down = key == PANEL_KEY_DOWN;
    if (s.m_bPanelHmiFieldEditing) {
        ClearRefusalMark(lcd);
        if (up || down)
            HmiStepFieldValue(lcd, up);
        else
            HmiWalkField(lcd, key == PANEL_KEY_RIGHT);
        return;
    }
    if (!up && !down)
        return;
    if (s.m_bPanelHmiFieldSelected) {
        // The first editable cell of the nearest line above or below.
        const int line = s.m_nPanelCursor / LCD_COLUMNS;
        for (int l = line + (up ? -1 : 1); l >= 0 && l < HMI_SCREEN_CELLS / LCD_COLUMNS; l += up ? -1 : 1)
            for (int c = 0; c < LCD_COLUMNS; ++c)
                if (s.m_HmiEditCells[LCD_COLUMNS * l + c]) {
                    lcd.Put(s.m_nPanelCursor, lcd.m_nCursorGlyph);
                    s.m_nPanelCursor = LCD_COLUMNS * l + c;
                    lcd.m_nCursorGlyph = lcd.Cell(s.m_nPanelCursor);
                    return;
                }
        return;
    }
    const int shown = s.m_nPanelHmiScreen;
    if (up)
        ShowNextHmiScreen(lcd, std::max(shown - 1, 1), false);
    else
        ShowNextHmiScreen(lcd, std::min(shown + 1, int(HMI_LAST_SCREEN)), true);
}
