// OK on the block pages of the I/O link, shift register, PWM and LG blocks:
// the record bytes after a key script equal what the instruction pages'
// codec writes for the same values; Up and Down on their fields.
#include "tests/panel_ladder_model/LadderBlockFixture.h"

#include <cstring>
#include <functional>

namespace {

// Checks editing on the link, shift, PWM and LG pages in two ways. The first test ends its scripts
// with OK and compares the stored record with the codec's result. The step tests leave OK out and
// read the stepped cells from the LCD, with a table that adds clock, counter and MU fields and
// checks that the record has not changed yet. The last two cover the ramp's sub-mode digit and
// PI's second page, which has to be selected through the program's state before the keys are sent.
typedef std::function<void(BYTE*)> Setter;

// Unlike the struct of the same name in LadderBlockOkKindsTest.cpp, this one has a block number,
// needed for the P02 row. The unnamed namespaces keep the two layouts apart.
struct OkRow {
    const char* what;
    EBlockTable table;
    char prefix, letter;
    int number;
    Setter before;   // the record as the page opens it
    int position;    // the field
    const char* keys;
    Setter expected; // the codec's change of the record for the edited value
};

TEST(LadderBlockOkTest, StoredBytesEqualTheCodecs)
{
    // Several rows step past a limit. A shift of 4 from Q05 ends at Q08; a fifth bit would need
    // Q09, so the count wraps to 1. With two link words the last start is 57, covering 57 and 58,
    // so UP goes back to 01. A change of letter sets the start to 1, since the old number may not
    // fit the new kind.
    const OkRow rows[] = {
        {"link mode 1 -> 2 keeps the count", BLOCK_L, ' ', 'L', 1,
         [](BYTE* r) { r[1] = 0x31, r[2] = 'M', r[3] = 0x21, r[4] = 0x09; }, 4, "SEL UP OK",
         [](BYTE* r) { SetLinkMode(r, 2); }},
        {"link count", BLOCK_L, ' ', 'L', 1, [](BYTE* r) { r[1] = 0x32, r[2] = 'I', r[3] = 0x01, r[4] = 0x09; }, 18,
         "SEL UP OK", [](BYTE* r) { SetLinkPointCount(r, 4); }},
        {"link kind M -> Y starts at 01", BLOCK_L, ' ', 'L', 1,
         [](BYTE* r) { r[1] = 0x31, r[2] = 'M', r[3] = 0x21, r[4] = 0x09; }, 20, "SEL UP OK",
         [](BYTE* r) { r[LINK_LETTER] = 'Y', r[LINK_START] = 1; }},
        {"link start M high digit", BLOCK_L, ' ', 'L', 1,
         [](BYTE* r) { r[1] = 0x21, r[2] = 'N', r[3] = 0x05, r[4] = 0x09; }, 21, "SEL UP OK",
         [](BYTE* r) { r[LINK_START] = 0x15; }},
        {"link W start 57 -> 01", BLOCK_L, ' ', 'L', 1,
         [](BYTE* r) { r[1] = 0x22, r[2] = 'I', r[3] = 0x01, r[4] = 0x57; }, 54, "SEL UP OK",
         [](BYTE* r) { SetLinkFirstWord(r, 1); }},
        {"shift count 4 with Q05 wraps to 1", BLOCK_S, ' ', 'S', 1,
         [](BYTE* r) { r[1] = 4, r[2] = 'Q', r[3] = 5, r[4] = 'I', r[5] = 1; }, 18, "SEL UP OK",
         [](BYTE* r) { r[SHIFT_BIT_COUNT] = 1; }},
        {"shift output Q -> Y", BLOCK_S, ' ', 'S', 1,
         [](BYTE* r) { r[1] = 2, r[2] = 'Q', r[3] = 5, r[4] = 'I', r[5] = 1; }, 36, "SEL DOWN OK",
         [](BYTE* r) { r[SHIFT_START] = 'Y', r[SHIFT_START + 1] = 1; }},
        {"shift pulse input I01 -> G01", BLOCK_S, ' ', 'S', 1,
         [](BYTE* r) { r[1] = 2, r[2] = 'Q', r[3] = 5, r[4] = 'I', r[5] = 1; }, 32, "SEL UP OK",
         [](BYTE* r) { r[SHIFT_PULSE] = 'G'; }},
        {"PWM first value of pair 1, last digit", BLOCK_P, ' ', 'P', 1,
         [](BYTE* r) {
             r[1] = 0x11;
             SetPwmCellConstant(r + PwmCellOffset(1, 0), 100);
             SetPwmCellConstant(r + PwmCellOffset(1, 1), 50);
         },
         57, "SEL UP OK", [](BYTE* r) { SetPwmCellConstant(r + PwmCellOffset(1, 0), 101); }},
        {"PWM second value, first digit capped", BLOCK_P, ' ', 'P', 1,
         [](BYTE* r) {
             // DOWN from 0 in the first digit would wrap to 9, but 91234 lies above the cap of
             // 32767. The digit stops at 3, which gives 31234.
             r[1] = 0x11;
             SetPwmCellConstant(r + PwmCellOffset(1, 1), 1234);
         },
         37, "SEL DOWN OK", [](BYTE* r) { SetPwmCellConstant(r + PwmCellOffset(1, 1), 31234); }},
        {"PWM P02: the input of line 1 into its own record", BLOCK_P, ' ', 'P', 2,
         [](BYTE* r) { r[1] = 0x11, r[50] = 'I', r[51] = 1; }, 16, "SEL UP OK",
         [](BYTE* r) { r[PWM_INPUT_LOW] = 'G'; }},
        {"PWM mode 1 -> 2 as the instruction page changes it", BLOCK_P, ' ', 'P', 1,
         [](BYTE* r) { SetPwmMode(r, 1); }, 4, "SEL UP OK", [](BYTE* r) { SetPwmMode(r, 2); }},
        {"LG preset digit", BLOCK_LG, 'L', 'G', 1, [](BYTE* r) { SetNibbleCellConstant(r + LOG_PRESET, 21234); },
         40, "SEL UP OK", [](BYTE* r) { SetNibbleCellConstant(r + LOG_PRESET, 21244); }},
    };
    for (const OkRow& row : rows) {
        LadderBlockStation s;
        BYTE* r = s.Record(row.table, row.number);
        row.before(r);
        // A PWM record is compared over 100 bytes because its inputs start at byte 50, behind the
        // eight pairs; ten bytes hold the edited fields of the other kinds.
        std::vector<BYTE> expected(r, r + (row.table == BLOCK_P ? 100 : 10));
        row.expected(expected.data());
        // A record of another table, saved before the page opens, to catch a store that lands in
        // the wrong kind of block.
        BYTE comparator[10];
        std::memcpy(comparator, s.Record(BLOCK_G, 1), 10);
        s.Open(row.prefix, row.letter, row.number);
        s.Put(row.position);
        // Taken after the page is open, so only what the keys add is counted.
        const int depth = s.p->m_UndoRing.m_nUndoDepth;
        s.Keys(row.keys);
        EXPECT_EQ(0, std::memcmp(expected.data(), r, expected.size())) << row.what;
        EXPECT_EQ(PANEL_EDIT_PAGE, s.p->m_nPanelEditState) << row.what;
        EXPECT_EQ(depth + 1, s.p->m_UndoRing.m_nUndoDepth) << row.what << ": one undo step";
        EXPECT_GT(s.modified, 0) << row.what;
        EXPECT_EQ(0, std::memcmp(comparator, s.Record(BLOCK_G, 1), 10)) << row.what << ": G01 untouched";
    }
}

// Up and Down on the fields: the cells after the step (the record is
// touched only by OK).
TEST(LadderBlockStepTest, LinkShiftAndPwmFields)
{
    // Starts are limited so that the whole range fits. Eight M points from 3A would run past 3F,
    // so the greatest start is 38 and DOWN lands there. Digits step without a carry: 00:59 becomes
    // 00:00 on UP at the minute, and 0ABF becomes 0AB0. A PWM value of 32767 cannot take an 8 at
    // the end, so its last digit goes to 0.
    struct Row {
        const char* what;
        EBlockTable table;
        char letter;
        // The clock rows also set a year: stepping 03.30 back to February pulls the day to 28 with
        // 0x23 in byte 2 and to 29 with 0x24.
        Setter before;
        int position;
        const char* keys;
        int line;
        int column;
        // Just the cells affected by the step. They may begin before the cursor's column, because
        // a step can also redraw the end of a range or a neighbouring part of the value.
        const char* cells;
    } rows[] = {
        {"M, count 8, start 3A: the greatest start is 38", BLOCK_L, 'L',
         [](BYTE* r) { r[1] = 0x81, r[2] = 'M', r[3] = 0x3A; }, 22, "SEL DOWN", 1, 5, "38}3F"},
        {"M -> Y: start 01, end the count", BLOCK_L, 'L', [](BYTE* r) { r[1] = 0x31, r[2] = 'M', r[3] = 0x21; }, 20,
         "SEL UP", 1, 4, "Y01}03"},
        {"I: the start wraps within 1 to the greatest start", BLOCK_L, 'L',
         [](BYTE* r) { r[1] = 0x41, r[2] = 'I', r[3] = 0x09; }, 22, "SEL UP", 1, 5, "01}04"},
        {"W start 57, Up", BLOCK_L, 'L', [](BYTE* r) { r[1] = 0x22, r[2] = 'I', r[3] = 1, r[4] = 0x57; }, 54,
         "SEL UP", 3, 5, "01}02"},
        {"W start 01, Down", BLOCK_L, 'L', [](BYTE* r) { r[1] = 0x22, r[2] = 'I', r[3] = 1, r[4] = 0x01; }, 54,
         "SEL DOWN", 3, 5, "57}58"},
        {"count past the kind's capacity wraps", BLOCK_L, 'L', [](BYTE* r) { r[1] = 0x21, r[2] = 'Q', r[3] = 7; },
         18, "SEL UP", 1, 2, "1"},
        {"shift Q05: count 4 -> 1, end 05", BLOCK_S, 'S', [](BYTE* r) { r[1] = 4, r[2] = 'Q', r[3] = 5; }, 18,
         "SEL UP", 2, 4, "Q05~Q05"},
        {"shift start past the capacity goes back to 01", BLOCK_S, 'S',
         [](BYTE* r) { r[1] = 4, r[2] = 'Q', r[3] = 5; }, 38, "SEL UP", 2, 4, "Q01~Q04"},
        {"PWM at the cap: Up on the last digit gives 0", BLOCK_P, 'P',
         [](BYTE* r) { r[1] = 0x11, SetPwmCellConstant(r + PwmCellOffset(1, 0), 32767); }, 57, "SEL UP", 3, 5,
         "32760"},
        {"PWM pair 8 -> 1 shows pair 1's values", BLOCK_P, 'P',
         [](BYTE* r) {
             r[1] = 0x18;
             SetPwmCellConstant(r + PwmCellOffset(1, 0), 111);
             SetPwmCellConstant(r + PwmCellOffset(1, 1), 222);
             SetPwmCellConstant(r + PwmCellOffset(8, 0), 888);
         },
         11, "SEL UP", 2, 5, "00222"},
        {"clock mode 1: the hour 00 Down gives 23", BLOCK_R, 'R',
         [](BYTE* r) { r[1] = 0x10, r[2] = 1, r[3] = 5, r[4] = 0x00, r[5] = 0x59; }, 38, "SEL DOWN", 2, 5, "23:59"},
        {"clock mode 1: the minute 59 Up gives 00", BLOCK_R, 'R',
         [](BYTE* r) { r[1] = 0x10, r[2] = 1, r[3] = 5, r[4] = 0x00, r[5] = 0x59; }, 41, "SEL UP", 2, 5, "00:00"},
        {"clock mode 3: 03.30 Down in 2023 gives 02.28", BLOCK_R, 'R',
         [](BYTE* r) { r[1] = 0x30, r[2] = 0x23, r[3] = 0x24, r[4] = 0x03, r[5] = 0x30; }, 38, "SEL DOWN", 2, 5,
         "02.28"},
        {"clock mode 3: 03.30 Down in 2024 gives 02.29", BLOCK_R, 'R',
         [](BYTE* r) { r[1] = 0x30, r[2] = 0x24, r[3] = 0x25, r[4] = 0x03, r[5] = 0x30; }, 38, "SEL DOWN", 2, 5,
         "02.29"},
        {"clock weekday Saturday Up gives Sunday", BLOCK_R, 'R', [](BYTE* r) { r[1] = 0x10, r[2] = 6, r[3] = 6; }, 6,
         "SEL UP", 0, 5, "Su-Sa"},
        {"clock weekday Sunday Down gives Saturday", BLOCK_R, 'R', [](BYTE* r) { r[1] = 0x10, r[2] = 7, r[3] = 7; },
         9, "SEL DOWN", 0, 5, "Su-Sa"},
        {"counter mode 7 with 1: Up gives 2", BLOCK_C, 'C', [](BYTE* r) { r[1] = 0x71, r[4] = 'I', r[5] = 2; }, 18,
         "SEL UP", 1, 2, "2"},
        {"counter mode 7 with 1: Down gives 2, and 1 again on 2", BLOCK_C, 'C',
         [](BYTE* r) { r[1] = 0x71, r[4] = 'I', r[5] = 2; }, 18, "SEL DOWN DOWN", 1, 2, "1"},
        // 0ABF shown: the record holds its decimal digits (2751).
        {"MU value digit F Up gives 0", BLOCK_MU, 'U', [](BYTE* r) { r[1] = 0x30, r[3] = 0x27, r[4] = 0x51; }, 40,
         "SEL UP", 2, 5, "0AB0"},
        {"MU value digit A Down gives 9", BLOCK_MU, 'U', [](BYTE* r) { r[1] = 0x30, r[3] = 0x27, r[4] = 0x51; }, 38,
         "SEL DOWN", 2, 5, "09BF"},
    };
    for (const Row& row : rows) {
        LadderBlockStation s;
        BYTE* r = s.Record(row.table, 1);
        row.before(r);
        // Saved before the keys, for the check below that stepping changes the display and leaves
        // these bytes alone.
        std::vector<BYTE> stored(r, r + 10);
        // MU is the one two-letter kind in the table, so its letter U stands for the prefix M as
        // well.
        s.Open(row.letter == 'U' ? 'M' : ' ', row.letter, 1);
        s.Put(row.position);
        s.Keys(row.keys);
        // Compares as many cells as the expected text has, so a row need not spell out the rest of
        // the line.
        EXPECT_EQ(row.cells, s.Line(row.line).substr(row.column, std::strlen(row.cells))) << row.what;
        EXPECT_EQ(row.position, s.Position()) << row.what << ": the cursor stays";
        EXPECT_EQ(0, std::memcmp(stored.data(), r, 10)) << row.what << ": the record waits for OK";
    }
}

// The ramp's sub-mode has one other choice: Up and Down both give 1 from 2,
// and the page marks its mode changed.
TEST(LadderBlockStepTest, RampSubModeTwoStepsToOneEitherWay)
{
    for (const char* key : {"SEL UP", "SEL DOWN"}) {
        LadderBlockStation s;
        s.SetRecord(BLOCK_AR, 1, {0x81, 0x20});
        s.Open('A', 'R', 1);
        s.Put(2);
        s.Keys(key);
        EXPECT_EQ("  1/", s.Line(0).substr(0, 4)) << key;
        EXPECT_EQ(1, s.p->m_bPanelBlockModeChanged) << key;
    }
}

} // namespace

