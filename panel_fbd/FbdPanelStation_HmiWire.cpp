// OK on an FBD HMI field that names a source or a clock block's settings:
// the source wired to the setting's input in the diagram, the clock values
// edited on the line stored into the block. Each is one undo step of the
// diagram; settings are the program's, written to a controller with it.
#include "panel_fbd/FbdPanelStation.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "panel/PanelCalendar.h"

#include <algorithm>
#include <cstdlib>

bool FbdPanelStation::ApplyHmiSource(const PanelEdit& edit)
{
    const int index = edit.number - 1, pin = edit.field - FBD_EDIT_SOURCE;
    const int kind = edit.value / 1000, number = edit.value % 1000;
    if (index < 0 || index >= m_p.m_ItemList.GetCount() || m_p.m_ItemList.GetAt(index)->m_nType != edit.table)
        return false;
    const bool block = kind == FBD_SOURCE_BLOCK || kind == FBD_SOURCE_BLOCK2;
    if (!m_p.WireInputToOperand(index, pin, block ? 0 : kind, number, kind == FBD_SOURCE_BLOCK2))
        return false;
    const CItemBase& e = *m_p.m_ItemList.GetAt(index);
    if (dynamic_cast<const CCounter*>(&e))
        m_p.ClampSimValueToPreset(e.m_strName);
    MarkModified();
    return true;
}

namespace {

CString TwoDigitYear(int year)
{
    CString text;
    text.Format("%.2d", year % 100);
    return text;
}

int ClampDay(int year, int month, int day)
{
    return std::max(1, std::min(day, PanelDaysInMonth(2000 + year, std::max(1, std::min(month, 12)))));
}

// The values the line's group stands for, from the panel's clock edit
// values (the first time or date in `on`, the second in m_nPanelRtc*) and,
// for the years, the digits of the line.
void StoreClockGroup(CRTC& r, const FbdClockValues& on, CPanelState& s, int group, int line)
{
    const bool weekly = r.m_nMode == 0 || r.m_nMode == 1;
    if (weekly || r.m_nMode == RTC_MODE_COMPENSATE) {
        if (group == 1 && weekly)
            r.m_nOnWeekday = on.weekday, r.m_nOffWeekday = s.m_nPanelRtcWeekday;
        else if (group == 1)
            r.m_nOnWeekday = s.m_nPanelRtcWeekday;
        else if (group == 2)
            r.m_nOnHour = on.hour, r.m_nOnMinute = on.minute;
        else if (group == 3)
            r.m_nOffHour = s.m_nPanelRtcHour, r.m_nOffMinute = s.m_nPanelRtcMinute;
        return;
    }
    if (r.m_nMode != RTC_MODE_MONTH)
        return;
    const int* d = s.m_PanelDigits + line;
    if (group == 1) {
        r.m_strOnYear = TwoDigitYear(10 * d[5] + d[6]);
        r.m_strOffYear = TwoDigitYear(10 * d[8] + d[9]);
    } else if (group == 2) {
        r.m_nOnMonth = on.month, r.m_nOnDay = on.day;
    } else if (group == 3) {
        r.m_nOffMonth = s.m_nPanelRtcMonth, r.m_nOffDay = s.m_nPanelRtcDay;
    }
    // A day the month (or the year's February) lacks is its last.
    r.m_nOnDay = ClampDay(std::atoi(r.m_strOnYear), r.m_nOnMonth, r.m_nOnDay);
    r.m_nOffDay = ClampDay(std::atoi(r.m_strOffYear), r.m_nOffMonth, r.m_nOffDay);
}

} // namespace

bool FbdPanelStation::ApplyHmiClock(const PanelEdit& edit)
{
    const int index = edit.number - 1;
    if (index < 0 || index >= m_p.m_ItemList.GetCount() || !dynamic_cast<CRTC*>(m_p.m_ItemList.GetAt(index)))
        return false;
    const int line = LCD_COLUMNS * (m_p.m_nPanelCursor / LCD_COLUMNS);
    CPanelState& s = m_p;
    const BOOL stored = m_p.EditParameters(index, [&](CItemBase& item, BOOL, BOOL&) {
        StoreClockGroup(static_cast<CRTC&>(item), m_hmiClockOn, s, edit.value, line);
        return IDOK;
    });
    if (stored)
        MarkModified();
    return stored != FALSE;
}
