// Operand numbers typed in overwrite fashion: the text cut to two digits by
// where the caret stands, checked against the chosen source's range.
#include "ladder_editor/SourceNumberField.h"

#include <gtest/gtest.h>

namespace {

// Sources by their list index: 1 V, 2 A, 3 T, 5 AT, 7 DR, 15 F.
TEST(SourceNumberField, TypedTextsAreCutCheckedAndKept)
{
    struct Case { const char* typed; int caret; int source; BOOL accepted; const char* result; };
    const Case cases[] = {
        {"0", 1, 3, TRUE, "0"},     {"00", 2, 3, FALSE, ""},     {"5", 1, 3, TRUE, "5"},
        {"125", 3, 7, TRUE, "25"},  {"512", 1, 7, TRUE, "52"},   {"512", 0, 7, TRUE, "52"},
        {"152", 2, 3, TRUE, "15"},  {"1F", 2, 3, TRUE, "1F"},    {"20", 2, 3, FALSE, ""},
        {"FF", 2, 7, TRUE, "F0"},   {"F1", 2, 7, TRUE, "F0"},    {"05", 2, 5, FALSE, ""},
        {"04", 2, 5, TRUE, "04"},   {"09", 2, 1, FALSE, ""},     {"G1", 2, 3, FALSE, ""},
        {"", 0, 3, TRUE, ""},       {"FF", 2, 0, TRUE, "FF"},    {"1F", 2, 15, TRUE, "1F"},
    };
    for (const Case& c : cases) {
        CString text = c.typed;
        EXPECT_EQ(c.accepted, ValidateSourceNumber(text, c.caret, c.source)) << c.typed << " " << c.source;
        if (c.accepted) {
            EXPECT_EQ(CString(c.result), text) << c.typed << " " << c.source;
        }
    }
}

TEST(SourceNumberField, EmptyAndZeroTextsStandForNumberOne)
{
    EXPECT_EQ(1, SourceNumberValue(""));
    EXPECT_EQ(1, SourceNumberValue("0"));
    EXPECT_EQ(1, SourceNumberValue("00"));
    EXPECT_EQ(5, SourceNumberValue("5"));
    EXPECT_EQ(0x1F, SourceNumberValue("1F"));
}

} // namespace
