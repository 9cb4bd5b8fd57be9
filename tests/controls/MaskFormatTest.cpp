// The masked, decimal and hexadecimal edits key for key: each row starts from
// a text and a selection, runs a script of keys, pastes and sets, and checks
// the text and selection left.
#include "controls/CMaskFormat.h"
#include "tests/controls/EditScript.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Chooses the format class MaskModel builds and, with it, whether set text is filtered.
enum class Kind { Mask, Decimal, Hex };

// One test case: text is loaded with the selection s to e, script is run on it, and expected holds
// the resulting text and selection in one string, so 12.34|5,5 means the caret stands behind the
// fifth character.
struct Row {
    const char* name;
    Kind kind;
    const char* mask;
    const char* text;
    int s, e;
    const char* script;
    const char* expected;  // "text|s,e"
};

// Holds one host, model and format wired together by address, so the object has to stay where it
// was built for as long as a test uses it.
class MaskModel {
public:
    MaskModel(Kind kind, const char* mask)
    {
        // All three kinds are kept through a CMaskFormat pointer, which lets one table and one
        // test body drive them.
        if (kind == Kind::Decimal)
            format = std::make_unique<CDecimalMaskFormat>(mask);
        else if (kind == Kind::Hex)
            format = std::make_unique<CHexMaskFormat>(mask);
        else
            format = std::make_unique<CMaskFormat>(mask);
        EditMessageMap map;
        // The hexadecimal edit takes set text as it is but still filters pastes: {set 12XY} leaves
        // 12XY, while {paste 12XY} leaves 12.
        map.filterSetText = kind != Kind::Hex;
        format->SetOwner(&model);
        model.SetFormat(format.get(), map);
        model.SetHost(&host);
    }
    ScriptHost host;
    CValidEditModel model;
    std::unique_ptr<CMaskFormat> format;
};

