// HMI fields of a ladder station's shown screen edited on the status
// screen through the panel machine: a data register's constant (its sign
// and five digits), a comparator's value, an analog output's constant and
// a clock switch's three rows, stored on OK as one edit.
#include "tests/panel_ladder_model/PanelFixture.h"

#include "ladder/CoilRecords.h"
#include "link/StatusImage.h"
#include "panel/CPanelMachine.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel/PanelStation.h"

#include <sstream>

namespace {

struct FieldScript {
    explicit FieldScript(const char* line0)
    {
        auto adapter = std::make_unique<LadderPanelStation>(p, [this] { ++modified; });
        adapter->m_pcClock = FixedClock;
        station = std::move(adapter);
        machine = std::make_unique<CPanelMachine>(*station);
        std::memcpy(p.m_HmiScreens[0].codes, line0, 16);
        p.m_StatusImage[STATUS_H] = 1;
        UpdateActiveHmiScreens(p);
    }
    void Keys(const std::string& script)
    {
        std::istringstream in(script);
        std::string name;
        while (in >> name)
            machine->OnKey(PanelKeyFromName(name.c_str()));
    }
    std::string Line(int line) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += CellChar(machine->Lcd().Cell(LCD_COLUMNS * line + c));
        return text;
    }
    std::string Bytes(EBlockTable table, int first, int count)
    {
        std::string text;
        char hex[4];
        for (int k = 0; k < count; ++k) {
            std::snprintf(hex, sizeof hex, k ? " %02X" : "%02X", p.BlockRecord(table, 1)[first + k]);
            text += hex;
        }
        return text;
    }

    CLadderProgram p;
    std::unique_ptr<IPanelStation> station;
    std::unique_ptr<CPanelMachine> machine;
    int modified = 0;
};

