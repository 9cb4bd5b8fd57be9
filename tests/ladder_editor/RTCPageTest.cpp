// The R page: a new switch's defaults, weekdays and times written as BCD,
// the fields carried between modes, the range checks at OK by mode (months
// and days from 1, only the shown fields), the sun switch's place, and the
// station's table untouched after a refusal.
#include "ladder_editor/CContactCoilDlg.h"

#include "controls/CErrorDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "link/CRelayLink.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Drives the R page, where typed values go into a working record at once and reach the program's
// table when OK accepts them. Tests open a switch with Run, edit it in the callback, and compare
// the ten-byte record afterwards; one plain test calls SetRtcMode on a bare array to cover the
// mode changes without a window. Because ranges are checked at OK, a refusal shows in three
// places: the error text, the field that takes the focus, and the unchanged table. The order of
// steps matters, since a change of mode moves or resets fields that were already filled.
class RTCPageTest : public CoilPageTest {
protected:
    RTCPageTest() : CoilPageTest(OPKIND_R) {}

    const BYTE* Record(int number) const { return program->BlockRecord(BLOCK_R, number); }

    // Presses OK on the editor from inside the page; the refusal's error box
    // is answered and its text kept.
    CString PressOkExpectingRefusal(CInstructionPage& page)
    {
        ShowEditor(page);
        CString shown;
        // The reply has to be scripted before OK is sent, since the box runs inside SendMessage.
        // By the time that call returns, the handler has filled the local string. If no box
        // appears the string stays empty, and the caller's comparison with the expected message
        // fails.
        script.Dialog(IDD_ERROR, IDOK, [&shown](CDialog& box) { shown = static_cast<CTextBoxDlg&>(box).m_strText; });
        page.GetParent()->GetParent()->SendMessage(WM_COMMAND, IDOK, 0);
        return shown;
    }
};

int FocusedId()
{
    CWnd* focus = CWnd::GetFocus();
    // Having no focused window gives 0, so a missing focus fails a comparison with a control id
    // instead of crashing.
    return focus ? focus->GetDlgCtrlID() : 0;
}

TEST_F(RTCPageTest, ANewSwitchShowsModeOneSundaysAndMidnight)
{
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(CString("1"), ChosenItem(page, IDC_RTC_MODE));
        EXPECT_EQ(Loaded(IDS_RTC_MODE1), ControlText(page, IDC_RTC_MODE_TEXT));
        // Index 0 of the weekday lists is Sunday, although the record stores Sunday as 7.
        for (int id : {IDC_RTC_ON_WEEKDAY, IDC_RTC_OFF_WEEKDAY})
            EXPECT_EQ(0, static_cast<CComboBox*>(page.GetDlgItem(id))->GetCurSel());
        for (int id : {IDC_RTC_ON_HOUR, IDC_RTC_ON_MINUTE, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE})
            EXPECT_EQ(CString("00"), ControlText(page, id)) << id;
        EXPECT_EQ(CString("(0-5)"), ControlText(page, IDC_RTC_MODE_RANGE));
        EXPECT_EQ(5, ControlText(page, IDC_RTC_CURRENT).GetLength()) << "the clock as hh:mm";
    }, IDCANCEL);
}

TEST_F(RTCPageTest, WeekdaysAndTimesAreWrittenAsTheRecordsBytes)
{
    Run(4, [this](CInstructionPage& page) {
        // The list starts with mode 0, so an index in it is also the mode number.
        ChooseIndex(page, IDC_RTC_MODE, 2);
        ChooseIndex(page, IDC_RTC_ON_WEEKDAY, 1);   // Monday
        ChooseIndex(page, IDC_RTC_OFF_WEEKDAY, 0);  // Sunday is stored as 7
        page.SetDlgItemText(IDC_RTC_ON_HOUR, "8");
        page.SetDlgItemText(IDC_RTC_ON_MINUTE, "30");
        page.SetDlgItemText(IDC_RTC_OFF_HOUR, "17");
        page.SetDlgItemText(IDC_RTC_OFF_MINUTE, "45");
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("page-rtc").c_str()));
    });
    // The first byte ends in the switch number, and the second carries mode 2 in its high digit.
    // Then come the weekdays, Monday as 1 and Sunday as 7, and the times with one decimal digit
    // per half byte. The single digit 8 is stored as 08.
    const BYTE expected[10] = {0x84, 0x20, 1, 7, 0x08, 0x30, 0x17, 0x45, 0, 0};
    EXPECT_EQ(0, std::memcmp(Record(4), expected, sizeof expected));
}

