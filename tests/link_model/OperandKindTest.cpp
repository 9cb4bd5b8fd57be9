// Operand kind codes and the selector codes of contact letters by series.
#include "link/OperandKind.h"

#include <gtest/gtest.h>

#include <cstring>

// Checks that a contact letter's selector code is its one-based place in the letter list of the
// chosen series, and that each kind code gives back its letters.
TEST(OperandKind, SelectorCodesBySeries)
{
    struct Case {
        int letter;
        int hx5;
        int hx4;
    };
    // A 0 marks a letter the series does not offer: 'F' is 14 with TRUE but 0 with FALSE. The last
    // row sets a bit above the low byte and still expects the codes of 'T'.
    const Case cases[] = {
        {'I', 1, 1},  {'T', 10, 8}, {'G', 13, 11}, {'F', 14, 0}, {'i', 15, 12}, {'j', 22, 0},
        {'J', 8, 0},  {'K', 9, 0},  {'f', 28, 0},  {'g', 27, 22}, {0, 0, 0},   {' ', 0, 0},
        {'L', 0, 0},  {'P', 0, 0},  {0x100 | 'T', 10, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.hx5, OperandSelectorCode(c.letter, TRUE)) << c.letter;
        EXPECT_EQ(c.hx4, OperandSelectorCode(c.letter, FALSE)) << c.letter;
    }
    EXPECT_EQ(7, OPKIND_T);
}

TEST(OperandKind, EveryListedLetterSelectsTheItemShowingIt)
{
    for (BOOL series3 : {TRUE, FALSE}) {
        const char* letters = OperandSelectorLetters(series3);
        EXPECT_EQ(series3 ? 28u : 22u, std::strlen(letters));
        for (int i = 0; letters[i]; ++i)
            EXPECT_EQ(i + 1, OperandSelectorCode(letters[i], series3)) << letters[i];
    }
}

TEST(OperandKind, LettersOfEachKind)
{
    EXPECT_STREQ("AQ", OperandKindLetters(OPKIND_AQ));
    EXPECT_STREQ("N", OperandKindLetters(OPKIND_N));
    EXPECT_STREQ("LG", OperandKindLetters(OPKIND_LG));
    EXPECT_STREQ("", OperandKindLetters(25));
}