// Worked cases: in ##.## the keys 12345 put 1 and 2 in place, 3 meets the point, which is filled
// in before the 3 is entered again, 4 fills the mask and 5 is ignored. Typing 98 over 12.34 from 0
// ends at 3 in the mask edit, behind the point; the decimal edit would wait before it, and only
// the next digit crosses, so 98 from 1 gives 19.84. A paste that is cut leaves the caret at 0, one
// that fits whole leaves it at the end.
const Row kRows[] = {
    // typing fills from the left; literals are filled in and the digit retyped
    {"MaskTypesThroughPoint", Kind::Mask, "##.##", "", 0, 0, "12345", "12.34|5,5"},
    {"MaskOverwritesAndStepsOverPoint", Kind::Mask, "##.##", "12.34", 0, 0, "9", "92.34|1,1"},
    {"MaskSecondDigitStepsOverPoint", Kind::Mask, "##.##", "12.34", 0, 0, "98", "98.34|3,3"},
    {"MaskPointTypedAtItsPlace", Kind::Mask, "##.##", "12", 2, 2, ".", "12.|3,3"},
    {"MaskLetterIgnored", Kind::Mask, "####", "12", 2, 2, "a-", "12|2,2"},
    {"MaskBackspaceAtEnd", Kind::Mask, "##.##", "12.34", 5, 5, "{bs}", "12.3|4,4"},
    {"MaskBackspaceBeforeLast", Kind::Mask, "##.##", "12.34", 4, 4, "{bs}", "12.3|4,4"},
    {"MaskBackspaceElsewhereDoesNothing", Kind::Mask, "##.##", "12.34", 2, 2, "{bs}", "12.34|2,2"},
    {"MaskDeleteMiddleRefused", Kind::Mask, "##.##", "12.34", 1, 3, "{del}", "12.34|1,3"},
    {"MaskDeleteToEnd", Kind::Mask, "##.##", "12.34", 2, 5, "{del}", "12|2,2"},
    {"MaskDigitOverMiddleSelection", Kind::Mask, "##.##", "12.34", 0, 2, "9", "9.34|1,1"},
    {"MaskPasteCut", Kind::Mask, "##.##", "", 0, 0, "{paste 123456}", "12.34|0,0"},
    {"MaskSetCutsFloat", Kind::Mask, "#.##", "", 0, 0, "{set 0.500000}", "0.50|0,0"},
    {"MaskSetNeverRounds", Kind::Mask, "#.##", "", 0, 0, "{set 1.999}", "1.99|0,0"},
    {"MaskSetStopsAtWrongLiteral", Kind::Mask, "#.##", "", 0, 0, "{set 12.5}", "1.2|0,0"},
    {"MaskSetNegativeEmpty", Kind::Mask, "####", "", 0, 0, "{set -5}", "|0,0"},
    {"MaskRejectedPasteKeepsSelection", Kind::Mask, "####", "12", 1, 2, "{paste x}", "1|1,1"},
    {"MaskCutRefusedByDeleteRule", Kind::Mask, "##.##", "12.34", 0, 2, "{cut}", "12.34|0,2"},
    {"MaskCutEmptySelectionNothing", Kind::Mask, "##.##", "12.34", 5, 5, "{cut}", "12.34|5,5"},
    {"MaskClearToEnd", Kind::Mask, "##.##", "12.34", 3, 5, "{clear}", "12.|3,3"},
    {"EmptyMaskIsPlainEdit", Kind::Mask, "", "", 0, 0, "ab-1{set x.y}", "x.y|0,0"},
    // decimal: no step over the point; an early point pads with zeros
    {"DecimalPointPadsWhole", Kind::Decimal, "##.##", "", 0, 0, "5.", "05.|3,3"},
    {"DecimalDigitAfterPaddedPoint", Kind::Decimal, "##.##", "", 0, 0, "5.2", "05.2|4,4"},
    {"DecimalPointPadsLongWhole", Kind::Decimal, "####.#", "5", 1, 1, ".", "0005.|5,5"},
    {"DecimalOverwriteStaysBeforePoint", Kind::Decimal, "##.##", "12.34", 1, 1, "9", "19.34|2,2"},
    {"DecimalDigitAtPointRetyped", Kind::Decimal, "##.##", "12.34", 1, 1, "98", "19.84|4,4"},
    {"DecimalPointIgnoredWithoutPoint", Kind::Decimal, "####", "12", 2, 2, ".", "12|2,2"},
    {"DecimalBackspaceRule", Kind::Decimal, "##.##", "12.34", 2, 2, "{bs}", "12.34|2,2"},
    // hexadecimal
    {"HexTypesDigitsAsTyped", Kind::Hex, "####", "", 0, 0, "1aF0", "1aF0|4,4"},
    {"HexFifthAndGIgnored", Kind::Hex, "####", "", 0, 0, "12G34", "1234|4,4"},
    {"HexOverwrites", Kind::Hex, "##", "3F", 0, 0, "7", "7F|1,1"},
    {"HexSetNotFiltered", Kind::Hex, "####", "", 0, 0, "{set 12XY}", "12XY|0,0"},
    {"HexPasteFiltered", Kind::Hex, "####", "", 0, 0, "{paste 12XY}", "12|0,0"},
    {"HexPasteValid", Kind::Hex, "####", "", 0, 0, "{paste 1A2B}", "1A2B|4,4"},
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of Row;
// without it a failing case would print the raw bytes of the struct.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

class MaskFormatTable : public testing::TestWithParam<Row> {};

TEST_P(MaskFormatTable, LeavesTextAndSelection)
{
    const Row& row = GetParam();
    // Each row gets its own model, so the rows can be reordered or run singly.
    MaskModel m(row.kind, row.mask);
    m.model.Load(row.text, row.s, row.e);
    RunEditScript(m.model, row.script);
    EXPECT_EQ(EditState(m.model), row.expected);
}

// The row name becomes part of the test name, so it must be unique in the table and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Keys, MaskFormatTable, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

// The copy to the clipboard does not depend on the removal: the selection 0 to 2 is copied as 12,
// yet the text keeps it because only a deletion reaching the end of the text is accepted.
TEST(MaskFormat, CutCopiesEvenWhenDeleteIsRefused)
{
    MaskModel m(Kind::Mask, "##.##");
    m.model.Load("12.34", 0, 2);
    RunEditScript(m.model, "{cut}");
    EXPECT_EQ(m.host.clipboard, "12");
    EXPECT_EQ(m.model.GetWindowText(), "12.34");
}

TEST(MaskFormat, NewMaskCutsTextOnlyWithWindow)
{
    MaskModel m(Kind::Mask, "####");
    m.model.Load("1234", 0, 0);
    // A new mask is applied to the present text at once: 1234 under two digit places becomes 12.
    m.format->SetMask("##");
    EXPECT_EQ(m.model.GetWindowText(), "12");

    // Stands for an edit whose window does not exist; SetMask then leaves the text alone, so 1234
    // survives the mask # below.
    struct NoWindow : ScriptHost {
        bool HasWindow() const override { return false; }
    } none;
    m.model.SetHost(&none);
    m.model.Load("1234", 0, 0);
    m.format->SetMask("#");
    EXPECT_EQ(m.model.GetWindowText(), "1234");
}

TEST(HexMaskFormat, HexToInt)
{
    EXPECT_EQ(CHexMaskFormat::HexToInt("00ff"), 255);
    // Digits count in either case: 1*4096 + 10*256 + 2*16 + 11 = 6699. An empty string gives 0.
    EXPECT_EQ(CHexMaskFormat::HexToInt("1A2B"), 6699);
    EXPECT_EQ(CHexMaskFormat::HexToInt(""), 0);
}

}  // namespace
