// The comparator's PARAMETER page edited with the keys: the two sources Ax
// and Ay (a hundredths constant or a reference) and the threshold R (a
// packed cell whose third byte lies apart). After OK the record's bytes must
// equal what the instruction page's codec writes for the value shown.
#include "tests/panel_ladder_model/LadderBlockFixture.h"

#include <array>

namespace {

// G01 of mode 1 (Ax, Ay and R): Ax 12.34, Ay 00.00, R 01.50.
void ShowComparator(LadderBlockStation& s)
{
    s.SetRecord(BLOCK_G, 1, {0x81, 0x10, 0x01, 0x50, 0x34, 0x00, 0x12, 0x00, 0x00});
    PanelEnterParameterPage(s.machine);
    s.Keys("SEL UP UP UP OK");
}

using Record9 = std::array<BYTE, 9>;

Record9 Initial() { return {0x81, 0x10, 0x01, 0x50, 0x34, 0x00, 0x12, 0x00, 0x00}; }

Record9 WithAx(int source)
{
    Record9 r = Initial();
    SetCompareOperandSource(r[CMP_AX_HIGH], r[CMP_AX_LOW], source);
    return r;
}

Record9 WithAy(int source)
{
    Record9 r = Initial();
    SetCompareOperandSource(r[CMP_AY_HIGH], r[CMP_AY_LOW], source);
    return r;
}

Record9 WithAxValue(const char* text)
{
    Record9 r = Initial();
    SetHundredths(r[CMP_AX_HIGH], r[CMP_AX_LOW], text);
    return r;
}

Record9 WithRef(int source, int number)
{
    Record9 r = Initial();
    SetPackedCellReference(r[CMP_REF], r[CMP_REF + 1], r[CMP_REF_NUMBER], source, number);
    return r;
}

// A timer or counter threshold names itself in the first byte; the second
// keeps what it held.
Record9 WithFirstByte(BYTE first)
{
    Record9 r = Initial();
    r[CMP_REF] = first;
    return r;
}

Record9 WithRefDigits(int value)
{
    Record9 r = Initial();
    SetPackedCellDigits(&r[CMP_REF], 4, value);
    return r;
}

enum { SRC_V = 1, SRC_A = 2, SRC_T = 3, SRC_C = 4, SRC_AT = 5 };

TEST(ParameterComparatorKeysTest, SourcesAndThresholdStoredAsTheInstructionPageStoresThem)
{
    struct Row {
        const char* what;
        const char* keys; // from the kind cell of G01
        int line;
        const char* shown;
        Record9 expected;
    } rows[] = {
        {"Ax constant: its first digit stepped", "DOWN SEL UP OK", 1, " Ax=22.34V      ", WithAxValue("22.34")},
        {"Ax made a reference to V01", "DOWN SEL SEL OK", 1, " Ax= V01 V      ", WithAx(SRC_V)},
        {"Ax made a reference to T01", "DOWN SEL SEL SEL SEL OK", 1, " Ax= T01 V      ", WithAx(SRC_T)},
        {"Ay made a reference to A01", "DOWN DOWN SEL SEL SEL OK", 2, " Ay= A01 V      ", WithAy(SRC_A)},
        {"R constant: its first digit stepped down from 0", "DOWN DOWN DOWN SEL DOWN OK", 3, " R =91.50V      ",
         WithRefDigits(9150)},
        {"R made a reference to A01", "DOWN DOWN DOWN SEL SEL SEL OK", 3, " R = A01 V      ", WithRef(SRC_A, 1)},
        {"R made a reference to T01: its second byte kept", "DOWN DOWN DOWN SEL SEL SEL SEL OK", 3,
         " R = T01 V      ", WithFirstByte(0xB1)},
        {"R made a reference to C01: its second byte kept", "DOWN DOWN DOWN SEL SEL SEL SEL SEL OK", 3,
         " R = C01 V      ", WithFirstByte(0xC1)},
        {"R made a long reference to AT01: kind and number apart", "DOWN DOWN DOWN SEL SEL SEL SEL SEL SEL OK", 3,
         " R =AT01 V      ", WithRef(SRC_AT, 1)},
    };
    for (const Row& row : rows) {
        LadderBlockStation s;
        ShowComparator(s);
        ASSERT_EQ("             G01", s.Line(0));
        const int depth = s.p->m_UndoRing.m_nUndoDepth;
        s.Keys(row.keys);
        EXPECT_EQ(row.shown, s.Line(row.line)) << row.what;
        EXPECT_EQ(PANEL_EDIT_PAGE, s.p->m_nPanelEditState) << row.what;
        const BYTE* r = s.Record(BLOCK_G, 1);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(int(row.expected[i]), int(r[i])) << row.what << ": byte " << i;
        EXPECT_EQ(depth + 1, s.p->m_UndoRing.m_nUndoDepth) << row.what << ": one undo step";
        EXPECT_EQ(1, s.modified) << row.what;
    }
}

// ESC drops the edit: the record keeps its bytes and the page shows them.
TEST(ParameterComparatorKeysTest, EscDropsAnEditedSource)
{
    LadderBlockStation s;
    ShowComparator(s);
    s.Keys("DOWN SEL SEL SEL ESC");
    EXPECT_EQ(" Ax=12.34V      ", s.Line(1));
    const Record9 initial = Initial();
    EXPECT_EQ(0, std::memcmp(initial.data(), s.Record(BLOCK_G, 1), 9));
    EXPECT_EQ(0, s.modified);
}

} // namespace
