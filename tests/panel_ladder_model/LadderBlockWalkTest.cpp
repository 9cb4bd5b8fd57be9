// The block pages' moves through the panel machine: Up and Down between the
// fields of the I/O link, PWM, shift register and HMI pages, Left and Right
// within the fields, the function block item's kind and number steps, and
// ESC out of a field edit, the clear-block question and with SEL held.
#include "tests/panel_ladder_model/LadderBlockFixture.h"

#include <cstring>

namespace {

// A PWM block of mode 1 showing pair 1, its inputs I01, I02 and I03.
std::vector<int> PwmRecord()
{
    // Fifty-six bytes reach just to the end of the third input. The inputs are pairs of a letter
    // and a number at 50, 52 and 54, and whatever is not set here stays zero.
    std::vector<int> r(56, 0);
    r[0] = 0x81, r[1] = 0x11;
    r[50] = 'I', r[51] = 1, r[52] = 'I', r[53] = 2, r[54] = 'I', r[55] = 3;
    return r;
}

// A PI block: values 00100, 00200 and 000.50 on the first sheet.
std::vector<int> PiRecord()
{
    // The three values start at byte 2 and take three bytes apiece, two decimal digits to a byte
    // with the high ones first: 00 01 00 is 00100, 00 02 00 is 00200 and 00 00 50 is 000.50.
    return {0x81, 0, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x50,
            0x00, 0x00, 0x10, 0x00, 0x12, 0x34, 0x00, 0x00, 0x05, 2, 0x1F};
}

struct WalkRow {
    const char* what;
    EBlockTable table;
    char prefix, letter;
    std::vector<int> record;
    int start; // -1: where the page opens (the kind letter)
    const char* keys;
    std::vector<int> positions; // after each key
};

// Gives each row a station of its own, so neither the cursor nor the record of one walk reaches
// the next. With overLadder the page is opened over the ladder display instead of on the function
// block item, which changes where some keys lead.
void RunWalks(const WalkRow* rows, size_t count, bool overLadder = false)
{
    for (size_t i = 0; i < count; ++i) {
        const WalkRow& row = rows[i];
        LadderBlockStation s;
        // The record is filled before the page opens, so the page opens on the row's mode and
        // operands. Bytes beyond the row's list keep what the fixture gave them.
        BYTE* r = s.Record(row.table, 1);
        for (size_t k = 0; k < row.record.size(); ++k)
            r[k] = BYTE(row.record[k]);
        if (overLadder)
            s.OpenOverLadder(row.prefix, row.letter, 1, 40);
        else
            s.Open(row.prefix, row.letter, 1);
        // The start cell is set after opening, since opening puts the cursor on a cell of its own.
        if (row.start >= 0)
            s.Put(row.start);
        // Whole vectors are compared, so a row with one position too few or too many for its keys
        // fails as well.
        EXPECT_EQ(row.positions, s.Walk(row.keys)) << row.what;
    }
}

TEST(LadderBlockMoveTest, UpAndDownBetweenTheFields)
{
    const WalkRow rows[] = {
        {"link mode 1 on the function block item", BLOCK_L, ' ', 'L', {0x81, 0x21, 'I', 1, 0x09}, -1,
         "DOWN DOWN DOWN UP UP", {4, 18, 45, 18, 4}},
        {"link mode 2: the W start is a field", BLOCK_L, ' ', 'L', {0x81, 0x22, 'I', 1, 0x09}, -1,
         "DOWN DOWN DOWN DOWN UP", {54, 4, 18, 45, 18}},
        {"PWM mode 1: Down settles right off letters", BLOCK_P, ' ', 'P', PwmRecord(), 4,
         "DOWN DOWN DOWN UP UP", {17, 33, 49, 32, 16}},
        {"PWM mode 1: from the pair down to the first input", BLOCK_P, ' ', 'P', PwmRecord(), 11, "UP DOWN",
         {11, 17}},
        {"shift register: the count and the operands", BLOCK_S, ' ', 'S', {0x81, 2, 'Q', 1, 'I', 1}, 18,
         "DOWN UP", {34, 18}},
        {"HMI block: its choice and the kind letter", BLOCK_H, ' ', 'H', {0x81, 0x10}, -1, "DOWN DOWN", {4, 45}},
    };
    RunWalks(rows, sizeof rows / sizeof rows[0]);
}

TEST(LadderBlockMoveTest, LeftAndRightWithinTheFields)
{
    // Separators are skipped in both directions: in the timer preset 38 holds the point, so Right
    // goes 36, 37, 39, 40 and Left from 39 returns to 37. A repeated last position means that the
    // key had no further cell to go to, as with 50, 50 in the timer operand. Some fields lead on
    // instead, the timer preset from 40 to the kind letter at 45. Left need not undo Right: the
    // clock switch goes from 6 to 9 and then stays at 9.
    const WalkRow rows[] = {
        {"timer preset dd.dd: over the point, then to the kind letter", BLOCK_T, ' ', 'T',
         {0x81, 0x11, 0x01, 0x50, 'I', 1}, 36, "RIGHT RIGHT RIGHT RIGHT LEFT LEFT LEFT",
         {37, 39, 40, 45, 40, 39, 37}},
        {"timer operand", BLOCK_T, ' ', 'T', {0x81, 0x21, 0x01, 0x50, 'I', 1}, 48, "RIGHT RIGHT RIGHT LEFT",
         {49, 50, 50, 49}},
        {"comparator dd.dd: over the separator, no step past the field", BLOCK_G, ' ', 'G',
         {0x81, 0x10, 0x12, 0x34}, 53, "RIGHT RIGHT RIGHT RIGHT LEFT LEFT LEFT LEFT",
         {54, 56, 57, 57, 56, 54, 53, 53}},
        {"link: count, kind, start", BLOCK_L, ' ', 'L', {0x81, 0x21, 'M', 0x21, 0x09}, 18,
         "RIGHT RIGHT RIGHT RIGHT LEFT LEFT LEFT", {20, 21, 22, 22, 21, 20, 18}},
        {"shift register: input, output, the kind letter and back", BLOCK_S, ' ', 'S', {0x81, 2, 'Q', 1, 'I', 1}, 32,
         "RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT LEFT", {33, 34, 36, 37, 38, 45, 38}},
        {"HMI block: its choice and the kind letter", BLOCK_H, ' ', 'H', {0x81, 0x10}, -1, "LEFT RIGHT", {4, 45}},
        {"AS value: constant cells one by one, then the error coil", BLOCK_AS, 'A', 'S',
         {0x81, 0x00, 0x12, 0x34}, 21, "RIGHT RIGHT RIGHT RIGHT RIGHT LEFT", {22, 23, 24, 25, 28, 25}},
        {"clock switch mode 1: weekday stops", BLOCK_R, ' ', 'R', {0x81, 0x10, 1, 5}, 6, "RIGHT LEFT", {9, 9}},
        {"MX: the input, into the value, over its cells, back to the input", BLOCK_MX, 'M', 'X',
         {0x81, 0x00, 0, 0, 0, 0x00, 0x12, 0x34, 0, 0, 0, 0, 0, 0, 'I', 1}, 16,
         "RIGHT RIGHT RIGHT RIGHT RIGHT LEFT LEFT", {17, 18, 21, 22, 23, 22, 21}},
        {"Modbus: the slave ID's two digits", BLOCK_MU, 'M', 'U', {0x81, 0x10}, 23, "RIGHT RIGHT LEFT",
         {24, 24, 23}},
        {"PI value: constant cells, then the error coil and back", BLOCK_PI, 'P', 'I', PiRecord(), 22,
         "RIGHT RIGHT RIGHT RIGHT RIGHT LEFT LEFT", {23, 24, 25, 28, 29, 28, 25}},
        {"PI value with a point: stepped over both ways", BLOCK_PI, 'P', 'I', PiRecord(), 54,
         "RIGHT RIGHT RIGHT RIGHT LEFT LEFT", {55, 57, 58, 58, 57, 55}},
        {"AR mode 1: the input, the value, the error coil", BLOCK_AR, 'A', 'R', {0x81, 0x10}, 16,
         "RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT LEFT LEFT", {17, 18, 21, 22, 23, 24, 25, 28, 25, 24}},
        {"AR mode 2: from the value's first cell back to the input", BLOCK_AR, 'A', 'R', {0x81, 0x20}, 23,
         "LEFT LEFT LEFT", {22, 21, 18}},
        {"counter: input cells, then the preset's digits", BLOCK_C, ' ', 'C', {0x81, 0x10, 0, 0, 'I', 1, 'L', 'o', 0},
         16, "RIGHT RIGHT RIGHT LEFT LEFT", {17, 18, 18, 17, 16}},
        {"counter preset: to its last digit and back to its first", BLOCK_C, ' ', 'C',
         {0x81, 0x10, 0, 0, 'I', 1, 'L', 'o', 0}, 40, "RIGHT RIGHT RIGHT LEFT LEFT LEFT LEFT LEFT",
         {41, 42, 42, 41, 40, 39, 38, 37}},
        {"filter value: four digits, no step past either end", BLOCK_F, ' ', 'F',
         {0x81, 0x21, 0x00, 0x12, 0x00, 0x00, 0x34, 0x00}, 37, "RIGHT RIGHT RIGHT RIGHT LEFT LEFT LEFT LEFT",
         {38, 39, 40, 40, 39, 38, 37, 37}},
        {"PWM mode 2: the value's last digit leads to the kind letter", BLOCK_P, ' ', 'P', {0x81, 0x20}, 39,
         "RIGHT RIGHT RIGHT LEFT LEFT", {40, 41, 45, 40, 39}},
        {"data register unsigned: C6-C10", BLOCK_DR, 'D', 'R', {0x81, 0x00, 0x01, 0x23}, 40,
         "RIGHT RIGHT RIGHT LEFT LEFT LEFT LEFT LEFT", {41, 42, 42, 41, 40, 39, 38, 38}},
    };
    RunWalks(rows, sizeof rows / sizeof rows[0]);
}

TEST(LadderBlockMoveTest, OverTheLadderDisplayTheTimerPresetStaysInItsField)
{
    // These rows repeat starts used on the function block item with another outcome, as 45 is no
    // stop here: Right at 40 stays put, and Down from the link count at 18 goes straight to the
    // mode at 4.
    const WalkRow rows[] = {
        {"no kind letter off the function block item", BLOCK_T, ' ', 'T', {0x81, 0x11, 0x01, 0x50, 'I', 1}, 39,
         "RIGHT RIGHT", {40, 40}},
        {"link mode 1: Down from the count goes to the mode", BLOCK_L, ' ', 'L', {0x81, 0x21, 'I', 1, 0x09}, 18,
         "DOWN", {4}},
    };
    RunWalks(rows, sizeof rows / sizeof rows[0], true);
}

// The function block item: SEL on the kind letter starts the choice; Down
// and Up step the kind, Right goes to the number, whose steps wrap.
TEST(LadderBlockKindTest, KindAndNumberSteps)
{
    LadderBlockStation s;
    s.p->m_nModelCode = 0; // no P and no L coils
    s.Open(' ', 'T', 1);
    s.Keys("SEL");
    ASSERT_EQ(PANEL_EDIT_BLOCK_KIND, s.p->m_nPanelEditState);
    // Twelve steps lead from T through the other kinds and back to T, so the wrap at the end of
    // the list is covered too. The cursor must stay on the kind letter and the choice stay open
    // throughout.
    const char* down[] = {"MU01", "AR01", "MX01", "PI01", "MD01", "AS01", "oS01", "oH01", "oG01", "oR01", "oC01",
                          "oT01"};
    for (const char* name : down) {
        s.Keys("DOWN");
        EXPECT_EQ(name, s.Name());
        EXPECT_EQ(45, s.Position());
        EXPECT_EQ(PANEL_EDIT_BLOCK_KIND, s.p->m_nPanelEditState) << name;
    }
    s.Keys("UP");
    EXPECT_EQ("oC01", s.Name()) << "Up the other way";
    s.Keys("DOWN");
    // The choice has passed the AR and PI kinds by now; with a T block shown the flag must read 0.
    EXPECT_EQ(0, s.p->m_bPanelPidArPage);
    s.Keys("RIGHT");
    EXPECT_EQ(47, s.Position());
    s.Keys("DOWN");
    EXPECT_EQ("oT1F", s.Name()) << "below 1: the kind's last block";
    // From 1F the first Up wraps to 01 and the second gives 02.
    s.Keys("UP UP");
    EXPECT_EQ("oT02", s.Name());
    EXPECT_EQ(47, s.Position());
    s.Keys("LEFT");
    EXPECT_EQ(45, s.Position());

    // The model is changed while the choice is open, and the next steps already follow it. Five
    // times Up from T passes C, R, G and H and reaches L, where the list above would have given S.
    // The number goes from 02 back to 01 with the change of kind.
    s.p->m_nModelCode = 0x24;
    s.Keys("UP UP UP UP UP");
    EXPECT_EQ("oL01", s.Name()) << "with the model's L coils";
    // The first seven Ups count from 01 to 08, the eighth wraps to 01.
    s.Keys("RIGHT UP UP UP UP UP UP UP UP");
    EXPECT_EQ("oL01", s.Name()) << "eight I/O links";
}

TEST(LadderBlockKindTest, SelHeldWithUpOrDownStepsTheBlockNumber)
{
    LadderBlockStation s;
    // The two counters differ in the high digit of byte 1, so the 3 looked for below shows that
    // the page was drawn from C02's record and not merely renamed.
    s.Record(BLOCK_C, 1)[1] = 0x10;
    s.Record(BLOCK_C, 2)[1] = 0x30;
    s.Open(' ', 'C', 1);
    // The cursor is moved off the kind letter first; otherwise finding it at 45 after the step
    // would prove nothing.
    s.Keys("DOWN");
    ASSERT_NE(45, s.Position());
    s.Keys("+UP");
    EXPECT_EQ("oC02", s.Name());
    EXPECT_EQ('3', s.Line(0)[4]) << "the page of C02: its mode";
    EXPECT_EQ(45, s.Position());
    EXPECT_EQ(PANEL_EDIT_PAGE, s.p->m_nPanelEditState);
    // From 02 the first step gives 01 and the second wraps to 1F.
    s.Keys("+DOWN +DOWN");
    EXPECT_EQ("oC1F", s.Name());
}

TEST(LadderBlockEscTest, FieldEditDroppedAndTheCursorBack)
{
    LadderBlockStation s;
    BYTE* r = s.Record(BLOCK_T, 1);
    // Bytes 2 and 3 hold the preset's digits, 01 and 50, shown as 01.50.
    const BYTE initial[10] = {0x81, 0x11, 0x01, 0x50, 'I', 1, 0, 0, 0, 0};
    std::memcpy(r, initial, 10);
    s.Open(' ', 'T', 1);
    s.Put(36);
    // The edit moves from 36 over 37 to 39 and steps a digit there before ESC, so cursor, display
    // and record all have something to restore.
    s.Keys("SEL RIGHT RIGHT UP ESC");
    EXPECT_EQ(36, s.Position()) << "back where SEL started the edit";
    EXPECT_EQ("   |01.50SecoT01", s.Line(2));
    EXPECT_EQ(PANEL_EDIT_PAGE, s.p->m_nPanelEditState);
    EXPECT_EQ(0, std::memcmp(initial, r, 10));

    LadderBlockStation over;
    std::memcpy(over.Record(BLOCK_T, 1), initial, 10);
    over.OpenOverLadder(' ', 'T', 1, 40);
    over.Put(38);
    // The point is drawn by hand under the cursor at 38. ESC may not leave the cursor on a point
    // and moves it on to 39.
    over.machine.Lcd().Put(over.machine.Lcd().PageBase() + 38, LCD_GLYPH_DOT);
    over.Keys("SEL ESC");
    EXPECT_EQ(39, over.Position()) << "over the ladder display: off the point";
}

TEST(LadderBlockEscTest, ClearBlockQuestionOnTheFunctionBlockItem)
{
    LadderBlockStation s;
    BYTE* r = s.Record(BLOCK_T, 2);
    r[1] = 0x13;
    r[4] = 'I';
    r[5] = 1;
    // The copy is compared twice: unchanged after ESC, changed after OK.
    BYTE before[10];
    std::memcpy(before, r, 10);
    s.Open(' ', 'T', 2);
    s.Keys("+DEL");
    ASSERT_EQ(PANEL_EDIT_CONFIRM_CLEAR_BLOCK, s.p->m_nPanelEditState);
    s.Keys("UP DOWN LEFT");
    EXPECT_EQ(PANEL_EDIT_CONFIRM_CLEAR_BLOCK, s.p->m_nPanelEditState) << "the question keeps its keys";
    s.Keys("ESC");
    EXPECT_EQ(PANEL_EDIT_PAGE, s.p->m_nPanelEditState);
    EXPECT_EQ("oT02", s.Name()) << "the block asked about shown again";
    EXPECT_EQ(0, std::memcmp(before, r, 10));
    EXPECT_EQ(PANEL_ITEM_FUN_BLOCK, s.p->m_nPanelMenuItem);

    // Taken after the declined question, so the one added undo step belongs to the confirmed
    // clear.
    const int depth = s.p->m_UndoRing.m_nUndoDepth;
    s.Keys("+DEL OK");
    EXPECT_EQ(PANEL_EDIT_PAGE, s.p->m_nPanelEditState);
    EXPECT_NE(0, std::memcmp(before, r, 10)) << "OK clears the block";
    EXPECT_EQ(depth + 1, s.p->m_UndoRing.m_nUndoDepth);
}

TEST(LadderBlockEscTest, EscWithSelHeldOnTheFunctionBlockItemDoesNothing)
{
    LadderBlockStation s;
    s.Open(' ', 'T', 1);
    // Down leaves the kind letter, so SEL opens a field edit here and not the choice of kind.
    s.Keys("DOWN SEL");
    ASSERT_EQ(PANEL_EDIT_BLOCK_FIELD, s.p->m_nPanelEditState);
    s.Keys("+ESC");
    EXPECT_EQ(PANEL_EDIT_BLOCK_FIELD, s.p->m_nPanelEditState);
    EXPECT_EQ(PANEL_ITEM_FUN_BLOCK, s.p->m_nPanelMenuItem);
    s.Keys("ESC ESC");
    EXPECT_EQ(PANEL_ITEM_MAIN, s.p->m_nPanelMenuItem) << "without SEL the field, then the page is left";

    // The parameter item likewise.
    s.p->m_nPanelScreenMode = PANEL_MODE_MENU;
    // The ESC above ended in the main menu, so mode and item are set by hand before the parameter
    // page is entered.
    s.p->m_nPanelMenuItem = PANEL_ITEM_PARAMETER;
    PanelEnterParameterPage(s.machine);
    s.Keys("+ESC");
    EXPECT_EQ(PANEL_ITEM_PARAMETER, s.p->m_nPanelMenuItem);
    s.Keys("ESC");
    EXPECT_EQ(PANEL_ITEM_MAIN, s.p->m_nPanelMenuItem);
}

} // namespace
