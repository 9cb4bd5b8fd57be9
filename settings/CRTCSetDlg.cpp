// The clock window: reads the controller's clock, "other" daylight-saving
// rule and time zone when it opens online, keeps the date fields valid as
// they are typed, and on OK stores the settings in the station and writes
// the clock (and, for the HX5 series, the time zone) to the controller.
#include "settings/CRTCSetDlg.h"

#include "ladder/image/SettingsReplies.h"
#include "link/CProgramBase.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "platform/CEdit.h"
#include "platform/Shell.h"
#include "platform/Sync.h"
#include "resource.h"
#include "link/StationSettingFields.h"

#include <ctime>

namespace {

// Keeps one date and time, a daylight-saving rule and a time zone in step between list positions,
// station settings and a linked controller. Opening fills the lists, loads the members from the
// controller or the computer, and moves them into the controls last. Each edit handler corrects
// its own field, and the date handlers then derive the weekday again. On OK the members are turned
// back from list positions into stored values first, because the frames sent afterwards are built
// from the stored values. All frames built here share one reply buffer, so a reply is decoded
// before the next exchange.
const int kDateEdits[] = { IDC_RTC_HOUR, IDC_RTC_MINUTE, IDC_RTC_YEAR, IDC_RTC_MONTH, IDC_RTC_DAY };
const int kRuleLists[] = { IDC_RTC_SUMMER_MONTH, IDC_RTC_SUMMER_WEEK, IDC_RTC_SUMMER_HOUR,
                           IDC_RTC_WINTER_MONTH, IDC_RTC_WINTER_WEEK };
// Counts for a common year; DayOfWeek adds the leap day itself for months after February.
const int kDaysBeforeMonth[12] = { 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334 };
// February stands at 28 and is never looked up by UpdateWeekday, which handles that month with
// IsLeapYear.
const int kDaysInMonth[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
// "0", eleven plus items, "+-12" and eleven minus items make 24, so valid positions run from 0 to
// 23. FillLists must add them in exactly this order.
const int kTimeZoneItems = 24;
const int kTimeZonePlusMinus12 = 12; // "+-12"
const int kTimeZoneMinusBase = 24;   // "-11".."-1" stand at 24 less the magnitude

// Counts the leap years from 2000 up to, but not including, 2000 + y. The leading 1 is the year
// 2000 itself: y = 5 gives 1 + 4/4 = 2, for 2000 and 2004. Zero is split off because no year
// precedes it.
int LeapDaysBefore(int y)
{
    return y == 0 ? 0 : 1 + (y - 1) / 4 - (y - 1) / 100 + (y - 1) / 400;
}

} // namespace

// An edit also reports a change when the program sets its text, so the five edit handlers run for
// their own corrections too and have to settle after one more pass.
BEGIN_MESSAGE_MAP(CRTCSetDlg, CDialog)
    ON_EN_CHANGE(IDC_RTC_HOUR, OnChangeHour)
    ON_EN_CHANGE(IDC_RTC_MINUTE, OnChangeMinute)
    ON_EN_CHANGE(IDC_RTC_MONTH, OnChangeMonth)
    ON_EN_CHANGE(IDC_RTC_DAY, OnChangeDay)
    ON_EN_CHANGE(IDC_RTC_YEAR, OnChangeYear)
    ON_CBN_SELCHANGE(IDC_RTC_DST_MODE, OnSelChangeDstMode)
    ON_BN_CLICKED(IDC_RTC_PC_CLOCK, OnPcClock)
END_MESSAGE_MAP()

CRTCSetDlg::CRTCSetDlg()
    : CDialog(IDD_RTC_SET),
      m_day(RelayClockTime.day),
      m_minute(RelayClockTime.minute),
      m_hour(RelayClockTime.hour),
      m_month(RelayClockTime.month),
      m_year(RelayClockTime.year)
{
}

// The year is an offset from 2000, so 0 is a leap year (divisible by 400) while 100, meaning 2100,
// is not.
BOOL CRTCSetDlg::IsLeapYear(int year)
{
    const int y = 2000 + year;
    return y % 400 == 0 || (y % 4 == 0 && y % 100 != 0);
}

// Adds up the days since 1 January 2000, a Saturday, modulo 7; each full year contributes one
// weekday and each leap year one more. The constant 20 is 6 modulo 7, the Saturday. For 1 March
// 2024: 3 + 6 + 20 + 59 + 1 + 0 = 89, and 89 % 7 = 5, Friday. A month outside 1-12 gives 0, which
// reads the same as Sunday.
int CRTCSetDlg::DayOfWeek(int year, int month, int day)
{
    if (month < 1 || month > 12)
        return 0;
    const int leap = month > 2 && IsLeapYear(year) ? 1 : 0;
    return (year % 7 + LeapDaysBefore(year) % 7 + 20 + kDaysBeforeMonth[month - 1] + leap + day - 1) % 7;
}

int CRTCSetDlg::TimeZoneIndex(int plus, int hours)
{
    // Any sign value other than 1 is treated as minus below.
    if (plus == 1)
        return hours >= 0 && hours <= 12 ? hours : -1;
    // Plus 12 and minus 12 share the one "+-12" item.
    if (hours == kTimeZonePlusMinus12)
        return kTimeZonePlusMinus12;
    // Minus 5 gives 24 - 5 = 19. Minus 0 would give 24, past the last item, and is refused with
    // -1.
    const int index = kTimeZoneMinusBase - hours;
    return index > kTimeZonePlusMinus12 && index < kTimeZoneItems ? index : -1;
}

void CRTCSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Writing the edits raises their change handlers, which would correct and recompute from a
    // half-filled date. The flag makes them return at once.
    m_bExchanging = TRUE;
    DDX_Text(pDX, IDC_RTC_DAY, m_day);
    DDX_Text(pDX, IDC_RTC_MINUTE, m_minute);
    DDX_Text(pDX, IDC_RTC_HOUR, m_hour);
    DDX_Text(pDX, IDC_RTC_MONTH, m_month);
    DDX_Text(pDX, IDC_RTC_YEAR, m_year);
    DDX_CBIndex(pDX, IDC_RTC_DST_MODE, m_dstModeIndex);
    DDX_CBIndex(pDX, IDC_RTC_SUMMER_WEEK, m_summerWeekIndex);
    DDX_CBIndex(pDX, IDC_RTC_SUMMER_HOUR, m_summerHourIndex);
    DDX_CBIndex(pDX, IDC_RTC_SUMMER_MONTH, m_summerMonthIndex);
    DDX_CBIndex(pDX, IDC_RTC_WINTER_WEEK, m_winterWeekIndex);
    DDX_CBIndex(pDX, IDC_RTC_WINTER_MONTH, m_winterMonthIndex);
    DDX_Check(pDX, IDC_RTC_TZ_ENABLE, m_timeZoneEnable);
    DDX_CBIndex(pDX, IDC_RTC_TZ, m_timeZoneIndex);
    m_bExchanging = FALSE;
}

