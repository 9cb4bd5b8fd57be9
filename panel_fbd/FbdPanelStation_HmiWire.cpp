// OK on an FBD HMI field that names a source or a clock block's settings:
// the source wired to the setting's input in the diagram, the clock values
// edited on the line stored into the block. Each is one undo step of the
// diagram; settings are the program's, written to a controller with it.
#include "panel_fbd/FbdPanelStation.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindParams.h"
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
    m_p.ClampSimValueToPreset(m_p.m_ItemList.GetAt(index)->m_strName);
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
void StoreClockGroup(CItemBase& r, const FbdClockValues& on, CPanelState& s, int group, int line)
{
    const auto set = [&r](const char* key, int value) { SetParamValue(r, key, value); };
    const int mode = ParamInt(r, "mode");
    const bool weekly = mode == 0 || mode == 1;
    if (weekly || mode == RTC_MODE_COMPENSATE) {
        if (group == 1 && weekly)
            set("onWeekday", on.weekday), set("offWeekday", s.m_nPanelRtcWeekday);
        else if (group == 1)
            set("onWeekday", s.m_nPanelRtcWeekday);
        else if (group == 2)
            set("onHour", on.hour), set("onMinute", on.minute);
        else if (group == 3)
            set("offHour", s.m_nPanelRtcHour), set("offMinute", s.m_nPanelRtcMinute);
        return;
    }
    if (mode != RTC_MODE_MONTH)
        return;
    const int* d = s.m_PanelDigits + line;
    if (group == 1) {
        SetParamText(r, "onYear", TwoDigitYear(10 * d[5] + d[6]));
        SetParamText(r, "offYear", TwoDigitYear(10 * d[8] + d[9]));
    } else if (group == 2) {
        set("onMonth", on.month), set("onDay", on.day);
    } else if (group == 3) {
        set("offMonth", s.m_nPanelRtcMonth), set("offDay", s.m_nPanelRtcDay);
    }
    // A day the month (or the year's February) lacks is its last.
    const auto year = [&r](const char* key) { return std::atoi(ParamText(r, key)); };
    set("onDay", ClampDay(year("onYear"), ParamInt(r, "onMonth"), ParamInt(r, "onDay")));
    set("offDay", ClampDay(year("offYear"), ParamInt(r, "offMonth"), ParamInt(r, "offDay")));
}

} // namespace

bool FbdPanelStation::ApplyHmiClock(const PanelEdit& edit)
{
    const int index = edit.number - 1;
    if (index < 0 || index >= m_p.m_ItemList.GetCount() || !m_p.m_ItemList.GetAt(index)->IsKind(edit.table))
        return false;
    const int line = LCD_COLUMNS * (m_p.m_nPanelCursor / LCD_COLUMNS);
    CPanelState& s = m_p;
    const BOOL stored = m_p.EditParameters(index, [&](CItemBase& item, BOOL, BOOL&) {
        StoreClockGroup(item, m_hmi.ClockOn(), s, edit.value, line);
        return IDOK;
    });
    if (stored)
        MarkModified();
    return stored != FALSE;
}
