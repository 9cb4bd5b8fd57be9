// The program base's helpers for the analog simulations and the emulated
// panel: sample filters, the IP digit editor and operand stepping.
#include "link/CProgramBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

// Exercises the static helpers and the panel digit cells of CProgramBase on plain values, without
// a link or a controller. The operand helpers take type, high digit and low digit by pointer and
// change them in place, so each row starts from fresh copies. The IP helpers share m_PanelDigits:
// one writes the cells and the other reads them back.
TEST(ProgramBaseUtils, TrimmedMeanDropsOneHighestAndOneLowestSample)
{
    struct Case {
        std::vector<int> v;
        int mean;
    };
    // One highest and one lowest sample leave the sum before it is divided by the count less two:
    // {9, 1, 9, 1, 5} gives (25 - 9 - 1) / 3 = 5, so a repeated extreme is dropped just once.
    const Case cases[] = {
        {{5, 1, 9, 5}, 5}, {{7, 7, 7, 7}, 7}, {{3, 8}, 11}, {{4}, 0},
        {{9, 1, 9, 1, 5}, 5}, {{-5, -1, -3}, -3}, {{10, 10, 2}, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.mean, CProgramBase::TrimmedMean(c.v.data(), int(c.v.size())));
    // On a tie the first position wins: 9 is at 1 and 3, 1 is at 2 and 4.
    const int ties[] = {2, 9, 1, 9, 1};
    EXPECT_EQ(1, CProgramBase::IndexOfMax(ties, 5));
    EXPECT_EQ(2, CProgramBase::IndexOfMin(ties, 5));
    EXPECT_EQ(22, CProgramBase::SumValues(ties, 5));
}

TEST(ProgramBaseUtils, TrimTrailingBlanksKeepsLeadingOnes)
{
    EXPECT_STREQ("  AB C", CProgramBase::TrimTrailingBlanks("  AB C   "));
    EXPECT_STREQ("", CProgramBase::TrimTrailingBlanks("   "));
}

TEST(ProgramBaseUtils, IpDigitsSplitAndJoinBack)
{
    CProgramBase p;
    const BYTE address[4] = {192, 168, 7, 255};
    // The first octet sits in the lowest byte, so 192 fills cells 16 to 18 and 255 fills cells 28
    // to 30.
    const DWORD ip = DWORD(address[0]) | DWORD(address[1]) << 8 | DWORD(address[2]) << 16 |
                     DWORD(address[3]) << 24;
    p.m_PanelDigits[19] = 42; // the fourth cell of each group is left alone
    p.SplitIpDigits(16, ip);
    EXPECT_EQ(1, p.m_PanelDigits[16]);
    EXPECT_EQ(9, p.m_PanelDigits[17]);
    EXPECT_EQ(2, p.m_PanelDigits[18]);
    EXPECT_EQ(42, p.m_PanelDigits[19]);
    BYTE out[4] = {};
    p.JoinIpDigits(16, out);
    EXPECT_EQ(0, std::memcmp(address, out, 4));

    // Three nines make 999, which is capped at 255; cutting it to a byte would give 231.
    p.m_PanelDigits[32] = p.m_PanelDigits[33] = p.m_PanelDigits[34] = 9;
    p.JoinIpDigits(32, out);
    EXPECT_EQ(255, out[0]);
    // Cells past the 64 digits are never touched.
    p.SplitIpDigits(60, ip);
    // The first group still fits in cells 60 to 62. The second would start at cell 64, so its
    // octet reads as 0.
    p.JoinIpDigits(60, out);
    EXPECT_EQ(0, out[1]);
}

TEST(ProgramBaseUtils, OperandNamesOfTheMappingPage)
{
    EXPECT_STREQ(" I0C", CProgramBase::FormatOperandName(1, 12));
    EXPECT_STREQ(" N7F", CProgramBase::FormatOperandName(26, 127));
    EXPECT_STREQ("DRF0", CProgramBase::FormatOperandName(31, 240));
    EXPECT_STREQ("LG01", CProgramBase::FormatOperandName(40, 1));
    EXPECT_STREQ("    ", CProgramBase::FormatOperandName(5, 1));
}

TEST(ProgramBaseUtils, OperandTypeCycles)
{
    struct Case {
        int type;
        int direction;
        int next;
    };
    // Two separate rings: 1, 4, 6, 26 and 7, 8, 31. Direction 2 walks them backwards, and a change
    // of type restarts the number at 01.
    const Case cases[] = {{1, 1, 4}, {4, 1, 6}, {6, 1, 26}, {26, 1, 1}, {7, 1, 8}, {8, 1, 31},
                          {31, 1, 7}, {1, 2, 26}, {26, 2, 6}, {4, 2, 1}, {7, 2, 31}, {31, 2, 8},
                          {8, 2, 7}};
    for (const Case& c : cases) {
        int type = c.type, high = 3, low = 5;
        CProgramBase::CycleOperandType(&type, &high, &low, c.direction);
        EXPECT_EQ(c.next, type) << c.type << " dir " << c.direction;
        EXPECT_EQ(0, high);
        EXPECT_EQ(1, low);
    }
    // Type 40 is in neither ring, so the number must survive too.
    int type = 40, high = 3, low = 5;
    CProgramBase::CycleOperandType(&type, &high, &low, 1);
    EXPECT_EQ(40, type);
    EXPECT_EQ(3, high);
    EXPECT_EQ(5, low);
}

TEST(ProgramBaseUtils, OperandNumberStepping)
{
    struct Case {
        const char* what;
        int type, high, low, direction, digit;
        int newHigh, newLow;
    };
    // Digits wrap without a carry: M7F steps to M70, not to the next high digit. A result of 00
    // becomes 01, and DR ends at F0, so raising the high digit of DRE5 drops the low digit to 0.
    const Case cases[] = {
        {"M7F low up", 6, 7, 0xF, 1, 1, 7, 0},
        {"M0F low up", 6, 0, 0xF, 1, 1, 0, 1},
        {"Q08 low up", 4, 0, 8, 1, 1, 0, 1},
        {"I0C low up", 1, 0, 0xC, 1, 1, 0, 1},
        {"I01 low down", 1, 0, 1, 2, 1, 0, 0xC},
        {"Q01 low down", 4, 0, 1, 2, 1, 0, 8},
        {"M10 low down", 6, 1, 0, 2, 1, 1, 0xF},
        {"M70 high up", 6, 7, 0, 1, 2, 0, 1},
        {"T10 high up", 7, 1, 0, 1, 2, 0, 1},
        {"C00 high down", 8, 0, 5, 2, 2, 1, 5},
        {"N00 high down", 26, 0, 0, 2, 2, 7, 1},
        {"DRE5 high up", 31, 0xE, 5, 1, 2, 0xF, 0},
        {"DR05 high down", 31, 0, 5, 2, 2, 0xF, 0},
        {"DRF0 high up", 31, 0xF, 0, 1, 2, 0, 1},
        {"I high digit", 1, 0, 3, 1, 2, 0, 3},
        {"unknown type", 40, 0, 3, 1, 1, 0, 3},
    };
    for (const Case& c : cases) {
        int type = c.type, high = c.high, low = c.low;
        CProgramBase::StepOperandNumber(&type, &high, &low, c.direction, c.digit);
        EXPECT_EQ(c.newHigh, high) << c.what;
        EXPECT_EQ(c.newLow, low) << c.what;
    }
}