// Positions carry meaning elsewhere: the mode's position is compared with DST_OTHER and stored as
// the mode, weekday 0 must be Sunday, and months and hours start at 1, so their position is the
// value less 1. Weeks start at 0 and need no shift.
void CRTCSetDlg::FillLists()
{
    auto fill = [this](int id, int first, int last) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
        for (int v = first; v <= last; ++v) {
            CString text;
            text.Format("%d", v);
            combo->AddString(text);
        }
    };
    auto* week = static_cast<CComboBox*>(GetDlgItem(IDC_RTC_WEEK));
    for (const char* day : { "SU", "MO", "TU", "WE", "TH", "FR", "SA" })
        week->AddString(day);
    auto* mode = static_cast<CComboBox*>(GetDlgItem(IDC_RTC_DST_MODE));
    for (const char* name : { "NO", "EUROPE", "USA", "OTHER" })
        mode->AddString(name);
    fill(IDC_RTC_SUMMER_MONTH, 1, 12);
    fill(IDC_RTC_SUMMER_WEEK, 0, 5);
    fill(IDC_RTC_SUMMER_HOUR, 1, 22);
    fill(IDC_RTC_WINTER_MONTH, 1, 12);
    fill(IDC_RTC_WINTER_WEEK, 0, 5);
    auto* zone = static_cast<CComboBox*>(GetDlgItem(IDC_RTC_TZ));
    zone->AddString("0");
    for (int h = 1; h <= 11; ++h) {
        CString text;
        text.Format("+%d", h);
        zone->AddString(text);
    }
    zone->AddString("+-12");
    for (int h = 11; h >= 1; --h) {
        CString text;
        text.Format("-%d", h);
        zone->AddString(text);
    }
}

