// The clock window: weekday arithmetic, date fields kept valid as typed,
// daylight-saving lists by mode, the time-zone list's stored pairs, and what
// OK stores and sends offline and to a linked controller (the relay emulator).
#include "settings/CRTCSetDlg.h"

#include "link/CProgramBase.h"
#include "platform/CButton.h"
#include "resource.h"
#include "link/StationSettingFields.h"
#include "tests/support/LinkedStationFixture.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Works the modeless clock window on the base fixture's program and emulated controller. The
// window reads its values when created, so stored settings, the controller's replies and the link
// have to be in place before Open.
class RTCSetDlgTest : public LinkedStationTest<CProgramBase> {
protected:
    void TearDown() override
    {
        // The window goes first, while the program it points at is still whole.
        if (dlg.IsWindow())
            dlg.DestroyWindow();
        LinkedStationTest::TearDown();
    }

    void Open()
    {
        // OK leaves a hidden window behind, which has to be destroyed before the dialog can be
        // created again.
        if (dlg.IsWindow())
            dlg.DestroyWindow();
        dlg.m_program = &program;
        dlg.m_writeSettleMs = 0;
        ASSERT_TRUE(dlg.Create(IDD_RTC_SET));
        dlg.ShowWindow(SW_SHOW);
    }

    // Setting an edit control's text sends its change notification, so the field checks run just
    // as they do for typed text. This also works on disabled fields.
    void Type(int id, const char* text) { dlg.SetDlgItemText(id, text); }
    // An empty field also reads as 0, so a test that has to tell the two apart must read the text.
    int Number(int id) { return int(dlg.GetDlgItemInt(id)); }
    void ChooseMode(int mode)
    {
        Combo(dlg, IDC_RTC_DST_MODE).SetCurSel(mode);
        dlg.SendMessage(WM_COMMAND, WPARAM(MAKELONG(IDC_RTC_DST_MODE, CBN_SELCHANGE)), 0);
    }
    void PressOk() { static_cast<CButton*>(dlg.GetDlgItem(IDOK))->Click(); }

    CRTCSetDlg dlg;
};

} // namespace

TEST(RTCSetDayOfWeek, GregorianWeekdays)
{
    // Years count from 2000 and weekday 0 is Sunday: { 24, 1, 1 } gives 1, a Monday. The two rows
    // for March 1 lie just behind a leap day, and year 0 is a leap year because 2000 divides by
    // 400.
    struct Row { int y, m, d, weekday; } rows[] = {
        { 24, 1, 1, 1 }, { 0, 1, 1, 6 }, { 24, 3, 1, 5 }, { 23, 12, 31, 0 }, { 0, 3, 1, 3 },
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.weekday, CRTCSetDlg::DayOfWeek(r.y, r.m, r.d)) << r.y << "-" << r.m << "-" << r.d;
}

TEST_F(RTCSetDlgTest, OfflineShowsComputerClockReadOnlyAndOkStoresWithoutSending)
{
    Open();
    EXPECT_FALSE(dlg.GetDlgItem(IDC_RTC_HOUR)->IsWindowEnabled());
    EXPECT_FALSE(dlg.GetDlgItem(IDC_RTC_WEEK)->IsWindowEnabled());
    // The weekday is worked out from the date shown and cannot be picked, as its list is disabled.
    EXPECT_EQ(CRTCSetDlg::DayOfWeek(Number(IDC_RTC_YEAR), Number(IDC_RTC_MONTH), Number(IDC_RTC_DAY)),
              Combo(dlg, IDC_RTC_WEEK).GetCurSel());
    Type(IDC_RTC_YEAR, "24");
    Type(IDC_RTC_MONTH, "1");
    Type(IDC_RTC_DAY, "1");
    Type(IDC_RTC_HOUR, "8");
    ChooseMode(DST_EUROPE);
    Combo(dlg, IDC_RTC_TZ).SetCurSel(5);
    PressOk();
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(DST_EUROPE, DstMode(program));
    // Nobody chose a weekday: typing the new date has to move it along, here to Monday.
    EXPECT_EQ(1, RelayClockTime.weekday);
    EXPECT_EQ(8, RelayClockTime.hour);
    EXPECT_EQ(24, RelayClockTime.year);
    // List position 5 is plus 5 hours, stored as the sign 1 and the amount 5.
    EXPECT_EQ(1, TimeZonePlus(program));
    EXPECT_EQ(5, TimeZoneHours(program));
    EXPECT_EQ(0, controller.RequestCount());
}

