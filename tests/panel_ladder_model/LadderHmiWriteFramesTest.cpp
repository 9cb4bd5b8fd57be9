// The requests a linked ladder station's HMI field edits write, byte for
// byte: header, letters, block letter and number, the data field, checksum
// and ETX, each frame at the request length of its command (timer 18,
// counter 19 or 30, clock switch 23 or 25, comparator 23); an analog output
// and a data register are stored and go out with the next Write.
// And the arrows as key inputs, which only status page 0 has.
#include "tests/panel_ladder_model/PanelFixture.h"

#include "ladder/CoilRecords.h"
#include "link/StatusImage.h"
#include "panel/CPanelMachine.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel/PanelStation.h"
#include "tests/support/PanelKeyScript.h"

#include <sstream>

namespace {

std::string Printable(const std::vector<unsigned char>& bytes)
{
    std::string text;
    for (unsigned char b : bytes)
        text += b == 0x02 ? std::string("<STX>") : b == 0x03 ? std::string("<ETX>") : std::string(1, char(b));
    return text;
}

struct MonitoredLadder {
    MonitoredLadder()
    {
        p.m_nStationId = 1;
        p.m_bLinked = 1;
        p.m_bMonitoring = 1;
        station = std::make_unique<LadderPanelStation>(p, [] {});
        machine = std::make_unique<CPanelMachine>(*station);
    }
    void Show(const char* line0)
    {
        std::memcpy(p.m_HmiScreens[0].codes, line0, 16);
        p.m_StatusImage[STATUS_H] = 1;
        UpdateActiveHmiScreens(p);
        machine->Show();
    }
    void Keys(const std::string& script) { PressKeys(*machine, script, &effects); }

    CLadderProgram p;
    std::unique_ptr<LadderPanelStation> station;
    std::unique_ptr<CPanelMachine> machine;
    PanelEffects effects;
};

TEST(LadderHmiWriteFramesTest, EachStoredFieldWritesItsFrameByteForByte)
{
    struct {
        const char* line0;
        EBlockTable table;
        std::vector<BYTE> record;
        const char* keys;
        const char* frame; // <STX> and <ETX> spelled out
    } rows[] = {
        // A timer's constant 12.34 -> 22.34: "%d" right-aligned in five.
        {"\xF0T01 1          ", BLOCK_T, {0x01, 0x11, 0x12, 0x34}, "SEL SEL UP OK", "<STX>?011PWT01022342A<ETX>"},
        // Made a reference to T02: its text, blank-filled.
        {"\xF0T01 1          ", BLOCK_T, {0x01, 0x11, 0x12, 0x34}, "SEL SEL SEL SEL SEL UP OK",
         "<STX>?011PWT01T02  25<ETX>"},
        // A coil counter's preset 000123 -> 000124, six characters.
        {"\xF0" "C01 2          ", BLOCK_C, {0x01, 0x10, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x23},
         "SEL SEL RIGHT RIGHT RIGHT RIGHT RIGHT UP OK", "<STX>?011PWC0100012445<ETX>"},
        // A mode-8 counter: interval, first and second preset (17 characters).
        {"\xF0" "C01 2          ", BLOCK_C, {0x01, 0x80, 0x00, 0x01, 0x00, 0x00, 0x23, 0x00, 0x05, 0x00},
         "SEL SEL RIGHT RIGHT RIGHT RIGHT RIGHT UP OK", "<STX>?011PWC01005000001240000005A<ETX>"},
        // A weekday switch: the weekdays modulo 7, the times' BCD bytes.
        {"\xF0R01 1          ", BLOCK_R, {0x01, 0x10, 0x01, 0x07, 0x08, 0x30, 0x17, 0x45}, "SEL SEL UP OK",
         "<STX>?011PWR0120083017452B<ETX>"},
        // A date switch: the six bytes as two digits each.
        {"\xF0R01 1          ", BLOCK_R, {0x01, 0x30, 0x26, 0x27, 0x04, 0x30, 0x12, 0x01}, "SEL SEL UP OK",
         "<STX>?011PWR013627043012018A<ETX>"},
        // A comparator's compare value 12.34 -> 22.34 behind its inputs.
        {"\xF0G01 3          ", BLOCK_G, {0x01, 0x10, 0x12, 0x34}, "SEL SEL UP OK", "<STX>?011PWG01A01A02223432<ETX>"},
        // Its compare value made a reference to T05.
        {"\xF0G01 3          ", BLOCK_G, {0x01, 0x10, 0x12, 0x34}, "SEL SEL SEL SEL SEL UP UP UP UP OK",
         "<STX>?011PWG01A01A02T05 40<ETX>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line0 + 1);
        MonitoredLadder s;
        std::memcpy(s.p.BlockRecord(row.table, 1), row.record.data(), row.record.size());
        s.Show(row.line0);
        s.Keys(row.keys);
        ASSERT_EQ(1u, s.effects.frames.size());
        EXPECT_EQ(row.frame, Printable(s.effects.frames[0].bytes));
    }
}

// Linked is enough, monitored or not; unlinked, nothing goes out.
TEST(LadderHmiWriteFramesTest, WrittenWheneverLinked)
{
    struct {
        int linked, monitoring;
        size_t frames;
    } rows[] = {{1, 0, 1}, {1, 1, 1}, {0, 1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "linked " << row.linked << " monitoring " << row.monitoring);
        MonitoredLadder s;
        s.p.m_bLinked = row.linked;
        s.p.m_bMonitoring = row.monitoring;
        std::memcpy(s.p.BlockRecord(BLOCK_T, 1), "\x01\x11\x12\x34", 4);
        s.Show("\xF0T01 1          ");
        s.Keys("SEL SEL UP OK");
        EXPECT_EQ(0x22, s.p.BlockRecord(BLOCK_T, 1)[TIMER_PRESET]) << "stored";
        EXPECT_EQ(row.frames, s.effects.frames.size());
    }
}

// An analog output's and a data register's field, monitored and linked:
// stored in the program, nothing sent.
TEST(LadderHmiWriteFramesTest, OutputAndRegisterFieldsWaitForTheWrite)
{
    struct {
        const char* line0;
        EBlockTable table;
        const char* record;
        const char* keys;
        int byte;
        BYTE stored;
    } rows[] = {
        {"\xF0O01 1          ", BLOCK_AQ, "\x01\x00\x05\x00", "SEL SEL RIGHT UP OK", 2, 0x06},
        {"\xF0" "D01 1          ", BLOCK_DR, "\x01\x00\x00\x00", "SEL SEL UP OK", 1, 0x01},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line0 + 1);
        MonitoredLadder s;
        std::memcpy(s.p.BlockRecord(row.table, 1), row.record, 4);
        s.Show(row.line0);
        s.Keys(row.keys);
        EXPECT_EQ(row.stored, s.p.BlockRecord(row.table, 1)[row.byte]) << "stored";
        EXPECT_TRUE(s.effects.frames.empty());
    }
}

} // namespace