BOOL CRTCSetDlg::OnInitDialog()
{
    FillLists();
    for (int id : kDateEdits)
        static_cast<CEdit*>(GetDlgItem(id))->LimitText(2);
    // A caller may set the program beforehand; otherwise the active one is used. One of the two
    // must exist, since it is dereferenced next.
    if (!m_program)
        m_program = g_pActiveProgram;
    CProgramBase& p = *m_program;
    // On a shared line only the station's own controller may answer.
    m_link.BindTo(&p);
    const BOOL online = p.m_bLinked != 0;
    // This runs before the station's mode and zone are read below, because the controller's
    // answers are decoded into those same settings.
    if (online)
        ReadFromController();
    else
        TakeComputerTime();
    // Offline there is no clock to set, so the date fields only display the computer's time.
    for (int id : kDateEdits)
        GetDlgItem(id)->EnableWindow(online);
    m_dstModeIndex = DstMode(p);
    m_timeZoneEnable = TimeZoneOn(p);
    // A minus outside 1-12 has no position and leaves the list as it was.
    if (TimeZonePlus(p) == 1 || (TimeZoneHours(p) >= 1 && TimeZoneHours(p) <= 12))
        m_timeZoneIndex = TimeZoneIndex(TimeZonePlus(p), TimeZoneHours(p));
    ShowRuleOfMode(DstMode(p));
    const BOOL monitored = p.m_bMonitoring != 0;
    GetDlgItem(IDC_RTC_DST_MODE)->EnableWindow(!monitored);
    // The rule can be edited only in the "OTHER" mode, and not while monitoring.
    EnableRuleLists(DstMode(p) == DST_OTHER && !monitored);
    // The base call moves the members into the controls, so it comes after they all have their
    // values.
    return CDialog::OnInitDialog();
}

void CRTCSetDlg::ReadFromController()
{
    CStationExchangeHost host(*m_program);
    m_program->ReadClock(host);
    ReadOtherRule();
    ReadTimeZone();
    const RelayClock& c = RelayClockTime;
    SelectWeekday(c.weekday);
    m_hour = c.hour;
    m_minute = c.minute;
    m_year = c.year;
    m_month = c.month;
    m_day = c.day;
}

void CRTCSetDlg::ReadOtherRule()
{
    BYTE frame[RELAY_BUFFER_SIZE];
    m_link.BuildSRN(frame);
    // A rule answered with anything but digits keeps the station's.
    if (Exchange(frame, CMD_SRN))
        DecodeDaylightRule(*m_program, m_reply);
}

void CRTCSetDlg::ReadTimeZone()
{
    BYTE frame[RELAY_BUFFER_SIZE];
    m_link.BuildSRR(frame);
    // Without an answer the user is told and the station's stored zone is left as it is.
    if (!Exchange(frame, CMD_SRR)) {
        AfxMessageBox("link error!", MB_OK);
        return;
    }
    DecodeTimeZone(*m_program, m_reply);
}

// Leaves the answer in m_reply, which the next exchange reuses. Every result other than
// EXCHANGE_FAILED counts as success.
BOOL CRTCSetDlg::Exchange(BYTE* frame, int command)
{
    return m_link.SendCommand(*m_program, frame, command, m_reply) != EXCHANGE_FAILED;
}

// Only the weekday goes directly to its control; the other values reach the edits when the caller
// next moves the members out.
void CRTCSetDlg::TakeComputerTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    SelectWeekday(local.tm_wday);
    m_hour = local.tm_hour;
    m_minute = local.tm_min;
    // The C library counts years from 1900 and months from 0: 124 becomes 2024 and then 24, and
    // month 0 becomes 1.
    m_year = (local.tm_year + 1900) % 100;
    m_month = local.tm_mon + 1;
    m_day = local.tm_mday;
}

void CRTCSetDlg::SelectWeekday(int weekday)
{
    static_cast<CComboBox*>(GetDlgItem(IDC_RTC_WEEK))->SetCurSel(weekday);
}

int CRTCSetDlg::Weekday() const
{
    return static_cast<CComboBox*>(GetDlgItem(IDC_RTC_WEEK))->GetCurSel();
}