TEST_F(RTCSetDlgTest, DateFieldsStayValidAsTyped)
{
    // A changed month or year pulls the day back to the last valid one: 31 becomes 30 in month 4,
    // and 29 becomes 28 in year 23. A day that is itself typed out of range, such as 30 in
    // February or 0, goes to 1 instead.
    struct Row { const char* y; const char* m; const char* d; int edit; const char* typed; int day; } rows[] = {
        { "24", "5", "31", IDC_RTC_MONTH, "4", 30 },
        { "24", "2", "29", IDC_RTC_YEAR, "23", 28 },
        { "23", "2", "1", IDC_RTC_DAY, "29", 1 },
        { "24", "2", "1", IDC_RTC_DAY, "30", 1 },
        { "24", "2", "1", IDC_RTC_DAY, "0", 1 },
    };
    Open();
    for (const Row& r : rows) {
        // Day 1 exists in every month, so year and month can be set without the day left by the
        // previous row being corrected on the way. The row's own day comes last.
        Type(IDC_RTC_DAY, "1");
        Type(IDC_RTC_YEAR, r.y);
        Type(IDC_RTC_MONTH, r.m);
        Type(IDC_RTC_DAY, r.d);
        Type(r.edit, r.typed);
        EXPECT_EQ(r.day, Number(IDC_RTC_DAY)) << r.y << "-" << r.m << "-" << r.d << " typed " << r.typed;
    }
    // Out of range the hour and the month fall back to their lowest value, 0 and 1, and not to the
    // highest.
    Type(IDC_RTC_HOUR, "24");
    EXPECT_EQ(0, Number(IDC_RTC_HOUR));
    Type(IDC_RTC_MONTH, "13");
    EXPECT_EQ(1, Number(IDC_RTC_MONTH));
}

TEST_F(RTCSetDlgTest, RuleListsFollowTheMode)
{
    Open();
    ChooseMode(DST_EUROPE);
    // A fixed rule is shown for information, with its months and hour filled in but its lists
    // disabled.
    EXPECT_FALSE(dlg.GetDlgItem(IDC_RTC_SUMMER_MONTH)->IsWindowEnabled());
    EXPECT_EQ(CString("3"), ItemText(dlg, IDC_RTC_SUMMER_MONTH));
    EXPECT_EQ(CString("10"), ItemText(dlg, IDC_RTC_WINTER_MONTH));
    EXPECT_EQ(CString("1"), ItemText(dlg, IDC_RTC_SUMMER_HOUR));
    ChooseMode(DST_OTHER);
    for (int id : { IDC_RTC_SUMMER_MONTH, IDC_RTC_SUMMER_WEEK, IDC_RTC_SUMMER_HOUR, IDC_RTC_WINTER_MONTH,
                    IDC_RTC_WINTER_WEEK }) {
        EXPECT_TRUE(dlg.GetDlgItem(id)->IsWindowEnabled()) << id;
        // Coming from the fixed rule, the lists must show the station's own rule and not keep the
        // months 3 and 10 that were just displayed.
        EXPECT_EQ(0, Combo(dlg, id).GetCurSel()) << id;
    }
    Combo(dlg, IDC_RTC_WINTER_MONTH).SetCurSel(10);
    PressOk();
    EXPECT_EQ(DST_OTHER, DstMode(program));
    // Lists that start at 1 store their position plus one: position 10 is month 11, and the summer
    // hour left at position 0 is stored as 1.
    EXPECT_EQ(11, DstRule(program, DST_OTHER)[DST_WINTER_MONTH]);
    EXPECT_EQ(1, DstRule(program, DST_OTHER)[DST_SUMMER_HOUR]);
}

TEST_F(RTCSetDlgTest, MonitoredStationCannotChangeTheMode)
{
    program.m_bMonitoring = 1;
    // This mode normally enables the rule lists, so a disabled winter week shows that monitoring
    // is what locks them.
    DstMode(program) = DST_OTHER;
    Open();
    EXPECT_FALSE(dlg.GetDlgItem(IDC_RTC_DST_MODE)->IsWindowEnabled());
    EXPECT_FALSE(dlg.GetDlgItem(IDC_RTC_WINTER_WEEK)->IsWindowEnabled());
}

TEST_F(RTCSetDlgTest, TimeZoneListPositionsStoreTheControllersPairs)
{
    // Each item stores the zone its label names: "-11" minus 11, "-1" minus 1.
    struct Row { int index; int plus; int hours; } rows[] = {
        { 0, 1, 0 }, { 5, 1, 5 }, { 12, 1, 12 }, { 13, 0, 11 }, { 18, 0, 6 }, { 23, 0, 1 },
    };
    for (const Row& r : rows) {
        Open();
        Combo(dlg, IDC_RTC_TZ).SetCurSel(r.index);
        PressOk();
        EXPECT_EQ(r.plus, TimeZonePlus(program)) << r.index;
        EXPECT_EQ(r.hours, TimeZoneHours(program)) << r.index;
        // The second Open checks the way back, from the stored pair to the same list position.
        Open();
        EXPECT_EQ(r.index, Combo(dlg, IDC_RTC_TZ).GetCurSel()) << r.index;
        dlg.DestroyWindow();
    }
    // Minus 12 is the "+-12" item.
    TimeZonePlus(program) = 0;
    // The rule of 24 minus the hours gives position 12 here, which plus 12 already uses. The two
    // share one item.
    TimeZoneHours(program) = 12;
    Open();
    EXPECT_EQ(12, Combo(dlg, IDC_RTC_TZ).GetCurSel());
}