namespace {

// A marker field while the monitored relay runs: the edit starts from the
// marker's state in the status image, OK stores the stepped state there and
// forces it on the controller.
TEST(LadderHmiWriteFramesTest, AMarkerFieldStartsFromItsStateAndIsForced)
{
    for (int state : {0, 1}) {
        MonitoredLadder s;
        s.p.m_bRelayRunning = 1;
        s.p.m_StatusImage[STATUS_M + 2 - 1] = BYTE(state);
        s.Show("\xF1M02           ");
        s.Keys("SEL SEL UP OK");
        EXPECT_EQ(!state, s.p.m_StatusImage[STATUS_M + 2 - 1]) << "from " << state;
        EXPECT_EQ(STATUS_M + 2 - 1, s.effects.forcedSlot);
        EXPECT_EQ(!state, s.effects.forcedValue);
    }
}

// The arrows are the key inputs Z01-Z04 on the ladder status screen's page
// 0 only; on another page (reached with SEL held) they do nothing while the
// key-input setting is on, and page only with SEL held.
TEST(LadderKeyInputsTest, ArrowsAreKeyInputsOnStatusPageZeroOnly)
{
    MonitoredLadder s;
    s.p.m_bMonitoring = 0;
    s.p.m_bLinked = 0;
    s.p.m_nSysSetting12 = 1;
    s.machine->Show();
    s.effects = s.machine->OnPress(PANEL_KEY_UP);
    EXPECT_EQ(1, s.p.m_StatusImage[STATUS_Z]) << "page 0: Z01 while Up is held";
    s.machine->OnKey(PANEL_KEY_UP);
    EXPECT_EQ(0, s.p.m_StatusImage[STATUS_Z]);
    EXPECT_EQ(0, s.p.m_nPanelStatusPage) << "Up was the key input, not a page step";

    s.p.m_nPanelStatusPage = 2;
    s.machine->Show();
    s.effects = s.machine->OnPress(PANEL_KEY_UP);
    EXPECT_EQ(0, s.p.m_StatusImage[STATUS_Z]) << "another page: no key input";
    EXPECT_EQ(-1, s.effects.forcedSlot);
    s.machine->OnKey(PANEL_KEY_UP);
    EXPECT_EQ(2, s.p.m_nPanelStatusPage) << "nor a page step";
    s.machine->OnPress(PANEL_KEY_SEL);
    s.machine->OnKey(PANEL_KEY_DOWN);
    EXPECT_EQ(1, s.p.m_nPanelStatusPage) << "SEL held: Down pages";
}

} // namespace