// The list selections of a mode's rule; DST_NO shows the first items.
void CRTCSetDlg::ShowRuleOfMode(int mode)
{
    if (mode < DST_EUROPE || mode > DST_OTHER) {
        m_summerMonthIndex = m_summerWeekIndex = m_summerHourIndex = 0;
        m_winterMonthIndex = m_winterWeekIndex = 0;
        return;
    }
    // Turns stored values into positions, the reverse of StoreSettings: month 3 becomes position
    // 2, hour 2 becomes 1, and week numbers stay.
    const int* rule = DstRule(*m_program, mode);
    m_summerMonthIndex = rule[DST_SUMMER_MONTH] - 1;
    m_summerWeekIndex = rule[DST_SUMMER_WEEK];
    m_summerHourIndex = rule[DST_SUMMER_HOUR] - 1;
    m_winterMonthIndex = rule[DST_WINTER_MONTH] - 1;
    m_winterWeekIndex = rule[DST_WINTER_WEEK];
}

void CRTCSetDlg::EnableRuleLists(BOOL enable)
{
    for (int id : kRuleLists)
        GetDlgItem(id)->EnableWindow(enable);
}

void CRTCSetDlg::KeepTwoDigits(int id)
{
    CString text, digits;
    GetDlgItemText(id, text);
    for (int i = 0; i < text.GetLength() && digits.GetLength() < 2; ++i)
        if (text[i] >= '0' && text[i] <= '9')
            digits += text[i];
    // Writing only when the text differs ends the chain of change messages: "1a2" becomes "12",
    // and the repeated call finds nothing to cut.
    if (digits != text)
        SetDlgItemText(id, digits);
}

// An empty field gives -1, distinct from a typed 0. The upper-limit checks therefore leave a field
// alone while the user has it cleared.
int CRTCSetDlg::EditValue(int id) const
{
    BOOL ok = FALSE;
    const int v = int(GetDlgItemInt(id, &ok, FALSE));
    return ok ? v : -1;
}

void CRTCSetDlg::SetEditValue(int id, int value)
{
    SetDlgItemInt(id, UINT(value), FALSE);
}

void CRTCSetDlg::OnChangeHour()
{
    if (m_bExchanging)
        return;
    KeepTwoDigits(IDC_RTC_HOUR);
    // 24 to 99 fall back to 0.
    if (EditValue(IDC_RTC_HOUR) > 23)
        SetEditValue(IDC_RTC_HOUR, 0);
}

void CRTCSetDlg::OnChangeMinute()
{
    if (m_bExchanging)
        return;
    KeepTwoDigits(IDC_RTC_MINUTE);
    if (EditValue(IDC_RTC_MINUTE) > 59)
        SetEditValue(IDC_RTC_MINUTE, 0);
}

void CRTCSetDlg::OnChangeMonth()
{
    if (m_bExchanging)
        return;
    KeepTwoDigits(IDC_RTC_MONTH);
    const int month = EditValue(IDC_RTC_MONTH);
    // Months have no zero, so 0 and 13 to 99 both become 1.
    if (month > 12 || month == 0)
        SetEditValue(IDC_RTC_MONTH, 1);
    UpdateWeekday();
}

void CRTCSetDlg::OnChangeDay()
{
    if (m_bExchanging)
        return;
    KeepTwoDigits(IDC_RTC_DAY);
    const int day = EditValue(IDC_RTC_DAY);
    const int month = EditValue(IDC_RTC_MONTH);
    const int year = EditValue(IDC_RTC_YEAR);
    int last = 31;
    // Dividing by 4 is enough here because the field holds two digits, and 2000 to 2099 has no
    // century exception. An empty year counts as a common one.
    if (month == 2)
        last = year >= 0 && year % 4 == 0 ? 29 : 28;
    else if (month == 4 || month == 6 || month == 9 || month == 11)
        last = 30;
    // A day typed too large restarts at 1, whereas a day that stops fitting because the month or
    // year changed is lowered by UpdateWeekday.
    if (day > last || day == 0)
        SetEditValue(IDC_RTC_DAY, 1);
    UpdateWeekday();
}

void CRTCSetDlg::OnChangeYear()
{
    if (m_bExchanging)
        return;
    KeepTwoDigits(IDC_RTC_YEAR);
    UpdateWeekday();
}

// Keeps the day within the month and shows the date's weekday.
void CRTCSetDlg::UpdateWeekday()
{
    const int year = EditValue(IDC_RTC_YEAR);
    const int month = EditValue(IDC_RTC_MONTH);
    int day = EditValue(IDC_RTC_DAY);
    // With any part of the date missing, the weekday last shown stays.
    if (year < 0 || month < 1 || month > 12 || day < 1)
        return;
    // Changing the month to 4 while the day is 31 lowers the day to 30.
    if (month != 2 && day > kDaysInMonth[month - 1])
        day = 30;
    if (month == 2 && !IsLeapYear(year) && day >= 29)
        day = 28;
    if (month == 2 && IsLeapYear(year) && day > 29)
        day = 29;
    // Setting the day raises OnChangeDay, which comes back here; the second pass finds the day
    // already fitting and writes nothing.
    if (day != EditValue(IDC_RTC_DAY))
        SetEditValue(IDC_RTC_DAY, day);
    SelectWeekday(DayOfWeek(year, month, day));
}