// Each row: from a record in one mode to another, the weekday bytes and
// the first time byte after the change.
TEST(RtcModes, ChangingTheModeCarriesOrResetsTheFields)
{
    struct Case { const char* what; int from; BYTE on, off, time; int to; BYTE wantOn, wantOff, wantTime; };
    // Mode 4 keeps its weekday in the off byte and puts 7 in the on byte. Going from mode 1 to 4
    // turns 3, 5 into 7, 3, and going back gives 3, 7: the on weekday survives the round trip, but
    // the old off weekday 5 is replaced by Sunday. Mode 3 uses the same bytes for dates, so
    // entering or leaving it resets them instead of carrying them over.
    const Case cases[] = {
        {"interval to adjust keeps the weekday", 1, 3, 5, 0x12, 4, 7, 3, 0x12},
        {"adjust back to interval restores it", 4, 7, 3, 0x12, 2, 3, 7, 0x12},
        {"dates start at 01", 1, 3, 5, 0x12, 3, 1, 1, 1},
        {"dates to interval start from Sunday", 3, 0x24, 0x25, 0x12, 1, 7, 7, 0},
        {"dates to adjust", 3, 0x24, 0x25, 0x12, 4, 0, 7, 0},
        {"coil clears", 2, 3, 5, 0x12, 0, 0, 0, 0},
        {"sun clears", 2, 3, 5, 0x12, 5, 0, 0, 0},
        {"interval to interval keeps", 1, 3, 5, 0x12, 2, 3, 5, 0x12},
    };
    for (const Case& c : cases) {
        // The mode goes into the high digit of the second byte. The four time bytes start out
        // equal, and the first of them is the one compared after the change.
        BYTE r[10] = {0x81, BYTE(c.from << 4), c.on, c.off, c.time, c.time, c.time, c.time, 0, 0};
        SetRtcMode(r, c.to);
        EXPECT_EQ(c.to, RecordMode(r)) << c.what;
        EXPECT_EQ(c.wantOn, r[RTC_ON_WEEKDAY]) << c.what;
        EXPECT_EQ(c.wantOff, r[RTC_OFF_WEEKDAY]) << c.what;
        EXPECT_EQ(c.wantTime, r[RTC_ON_HOUR]) << c.what;
    }
}

