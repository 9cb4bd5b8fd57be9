// The operand name check of the find and replace windows, the symbol
// patterns, the cell match rule and the walks from a cursor cell.
#include "lists/LadderSearch.h"

#include "ladder/CElemNote.h"
#include "ladder/CLadderProgram.h"
#include "tests/ladder_model/LadderFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ladder_fixture::PutCell;
using ladder_fixture::PutCoil;

// Builds a ladder program without a window and hands its ownership to the test. The series and
// contact settings are made before SetModel, and the layout limits are applied last.
std::unique_ptr<CLadderProgram> EmptyStation(int fiveContact = 0)
{
    auto p = std::make_unique<CLadderProgram>();
    p->m_nSeries = 0;
    p->m_bFiveContact = fiveContact;
    p->SetModel(0, 3);
    p->ApplyLayoutLimits();
    return p;
}

} // namespace

// Valid names are brought to one form: "Q1" and "Q001" both become "Q01", and "M123" is cut to
// "M12". Neighbouring rows mark the limits, such as T31 accepted and T32 refused.
TEST(OperandNameCheck, NormalisesOrRefusesEachForm)
{
    // flags are the model's feature bits: P01 is refused with 0 and accepted with 4. A null normal
    // means that the text left after a refusal is not checked.
    struct Case { const char* typed; int flags; int result; const char* normal; };
    const Case cases[] = {
        {"Q1", 0, NAME_VALID, "Q01"},     {"Q01", 0, NAME_VALID, "Q01"},   {"Q001", 0, NAME_VALID, "Q01"},
        {"q1", 0, NAME_VALID, "q01"},     {"M123", 0, NAME_VALID, "M12"},  {"AS1", 0, NAME_VALID, "AS01"},
        {"AS01", 0, NAME_VALID, "AS01"},  {"D", 0, NAME_VALID, "D-- "},    {"-", 0, NAME_VALID, "--- "},
        {"I0C", 0, NAME_VALID, "I0C"},    {"M7F", 0, NAME_VALID, "M7F"},   {"M00", 0, NAME_VALID, "M00"},
        {"T31", 0, NAME_VALID, "T31"},    {"PI0E", 0, NAME_VALID, "PI0E"}, {"P00", 0, NAME_VALID, "P00"},
        {"P01", 4, NAME_VALID, "P01"},    {"    ", 0, NAME_VALID, "    "}, {"DR31", 0, NAME_VALID, "DR31"},
        {"Q123", 0, NAME_BAD, nullptr},   {"Q", 0, NAME_BAD, nullptr},     {"Q1X", 0, NAME_BAD, nullptr},
        {"s01", 0, NAME_BAD, nullptr},    {"I0D", 0, NAME_BAD, nullptr},   {"Z05", 0, NAME_BAD, nullptr},
        {"Q09", 0, NAME_BAD, nullptr},    {"M80", 0, NAME_BAD, nullptr},   {"T32", 0, NAME_BAD, nullptr},
        {"PI0F", 0, NAME_BAD, nullptr},   {"q0a", 0, NAME_BAD, nullptr},   {"K01", 0, NAME_BAD, nullptr},
        {"P01", 0, NAME_NOT_ON_MODEL, "P01"}, {"L03", 0, NAME_NOT_ON_MODEL, "L03"},
        {"L03", 0x20, NAME_VALID, "L03"}, {"H05", 2, NAME_NOT_ON_MODEL, "H05"},
    };
    for (const Case& c : cases) {
        // The check rewrites its argument in place, so each case works on its own copy.
        CString name(c.typed);
        EXPECT_EQ(c.result, ValidateOperandName(name, c.flags)) << c.typed;
        if (c.normal) {
            EXPECT_EQ(CString(c.normal), name) << c.typed;
        }
    }
}

TEST(SymbolPatterns, AreTheOperandsCarryingTheTextEachOnce)
{
    auto p = EmptyStation();
    p->SetSymbolForCellText("QQ03", "Pump");
    p->SetSymbolForCellText("MM10", "Pump");
    p->SetSymbolForCellText("MM11", "pump");
    p->SetSymbolForCellText("AS02", "Pump");
    const std::vector<CString> patterns = SymbolPatterns(p->GetSymbols(), "Pump");
    // Four symbols are set but three match, because "pump" differs in case. A doubled first letter
    // is reduced, "QQ03" to "Q03", while "AS02" keeps both of its letters.
    ASSERT_EQ(3u, patterns.size());
    EXPECT_EQ(CString("Q03"), patterns[0]);
    EXPECT_EQ(CString("M10"), patterns[1]);
    EXPECT_EQ(CString("AS02"), patterns[2]);
    EXPECT_TRUE(SymbolPatterns(p->GetSymbols(), "Fan").empty());
}