// "PC Clock" selects the computer's own offset to UTC, whatever the time of day.
TEST_F(RTCSetDlgTest, PcClockSelectsTheComputersUtcOffset)
{
    // The sign in a TZ text runs against the usual one: "XST-8" is 8 hours ahead of UTC and gives
    // position 8, while "XST+5" is 5 hours behind and gives 24 - 5 = 19.
    struct Row { const char* tz; int index; } rows[] = {
        { "UTC0", 0 }, { "XST-1", 1 }, { "XST-8", 8 }, { "XST+5", 19 }, { "XST+1", 23 }, { "XST+11", 13 },
    };
    const char* saved = std::getenv("TZ");
    // Copied into a string, because setenv may overwrite or release the text that getenv points
    // to.
    const std::string savedTz = saved ? saved : "";
    for (const Row& r : rows) {
        // The variable alone is not enough: tzset makes the C library read it again. Both come
        // before Open and the click on the button.
        setenv("TZ", r.tz, 1);
        tzset();
        Open();
        static_cast<CButton*>(dlg.GetDlgItem(IDC_RTC_PC_CLOCK))->Click();
        EXPECT_EQ(r.index, Combo(dlg, IDC_RTC_TZ).GetCurSel()) << r.tz;
    }
    // An unset TZ and an empty one mean different things, so a variable that was not there is
    // removed again and not set to an empty text. The trailing tzset applies the restored zone for
    // later tests.
    if (saved)
        setenv("TZ", savedTz.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(RTCSetDlgTest, OnlineReadsClockRuleAndZoneThenWritesClockAndZone)
{
    // Behind 17 digits that are skipped come summer month 04 and week 2, winter month 09 and week
    // 3, and last the hour 05. The stored rule has the hour in third place, hence 4, 2, 5, 9, 3
    // below.
    controller.SetReplyData("SRN", std::string(17, '0') + "04" + "2" + "09" + "3" + "05");
    // One digit for the sign, two for the hours and one for the switch: "0071" is minus 7 hours,
    // switched on. In the list that is position 24 - 7 = 17.
    controller.SetReplyData("SRR", "0071");
    controller.SetClock({ 24, 2, 29, 4, 13, 45, 10 });
    Link();
    Open();
    EXPECT_TRUE(dlg.GetDlgItem(IDC_RTC_HOUR)->IsWindowEnabled());
    EXPECT_EQ(13, Number(IDC_RTC_HOUR));
    EXPECT_EQ(29, Number(IDC_RTC_DAY));
    EXPECT_EQ(4, Combo(dlg, IDC_RTC_WEEK).GetCurSel());
    const int other[DST_RULE_FIELDS] = { 4, 2, 5, 9, 3 };
    for (int i = 0; i < DST_RULE_FIELDS; ++i)
        EXPECT_EQ(other[i], DstRule(program, DST_OTHER)[i]) << i;
    EXPECT_EQ(0, TimeZonePlus(program));
    EXPECT_EQ(7, TimeZoneHours(program));
    EXPECT_EQ(1, dlg.IsDlgButtonChecked(IDC_RTC_TZ_ENABLE));
    EXPECT_EQ(17, Combo(dlg, IDC_RTC_TZ).GetCurSel());

    // Only the minute is changed, so the other clock values have to go back as they were read, and
    // the zone is written unchanged as "0071".
    Type(IDC_RTC_MINUTE, "50");
    PressOk();
    EXPECT_FALSE(dlg.IsWindowVisible());
    const RelayControllerClock c = controller.Clock();
    EXPECT_EQ(4, c.weekday);
    EXPECT_EQ(50, c.minute);
    EXPECT_EQ(10, c.second);
    EXPECT_EQ(29, c.day);
    EXPECT_EQ("0071", controller.WrittenData("SWR"));
}

// A rule or time zone answered with anything but digits where they are
// read keeps what the station holds; the clock is read all the same.
TEST_F(RTCSetDlgTest, GarbledRuleAndZoneDigitsKeepTheStationsSettings)
{
    // A rule that differs from the reply in all five fields, so a partly stored reply would show.
    const int rule[DST_RULE_FIELDS] = { 3, 1, 2, 10, 4 };
    std::copy(rule, rule + DST_RULE_FIELDS, DstRule(program, DST_OTHER));
    TimeZonePlus(program) = 1;
    TimeZoneHours(program) = 5;
    TimeZoneOn(program) = 1;
    // One bad character spoils the whole rule: the week, the winter fields and the hour after it
    // are proper digits and still must not be taken.
    controller.SetReplyData("SRN", std::string(17, '0') + "0Z" + "2" + "09" + "3" + "05");
    // The colon follows 9 in ASCII, so a plain subtraction of '0' would turn it into 10. It has to
    // be refused as no digit.
    controller.SetReplyData("SRR", "0:71");
    controller.SetClock({ 24, 2, 29, 4, 13, 45, 10 });
    Link();
    Open();
    EXPECT_EQ(13, Number(IDC_RTC_HOUR));
    for (int i = 0; i < DST_RULE_FIELDS; ++i)
        EXPECT_EQ(rule[i], DstRule(program, DST_OTHER)[i]) << i;
    EXPECT_EQ(1, TimeZonePlus(program));
    EXPECT_EQ(5, TimeZoneHours(program));
    EXPECT_EQ(1, TimeZoneOn(program));
}

// A clock write the controller does not answer keeps the window open and
// sends no time zone after it.
TEST_F(RTCSetDlgTest, FailedClockWriteKeepsTheWindowOpen)
{
    Link();
    controller.SetReplyData("SRR", "1000");
    Open();
    // Set after Open, so that just the write done by OK goes unanswered.
    controller.SetFaultOn("BWR", RelayFault::NoReply);
    PressOk();
    EXPECT_TRUE(dlg.IsWindowVisible());
    // The clock goes out before the zone, and its failure ends the sending; an empty SWR record
    // shows that nothing followed.
    EXPECT_TRUE(controller.WrittenData("SWR").empty());
}

TEST_F(RTCSetDlgTest, OnlineHx4WritesOnlyTheClock)
{
    // The series has to be set before the window opens. With this one OK ends after the clock
    // request BWR, where the default series goes on to write the zone.
    program.m_nSeries = 1;
    Link();
    controller.SetReplyData("SRR", "1000");
    Open();
    PressOk();
    const std::vector<std::string> log = controller.RequestLog();
    EXPECT_EQ("BWR", log.back());
    EXPECT_TRUE(controller.WrittenData("SWR").empty());
}

// The clock fields keep digits only, two at most, however they are typed.
TEST_F(RTCSetDlgTest, ClockFieldsTakeTwoDigitsAtMost)
{
    Open();
    // Other characters are dropped and the first two digits kept, so "2031" becomes "20" and "-5"
    // becomes "5". "ab" leaves the field empty and does not put a 0 in it.
    const struct { int edit; const char* typed; const char* kept; } rows[] = {
        { IDC_RTC_MINUTE, "1a", "1" }, { IDC_RTC_MINUTE, "x7", "7" },
        { IDC_RTC_MINUTE, "-5", "5" }, { IDC_RTC_YEAR, "2031", "20" },
        { IDC_RTC_HOUR, "ab", "" },
    };
    for (const auto& r : rows) {
        Type(r.edit, r.typed);
        // Read as text, since Number would give 0 for the empty field.
        CString text;
        dlg.GetDlgItemText(r.edit, text);
        EXPECT_EQ(CString(r.kept), text) << r.typed;
    }
}

// A rule the controller holds out of the lists' range shows blank lists,
// not their first items.
TEST_F(RTCSetDlgTest, RuleValuesOutOfRangeShowBlankLists)
{
    DstMode(program) = DST_OTHER;
    int* rule = DstRule(program, DST_OTHER);
    // Values on both sides of the lists: month 0 and week -1 lie below them, month 13, week 9 and
    // hour 40 above. They must neither be moved to the nearest item nor select the first one.
    rule[DST_SUMMER_MONTH] = 0;
    rule[DST_SUMMER_WEEK] = 9;
    rule[DST_SUMMER_HOUR] = 40;
    rule[DST_WINTER_MONTH] = 13;
    rule[DST_WINTER_WEEK] = -1;
    Open();
    for (int id : { IDC_RTC_SUMMER_MONTH, IDC_RTC_SUMMER_WEEK, IDC_RTC_SUMMER_HOUR, IDC_RTC_WINTER_MONTH,
                    IDC_RTC_WINTER_WEEK })
        EXPECT_EQ(-1, Combo(dlg, id).GetCurSel()) << id;
    // The same holds for the mode itself, and a new Open is needed for the window to read it.
    DstMode(program) = 9;
    Open();
    EXPECT_EQ(-1, Combo(dlg, IDC_RTC_DST_MODE).GetCurSel());
}