TEST_F(RTCPageTest, TheWeekdayOfModeFourComesBackAsTheOnWeekday)
{
    Run(1, [](CInstructionPage& page) {
        // A control counts as visible only while its parent windows are visible too, so the editor
        // must be shown before the visibility checks below.
        ShowEditor(page);
        ChooseIndex(page, IDC_RTC_ON_WEEKDAY, 3);
        ChooseIndex(page, IDC_RTC_MODE, 4);
        // The record has moved the weekday to its off byte, yet the page goes on showing it in the
        // on list.
        EXPECT_EQ(3, static_cast<CComboBox*>(page.GetDlgItem(IDC_RTC_ON_WEEKDAY))->GetCurSel());
        EXPECT_FALSE(page.GetDlgItem(IDC_RTC_OFF_WEEKDAY)->IsWindowVisible());
        EXPECT_TRUE(page.GetDlgItem(IDC_RTC_SECOND)->IsWindowVisible());
        EXPECT_EQ(8, ControlText(page, IDC_RTC_CURRENT).GetLength()) << "the clock as hh:mm:ss";
        ChooseIndex(page, IDC_RTC_MODE, 3);
        // Mode 3 starts its date fields at 01, since a month or day of 00 would be refused at OK.
        EXPECT_EQ(CString("01"), ControlText(page, IDC_RTC_ON_YEAR));
        EXPECT_EQ(CString("01"), ControlText(page, IDC_RTC_OFF_MINUTE));
        ChooseIndex(page, IDC_RTC_MODE, 1);
        // The passage through mode 3 has reset the weekday to Sunday, so it is chosen again before
        // the second trip from mode 1 to 4 and back.
        ChooseIndex(page, IDC_RTC_ON_WEEKDAY, 3);
        ChooseIndex(page, IDC_RTC_MODE, 4);
        ChooseIndex(page, IDC_RTC_MODE, 1);
        EXPECT_EQ(3, static_cast<CComboBox*>(page.GetDlgItem(IDC_RTC_ON_WEEKDAY))->GetCurSel());
    });
    EXPECT_EQ(3, Record(1)[RTC_ON_WEEKDAY]);
    // Sunday is what the return from mode 4 leaves in the off byte.
    EXPECT_EQ(7, Record(1)[RTC_OFF_WEEKDAY]);
}

// Each row: the date fields typed in mode 3 and the field that takes the
// focus with the date message, or 0 when OK is accepted.
TEST_F(RTCPageTest, DatesAreCheckedAtOkWithMonthsAndDaysFromOne)
{
    struct Case { const char* onYear; const char* offYear; const char* onDate[2]; const char* offDate[2]; int focus; };
    // 29 February passes with the year 24, a leap year, and is refused on the day field with 23.
    // The other rows try month 13, 31 April, and a zero month or day on either side.
    const Case cases[] = {
        {"24", "24", {"01", "31"}, {"02", "29"}, 0},
        {"24", "23", {"01", "31"}, {"02", "29"}, IDC_RTC_OFF_MINUTE},
        {"24", "24", {"13", "01"}, {"12", "31"}, IDC_RTC_ON_HOUR},
        {"24", "24", {"04", "31"}, {"12", "31"}, IDC_RTC_ON_MINUTE},
        {"24", "24", {"00", "10"}, {"12", "31"}, IDC_RTC_ON_HOUR},
        {"24", "24", {"03", "10"}, {"00", "31"}, IDC_RTC_OFF_HOUR},
        {"24", "24", {"03", "00"}, {"12", "31"}, IDC_RTC_ON_MINUTE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.onYear << " " << c.onDate[0] << "." << c.onDate[1] << " -> "
                                          << c.offYear << " " << c.offDate[0] << "." << c.offDate[1]);
        Run(2, [this, &c](CInstructionPage& page) {
            // The mode has to be chosen before the dates are typed, because entering mode 3 sets
            // the date fields back to 01.
            ChooseIndex(page, IDC_RTC_MODE, 3);
            page.SetDlgItemText(IDC_RTC_ON_YEAR, c.onYear);
            page.SetDlgItemText(IDC_RTC_OFF_YEAR, c.offYear);
            // In mode 3 the hour edits hold the month and the minute edits the day, which is why
            // the expected focus in the table names those controls.
            page.SetDlgItemText(IDC_RTC_ON_HOUR, c.onDate[0]);
            page.SetDlgItemText(IDC_RTC_ON_MINUTE, c.onDate[1]);
            page.SetDlgItemText(IDC_RTC_OFF_HOUR, c.offDate[0]);
            page.SetDlgItemText(IDC_RTC_OFF_MINUTE, c.offDate[1]);
            // A row with valid dates ends here and leaves the OK to Run. A refused row presses OK
            // itself, and Run then cancels the editor that is still open.
            if (!c.focus)
                return;
            EXPECT_EQ(Loaded(IDS_RTC_RANGE_DATE), PressOkExpectingRefusal(page));
            EXPECT_EQ(c.focus, FocusedId());
        }, c.focus ? IDCANCEL : IDOK);
        // Mode 1 is the default of an untouched record, so finding it shows that the mode 3 chosen
        // on the page was not stored.
        EXPECT_EQ(c.focus ? 1 : 3, RecordMode(Record(2))) << "a refusal leaves the table as it was";
        // The table goes back to its defaults before the next row. Without this, the mode 3 stored
        // by the accepted first row would still be there and the check for mode 1 after a refusal
        // would fail.
        program->ResetBlockParameters();
    }
}

