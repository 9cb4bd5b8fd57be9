// The date format key for key: typed digits refused when the date could no
// longer fall inside the range, fields fixed when an earlier field changes,
// arrow keys stepping a field, set text brought to a valid date and pastes
// of no date undone; then the checks on losing the focus.
#include "controls/CDateFormat.h"
#include "controls/CMultiMaskEdit.h"
#include "tests/controls/EditScript.h"

#include <gtest/gtest.h>

namespace {

// Runs CDateFormat on an edit model without a window and compares text, selection, beeps, messages
// and focus requests with expected values. DateModel wires the three parts together: the model
// passes input to the format, the format works on the model's text, and the host records what
// would reach the user. Most cases are table rows played by RunEditScript on a fresh DateModel, so
// no row sees what another left behind. The last test goes through CMultiMaskEdit to show that a
// date mask brings the same rules into play.
struct DateModel {
    explicit DateModel(bool bDayFirst = false)
    {
        EditMessageMap map;
        // The paste rows and the test on losing the focus depend on these two switches, which
        // route those events to the format.
        map.pasteToFormat = true;
        map.killFocusToFormat = true;
        // The link goes both ways: the format needs the model to read and write its text, the
        // model needs the format to judge keys.
        format.SetOwner(&model);
        model.SetFormat(&format, map);
        // Must be a ScriptHost, because the {paste} action casts the model's host to that type to
        // fill its clipboard.
        model.SetHost(&host);
        format.SetDayFirst(bDayFirst);
    }
    // Declared first and so destroyed last: the model holds a pointer to it.
    ScriptHost host;
    CValidEditModel model;
    CDateFormat format;
};

struct Row {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    bool bDayFirst;
    DateYMD max;  // year 0: the default maximum
    const char* text;
    // The selection before the script runs; equal values mean a bare caret.
    int s, e;
    const char* script;
    const char* expected;  // "text|s,e"
};

// Some rows traced. "1" typed over the 0 of month 09 would make 19, so the month becomes 10 and
// its second digit is selected (1,2). "1" over the first digit of 2000 would make 1000, below
// 1900, so the year becomes 1900 with 7 to 10 selected. With the maximum 2010-06-15, "1" over the
// first digit of month 01 would make 11, and 10 is past June too, so the key is refused.
const Row kRows[] = {
    // months end at 12; the separator place writes the separator and retypes
    {"MonthThirteenRefused", false, {}, "", 0, 0, "13", "1|1,1"},
    {"DigitAtSeparatorLandsInDay", false, {}, "", 0, 0, "031", "03/1|4,4"},
    {"SeparatorTypedAtItsPlace", false, {}, "03", 2, 2, "/", "03/|3,3"},
    {"FebruaryWithoutYearHas28Days", false, {}, "02", 2, 2, "3", "02|2,2"},
    {"AprilHas30Days", false, {}, "04/", 3, 3, "31", "04/3|4,4"},
    {"FullDateTypedThrough", false, {}, "", 0, 0, "12252004", "12/25/2004|10,10"},
    {"LetterIgnored", false, {}, "12/", 3, 3, "a", "12/|3,3"},
    {"NothingPastTheYear", false, {}, "12/25/2004", 10, 10, "1", "12/25/2004|10,10"},
    // a changed month fixes the day, the year's leap day decides
    {"MonthToFebruaryFixesDay", false, {}, "01/31/2001", 1, 1, "2", "02/28/2001|3,5"},
    {"MonthToFebruaryLeapYear", false, {}, "01/31/2000", 1, 1, "2", "02/29/2000|3,5"},
    {"MonthFirstDigitFixesSecond", false, {}, "09/15/2000", 0, 0, "1", "10/15/2000|1,2"},
    {"DayFirstDigitFixesSecond", false, {}, "04/19/2000", 3, 3, "3", "04/30/2000|4,5"},
    // years: no leading 0; a digit that leaves the range pulls the rest up
    {"YearStartingWithZeroRefused", false, {}, "01/01/", 6, 6, "0", "01/01/|6,6"},
    {"YearOverwriteBelowMinimum", false, {}, "01/01/2000", 6, 6, "1", "01/01/1900|7,10"},
    {"LeapDayLosesLeapYear", false, {}, "02/29/2000", 9, 9, "1", "02/28/2001|10,10"},
    // a maximum of 2010-06-15 limits the month in 2010
    {"MaxYearLimitsMonthFirstDigit", false, {2010, 6, 15}, "01/01/2010", 0, 0, "1", "01/01/2010|0,0"},
    {"MaxYearLimitsMonthSecondDigit", false, {2010, 6, 15}, "01/01/2010", 1, 1, "7", "01/01/2010|1,1"},
    {"MaxYearAllowsJune", false, {2010, 6, 15}, "01/01/2010", 1, 1, "6", "06/01/2010|2,2"},
    {"MaxYearLimitsDay", false, {2010, 6, 15}, "06/01/2010", 3, 3, "2", "06/01/2010|3,3"},
    // arrow keys step the field under the caret
    {"UpOnDecemberDoesNothing", false, {}, "12/01/2000", 0, 0, "{up}", "12/01/2000|0,0"},
    {"UpOnNovember", false, {}, "11/01/2000", 1, 1, "{up}", "12/01/2000|1,1"},
    {"DownOnMarchFixesDay", false, {}, "03/31/2001", 0, 0, "{down}", "02/28/2001|0,0"},
    {"UpOnYear", false, {}, "02/29/2000", 8, 8, "{up}", "02/28/2001|8,8"},
    {"DownOnMinimumYear", false, {}, "05/05/1900", 7, 7, "{down}", "05/05/1900|7,7"},
    {"UpOnDayAtMonthEnd", false, {}, "04/30/2000", 4, 4, "{up}", "04/30/2000|4,4"},
    {"DownOnDay", false, {}, "04/30/2000", 3, 3, "{down}", "04/29/2000|3,3"},
    // Backspace moves left inside the text, Delete only at the end
    {"BackspaceInsideMovesLeft", false, {}, "01/01/2000", 3, 3, "{bs}", "01/01/2000|2,2"},
    {"BackspaceAtEndDeletes", false, {}, "01/01/200", 9, 9, "{bs}", "01/01/20|8,8"},
    {"DeleteInMiddleRefused", false, {}, "01/01/2000", 0, 2, "{del}", "01/01/2000|0,2"},
    {"DeleteToEnd", false, {}, "01/01/2000", 5, 10, "{del}", "01/01|5,5"},
    // set text and paste
    {"SetClampsMonthAndDay", false, {}, "", 0, 0, "{set 13/45/2000}", "12/31/2000|0,0"},
    {"SetYearBelowRange", false, {}, "", 0, 0, "{set 02/29/1800}", "02/28/1900|0,0"},
    {"SetAboveMaximum", false, {2010, 6, 15}, "", 0, 0, "{set 12/31/2011}", "06/15/2010|0,0"},
    {"PasteNoDateRestored", false, {}, "01/01/2000", 0, 10, "{paste abc}", "01/01/2000|0,10"},
    {"PasteOutOfRangeRestored", false, {}, "01/01/2000", 0, 10, "{paste 02/30/2000}", "01/01/2000|0,10"},
    {"PasteValidDate", false, {}, "", 0, 0, "{paste 02/29/2004}", "02/29/2004|10,10"},
    // day first: the two leading fields trade rules
    {"DayFirstThirtySecondRefused", true, {}, "", 0, 0, "32", "3|1,1"},
    {"DayFirstMonthThirteenRefused", true, {}, "31/", 3, 3, "13", "31/1|4,4"},
    {"DayFirstSetClamps", true, {}, "", 0, 0, "{set 45/13/2000}", "31/12/2000|0,0"},
};

// Lets gtest print the row's name in a failure instead of its raw bytes. It must stay in Row's
// namespace to be found.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

class DateFormatTable : public testing::TestWithParam<Row> {};

TEST_P(DateFormatTable, LeavesTextAndSelection)
{
    const Row& row = GetParam();
    DateModel m(row.bDayFirst);
    // A row that gives {} has year 0 and keeps the default range; the others change just the upper
    // end, as 1900-01-01 is the default lower end.
    if (row.max.year)
        m.format.SetRange(DateYMD{ 1900, 1, 1 }, row.max);
    // The range has to be set before this, so that the script is judged by the row's own limits.
    m.model.Load(row.text, row.s, row.e);
    RunEditScript(m.model, row.script);
    EXPECT_EQ(EditState(m.model), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, DateFormatTable, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

// Today in the default layout, month first with slashes.
CString TodayText()
{
    const LocalTime now = GetLocalTime();
    CString text;
    text.Format("%02d/%02d/%4d", now.month, now.day, now.year);
    return text;
}

}  // namespace

TEST(DateFormat, BlankGivesTodayAndRangeMessageNamesTheRange)
{
    DateModel m;
    // Two blanks on purpose: the driver drops one after the verb, so the text set is a single
    // blank, not an empty one.
    RunEditScript(m.model, "{set  }");
    EXPECT_EQ(m.model.GetWindowText(), TodayText());
    EXPECT_EQ(m.format.RangeMessage(),
              CString("Please specify a date between 01/01/1900 and 12/31/9999."));
}

TEST(DateFormat, RefusedPasteBeeps)
{
    DateModel m;
    m.model.Load("01/01/2000", 0, 0);
    // Inserted at the caret in front of the old date, this makes no valid date, and the refusal
    // must beep exactly once.
    RunEditScript(m.model, "{paste 99/99/9999}");
    EXPECT_EQ(m.model.BeepCount(), 1);
}

TEST(DateFormat, SetAndGetDate)
{
    DateModel m;
    m.format.SetDate(2004, 2, 29);
    EXPECT_EQ(m.model.GetWindowText(), CString("02/29/2004"));
    EXPECT_EQ(m.format.GetDate(), (DateYMD{ 2004, 2, 29 }));
    // Separator and field order are changed before the next SetDate, which then writes the same
    // day as 29.02.2004; GetDate must read it back by the new order.
    m.format.SetSeparator('.');
    m.format.SetDayFirst(true);
    m.format.SetDate(2004, 2, 29);
    EXPECT_EQ(m.model.GetWindowText(), CString("29.02.2004"));
    EXPECT_EQ(m.format.GetDate(), (DateYMD{ 2004, 2, 29 }));
}

TEST(DateFormat, OutOfRangeDateIsNeverReadBack)
{
    DateModel m;
    m.format.SetRange(DateYMD{ 2000, 1, 1 }, DateYMD{ 2010, 6, 15 });
    // Loaded as the window holds it, past every filter.
    m.model.Load("12/31/2011", 0, 0);
    EXPECT_FALSE(m.format.IsValid());
    // December 2011 lies past the upper end, so the caller gets that end, 2010-06-15, and not the
    // date in the window.
    EXPECT_EQ(m.format.GetDate(), (DateYMD{ 2010, 6, 15 }));
}

TEST(DateFormat, ChecksOnLosingTheFocus)
{
    // Hides the outer Row inside this test. The three counts are the beeps, message boxes and
    // focus requests expected after the focus is lost once.
    struct Row {
        unsigned flags;
        const char* text;
        const char* after;
        int beeps, messages, focus;
    };
    // Kept in a variable because the table stores a plain pointer to its characters; it has to
    // live as long as the rows.
    const CString today = TodayText();
    // February 2000 has 29 days, so 02/30 is set to 02/29. A message flag without its focus flag
    // shows nothing, as the fourth row proves, and DATE_NO_FOCUS_CHECK wins over
    // DATE_SET_IF_EMPTY.
    const Row rows[] = {
        {0, "02/30/2000", "02/30/2000", 0, 0, 0},
        {DATE_BEEP_IF_INVALID | DATE_SET_IF_INVALID, "02/30/2000", "02/29/2000", 1, 0, 0},
        {DATE_FOCUS_IF_INVALID | DATE_MESSAGE_IF_INVALID, "02/30/2000", "02/30/2000", 0, 1, 1},
        {DATE_MESSAGE_IF_INVALID, "02/30/2000", "02/30/2000", 0, 0, 0},
        {DATE_SET_IF_EMPTY | DATE_BEEP_IF_EMPTY, "", today, 1, 0, 0},
        {DATE_FOCUS_IF_EMPTY | DATE_MESSAGE_IF_EMPTY, "", "", 0, 1, 1},
        {DATE_NO_FOCUS_CHECK | DATE_SET_IF_EMPTY, "", "", 0, 0, 0},
        {DATE_SET_IF_INVALID, "02/29/2000", "02/29/2000", 0, 0, 0},
    };
    for (const Row& r : rows) {
        // New for each row, so the counts start at 0.
        DateModel m;
        m.format.ModifyFlags(r.flags, 0);
        m.model.Load(r.text, 0, 0);
        m.model.SendKillFocus();
        // The flags are printed on failure to tell which row it was.
        EXPECT_EQ(m.model.GetWindowText(), CString(r.after)) << r.flags;
        EXPECT_EQ(m.model.BeepCount(), r.beeps) << r.flags;
        EXPECT_EQ(int(m.host.messages.size()), r.messages) << r.flags;
        EXPECT_EQ(m.host.focusTaken, r.focus) << r.flags;
    }
}

TEST(MultiMaskEdit, DateMaskTypesADate)
{
    CMultiMaskEdit edit;
    ScriptHost host;
    CValidEditModel& model = edit.Model();
    model.SetHost(&host);
    edit.SetMask("##/##/####");
    // The casts go through CDateFormat to reach the CEditFormat base of that part, so equal
    // pointers mean that the date rules are the active ones.
    EXPECT_EQ(static_cast<CEditFormat*>(static_cast<CDateFormat*>(&edit)), edit.GetActiveFormat());
    // After "02" the 3 would have to open the day, and no day of February starts with 3, so the
    // text stays at "02".
    RunEditScript(model, "023");
    EXPECT_EQ(EditState(model), "02|2,2") << "February has no 30th";
    // Goes on from the "02" left above: the slash is typed, 28 fills the day, and the 2 of the
    // year brings the second slash with it.
    RunEditScript(model, "/282004");
    EXPECT_EQ(EditState(model), "02/28/2004|10,10");
}