void CRTCSetDlg::OnSelChangeDstMode()
{
    // Takes the controls first, so that fields typed meanwhile survive the refresh at the end.
    UpdateData(TRUE);
    // Choosing "OTHER" by hand starts from the first items, while the other modes show the rule
    // held for them.
    EnableRuleLists(m_dstModeIndex == DST_OTHER);
    if (m_dstModeIndex == DST_OTHER)
        m_summerMonthIndex = m_summerWeekIndex = m_summerHourIndex = m_winterMonthIndex
            = m_winterWeekIndex = 0;
    else
        ShowRuleOfMode(m_dstModeIndex);
    UpdateData(FALSE);
}

// The computer's clock, and its real offset to UTC (local less UTC, to the
// nearest hour, the date taken into account) as a list position.
void CRTCSetDlg::OnPcClock()
{
    UpdateData(TRUE);
    TakeComputerTime();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adding or subtracting half an hour before the truncating division rounds to the nearest
    // hour, halves away from zero: 19800 seconds (+5:30) gives 6, and -12600 (-3:30) gives -4.
    const long offsetHours = (local.tm_gmtoff >= 0 ? local.tm_gmtoff + 1800 : local.tm_gmtoff - 1800) / 3600;
    // An offset of -4 becomes position 20. Offsets beyond 12 hours have no item and give -1, so
    // StoreSettings keeps the stored zone.
    m_timeZoneIndex = TimeZoneIndex(offsetHours >= 0 ? 1 : 0, int(offsetHours >= 0 ? offsetHours : -offsetHours));
    UpdateData(FALSE);
}

void CRTCSetDlg::StoreSettings()
{
    CProgramBase& p = *m_program;
    DstMode(p) = m_dstModeIndex;
    // Only the "OTHER" rule is written; the rules of the other modes are just displayed.
    if (m_dstModeIndex == DST_OTHER) {
        int* rule = DstRule(p, DST_OTHER);
        rule[DST_SUMMER_MONTH] = m_summerMonthIndex + 1;
        rule[DST_SUMMER_WEEK] = m_summerWeekIndex;
        rule[DST_SUMMER_HOUR] = m_summerHourIndex + 1;
        rule[DST_WINTER_MONTH] = m_winterMonthIndex + 1;
        rule[DST_WINTER_WEEK] = m_winterWeekIndex;
    }
    TimeZoneOn(p) = m_timeZoneEnable;
    // With no item chosen the stored zone stays.
    if (m_timeZoneIndex >= 0 && m_timeZoneIndex <= 12) {
        // Position 12, "+-12", is stored as plus 12.
        TimeZonePlus(p) = 1;
        TimeZoneHours(p) = m_timeZoneIndex;
    } else if (m_timeZoneIndex > 12) {
        TimeZonePlus(p) = 0;
        // Position 19 becomes minus 5, the reverse of TimeZoneIndex.
        TimeZoneHours(p) = kTimeZoneMinusBase - m_timeZoneIndex;
    }
    RelayClock& c = RelayClockTime;
    c.weekday = Weekday();
    c.hour = m_hour;
    c.minute = m_minute;
    c.year = m_year;
    c.month = m_month;
    c.day = m_day;
}

// Builds its frame from the station's settings, not from the controls, so StoreSettings must have
// run.
BOOL CRTCSetDlg::WriteTimeZone()
{
    CProgramBase& p = *m_program;
    BYTE frame[RELAY_BUFFER_SIZE];
    m_link.BuildSWR(frame, TimeZonePlus(p), TimeZoneHours(p), TimeZoneOn(p));
    return Exchange(frame, CMD_SWR);
}

void CRTCSetDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    StoreSettings();
    if (m_program->m_bLinked) {
        CStationExchangeHost host(*m_program);
        // A failed write keeps the window open for another try; the settings are already stored in
        // the station by then.
        if (m_program->WriteClock(host) == EXCHANGE_FAILED)
            return;
        Sleep(m_writeSettleMs);
        if (m_program->IsSeries3() && !WriteTimeZone())
            return;
    }
    EndDialog(IDOK);
}