TEST_F(RTCPageTest, AnHourOfTwentyFourIsRefusedAtOkThoughTheWorkingRecordHoldsIt)
{
    Run(1, [this](CInstructionPage& page) {
        page.SetDlgItemText(IDC_RTC_ON_HOUR, "24");
        // Typing does not test the hour's upper limit: 24 goes straight into the working record as
        // 0x24, and the check at OK stops it.
        EXPECT_EQ(0x24, page.CurrentRecord()[RTC_ON_HOUR]);
        EXPECT_EQ(Loaded(IDS_RTC_RANGE_TIME), PressOkExpectingRefusal(page));
        EXPECT_EQ(IDC_RTC_ON_HOUR, FocusedId());
    }, IDCANCEL);
    EXPECT_EQ(0, Record(1)[RTC_ON_HOUR]);
}

TEST_F(RTCPageTest, TheAdjustModeChecksOnlyItsOwnFields)
{
    Run(1, [this](CInstructionPage& page) {
        // The 99 is typed while the field is still shown. Mode 4 then hides it, so it must neither
        // block OK nor be named by the error.
        page.SetDlgItemText(IDC_RTC_OFF_HOUR, "99");  // left over from mode 1, hidden in mode 4
        ChooseIndex(page, IDC_RTC_MODE, 4);
        page.SetDlgItemText(IDC_RTC_ON_HOUR, "23");
        page.SetDlgItemText(IDC_RTC_SECOND, "60");
        EXPECT_EQ(Loaded(IDS_RTC_RANGE_TIME), PressOkExpectingRefusal(page));
        EXPECT_EQ(IDC_RTC_SECOND, FocusedId());
        // The refusal leaves the page open with its values, so correcting the seconds is enough
        // for the OK that Run presses.
        page.SetDlgItemText(IDC_RTC_SECOND, "30");
    });
    // Compared from the mode byte on: mode 4, both weekdays Sunday, 23:00, the hidden 99 still in
    // the off hour, and the seconds 30 in the place of the off minute. The array has room for
    // eight bytes, but seven are compared.
    const BYTE expected[8] = {0x40, 7, 7, 0x23, 0, 0x99, 0x30};
    EXPECT_EQ(0, std::memcmp(Record(1) + 1, expected, 7));
}

TEST_F(RTCPageTest, TheSunSwitchStoresItsPlaceAndRefusesALongitudeAbove180)
{
    Run(5, [this](CInstructionPage& page) {
        ShowEditor(page);
        ChooseIndex(page, IDC_RTC_MODE, 5);
        EXPECT_TRUE(page.GetDlgItem(IDC_RTC_LONGITUDE)->IsWindowVisible());
        EXPECT_FALSE(page.GetDlgItem(IDC_RTC_ON_HOUR)->IsWindowVisible());
        // One above the limit of 180. The refusal must put the focus on the longitude, and the
        // field is then corrected on the same open page.
        page.SetDlgItemText(IDC_RTC_LONGITUDE, "181");
        EXPECT_EQ(Loaded(IDS_RTC_RANGE_SUN), PressOkExpectingRefusal(page));
        EXPECT_EQ(IDC_RTC_LONGITUDE, FocusedId());
        page.SetDlgItemText(IDC_RTC_LONGITUDE, "5");
        page.SetDlgItemText(IDC_RTC_LATITUDE, "31");
        page.SetDlgItemText(IDC_RTC_OFFSET, "15");
        page.CheckRadioButton(IDC_RTC_EAST, IDC_RTC_WEST, IDC_RTC_WEST);
        page.CheckRadioButton(IDC_RTC_SOUTH, IDC_RTC_NORTH, IDC_RTC_NORTH);
        page.CheckRadioButton(IDC_RTC_MINUS, IDC_RTC_PLUS, IDC_RTC_PLUS);
        // CheckRadioButton changes the marks without telling the page. The clicks send the
        // notifications a user's choice would, so the page can take the directions into its
        // record.
        for (int id : {IDC_RTC_WEST, IDC_RTC_NORTH, IDC_RTC_PLUS})
            ClickButton(page, id);
        SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("page-rtc-sun").c_str());
    });
    // Mode 5 reuses the weekday and time bytes for the place. The typed numbers are stored digit
    // by digit: longitude 5 as 0x05, latitude 31 as 0x31 and offset 15 as 0x15.
    const BYTE expected[8] = {0x50, 0x11, 0x05, 0x00, 1, 0x31, 0x15};
    EXPECT_EQ(0, std::memcmp(Record(5) + 1, expected, 7));
}

