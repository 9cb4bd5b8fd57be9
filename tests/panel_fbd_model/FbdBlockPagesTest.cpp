// The parameter pages of an FBD station's blocks as tables: a block, its
// settings, what is wired to it and whether the station runs; the four
// LCD lines the page shows.
#include "tests/fbd_model/FbdSimFixture.h"
#include "tests/panel_ladder_model/PanelFixture.h"

#include "link/CRelayLink.h"
#include "panel_fbd/FbdPanelStation.h"

#include <functional>

namespace {

// Draws the parameter page of a block called "B1" into an LCD model and compares the text of its
// four lines of sixteen cells with an expected string. A table row carries a function that builds
// the block, so RunRows empties the shared program, lets the row fill it, then has Show draw and
// read back the page. What a page shows depends on the block's settings, on a wired pin and on the
// simulating or monitoring flag, so rows differ in just those. Add and p are made public here
// because the rows' lambdas and RunRows reach them from outside the class.
class FbdPageRowsTest : public FbdSimTest {
public:
    using FbdSimTest::Add;
    using FbdSimTest::p;

    // Reads the cells back through CellChar, so two different glyphs that it turns into the same
    // character look equal here. A test that must tell them apart reads lcd.Cell itself.
    std::string Page() const
    {
        std::string text;
        for (int l = 0; l < LCD_LINES; ++l) {
            for (int c = 0; c < LCD_COLUMNS; ++c)
                text += CellChar(lcd.Cell(LCD_COLUMNS * l + c));
            // The line break goes between lines and not after the last, so an expected text is 4 *
            // 16 cells plus 3 breaks.
            text += l < LCD_LINES - 1 ? "\n" : "";
        }
        return text;
    }
    // The page of `name`; `entry` the indicator of the page asked for (page 1
    // for a blank).
    std::string Show(const char* name, int entry = LCD_GLYPH_BLANK, int cursor = -1, int pending = -1)
    {
        // A cursor or pending of -1 stands for no value being stepped; a row that gives both names
        // the cell under the cursor and the choice not yet stored. The element is looked up by
        // name at each call, so a test can change it and draw again.
        FbdShowElementPage(p, lcd, &E(name), cursor, pending, FixedClock, entry == LCD_GLYPH_PAGE2 ? 2 : 1);
        return Page();
    }
    // Places a three-pin timer as "B1" with the number 1 and hands back a reference, so that a row
    // can add live values or the second time of a flashing timer in the same statement.
    CTimer& Timer(int mode, int base, float preset)
    {
        CTimer& t = Add<CTimer>(ELEM_TIMER, "B1", 3);
        t.m_nMode = mode;
        t.m_nBase1 = base;
        t.m_fPreset1 = preset;
        t.m_nNumber = 1;
        return t;
    }
    // Adds the analog input A01 and joins it to the given pin of the target, which must already be
    // in the program. The pages then print "A01" where the preset of that pin would stand.
    void AnalogInto(int pin, const char* target = "B1")
    {
        Add(ELEM_AINPUT, "A01");
        Join("A01", target, pin);
    }

