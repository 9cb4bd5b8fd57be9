// The function block pages on the LCD: each kind's edit and monitor
// variants from its record and run-time values, the shared layouts, the
// cursor rules and the re-display of the page the LCD shows.
#include "tests/panel_ladder_model/PanelFixture.h"

namespace {

// Draws block pages from hand-written record bytes and compares the LCD text and the cursor with
// literal expectations. A test fills a record with SetRecord, draws it through Show, then reads
// the result back with Page, Line and Cursor. For the monitor variant it also puts values into the
// run-time arrays, which are indexed by block number minus one. Records, run-time values and the
// simulating flag carry over from one Show to the next inside a test, so the steps of a test
// depend on their order.
class BlockPagesTest : public PanelFixture {
protected:
    void Show(char prefix, char letter, int number) { panel.LcdShowFunctionBlockPage(prefix, letter, number); }
};

TEST_F(BlockPagesTest, ANewTimerRecordGivesTheDocumentedEditPage)
{
    SetRecord(BLOCK_T, 1, {0x81, 0x11, 0, 0, 'L', 'o', 0});
    Show(' ', 'T', 1);
    EXPECT_EQ("   +1       +   \n"
              "  1>        |   \n"
              "   |00.00SecoT01\n"
              "   +        +   ", Page());
    EXPECT_EQ(Cell(2, 4), Cursor());
}

TEST_F(BlockPagesTest, TimerPresetsByTimeBaseAndVariant)
{
    struct Row {
        int modeByte;
        // The preset is split around the input in bytes 4 and 5. The time base places its point:
        // digits 1234 read 12.34 with base 1, 123.4 with base 2, and 1234 with bases 3 and 4,
        // where the unit changes from Sec to Min.
        BYTE preset[3]; // bytes 2, 3, 6
        bool live;
        int current, inUse;
        const char* line1;
        const char* line2;
        int cursor;
    } rows[] = {
        {0x11, {0x12, 0x34, 0}, false, 0, 0, "  1>        |   ", "   |12.34SecoT01", Cell(2, 4)},
        {0x13, {0x12, 0x34, 0}, false, 0, 0, "  3>        |   ", "   |1234 SecoT01", Cell(2, 4)},
        {0x14, {0x12, 0x34, 0}, false, 0, 0, "  4>        |   ", "   |1234 MinoT01", Cell(2, 4)},
        {0x12, {0x12, 0x34, 0}, false, 0, 0, "  2>        |   ", "   |123.4SecoT01", Cell(2, 4)},
        // A reference to counter C03: blank, C03, blank; the cursor on C.
        {0x11, {0xC3, 0, 0}, false, 0, 0, "  1>        |   ", "   | C03 SecoT01", Cell(2, 5)},
        {0x14, {0, 0, 0}, true, 75, 120, "  4>0075 Min|   ", "   |0120 MinoT01", Cell(2, 4)},
        {0x11, {0, 0, 0}, true, 75, 120, "  1>00.75Sec|   ", "   |01.20SecoT01", Cell(2, 4)},
        // A preset in use above 9999: only the first two digits of each line.
        {0x11, {0, 0, 0}, true, 1234, 12345, "  1>12      |   ", "   |12      oT01", Cell(2, 4)},
    };
    for (const Row& row : rows) {
        SetRecord(BLOCK_T, 1, {0x81, row.modeByte, row.preset[0], row.preset[1], 'L', 'o', row.preset[2]});
        p->m_bSimulating = row.live;
        p->m_SimTimers[0].current = row.current;
        p->m_SimTimers[0].preset = row.inUse;
        Show(' ', 'T', 1);
        EXPECT_EQ(row.line1, Line(1)) << std::hex << row.modeByte;
        EXPECT_EQ(row.line2, Line(2)) << std::hex << row.modeByte;
        EXPECT_EQ(row.cursor, Cursor()) << std::hex << row.modeByte;
    }
}

TEST_F(BlockPagesTest, TimerInputsByMode)
{
    SetRecord(BLOCK_T, 2, {0x82, 0x53, 0, 0, 'I', 3, 0});
    Show(' ', 'T', 2);
    EXPECT_EQ("   +        +   ", Line(3)) << "mode 5: one input, the corner";
    SetRecord(BLOCK_T, 2, {0x82, 0x23, 0, 0, 'I', 3, 0});
    Show(' ', 'T', 2);
    EXPECT_EQ("I03L        +   ", Line(3)) << "mode 2: the second input on the corner";
    SetRecord(BLOCK_T, 2, {0x82, 0x03});
    Show(' ', 'T', 2);
    EXPECT_EQ("   |        |   ", Line(1));
    EXPECT_EQ(Cell(0, 4), Cursor()) << "mode 0: the cursor on the mode digit";
}

TEST_F(BlockPagesTest, CounterPagesByModeAndVariant)
{
    SetRecord(BLOCK_C, 1, {0x81, 0x10, 0, 0, 'L', 'o', 'L', 'o', 0});
    Show(' ', 'C', 1);
    EXPECT_EQ("   +1       +   \n"
              "Low>        |   \n"
              "   | 000000 oC01\n"
              "LowL        +   ", Page());
    EXPECT_EQ(Cell(2, 7), Cursor()) << "L2C4 is blank in the edit page";

    // The monitor variant starts its six digits at column 4, one cell left of the edit page, so
    // the cursor's first stop moves as well.
    Live();
    p->m_SimCounters[0].current = 42;
    p->m_SimCounters[0].preset = 100;
    Show(' ', 'C', 1);
    EXPECT_EQ("Low>000042  |   ", Line(1));
    EXPECT_EQ("   |000100  oC01", Line(2));
    EXPECT_EQ(Cell(2, 4), Cursor());

    // Bytes 4 and 5 name I02 while the low digit of byte 1 is 1. Seeing I01 therefore proves that
    // mode 7 takes its input from byte 1, first in the monitor variant and then, with the flag
    // cleared, in the edit variant.
    SetRecord(BLOCK_C, 1, {0x81, 0x71, 0, 0, 'I', 2, 'L', 'o', 0});
    Show(' ', 'C', 1);
    EXPECT_EQ("I01", Line(1).substr(0, 3)) << "mode 7: the input digit of byte 1";
    p->m_bSimulating = 0;
    Show(' ', 'C', 1);
    EXPECT_EQ("I01", Line(1).substr(0, 3));

    SetRecord(BLOCK_C, 1, {0x81, 0x00});
    Show(' ', 'C', 1);
    EXPECT_EQ('|', Line(1)[3]) << "mode 0: the box edge";
    EXPECT_EQ(Cell(0, 4), Cursor());
}

TEST_F(BlockPagesTest, CounterModeEightMonitorShowsItsOutputState)
{
    SetRecord(BLOCK_C, 4, {0x84, 0x82});
    Live();
    p->m_SimCounters[3].gate = 1234;
    p->m_SimCounters[3].onLevel = 5;
    p->m_SimCounters[3].offLevel = 6;
    Show(' ', 'C', 4);
    EXPECT_EQ("   +8 OFF   +   ", Line(0));
    EXPECT_EQ("I2 12.34    |   ", Line(1));
    EXPECT_EQ("   000006   +   ", Line(3));
    // Nothing but counter 4's entry in the status image changes before the second draw, so the
    // ON/OFF text must follow that entry.
    p->m_StatusImage[STATUS_C + 3] = 1;
    Show(' ', 'C', 4);
    EXPECT_EQ("   +8 ON    +   ", Line(0));
}

TEST_F(BlockPagesTest, ClockSwitchPages)
{
    SetRecord(BLOCK_R, 1, {0x81, 0x10, 7, 5, 0x08, 0x30, 0x17, 0x45});
    Show(' ', 'R', 1);
    EXPECT_EQ("   + Su-Fr  +   \n"
              "  1>        |   \n"
              "   | 08:30  oR01\n"
              "   + 17:45  +   ", Page()) << "weekday byte 7 is Sunday";
    // Column 6 is the units digit of the hour, not its first digit.
    EXPECT_EQ(Cell(2, 6), Cursor());

    SetRecord(BLOCK_R, 1, {0x81, 0x40, 0, 3, 0x08, 0x30, 0, 0x45});
    Show(' ', 'R', 1);
    EXPECT_EQ("   +    We  +   ", Line(0)) << "mode 4: nothing before the weekday";
    EXPECT_EQ("   +   :45  +   ", Line(3));

    SetRecord(BLOCK_R, 1, {0x81, 0x30, 0x03, 0x15, 0x04, 0x20, 0x12, 0x31});
    Live();
    p->m_bLinked = 1;
    // The first three numbers are year, month and day, giving 251224. They differ from the PC date
    // expected below, so each check shows which clock was read.
    RelayClockTime = {25, 12, 24, 3, 9, 5, 0};
    Show(' ', 'R', 1);
    EXPECT_EQ("  3> 251224 |   ", Line(1)) << "a linked station shows the controller's date";
    p->m_bLinked = 0;
    Show(' ', 'R', 1);
    EXPECT_EQ("  3> 260306 |   ", Line(1)) << "else the PC's";

    SetRecord(BLOCK_R, 1, {0x81, 0x00});
    Show(' ', 'R', 1);
    EXPECT_EQ("  0>        |   ", Line(1));
    EXPECT_EQ(Cell(1, 2), Cursor());
}

TEST_F(BlockPagesTest, ComparatorPages)
{
    // Mode 4: no second input, no unit on line 2.
    SetRecord(BLOCK_G, 1, {0x81, 0x40, 0x02, 0x50, 0x05, 0x07, 0xF3, 0x00});
    Show(' ', 'G', 1);
    EXPECT_EQ("   +4       +   ", Line(0));
    EXPECT_EQ("   |  A05 V |   ", Line(1)) << "source kind 3 number 5";
    // Bytes 7 and 5 hold 0x00 and 0x07 for the second input, so a page that ignored the mode would
    // show 00.07 here.
    EXPECT_EQ("   |        oG01", Line(2));
    EXPECT_EQ("   + 02.50V +   ", Line(3));
    EXPECT_EQ(Cell(3, 8), Cursor());

    // An input referring to source kind 3 (" A") number 5, and a constant.
    SetRecord(BLOCK_G, 1, {0x81, 0x10, 0x01, 0x00, 0x05, 0x25, 0xF3, 0x02});
    Show(' ', 'G', 1);
    EXPECT_EQ("   |  A05 V |   ", Line(1));
    // An input's high and low bytes lie apart in the record: byte 7 (0x02) and byte 5 (0x25)
    // together read 02.25. For the first input, byte 6 (0xF3) marks the reference and byte 4 gives
    // its number.
    EXPECT_EQ("   | 02.25V oG01", Line(2));

    Live();
    p->m_SimCompares[0] = {1, 150, 275, 1000};
    Show(' ', 'G', 1);
    EXPECT_EQ("   | 01.50V |   ", Line(1));
    EXPECT_EQ("   + 10.00V +   ", Line(3));
}

TEST_F(BlockPagesTest, FilterPages)
{
    SetRecord(BLOCK_F, 1, {0x81, 0x21, 0x00, 0x12, 0x00, 0x00, 0x34, 0x00});
    Show(' ', 'F', 1);
    EXPECT_EQ("   +2       +   \n"
              "  1>        |   \n"
              "   | 0012   oF01\n"
              "   + 0034   +   ", Page());
    EXPECT_EQ(Cell(2, 8), Cursor());

    SetRecord(BLOCK_F, 1, {0x81, 0x50, 0x00, 0x12});
    Show(' ', 'F', 1);
    EXPECT_EQ("   | 0012   oF01", Line(2)) << "mode 5 edit: the first cell";
    Live();
    Show(' ', 'F', 1);
    EXPECT_EQ("   |        oF01", Line(2)) << "mode 5 monitor: the common cells only";
}

TEST_F(BlockPagesTest, ArithmeticMultiplexerAndLogPages)
{
    // Three-byte cells start at byte 1 here. The high digit of a cell's first byte tells what it
    // holds: 00 01 23 is 123, 10 01 23 is -123 with the minus read back as '~', and 60 01 00 is
    // the reference AT01.
    SetRecord(BLOCK_MD, 2, {0x82, 0x00, 0x01, 0x23, 0x10, 0x01, 0x23, 0x60, 0x01, 0, 0, 0});
    Show('M', 'D', 2);
    EXPECT_EQ("   +       +    \n"
              "   | 00123 oNop \n"
              "   |~00123 oMD02\n"
              "   + AT01  +    ", Page());
    EXPECT_EQ(Cell(3, 8), Cursor());

    SetRecord(BLOCK_MX, 1, {0x81, 0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 4, 'L', 'o', 'M', 5});
    Show('M', 'X', 1);
    EXPECT_EQ("Low> 00002 |    ", Line(1));
    EXPECT_EQ("M05> 00003 oMX01", Line(2));
    Live();
    Show('M', 'X', 1);
    EXPECT_EQ("Low>", Line(1).substr(0, 4)) << "the selector inputs in both variants";

    p->m_bSimulating = 0;
    SetRecord(BLOCK_LG, 1, {0x81, 0, 0x10, 0x12, 0x34});
    Show('L', 'G', 1);
    EXPECT_EQ("   | -01234oLG01", Line(2)) << "the six characters fill C5-C10";
}

TEST_F(BlockPagesTest, PiPagesSwitchAndRefresh)
{
    SetRecord(BLOCK_PI, 1, {0x81, 0, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x50,
                            0x00, 0x00, 0x10, 0x00, 0x12, 0x34, 0x00, 0x00, 0x05, 2, 0x1F});
    Show('P', 'I', 1);
    EXPECT_EQ(1, p->m_bPanelPidArPage);
    EXPECT_EQ("   | 00100 oN1F \n"
              "   | 00200 oPI01\n"
              "   + 000.50+   1", Line(1) + "\n" + Line(2) + "\n" + Line(3));
    panel.LcdShowPidArPage(PANEL_KIND_PI);
    EXPECT_EQ('2', Line(3)[15]);
    EXPECT_EQ("   | 00010 oN1F ", Line(1));
    EXPECT_EQ("   | 0123.4oPI01", Line(2)) << "Ti text 01234";
    panel.LcdShowPidArPage(PANEL_KIND_PI);
    EXPECT_EQ('1', Line(3)[15]) << "and back to page 1";
    EXPECT_EQ("   | 00100 oN1F ", Line(1));

    // A repaint flips the digit first, so the page shown stays, with fresh values.
    panel.LcdShowPidArPage(PANEL_KIND_PI);
    Live();
    // The record holds 10 in this place, so 00077 after the repaint must come from the simulated
    // value.
    p->m_SimPid[0].kp = 77;
    panel.RedisplayBlockPage();
    EXPECT_EQ('2', Line(3)[15]);
    EXPECT_EQ("   | 00077 oN1F ", Line(1));
}

TEST_F(BlockPagesTest, ArPageTwoInTheMonitorVariant)
{
    SetRecord(BLOCK_AR, 1, {0x81, 0x20});
    Live();
    p->m_SimRamp[0].gain = 12.37f;
    Show('A', 'R', 1);
    EXPECT_EQ("  2/ 00000 +    ", Line(0));
    EXPECT_EQ('1', Line(3)[15]);
    panel.LcdShowPidArPage(PANEL_KIND_AR);
    // Mode 2 shows the gain with one decimal and cuts the rest: 12.37 gives 0012.3, where rounding
    // would give 0012.4.
    EXPECT_EQ("0012.3", Line(3).substr(5, 6));

    SetRecord(BLOCK_AR, 1, {0x81, 0x10});
    p->m_SimRamp[0].gain = 5.5f;
    Show('A', 'R', 1);
    panel.LcdShowPidArPage(PANEL_KIND_AR);
    EXPECT_EQ("05.50", Line(2).substr(5, 5));
}

TEST_F(BlockPagesTest, RegisterPages)
{
    Live();
    p->m_RegisterValues[0] = -42;
    Show('D', 'R', 1);
    EXPECT_EQ("       00000    ", Line(1));
    EXPECT_EQ("DR01=~00042     ", Line(2));
    p->m_StatusImage[STATUS_DR] = 1;
    Show('D', 'R', 1);
    EXPECT_EQ("      ~00042    ", Line(1)) << "the coil on copies the value";

    p->m_bSimulating = 0;
    SetRecord(BLOCK_DR, 3, {0x83, 0x60, 0x01, 0x00});
    Show('D', 'R', 3);
    EXPECT_EQ("DR03= AT01      ", Line(2));
    EXPECT_EQ(Cell(2, 8), Cursor()) << "the first digit after the letters";

    // The re-display finds the register's number at L2C2-C3.
    p->m_RegisterValues[2] = 7;
    Live();
    panel.RedisplayBlockPage();
    EXPECT_EQ("DR03= 00007     ", Line(2));
}

TEST_F(BlockPagesTest, LinkPwmShiftModbusAndHmiPages)
{
    // Byte 1 holds the count 8 and the mode 1; M10 plus eight points ends at M17. Byte 4 is 0, so
    // W25}32 is not read from the record, and the station ID is set before drawing.
    SetRecord(BLOCK_L, 1, {0x81, 0x81, 'M', 0x10, 0x00});
    p->m_nStationId = 11;
    Show(' ', 'L', 1);
    EXPECT_EQ("  8>M10}17  |   ", Line(1));
    EXPECT_EQ("   | v  v   oL01", Line(2));
    EXPECT_EQ("   +W25}32  +   ", Line(3));

    // With mode 2 the W range does start from byte 4: 17 and a count of 4 end at 20, in decimal.
    // The arrows point the other way.
    SetRecord(BLOCK_L, 1, {0x81, 0x42, 'M', 0x01, 0x17});
    Show(' ', 'L', 1);
    EXPECT_EQ("   +W17}20  +   ", Line(3));
    EXPECT_EQ("   | ^  ^   oL01", Line(2));

    BYTE* pwm = Record(BLOCK_P, 2);
    std::memset(pwm, 0, 100);
    pwm[1] = 0x13;
    pwm[14] = 0x00; pwm[15] = 0x01; pwm[16] = 0x23; // first cell of pair 3
    pwm[17] = 0x00; pwm[18] = 0x04; pwm[19] = 0x56; // second cell
    pwm[50] = 'I'; pwm[51] = 1; pwm[52] = 'L'; pwm[53] = 'o'; pwm[54] = 'L'; pwm[55] = 'o'; pwm[56] = 2;
    Show(' ', 'P', 2);
    EXPECT_EQ("   +1      3+   ", Line(0));
    EXPECT_EQ("Low> 00456  oP02", Line(2)) << Line(2);
    EXPECT_EQ("LowL 00123  +   ", Line(3));
    // Pairs run from 1 to 8. The values on both sides of that range must stay blank, while the
    // inputs at bytes 50 and up are still drawn.
    for (int pair : {0, 9}) {
        pwm[1] = BYTE(0x10 | pair);
        Show(' ', 'P', 2);
        EXPECT_EQ("Low>        oP02", Line(2)) << "pair " << pair << " shows no pair";
        EXPECT_EQ("LowL        +   ", Line(3)) << pair;
    }

    SetRecord(BLOCK_S, 1, {0x81, 4, 'Q', 1, 'I', 2});
    Live();
    Show(' ', 'S', 1);
    EXPECT_EQ("  4>        |   ", Line(1)) << "before the shift starts";
    EXPECT_EQ("I02>Q01~Q04 oS01", Line(2));
    p->m_SimSequencer.enable = 1;
    p->m_SimSequencer.position = 2;
    Show(' ', 'S', 1);
    EXPECT_EQ("  4>Q02     |   ", Line(1));

    p->m_bSimulating = 0;
    // The slave ID is stored as decimal digits and shown in hex: bytes 8 and 9 read 247, which is
    // F7. Register numbers are shown in hex too, so byte 6 gives DR0A.
    SetRecord(BLOCK_MU, 1, {0x81, 0x30, 0x80, 0x05, 0, 0, 0x0A, 0, 2, 0x47});
    Show('M', 'U', 1);
    EXPECT_EQ("   |   F7  |    ", Line(1));
    EXPECT_EQ("   | DR05  oMU01", Line(2));
    EXPECT_EQ("   + DR0A  +    ", Line(3));

    SetRecord(BLOCK_H, 1, {0x81, 0x20});
    Show(' ', 'H', 1);
    EXPECT_EQ("   +2       +   ", Line(0));
    EXPECT_EQ(Cell(0, 4), Cursor());
}

TEST_F(BlockPagesTest, UnknownLettersPageFlagAndCursorBounds)
{
    // A marker position that the page's cursor rules would not choose, so an untouched cursor can
    // be told from a moved one.
    p->m_nPanelCursor = 33;
    Show(' ', 'Q', 1);
    EXPECT_EQ("   +        +   \n"
              "   |        |   \n"
              "   >        o   \n"
              "   +        +   ", Page());
    EXPECT_EQ(33, Cursor()) << "an unknown letter leaves the cursor";

    lcd.m_nLcdTopLine = 12;
    lcd.m_bBlockPageAtTop = 1;
    Show(' ', 'H', 1);
    EXPECT_EQ('H', Line(2)[13]) << "a page at the top uses cells 0-63";
    lcd.m_bBlockPageAtTop = 0;
    Show(' ', 'H', 1);
    EXPECT_EQ('H', Line(2, 16 * 12)[13]) << "else the top line's";

    // The scan stops on the minus sign after blanks, and stays put on a
    // page without a digit.
    lcd.m_bBlockPageAtTop = 1;
    lcd.Clear();
    lcd.Put(Cell(3, 7), LCD_GLYPH_MINUS_SIGN);
    EXPECT_EQ(Cell(3, 7), panel.ForwardScan(Cell(3, 4)));
    lcd.Clear();
    EXPECT_EQ(Cell(3, 4), panel.ForwardScan(Cell(3, 4)));

    // A number beyond the table draws an all-zero record.
    Show(' ', 'T', 200);
    EXPECT_EQ("   +0       +   ", Line(0));
}

} // namespace