TEST_F(RTCPageTest, ReChoosingTheShownNumberShowsItsRecordAgain)
{
    Run(3, [](CInstructionPage& page) {
        page.SetDlgItemText(IDC_RTC_ON_HOUR, "12");
        ChooseItem(page, IDC_ELEMENT_NUMBER, "03");
        EXPECT_EQ(CString("00"), ControlText(page, IDC_RTC_ON_HOUR));
        // The working record is reloaded together with the controls. If it still held 0x12, the OK
        // that follows would store an hour the page no longer shows.
        EXPECT_EQ(0, page.CurrentRecord()[RTC_ON_HOUR]);
    });
    EXPECT_EQ(0, Record(3)[RTC_ON_HOUR]);
}

TEST_F(RTCPageTest, OlderSeriesOffersNoSunModeAndARunningStationLocksTheFields)
{
    Station(1, 0);
    program->m_bSimulating = 1;
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(CString("(0-4)"), ControlText(page, IDC_RTC_MODE_RANGE));
        // Five entries stand for the modes 0 to 4, so the sun mode 5 is missing from the list and
        // not merely refused.
        EXPECT_EQ(5, static_cast<CComboBox*>(page.GetDlgItem(IDC_RTC_MODE))->GetCount());
        for (int id : {IDC_ELEMENT_NUMBER, IDC_RTC_MODE, IDC_RTC_ON_WEEKDAY, IDC_RTC_ON_HOUR, IDC_RTC_OFF_MINUTE})
            EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
        // The symbol button is the exception to the lock and stays usable while the station runs.
        EXPECT_TRUE(page.GetDlgItem(IDC_PAGE_SYMBOL)->IsWindowEnabled());
    }, IDCANCEL);
}

} // namespace

namespace {

TEST_F(RTCPageTest, TheClockShownIsTheControllersWhileLinkedOrRunning)
{
    // The controller's clock is a global shared with other tests, so it is saved here and put back
    // at the end.
    const RelayClock saved = RelayClockTime;
    RelayClockTime = RelayClock{24, 2, 29, 4, 7, 5, 9};
    program->m_bLinked = 1;
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(CString("07:05"), ControlText(page, IDC_RTC_CURRENT));
        // The mode decides the form of the clock: hours and minutes in mode 1, seconds added in
        // mode 4, and the date in mode 3.
        ChooseIndex(page, IDC_RTC_MODE, 4);
        EXPECT_EQ(CString("07:05:09"), ControlText(page, IDC_RTC_CURRENT));
    }, IDCANCEL);
    program->m_bSimulating = 1;
    // Writing the mode byte directly puts switch 2 into mode 3 before its page opens, so the date
    // is shown from the start.
    program->BlockRecord(BLOCK_R, 2)[1] = 0x30;
    Run(2, [](CInstructionPage& page) { EXPECT_EQ(CString("24.02.29"), ControlText(page, IDC_RTC_CURRENT)); }, IDCANCEL);
    RelayClockTime = saved;
}

} // namespace