    // One display serves a whole test and RunRows does not clear it, so a page that left cells of
    // the row before standing would fail the comparison of the full text.
    CPanelLcd lcd{FBD_LCD_SHAPE};
};

// One case of a table. The text `what` is printed when the comparison fails, and the three numbers
// are passed on to Show unchanged.
struct PageRow {
    const char* what;
    std::function<void(FbdPageRowsTest&)> setUp; // adds "B1" and what feeds it
    int entry, cursor, pending;
    const char* page;
};

// Runs each row on a fresh program.
void RunRows(FbdPageRowsTest& t, const PageRow* rows, int count)
{
    for (int i = 0; i < count; ++i) {
        const PageRow& row = rows[i];
        // The fixture is shared by the rows, so elements, pins and wires of the previous row have
        // to go before setUp adds another "B1".
        t.p.m_ItemList.DeleteAll();
        t.p.m_PinList.RemoveAll();
        t.p.m_WireList.RemoveAll();
        // Both flags are cleared before setUp, which may set one again; otherwise a live row would
        // make the following offline rows show running values. Other program settings, such as the
        // station number, carry over to the next row.
        t.p.m_bSimulating = t.p.m_bMonitoring = 0;
        row.setUp(t);
        EXPECT_EQ(row.page, t.Show("B1", row.entry, row.cursor, row.pending)) << row.what;
    }
}

// Short names keep the table rows on one line. A blank entry makes Show ask for page 1.
const int B = LCD_GLYPH_BLANK;
// Show treats this glyph like a blank, as it asks for page 2 on LCD_GLYPH_PAGE2 alone.
const int P1 = LCD_GLYPH_PAGE1;
const int P2 = LCD_GLYPH_PAGE2;

TEST_F(FbdPageRowsTest, TimerCounterAndClockPages)
{
    // The order is year, month, day, weekday, hour, minute, second: Monday 09:41:09. The PC clock
    // of the fixture stands at Friday 14:07, so the weekday and time on a page tell which of the
    // two clocks was read. This is not part of the program p, so the clearing in RunRows leaves it
    // in place.
    RelayClockTime = RelayClock{26, 3, 6, 1, 9, 41, 9};
    const PageRow rows[] = {
        {"timer offline: the preset and its unit",
         [](FbdPageRowsTest& t) { t.Timer(1, 0, 12.34f); }, B, -1, -1,
         "B1           T01\n                \n T =12.34Sec    \n                "},
        {"a wired first time shows its source in place of the preset",
         [](FbdPageRowsTest& t) { t.Timer(1, 0, 12.34f); t.AnalogInto(3); }, B, -1, -1,
         "B1           T01\n                \n T = A01 Sec    \n                "},
        {"mode 0 takes its time on pin 2: pin 3 wired changes nothing",
         [](FbdPageRowsTest& t) { t.Timer(0, 0, 12.34f); t.AnalogInto(3); }, B, -1, -1,
         "B1           T01\n                \n T =12.34Sec    \n                "},
        {"live: the elapsed time, the preset and no operand",
         [](FbdPageRowsTest& t) { t.Timer(1, 0, 12.34f).m_fCurrent1 = 3.5f; t.AnalogInto(3); t.p.m_bSimulating = 1; },
         B, -1, -1, "B1           T01\n    03.50       \n T =12.34Sec    \n                "},
        {"the base being chosen: 0.1 s", [](FbdPageRowsTest& t) { t.Timer(1, 0, 12.34f); }, B, 41, 1,
         "B1           T01\n                \n T =123.4Sec    \n                "},
        {"the base being chosen: minutes", [](FbdPageRowsTest& t) { t.Timer(1, 0, 12.34f); }, B, 41, 3,
         "B1           T01\n                \n T =1234 Min    \n                "},
        {"flashing timer: two numbers, two times",
         [](FbdPageRowsTest& t) {
             // The two times have their own bases: 1.5 in base 1 prints as 001.5 and 20 in base 2
             // as 0020. The second number adds T02 to the top line.
             CTimer& f = t.Timer(TIMER_MODE_FLASH2, 1, 1.5f);
             f.m_nBase2 = 2, f.m_fPreset2 = 20, f.m_nNumber2 = 2;
         },
         B, -1, -1, "B1        T01T02\n                \n T1=001.5Sec    \n T2=0020 Sec    "},
        {"flashing timer live, output off: the second time runs",
         [](FbdPageRowsTest& t) {
             CTimer& f = t.Timer(TIMER_MODE_FLASH2, 1, 1.5f);
             // Both elapsed times are set so that the row proves the choice: with the output off
             // the page shows 0007, the second time in the form of the second base, and not 1.2.
             f.m_nBase2 = 2, f.m_fPreset2 = 20, f.m_nNumber2 = 2, f.m_fCurrent1 = 1.2f, f.m_fCurrent2 = 7;
             t.p.m_bSimulating = 1;
         },
         B, -1, -1, "B1        T01T02\n    0007        \n T1=001.5Sec    \n T2=0020 Sec    "},
        {"counter: preset, and the count live",
         [](FbdPageRowsTest& t) {
             CCounter& c = t.Add<CCounter>(ELEM_COUNTER, "B1", 4);
             c.m_nMode = 1, c.m_nPreset = 10, c.m_nNumber = 3, c.m_nCurrent = 7;
             t.p.m_bMonitoring = 1;
         },
         B, -1, -1, "B1           C03\n    000007      \n C =000010      \n                "},
        {"counter of mode 8: the standard layout",
         [](FbdPageRowsTest& t) {
             CCounter& c = t.Add<CCounter>(ELEM_COUNTER, "B1", 4);
             c.m_nMode = COUNTER_MODE_COIL, c.m_nPreset = 10, c.m_nNumber = 3;
         },
         B, -1, -1, "B1           C03\n                \n C =000010      \n                "},
        {"interval counter: no count even live",
         [](FbdPageRowsTest& t) {
             CCounter& c = t.Add<CCounter>(ELEM_COUNTER, "B1", 5);
             c.m_nMode = COUNTER_MODE_HS_COMPARE, c.m_fFixedTime = 1.5f, c.m_nUpper = 100, c.m_nLower = 5;
             c.m_nNumber = 2, c.m_nCurrent = 42;
             t.p.m_bSimulating = 1;
         },
         B, -1, -1, "B1           C02\n T =01.50Sec    \n C^=000100      \n Cv=000005      "},
        {"weekly clock switch live while simulating: the PC's weekday as the library writes it",
         [](FbdPageRowsTest& t) {
             CRTC& r = t.Add<CRTC>(ELEM_RTC, "B1");
             // Weekday 1 prints as MO and 5 as FR, in capitals, while the running clock line has
             // the mixed-case "Fr" of the PC clock.
             r.m_nMode = 0, r.m_nNumber = 1, r.m_nOnWeekday = 1, r.m_nOnHour = 8, r.m_nOnMinute = 30;
             r.m_nOffWeekday = 5, r.m_nOffHour = 17, r.m_nOffMinute = 0;
             t.p.m_bSimulating = 1;
         },
         B, -1, -1, "B1           R01\n    Fr 14:07    \nON  MO 08:30    \nOFF FR 17:00    "},
        {"weekly clock switch while monitoring: the relay's clock",
         [](FbdPageRowsTest& t) {
             CRTC& r = t.Add<CRTC>(ELEM_RTC, "B1");
             // 9 is no weekday, so its two cells stay blank and the time keeps its column. The off
             // weekday is not set here and comes out as SU.
             r.m_nMode = 1, r.m_nNumber = 1, r.m_nOnWeekday = 9;
             t.p.m_bMonitoring = 1;
         },
         B, -1, -1, "B1           R01\n    MO 09:41    \nON     00:00    \nOFF SU 00:00    "},
        {"seconds clock switch while monitoring: the relay's second",
         [](FbdPageRowsTest& t) {
             CRTC& r = t.Add<CRTC>(ELEM_RTC, "B1");
             r.m_nMode = RTC_MODE_COMPENSATE, r.m_nNumber = 1, r.m_nOnWeekday = 2, r.m_nOnHour = 6;
             // In this mode the off minute carries the seconds: hour 6, on minute 5 and off minute
             // 30 give the single time 06:05:30.
             r.m_nOnMinute = 5, r.m_nOffMinute = 30;
             t.p.m_bMonitoring = 1;
         },
         B, -1, -1, "B1           R01\n MO 09:41:09    \nON              \n TU 06:05:30    "},
        {"date clock switch live: year, blank, month, colon, day",
         [](FbdPageRowsTest& t) {
             CRTC& r = t.Add<CRTC>(ELEM_RTC, "B1");
             // The years are strings, unlike month and day. "23" is printed as it is, and the
             // one-digit "4" below is padded to 04.
             r.m_nMode = RTC_MODE_MONTH, r.m_nNumber = 1, r.m_strOnYear = "23", r.m_nOnMonth = 3, r.m_nOnDay = 1;
             r.m_strOffYear = "4", r.m_nOffMonth = 12, r.m_nOffDay = 31;
             t.p.m_bSimulating = 1;
         },
         B, -1, -1, "B1           R01\n    26 03:06    \nON  23.03.01    \nOFF 04.12.31    "},
        {"a kind without a page: its name alone, cell 63 blanked",
         [](FbdPageRowsTest& t) { t.Add(ELEM_AND, "B1", 2); }, P1, -1, -1,
         "B1              \n                \n                \n                "},
    };
    // The count is taken from the array itself, so a row can be added to a table without touching
    // this call.
    RunRows(*this, rows, int(std::size(rows)));
}

TEST_F(FbdPageRowsTest, ValueBlockPages)
{
    const PageRow rows[] = {
        {"comparator of mode 4: no Ay line, reference from pin 3",
         [](FbdPageRowsTest& t) {
             CAnalogCompare& g = t.Add<CAnalogCompare>(ELEM_ANALOG_COMPARE, "B1", 4);
             // The reference 2.25 is set on purpose: with pin 3 wired the page has to print A01 in
             // its place.
             g.m_nMode = 4, g.m_nNumber = 1, g.m_fPresetAx = 1.5f, g.m_fRef = 2.25f;
             t.AnalogInto(3);
         },
         B, -1, -1, "B1           G01\n Ax=01.50V      \n                \n G = A01 V      "},
        {"comparator of mode 0 live: inputs and the reference in effect",
         [](FbdPageRowsTest& t) {
             CAnalogCompare& g = t.Add<CAnalogCompare>(ELEM_ANALOG_COMPARE, "B1", 4);
             // Ax, Ay and the reference get three different values, so a line that took its value
             // from the wrong field would show.
             g.m_nMode = 0, g.m_nNumber = 1, g.m_fAx = 3, g.m_fAy = 4.5f, g.m_fRef = 1;
             t.p.m_bSimulating = 1;
         },
         B, -1, -1, "B1           G01\n Ax=03.00V      \n Ay=04.50V      \n G =01.00V      "},
        {"data register: preset, the current value live",
         [](FbdPageRowsTest& t) {
             CDR& r = t.Add<CDR>(ELEM_DR, "B1", 2);
             // Preset and current value differ in sign to show the sign's own column: 123 prints
             // as a blank and 00123, -5 as -00005.
             r.m_nRegister = 5, r.m_nPreset = 123, r.m_nCurrent = -5;
             t.p.m_bSimulating = 1;
         },
         B, -1, -1, "B1          DR05\n      -00005    \n DR05= 00123    \n                "},
        {"data register with a wired source: cell 38 blanked, the source from 39",
         [](FbdPageRowsTest& t) {
             CDR& r = t.Add<CDR>(ELEM_DR, "B1", 2);
             r.m_nRegister = 5, r.m_nPreset = 123;
             t.AnalogInto(2);
         },
         B, -1, -1, "B1          DR05\n                \n DR05=  A01     \n                "},
        {"MD: each value right-aligned by its own length",
         [](FbdPageRowsTest& t) {
             CMD& m = t.Add<CMD>(ELEM_MD, "B1", 4);
             // Negative, zero and positive in one row: the sign takes the column before the five
             // digits, and a value without one leaves it blank, so the digits line up.
             m.m_nNumber = 1, m.m_nV1 = -5, m.m_nV2 = 0, m.m_nV3 = 7;
         },
         B, -1, -1, "B1          MD01\n V1=-00005      \n V2= 00000      \n V3= 00007      "},
        {"PID page 1: SP, PV, Ts; the page glyph kept",
         [](FbdPageRowsTest& t) {
             CPID& d = t.Add<CPID>(ELEM_PID, "B1", 7);
             // Ts is kept in hundredths, so 150 reads 001.50, while SP and PV are printed as plain
             // whole numbers.
             d.m_nNumber = 1, d.m_nSV = 100, d.m_nPV = 50, d.m_nTs = 150;
         },
         B, -1, -1, "B1          PI01\n SP= 00100      \n PV= 00050      \n Ts= 001.50Sec 1"},
        {"PID page 2: Kp, Ti with one decimal, Td with two",
         [](FbdPageRowsTest& t) {
             CPID& d = t.Add<CPID>(ELEM_PID, "B1", 7);
             // The same kind of integer is scaled differently per line: Ti 125 is in tenths and
             // reads 0012.5, Td 150 is in hundredths and reads 001.50.
             d.m_nNumber = 1, d.m_nKp = 5, d.m_nTi = 125, d.m_nTd = 150;
         },
         P2, -1, -1, "B1          PI01\n Kp= 00005      \n Ti= 0012.5Sec  \n Td= 001.50Sec 2"},
        {"MX on a blank page glyph: V0 and V1, page 1",
         [](FbdPageRowsTest& t) {
             CMX& x = t.Add<CMX>(ELEM_MX, "B1", 7);
             x.m_nNumber = 1, x.m_nPreset[0] = 1, x.m_nPreset[1] = 2, x.m_nPreset[3] = 4;
         },
         B, -1, -1, "B1          MX01\n V0= 00001      \n V1= 00002      \n               1"},
        {"MX page 2", [](FbdPageRowsTest& t) {
             CMX& x = t.Add<CMX>(ELEM_MX, "B1", 7);
             x.m_nNumber = 1, x.m_nPreset[2] = 3, x.m_nPreset[3] = 4;
         },
         P2, -1, -1, "B1          MX01\n V2= 00003      \n V3= 00004      \n               2"},
        {"AR mode 1 page 2 hides the name: S, R, A, B",
         [](FbdPageRowsTest& t) {
             CAR& a = t.Add<CAR>(ELEM_AR, "B1", 10);
             a.m_nMode = 1, a.m_nNumber = 1, a.m_nLevel[3] = 3, a.m_nRate = 10, a.m_fGain = 1.5f;
         },
         P2, -1, -1, " S = 00003  AR01\n R = 00010      \n A = 01.50      \n B = 00000     2"},
        {"AR mode 2 page 2: L3, ML, Ta under the name",
         [](FbdPageRowsTest& t) {
             CAR& a = t.Add<CAR>(ELEM_AR, "B1", 10);
             // The same fields as in the row above get other labels in mode 2: level 3 is L3, the
             // rate ML and the gain Ta, now with one decimal, 0002.5.
             a.m_nMode = 2, a.m_nNumber = 1, a.m_nLevel[3] = 3, a.m_nRate = 10, a.m_fGain = 2.5f;
         },
         P2, -1, -1, "B1          AR01\n L3= 00003      \n ML= 00010      \n Ta= 0002.5    2"},
        {"AR mode 1 page 1 live: levels and the output",
         [](FbdPageRowsTest& t) {
             CAR& a = t.Add<CAR>(ELEM_AR, "B1", 10);
             a.m_nMode = 1, a.m_nNumber = 1, a.m_nLevel[0] = 1, a.m_nLevel[1] = 2, a.m_nLevel[2] = 9;
             a.m_nCurrent = 77;
             t.p.m_bSimulating = 1;
         },
         B, -1, -1, "B1   00077  AR01\n L1= 00001      \n L2= 00002      \n ML= 00009     1"},
        {"MU with a fixed address", [](FbdPageRowsTest& t) {
             CMU& u = t.Add<CMU>(ELEM_MU, "B1");
             // Slave number and address are printed in hexadecimal, 0x1A as 1A and 0x1A2B as 1A2B,
             // but the data register in decimal after DR.
             u.m_nBlock = 1, u.m_nSlaveId = 0x1A, u.m_nConstAddr = 0x1A2B, u.m_nDataRegister = 3;
         },
         B, -1, -1, "B1          MU01\n ID=1A          \n V1=1A2B        \n V2=DR03        "},
        {"MU with its address from a register", [](FbdPageRowsTest& t) {
             CMU& u = t.Add<CMU>(ELEM_MU, "B1");
             // An address register other than 0 replaces the fixed address on the V1 line. The
             // slave number is not set here and reads 01.
             u.m_nBlock = 1, u.m_nAddrRegister = 5, u.m_nDataRegister = 3;
         },
         B, -1, -1, "B1          MU01\n ID=01          \n V1=DR05        \n V2=DR03        "},
    };
    RunRows(*this, rows, int(std::size(rows)));
}

// Mode 2's ramp time wired: the source's last three characters before the
// cursor, which the page moves onto cell 56.
TEST_F(FbdPageRowsTest, RampTimeSourceMovesTheCursor)
{
    CAR& a = Add<CAR>(ELEM_AR, "B1", 10);
    a.m_nMode = 2;
    // Pin 9 is the ramp time's pin in mode 2, so A01 replaces the number after Ta.
    AnalogInto(9);
    EXPECT_EQ("B1          AR00\n L3= 00000      \n ML= 00001      \n Ta=  A01      2", Show("B1", P2));
    // Show passes no cursor, so the 56 comes from drawing the page: 3 * 16 + 8, the cell with the
    // last character of A01. Drawing this page thus writes to the program as well as to the
    // display.
    EXPECT_EQ(56, p.m_nPanelCursor);
}

TEST_F(FbdPageRowsTest, SpecialBlockPages)
{
    // Several rows step a value that is not stored yet: cell 22 is the HMI mode digit, cell 38 the
    // shift coil's field and cell 54 the shift count. The PWM row with step 9 gives a pending
    // value without a cursor; its labels take the 9, but no values follow.
    const PageRow rows[] = {
        {"HMI block shown", [](FbdPageRowsTest& t) { t.Add(ELEM_HMI, "B1"); }, B, -1, -1,
         "HMIB1           \n Mode:1         \n   Display      \n                "},
        {"HMI block with the mode stepped to 0", [](FbdPageRowsTest& t) { t.Add(ELEM_HMI, "B1"); }, B, 22, 0,
         "HMIB1           \n Mode:2         \nNo Display      \n                "},
        {"PWM mode 1 simulated: the step that runs, each value in its source's form",
         [](FbdPageRowsTest& t) {
             CPWM& w = t.Add<CPWM>(ELEM_PWM, "B1");
             // m_nSelPair counts from 0, so 2 is step 3 on the page and index 2 in the width and
             // period arrays.
             w.m_nMode = 1, w.m_nOutput = 1, w.m_nSelPair = 2;
             w.m_nWidth[2] = 150, w.m_nWidthSrc[2] = PWM_SOURCE_N;
             // The source kind decides how the same sort of number is printed: the plain 150 as
             // 00150, the 10 of a V source in hexadecimal as V0A.
             w.m_nPeriod[2] = 10, w.m_nPeriodSrc[2] = PWM_SOURCE_V;
             t.p.m_bSimulating = 1;
         },
         B, -1, -1, "PWMB1   Mode:1  \n SET 3  Out:Q01 \n TP3=00150      \n TT3= V0A       "},
        {"PWM mode 1 offline: step 1; a block source",
         [](FbdPageRowsTest& t) {
             CPWM& w = t.Add<CPWM>(ELEM_PWM, "B1");
             // The running step is ignored offline, so the page shows step 1 from index 0 although
             // m_nSelPair is 2. A block source is printed in decimal, 12 as B012.
             w.m_nMode = 1, w.m_nOutput = 2, w.m_nSelPair = 2, w.m_nWidth[0] = 12, w.m_nWidthSrc[0] = PWM_SOURCE_B;
         },
         B, -1, -1, "PWMB1   Mode:1  \n SET 1  Out:Q02 \n TP1=B012       \n TT1=00001      "},
        {"PWM mode 2: PF and PN of step 1",
         [](FbdPageRowsTest& t) {
             CPWM& w = t.Add<CPWM>(ELEM_PWM, "B1");
             // Mode 2 has no step line; the first width is labelled PF and the first period PN.
             w.m_nMode = 2, w.m_nWidth[0] = 3, w.m_nWidthSrc[0] = PWM_SOURCE_AT;
         },
         B, -1, -1, "PWMB1   Mode:2  \n                \n PF =AT03       \n PN =00001      "},
        {"PWM step outside 1-8: no values", [](FbdPageRowsTest& t) { t.Add<CPWM>(ELEM_PWM, "B1").m_nMode = 1; }, B, -1, 9,
         "PWMB1   Mode:1  \n SET 9  Out:Q01 \n TP9=           \n TT9=           "},
        {"shift register in hexadecimal",
         [](FbdPageRowsTest& t) {
             CShift& s = t.Add<CShift>(ELEM_SHIFT, "B1");
             // The last coil is first + count - 1, here 15 + 4 - 1 = 18, and both ends are in
             // hexadecimal: Q0F to Q12.
             s.m_nCoilKind = SHIFT_COIL_Q, s.m_nFirstCoil = 15, s.m_nCoilCount = 4;
         },
         B, -1, -1, "ShiftB1         \n                \n Type:Q0F}Q12   \n  Num:4         "},
        {"shift count stepped: the end still from the stored count",
         [](FbdPageRowsTest& t) {
             CShift& s = t.Add<CShift>(ELEM_SHIFT, "B1");
             // The pending 5 replaces the number after Num, but the end is still worked out from
             // the stored 8: 1 + 8 - 1 gives M08.
             s.m_nCoilKind = SHIFT_COIL_M, s.m_nFirstCoil = 1, s.m_nCoilCount = 8;
         },
         B, 54, 5, "ShiftB1         \n                \n Type:M01}M08   \n  Num:5         "},
        {"a pending 0 never replaces a shift field",
         [](FbdPageRowsTest& t) { t.Add<CShift>(ELEM_SHIFT, "B1").m_nCoilKind = SHIFT_COIL_Y; }, B, 38, 0,
         "ShiftB1         \n                \n Type:Y01}Y08   \n  Num:8         "},
        {"I/O link sending from station 3: group 3",
         [](FbdPageRowsTest& t) {
             CLink& k = t.Add<CLink>(ELEM_LINK, "B1");
             k.m_nDirection = LINK_SEND, k.m_nOperandKind = LINK_OPERAND_M, k.m_nFirstOperand = 1;
             // Station 3 sends into group 3, whose words begin at 3 * 8 + 1, so the stored first
             // word 1 is shown as W25 and two points end at W26.
             k.m_nPointCount = 2, k.m_nFirstWord = 1;
             t.p.m_nStationId = 3;
         },
         B, -1, -1, "I?O LinkB1      \n Mode:1 Num:2   \n   M01?W25      \n   M02?W26      "},
        {"I/O link in decimal",
         [](FbdPageRowsTest& t) {
             CLink& k = t.Add<CLink>(ELEM_LINK, "B1");
             k.m_nDirection = LINK_RECEIVE, k.m_nOperandKind = LINK_OPERAND_I, k.m_nFirstOperand = 9;
             // Eight points from 9 end at 16, printed I16 and not in hexadecimal. The station
             // number is still 3 from the row before, yet a receiving link shows its stored words,
             // W17 to W24.
             k.m_nPointCount = 8, k.m_nFirstWord = 17;
         },
         B, -1, -1, "I?O LinkB1      \n Mode:2 Num:8   \n   I09?W17      \n   I16?W24      "},
    };
    RunRows(*this, rows, int(std::size(rows)));
    EXPECT_EQ(CharToLcdGlyph('/'), lcd.Cell(1));
    EXPECT_EQ(507, lcd.Cell(2 * LCD_COLUMNS + 6)) << "receiving";
    // RunRows leaves the last row's program in place, so the same link is turned round here and
    // drawn again.
    static_cast<CLink&>(E("B1")).m_nDirection = LINK_SEND;
    // Station 10 falls into group 2, which begins at 2 * 8 + 1 = 17. That equals the stored word,
    // so the text differs from the receiving page in the mode and the arrow's glyph.
    p.m_nStationId = 10;
    EXPECT_EQ("I?O LinkB1      \n Mode:1 Num:8   \n   I09?W17      \n   I16?W24      ", Show("B1"))
        << "station 10 sends into group 2";
    EXPECT_EQ(509, lcd.Cell(2 * LCD_COLUMNS + 6)) << "sending";
    EXPECT_EQ(17, static_cast<CLink&>(E("B1")).m_nFirstWord) << "the page leaves the element alone";
}

TEST(FbdTimeTexts, TimeBasesAndWeekdays)
{
    // The digits are kept and the point moves with the base; nothing is converted between seconds
    // and minutes. 1234 in base 3 becomes 12.34 in base 0, and short values are filled with zeros
    // to four digits, as 5.5 to 005.5.
    const struct {
        float value;
        int from, to;
        const char* text;
    } rows[] = {
        {12.34f, 0, 1, "123.4"}, {12.34f, 0, 2, "1234"}, {12.34f, 0, 3, "1234"},
        {1234, 3, 0, "12.34"},   {5.5f, 1, 1, "005.5"},  {99, 2, 3, "0099"},
    };
    for (const auto& row : rows)
        EXPECT_STREQ(row.text, FbdFormatTimeValue(row.value, row.from, row.to).GetString())
            << row.value << " " << row.from << "->" << row.to;
    EXPECT_STREQ("MO", WeekdayAbbrevEn(1).GetString());
    EXPECT_STREQ("SA", WeekdayAbbrevEn(6).GetString());
    // Weekdays run from 0 to 6. A number on either side of that gives an empty text, not a
    // neighbouring day.
    EXPECT_STREQ("", WeekdayAbbrevEn(7).GetString());
    EXPECT_STREQ("", WeekdayAbbrevEn(-1).GetString());
}

} // namespace
