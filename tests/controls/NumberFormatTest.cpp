// The number format and integer edit key for key: typing within the digit
// limits, the sign toggled wherever the caret stands, the point, grouping
// with the caret kept beside its digit, pastes and the prefix.
#include "controls/CNumberFormat.h"
#include "tests/controls/EditScript.h"

#include <gtest/gtest.h>

namespace {

// One case as loaded, run and compared by the table test; integerMap selects the message map of
// the integer edit, in which key-down messages do not go to the format.
struct Row {
    const char* name;
    const char* mask;
    int groups;  // digits per group, 0 none
    bool integerMap;
    const char* text;
    int s, e;
    const char* script;
    const char* expected;
};

// Wires a number format to a model and a host, with the mask and grouping of one row.
struct NumberModel {
    NumberModel(const char* mask, int groups, bool integerMap)
    {
        EditMessageMap map;
        map.keyDownToFormat = !integerMap;
        format.SetOwner(&model);
        model.SetFormat(&format, map);
        model.SetHost(&host);
        format.SetMask(mask);
        // The mask can set the group size itself, as #,###.## gives 3, so the row's own size is
        // applied after it and has the last word.
        format.SetDigitsPerGroup(groups);
    }
    ScriptHost host;
    CValidEditModel model;
    CNumberFormat format;
};

// Worked cases: 1234567 gains two separators, so the caret behind the seventh digit stands at 9.
// Deleting the 1 of 1,234 also removes the separator, and a backspace at its end regroups to 123
// with the caret at 3. Pasting 1234.56 into ###.# keeps three whole digits and one decimal, 123.5,
// without rounding. A second point is not inserted but moves the caret behind the existing one,
// and a toggled sign shifts the caret by one, 3 to 4 and back.
const Row kRows[] = {
    {"IntegerTypesFive", "#####", 0, true, "", 0, 0, "123456", "12345|5,5"},
    {"IntegerOverwritesWhenFull", "#####", 0, true, "12345", 0, 0, "9", "92345|1,1"},
    {"SignToggledFromInside", "#####", 0, true, "123", 3, 3, "-", "-123|4,4"},
    {"SignToggledBack", "#####", 0, true, "-123", 4, 4, "-", "123|3,3"},
    {"IntegerRefusesPoint", "#####", 0, true, "12", 2, 2, ".a", "12|2,2"},
    {"PointAppended", "###.#", 0, false, "12", 2, 2, ".5", "12.5|4,4"},
    {"DecimalsFullIgnored", "###.#", 0, false, "12.5", 4, 4, "7", "12.5|4,4"},
    {"PointAgainJumpsBehindPoint", "###.#", 0, false, "12.5", 0, 0, ".", "12.5|3,3"},
    {"FourthWholeDigitIgnored", "###.#", 0, false, "123", 3, 3, "4", "123|3,3"},
    {"PasteCutToLimits", "###.#", 0, false, "", 0, 0, "{paste 1234.56}", "123.5|0,0"},
    {"PasteDropsLetters", "###.#", 0, false, "", 0, 0, "{paste 12a3}", "123|0,0"},
    {"GroupingKeepsCaret", "#########", 3, false, "", 0, 0, "1234567", "1,234,567|9,9"},
    {"DeleteRegroups", "#########", 3, false, "1,234", 0, 0, "{del}", "234|0,0"},
    {"PrefixTypedOver", "T=####", 0, false, "", 0, 0, "12", "T=12|4,4"},
    {"SetFloatCut", "#####", 0, true, "", 0, 0, "{set 3.75}", "3|0,0"},
    {"BackspaceRegroups", "#########", 3, false, "1,234", 5, 5, "{bs}", "123|3,3"},
};

void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

class NumberFormatTable : public testing::TestWithParam<Row> {};

TEST_P(NumberFormatTable, LeavesTextAndSelection)
{
    const Row& row = GetParam();
    // Built afresh for each row, so a toggled sign or a changed grouping cannot reach the next
    // case.
    NumberModel m(row.mask, row.groups, row.integerMap);
    m.model.Load(row.text, row.s, row.e);
    RunEditScript(m.model, row.script);
    EXPECT_EQ(EditState(m.model), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, NumberFormatTable, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

TEST(NumberFormat, MaskSettings)
{
    NumberModel m("#####", 0, true);
    EXPECT_EQ(m.format.GetMaxWholeDigits(), 5);
    EXPECT_EQ(m.format.GetMaxDecimalPlaces(), 0);
    // The sign needs no place of its own in the mask; ##### accepts -12345 as well.
    EXPECT_TRUE(m.format.IsNegativeAllowed());
    // The format object is reused, so each new mask must replace the limits of the last. The
    // separator is not counted as a digit: #,### gives four whole digits, and the three places
    // behind the comma give the group size.
    m.format.SetMask("#,###.##");
    EXPECT_EQ(m.format.GetMaxWholeDigits(), 4);
    EXPECT_EQ(m.format.GetMaxDecimalPlaces(), 2);
    EXPECT_EQ(m.format.GetDigitsPerGroup(), 3);
    EXPECT_EQ(m.format.GetMask(), "#,###.##");
    // The characters before the first # become the prefix and take none of the four digits.
    m.format.SetMask("T=####");
    EXPECT_EQ(m.format.GetPrefix(), "T=");
    EXPECT_EQ(m.format.GetMaxWholeDigits(), 4);
    m.model.Load("", 0, 0);
    // A redraw of an empty edit must not write the prefix into the text, or an untouched edit
    // would read T= instead of nothing.
    m.model.Redraw();
    EXPECT_EQ(m.model.GetWindowText(), "");
}

TEST(NumberFormat, ValueReadsStandardNumber)
{
    NumberModel m("###.#", 0, false);
    // Sent as set text rather than typed, so the value is read from text that went through that
    // path.
    m.model.SendSetText("-12.5");
    EXPECT_DOUBLE_EQ(m.format.GetValue(), -12.5);
}

}  // namespace
