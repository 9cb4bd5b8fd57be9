// The clock switch dialog: the page of each mode, the range checks of times,
// dates and positions with their messages, the number check, and the value
// group of the mode written back.
#include "FbdDialogFixture.h"

#include "fbd_dialogs/CRTCBlockDlg.h"

namespace {

using RtcDialogTest = FbdDialogTest;

// The second date is fixed at a valid 1 January of year 9, so each result depends on the row's
// date alone.
TEST(RtcDates, MonthsAndDaysOfTheCalendarOnly)
{
    // Years have two digits. Years 8 and 0 are leap years and take 29 February, year 9 does not;
    // the other rows try month 0 and 13, day 0 and the 30-day months.
    const struct { int year, month, day; BOOL ok; } rows[] = {
        {8, 2, 29, TRUE}, {9, 2, 29, FALSE}, {0, 2, 29, TRUE}, {9, 13, 1, FALSE}, {9, 4, 31, FALSE},
        {9, 12, 31, TRUE}, {9, 0, 5, FALSE}, {9, 5, 0, FALSE}, {9, 6, 30, TRUE},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.ok, RtcDatesInRange(r.year, r.month, r.day, 9, 1, 1)) << r.month << "." << r.day << " " << r.year;
}

TEST_F(RtcDialogTest, DateModeStoresTheDatesAndRefusesImpossibleOnes)
{
    CRTC* r = static_cast<CRTC*>(Place(ELEM_RTC));
    ModalScript script;
    CString shown;
    script.Dialog(IDD_FBD_RTC, IDOK, [&](CDialog& d) {
        // The date page replaces the hour fields by month fields and turns the separator into a
        // point.
        Choose(d, IDC_FR_MODE, "3");
        EXPECT_TRUE(Shown(d, IDC_FR_ON_MONTH));
        EXPECT_FALSE(Shown(d, IDC_FR_ON_HOUR));
        EXPECT_EQ(CString("."), Text(d, IDC_FR_SEP1));
        // 29 February is refused for year 09. The same day passes once the year is 08, so the
        // check takes the year into account.
        Type(d, IDC_FR_ON_YEAR, "09");
        Type(d, IDC_FR_ON_MONTH, "2");
        Type(d, IDC_FR_ON_DAY, "29");
        ExpectErrorBox(script, shown);
        Press(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        Type(d, IDC_FR_ON_YEAR, "08");
        // The on date is valid now, so the second refusal shows that the off date is checked too.
        Type(d, IDC_FR_OFF_MONTH, "0");
        ExpectErrorBox(script, shown);
        Press(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        Type(d, IDC_FR_OFF_MONTH, "3");
        Type(d, IDC_FR_OFF_DAY, "15");
        Screenshot(d, "fbd-dialog-rtc-dates");
    });
    EXPECT_EQ(IDOK, Edit(r));
    // The variable lives outside the lambda so it can be read after Edit. It holds the text of the
    // last box, the one raised by month 0.
    EXPECT_EQ(LoadedString(IDS_RTC_RANGE_DATE), shown);
    EXPECT_EQ(RTC_MODE_MONTH, r->m_nMode);
    // The year is kept as text with its leading zero, while months and days are stored as numbers.
    EXPECT_EQ(CString("08"), r->m_strOnYear);
    EXPECT_EQ(2, r->m_nOnMonth);
    EXPECT_EQ(29, r->m_nOnDay);
    EXPECT_EQ(3, r->m_nOffMonth);
    EXPECT_EQ(15, r->m_nOffDay);
    const auto back = Reloaded("rtc.mfb");
    const CRTC* loaded = static_cast<const CRTC*>(Named(*back, r->m_strName));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(RTC_MODE_MONTH, loaded->m_nMode);
    EXPECT_EQ(29, loaded->m_nOnDay);
}

TEST_F(RtcDialogTest, TimesAreCheckedAndTheSecondModeShowsItsRow)
{
    CRTC* r = static_cast<CRTC*>(Place(ELEM_RTC));
    ModalScript script;
    CString shown;
    script.Dialog(IDD_FBD_RTC, IDOK, [&](CDialog& d) {
        // This mode hides the weekday and hour of the off row and leaves its minute field, which
        // is then still checked by OK.
        Choose(d, IDC_FR_MODE, "4");  // 30-second compensation
        EXPECT_TRUE(Shown(d, IDC_FR_ON_WEEKDAY));
        EXPECT_FALSE(Shown(d, IDC_FR_OFF_WEEKDAY));
        EXPECT_FALSE(Shown(d, IDC_FR_OFF_HOUR));
        EXPECT_TRUE(Shown(d, IDC_FR_OFF_MINUTE));
        // One past the last valid value, 59.
        Type(d, IDC_FR_OFF_MINUTE, "60");
        ExpectErrorBox(script, shown);
        Press(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        // The refused page left its values in the fields: the next page shows them.
        Choose(d, IDC_FR_MODE, "1");
        EXPECT_EQ(CString("60"), Text(d, IDC_FR_OFF_MINUTE));
        Type(d, IDC_FR_OFF_MINUTE, "5");
        Type(d, IDC_FR_ON_HOUR, "7");
        Type(d, IDC_FR_ON_MINUTE, "30");
        // One past the last hour of the day; 23 is accepted afterwards.
        Type(d, IDC_FR_OFF_HOUR, "24");
        ExpectErrorBox(script, shown);
        Press(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        Type(d, IDC_FR_OFF_HOUR, "23");
        // SetCurSel does not notify the parent window, so the test sends the CBN_SELCHANGE a
        // user's choice would cause. Without it the dialog would not be told of the new weekday.
        Combo(d, IDC_FR_OFF_WEEKDAY)->SetCurSel(6);
        d.SendMessage(WM_COMMAND, MAKELONG(IDC_FR_OFF_WEEKDAY, CBN_SELCHANGE), 0);
        Screenshot(d, "fbd-dialog-rtc");
    });
    EXPECT_EQ(IDOK, Edit(r));
    EXPECT_EQ(LoadedString(IDS_FR_RANGE_TIME), shown);
    // The mode shown as "1" is stored as 0.
    EXPECT_EQ(0, r->m_nMode);
    EXPECT_EQ(7, r->m_nOnHour);
    EXPECT_EQ(30, r->m_nOnMinute);
    EXPECT_EQ(23, r->m_nOffHour);
    EXPECT_EQ(6, r->m_nOffWeekday);
}

TEST_F(RtcDialogTest, SunModeChecksThePositionAndFocusesTheFirstFault)
{
    CRTC* r = static_cast<CRTC*>(Place(ELEM_RTC));
    ModalScript script;
    CString shown;
    script.Dialog(IDD_FBD_RTC, IDOK, [&](CDialog& d) {
        Choose(d, IDC_FR_MODE, "5");
        EXPECT_TRUE(Shown(d, IDC_FR_SIGN_LABEL));
        EXPECT_FALSE(Shown(d, IDC_FR_ON_HOUR));
        // Both values are one degree too large, so OK has two faults to choose from and must stop
        // at the longitude. With that corrected, the next OK stops at the latitude.
        Type(d, IDC_FR_LONGITUDE, "181");
        Type(d, IDC_FR_LATITUDE, "91");
        ExpectErrorBox(script, shown);
        Press(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        EXPECT_TRUE(Focused(d, IDC_FR_LONGITUDE));
        Type(d, IDC_FR_LONGITUDE, "120");
        ExpectErrorBox(script, shown);
        Press(d, IDOK);
        EXPECT_TRUE(Focused(d, IDC_FR_LATITUDE));
        Type(d, IDC_FR_LATITUDE, "31");
        Type(d, IDC_FR_OFFSET, "15");
        // CheckRadioButton sets one button and clears the rest of its id range without sending a
        // click, so OK has to take the direction and sign from the state of the buttons.
        d.CheckRadioButton(IDC_FR_EAST, IDC_FR_WEST, IDC_FR_WEST);
        d.CheckRadioButton(IDC_FR_MINUS, IDC_FR_PLUS, IDC_FR_PLUS);
        Screenshot(d, "fbd-dialog-rtc-sun");
    });
    EXPECT_EQ(IDOK, Edit(r));
    EXPECT_EQ(LoadedString(IDS_RTC_RANGE_SUN), shown);
    EXPECT_EQ(RTC_MODE_SUN, r->m_nMode);
    // The sun mode keeps its values in fields named for the clock modes, so these members can be
    // read correctly only together with m_nMode.
    EXPECT_EQ(120, r->m_nOffWeekday);  // longitude
    EXPECT_EQ(31, r->m_nOffHour);      // latitude
    EXPECT_EQ(15, r->m_nOffMonth);     // offset minutes
    EXPECT_EQ(1, r->m_nOnWeekday);     // west
    EXPECT_EQ(1, r->m_nOffMinute);     // plus
}

TEST_F(RtcDialogTest, CoilModeSeriesBrandAndModeSwitchReload)
{
    CRTC* r = static_cast<CRTC*>(Place(ELEM_RTC));
    Place(ELEM_RTC);  // R02
    // Set in the element before Edit, so the dialog opens on this mode instead of being switched
    // to it.
    r->m_nMode = RTC_MODE_COIL;
    r->m_nOnHour = 6;
    ModalScript script;
    script.Dialog(IDD_FBD_RTC, IDCANCEL, [&](CDialog& d) {
        EXPECT_EQ(CString("0"), Chosen(d, IDC_FR_MODE));
        EXPECT_EQ(6, Combo(d, IDC_FR_MODE)->GetCount());
        EXPECT_TRUE(Shown(d, IDC_FR_ON_WEEKDAY));
        // The clock fields stay visible in this mode but cannot be changed.
        EXPECT_FALSE(Enabled(d, IDC_FR_ON_WEEKDAY));
        EXPECT_FALSE(Enabled(d, IDC_FR_OFF_HOUR));
        EXPECT_EQ(CString("6"), Text(d, IDC_FR_ON_HOUR));
        Choose(d, IDC_FR_MODE, "1");
        Type(d, IDC_FR_ON_HOUR, "9");
        // The switch loads the page again, so the 9 typed under mode 1 is dropped and the
        // element's 6 returns.
        Choose(d, IDC_FR_MODE, "0");
        EXPECT_EQ(CString("6"), Text(d, IDC_FR_ON_HOUR));
        // Number 2 belongs to the second clock. The field is not corrected after the refusal, and
        // the script leaves by Cancel.
        script.MessageBox(IDOK);
        Type(d, IDC_FR_NUMBER, "2");
        Press(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
    });
    EXPECT_EQ(IDCANCEL, Edit(r));
    EXPECT_EQ(CString("Timer 02 double used!"), script.messageTexts.at(0));

    // The word is set before the second dialog opens, and the current date is then expected as
    // day, month and year with points between them.
    OverrideBrandWord("GAV");
    auto hx4 = NewProgram(1);
    CRTC* old = static_cast<CRTC*>(Place(ELEM_RTC, hx4.get()));
    old->m_nMode = RTC_MODE_MONTH;
    const CString today = CTime::GetCurrentTime().Format("%d.%m.%y");
    ModalScript series;
    series.Dialog(IDD_FBD_RTC, IDCANCEL, [&](CDialog& d) {
        // This program offers five modes, where the first dialog had six.
        EXPECT_EQ(5, Combo(d, IDC_FR_MODE)->GetCount());
        EXPECT_EQ(today, Text(d, IDC_FR_CURRENT));
    });
    Edit(old, hx4.get());
}

} // namespace