TEST(LadderHmiFieldsTest, RegisterAndComparatorFieldsStoreWhatTheyShow)
{
    struct {
        const char* line0;
        EBlockTable table;
        std::vector<BYTE> record;
        int signedRegisters;
        const char* keys;
        const char* shown;   // line 0 before OK
        int first, count;    // the record bytes OK stores
        const char* stored;
    } rows[] = {
        // The units digit is the last of five after the sign column.
        {"\xF0" "D01 1          ", BLOCK_DR, {0x01, 0x00, 0x00, 0x12}, 0, "SEL SEL RIGHT RIGHT RIGHT RIGHT UP",
         " DR01= 00013    ", REGISTER_VALUE, 3, "00 00 13"},
        // Signed: Left from the first digit reaches the sign; Down swaps it.
        {"\xF0" "D01 1          ", BLOCK_DR, {0x01, 0x00, 0x00, 0x12}, 1, "SEL SEL LEFT DOWN",
         " DR01=-00012    ", REGISTER_VALUE, 3, "10 00 12"},
        // Unsigned: no sign stop; 60000 stepped past 65535 shows 0 there.
        {"\xF0" "D01 1          ", BLOCK_DR, {0x01, 0x06, 0x00, 0x00}, 0, "SEL SEL LEFT UP",
         " DR01= 00000    ", REGISTER_VALUE, 3, "00 00 00"},
        // A comparator's Ax constant (format 1): the high pair, then the low.
        {"\xF0G01 1          ", BLOCK_G, {0x01, 0x10, 0x00, 0x00, 0x34, 0x00, 0x12, 0x00}, 0,
         "SEL SEL RIGHT UP", " G01=13.34V x   ", CMP_AX_LOW, 3, "34 00 13"},
        // An analog output in volts keeps the digits shown.
        {"\xF0O01 1          ", BLOCK_AQ, {0x01, 0x00, 0x04, 0x50}, 0, "SEL SEL RIGHT UP", " AQ01=05.50V    ", 1, 3,
         "00 05 50"},
        // A current output keeps a quarter of its milliamperes: 16.00 shown
        // for 400, 17.00 stored as 425.
        {"\xF0O01 1          ", BLOCK_AQ, {0x01, 0x00, 0x04, 0x00}, 0, "SEL SEL RIGHT UP", " AQ01=17.00mA   ", 1, 3,
         "00 04 25"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        FieldScript s(row.line0);
        s.p.m_nRegisterType = row.signedRegisters;
        s.p.m_AqMode[0] = std::strstr(row.shown, "mA") ? 1 : 0; // the output the row shows in mA is a current one
        std::memcpy(s.p.BlockRecord(row.table, 1), row.record.data(), row.record.size());
        s.machine->Show();
        const int depth = s.p.m_UndoRing.m_nUndoDepth;
        s.Keys(row.keys);
        EXPECT_EQ(row.shown, s.Line(0));
        s.Keys("OK");
        EXPECT_EQ(row.stored, s.Bytes(row.table, row.first, row.count));
        EXPECT_EQ(depth + 1, s.p.m_UndoRing.m_nUndoDepth) << "one undo step";
        EXPECT_EQ(1, s.modified);
    }
}

// A clock switch's field takes three rows (range, ON, OFF); the cursor
// walks its values in order, each value wraps within its range (a date's
// day within its month) and OK stores the three rows as one edit.
TEST(LadderHmiFieldsTest, ClockSwitchFieldsStepWithinRangesAndStoreTheThreeRows)
{
    struct {
        std::vector<BYTE> record;
        const char* keys;
        const char* shown[3]; // lines 0-2 before OK
        const char* stored;   // record bytes 2-7
    } rows[] = {
        // Weekdays and times: MO->TU, FR->TH, 08->09, 30->29, 23->00, 59->00.
        {{0x01, 0x10, 0x01, 0x05, 0x08, 0x30, 0x23, 0x59},
         "SEL SEL UP RIGHT DOWN RIGHT UP RIGHT DOWN RIGHT UP RIGHT UP",
         {" R01=Tu-Th      ", "     09:29ON    ", "     00:00OFF   "}, "02 04 09 29 00 00"},
        // Sunday is stored as 7.
        {{0x01, 0x20, 0x01, 0x05, 0x08, 0x30, 0x17, 0x45}, "SEL SEL DOWN",
         {" R01=Su-FR      ", "     08:30ON    ", "     17:45OFF   "}, "07 05 08 30 17 45"},
        // Tuesday and Thursday, whose drawn letters share their first one,
        // are held as stored: Up and Down come back to Tuesday.
        {{0x01, 0x10, 0x02, 0x04, 0x08, 0x30, 0x17, 0x45}, "SEL SEL UP DOWN",
         {" R01=Tu-TH      ", "     08:30ON    ", "     17:45OFF   "}, "02 04 08 30 17 45"},
        // Dates: a year digit on its own; 30 April steps Up to the 1st;
        // December Up is January, whose 1st steps Down to the 31st.
        {{0x01, 0x30, 0x26, 0x27, 0x04, 0x30, 0x12, 0x01},
         "SEL SEL UP RIGHT RIGHT RIGHT DOWN RIGHT RIGHT UP RIGHT UP RIGHT DOWN",
         {" R01=36-26      ", "     04.01ON    ", "     01.31OFF   "}, "36 26 04 01 01 31"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        FieldScript s("\xF0R01 1          ");
        std::memcpy(s.p.BlockRecord(BLOCK_R, 1), row.record.data(), row.record.size());
        s.machine->Show();
        const int depth = s.p.m_UndoRing.m_nUndoDepth;
        s.Keys(row.keys);
        for (int line = 0; line < 3; ++line)
            EXPECT_EQ(row.shown[line], s.Line(line)) << "line " << line;
        s.Keys("OK");
        EXPECT_EQ(row.stored, s.Bytes(BLOCK_R, RTC_ON_WEEKDAY, 6));
        EXPECT_EQ(depth + 1, s.p.m_UndoRing.m_nUndoDepth) << "one undo step";
    }
}

} // namespace

namespace {

// SEL while editing steps the value's operand kind; the reference shown
// is stored on OK in the record's reference form.
TEST(LadderHmiFieldsTest, ReferencePresetsCycleTheirKindAndStoreTheReference)
{
    struct {
        const char* line0;
        EBlockTable table;
        std::vector<BYTE> record;
        const char* keys;
        const char* shown;
        int first, count;
        const char* stored;
    } rows[] = {
        // A timer: V, A, then T; Up steps the number; the short form 0xB2.
        {"\xF0T01 1          ", BLOCK_T, {0x01, 0x11, 0x12, 0x34}, "SEL SEL SEL SEL SEL UP", " T01= T02 Sec   ",
         TIMER_PRESET, 2, "B2 00"},
        // The cycle's last kind AR keeps the long form (kind 8, the number
        // in the block byte) ...
        {"\xF0T01 1          ", BLOCK_T, {0x01, 0x11, 0x12, 0x34}, "SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL",
         " T01=AR01 Sec   ", TIMER_PRESET, 5, "A0 08 4C 6F 01"},
        // ... and one more SEL returns to the zero constant of the time base.
        {"\xF0T01 1          ", BLOCK_T, {0x01, 0x12, 0x12, 0x34},
         "SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL", " T01=000.0Sec   ", TIMER_PRESET, 5,
         "00 00 4C 6F 00"},
        // A compare value referring to timer 12 (hexadecimal) takes 0xE2.
        {"\xF0G01 3          ", BLOCK_G, {0x01, 0x10, 0x12, 0x34}, "SEL SEL SEL SEL SEL LEFT UP RIGHT UP",
         " G01= T12 V     ", CMP_REF, 1, "E2"},
        {"\xF0G01 3          ", BLOCK_G, {0x01, 0x10, 0x12, 0x34}, "SEL SEL SEL SEL SEL UP UP UP UP", " G01= T05 V     ",
         CMP_REF, 1, "B5"},
        // A counter's six-cell field: V, A, T, C, then C02.
        {"\xF0" "C01 2          ", BLOCK_C, {0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x23, 0x00},
         "SEL SEL SEL SEL SEL SEL UP", " C01= C02       ", COUNTER_PRESET, 7, "C2 00 00 00 23 00 00"},
        // An analog output's wide code: A02 as source 3, number 2.
        {"\xF0O01 1          ", BLOCK_AQ, {0x01, 0x00, 0x04, 0x50}, "SEL SEL SEL SEL UP", " AQ01= A02 V    ", 1, 3,
         "30 02 00"},
        // A register's nibble form: (source + 1) << 4, then the number.
        {"\xF0" "D01 1          ", BLOCK_DR, {0x01, 0x00, 0x00, 0x12}, "SEL SEL SEL SEL SEL SEL UP", " DR01=  C02     ",
         REGISTER_VALUE, 3, "50 02 00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        FieldScript s(row.line0);
        std::memcpy(s.p.BlockRecord(row.table, 1), row.record.data(), row.record.size());
        s.machine->Show();
        s.Keys(row.keys);
        EXPECT_EQ(row.shown, s.Line(0));
        s.Keys("OK");
        EXPECT_EQ(row.stored, s.Bytes(row.table, row.first, row.count));
    }
}

} // namespace