namespace {

// PI's second page in the LCD editor (no key of the editor turns to it: the
// state names the second sheet and the panel redraws the block): Up on a
// digit of Ti (1234.5) steps that digit and leaves the point.
TEST(LadderBlockStepTest, PiSecondPageDigitKeepsThePoint)
{
    LadderBlockStation s;
    s.SetRecord(BLOCK_PI, 1, {0x81, 0, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x50,
                              0x00, 0x00, 0x10, 0x01, 0x23, 0x45, 0x00, 0x00, 0x05, 2, 0x1F});
    s.Open('P', 'I', 1);
    // Selects the second page in the state; the redraw on the next line is what puts it on the
    // LCD. Without both, the keys would edit a field of page 1.
    s.p->m_bShownBlockSheet2 = 1;
    s.station.LcdRedrawBlockPage(s.machine.Lcd());
    // The page's last cell carries its page number. These are assertions because the key checks
    // below mean nothing on the wrong page.
    ASSERT_EQ(LCD_GLYPH_PAGE2, s.machine.Lcd().Cell(63));
    ASSERT_EQ("1234.5", s.Line(2).substr(5, 6));
    s.Put(40);
    s.Keys("SEL UP");
    EXPECT_EQ("1235.5", s.Line(2).substr(5, 6));
    EXPECT_EQ(40, s.Position());
    // Editing is still on, so no second SEL is needed. Five steps from 5 pass 6, 7, 8 and 9 and
    // reach 0, and the 3 to the left does not change.
    s.Keys("UP UP UP UP UP");
    EXPECT_EQ("1230.5", s.Line(2).substr(5, 6)) << "the digit wraps from 9 to 0";
}

} // namespace