namespace {

// A data register number outside the run-time table (0, or past the last
// register) shows zeros live, as its missing record does on the edit side:
// never the first or the last register's value, nor what lies beside the
// table.
TEST_F(BlockPagesTest, LiveRegisterValuesOutsideTheTableAreZeros)
{
    Live();
    // Different marks in the first and last entries: a number clamped to either end of the table
    // would show one of them instead of zeros.
    p->m_RegisterValues[0] = 12345;
    p->m_RegisterValues[SIM_REGISTER_COUNT - 1] = 23456;
    std::memset(Record(BLOCK_DR, 2), 0, CLadderProgram::BlockRecordBytes(BLOCK_DR));
    Show('D', 'R', 2);
    // The register's name in columns 0 to 3 differs from page to page, so the comparison starts
    // after it.
    const std::string zero = Line(2).substr(4);
    EXPECT_EQ("= 00000", zero.substr(0, 7)) << "register 2 holds nothing";
    // Less one for the index, these numbers are -1 and SIM_REGISTER_COUNT, the entries just
    // outside either end of the table.
    for (int number : {0, SIM_REGISTER_COUNT + 1}) {
        Show('D', 'R', number);
        EXPECT_EQ(zero, Line(2).substr(4)) << "register " << number;
    }
}

} // namespace