// Position 3 of a line is its coil. A three-character name must not match the tail of a two-letter
// coil, or a search for D01 would also stop at MD01.
TEST(LadderCellSearch, MatchesCellsButNotTheLettersOfTwoLetterCoils)
{
    auto p = EmptyStation();
    PutCell(*p, 0, 0, "D01-");
    PutCoil(*p, 0, "MD01");
    PutCoil(*p, 1, "MX01");
    PutCell(*p, 1, 2, "D-- ");
    PutCoil(*p, 2, "AS01");
    PutCoil(*p, 3, "\x07X01");
    const LadderCellSearch s(*p);
    EXPECT_TRUE(s.Matches(0, 0, "D01"));
    EXPECT_FALSE(s.Matches(0, 3, "D01"));
    EXPECT_FALSE(s.Matches(1, 3, "X01"));
    // Here the character before X01 is the code 7 and not a letter, so this coil does carry the
    // name X01.
    EXPECT_TRUE(s.Matches(3, 3, "X01"));
    EXPECT_TRUE(s.Matches(1, 2, "D-- "));
    EXPECT_TRUE(s.Matches(2, 3, "AS01"));
    EXPECT_FALSE(s.Matches(2, 3, "AS02"));
}

// Lines 0-3 with comment rows at display rows 1 and 2: line 1 stands in
// row 3, line 2 in row 4.
TEST(LadderCellSearch, WalksFromTheCursorOverCommentRows)
{
    auto p = EmptyStation();
    p->m_RowFlags[1] = 1;
    p->m_RowFlags[2] = 1;
    PutCell(*p, 0, 0, "I01-");
    PutCoil(*p, 0, "\x07Q01");
    PutCell(*p, 1, 0, "I01-");
    PutCell(*p, 2, 2, "i01-");
    const LadderCellSearch s(*p);
    const std::vector<CString> i01 = {"I01"};
    LadderHit hit;
    // The cursor stands on an I01 itself, but its own cell is left out and nothing lies above it.
    EXPECT_FALSE(s.FindFrom(0, 0, SEARCH_UP, false, i01, hit));
    // Down from the coil of row 0 goes on at the first cell of row 3.
    ASSERT_TRUE(s.FindFrom(0, 6, SEARCH_DOWN, false, i01, hit));
    EXPECT_EQ(3, hit.row);
    EXPECT_EQ(0, hit.column);
    EXPECT_EQ(16, hit.textPos);
    // The cursor's own cell only when asked for (the replace window's walk).
    ASSERT_TRUE(s.FindFrom(3, 0, SEARCH_DOWN, true, i01, hit));
    EXPECT_EQ(3, hit.row);
    ASSERT_TRUE(s.FindFrom(3, 6, SEARCH_UP, false, i01, hit));
    EXPECT_EQ(3, hit.row);
    ASSERT_TRUE(s.FindFrom(3, 0, SEARCH_UP, false, i01, hit));
    EXPECT_EQ(0, hit.row);
    EXPECT_FALSE(s.FindFrom(3, 0, SEARCH_DOWN, false, i01, hit));
    // All the way round comes back to the top.
    ASSERT_TRUE(s.FindFrom(3, 1, SEARCH_ROUND, false, i01, hit));
    EXPECT_EQ(0, hit.row);
    // Upper and lower case are different contacts.
    ASSERT_TRUE(s.FindFrom(0, 0, SEARCH_DOWN, false, {"i01"}, hit));
    EXPECT_EQ(4, hit.row);
    // Contacts stand in every second display column, so contact 2 is column 4 and the coil is
    // column 6.
    EXPECT_EQ(4, hit.column);
}

TEST(LadderCellSearch, FindAllListsEveryPatternOfEveryCellBeyondAnyFixedCount)
{
    auto p = EmptyStation();
    p->m_RowFlags[0] = 1;
    PutCell(*p, 0, 1, "Q03-");
    PutCoil(*p, 0, "\x07M10");
    // Blank cells everywhere else: more hits than any fixed table would hold.
    const LadderCellSearch s(*p);
    const std::vector<LadderHit> hits = s.FindAll({"Q03", "M10"});
    ASSERT_EQ(2u, hits.size());
    EXPECT_EQ(1, hits[0].row);
    EXPECT_EQ(2, hits[0].column);
    // A hit records which of the patterns it matched, so a search for several names can tell its
    // hits apart.
    EXPECT_EQ(CString("M10"), hits[1].pattern);
    EXPECT_EQ(6, hits[1].column);
    // Four spaces are a valid pattern and match empty cells, which gives a very long result
    // without filling the program.
    const size_t blanks = s.FindAll({"    "}).size();
    EXPECT_GT(blanks, 1500u);
}
