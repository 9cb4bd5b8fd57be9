// A monitored ladder station's panel against the relay emulator: a
// comparator's compare value, a mode-8 counter's presets, a clock
// switch's range and times and a preset made a reference to another
// operand, stored on the status screen, go out as one "PW" request each,
// in the frame form the controller reads (an analog output and a data
// register wait for the next Write); the calibration read moves the
// progress bar.
#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "link/ProgramBaseUi.h"
#include "link/StatusImage.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel/PanelHost.h"
#include "panel/PanelStation.h"
#include "platform/CDialog.h"
#include "tests/panel/LinkedLadderPanelFixture.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>

namespace {

class LadderHmiLinkTest : public LinkedLadderPanelTest {
protected:
    LadderHmiLinkTest() : LinkedLadderPanelTest(true, false) {}
    void ShowScreen(const char* line0)
    {
        std::memcpy(program.m_HmiScreens[0].codes, line0, 16);
        program.m_StatusImage[STATUS_H] = 1;
        UpdateActiveHmiScreens(program);
        host.Machine()->Show();
    }
};

TEST_F(LadderHmiLinkTest, FieldsOfComparatorsCountersAndClockSwitchesAreWritten)
{
    struct {
        const char* line0;
        EBlockTable table;
        std::vector<BYTE> record;
        const char* keys;
        std::vector<int> changed; // record byte, value
        const char* data;
    } rows[] = {
        // G01, compare value 12.34 -> 22.34: its inputs A01 and A02, "%04d".
        {"\xF0G01 3          ", BLOCK_G, {0x01, 0x10, 0x12, 0x34}, "SEL SEL UP OK", {CMP_REF, 0x22, CMP_REF + 1, 0x34},
         "G01" "A01" "A02" "2234"},
        // C01 in mode 8, its first preset 000123 -> 000124, kept in bytes
        // 2, 3 and 6; interval and second preset go with it.
        {"\xF0" "C01 2          ", BLOCK_C, {0x01, 0x80, 0x00, 0x01, 0x00, 0x00, 0x23, 0x00, 0x05, 0x00},
         "SEL SEL RIGHT RIGHT RIGHT RIGHT RIGHT UP OK", {COUNTER_PRESET + 1, 0x01, COUNTER_RESET, 0x24},
         "C01" "00500" "000124" "000000"},
        // Its interval 05.00 -> 15.00 (format 1): bytes 8 and 9.
        {"\xF0" "C01 1          ", BLOCK_C, {0x01, 0x80, 0x00, 0x01, 0x00, 0x00, 0x23, 0x00, 0x05, 0x00},
         "SEL SEL UP OK", {COUNTER_PRESET_LAST, 0x15, COUNTER_PRESET_LAST + 1, 0x00}, "C01" "01500" "000123" "000000"},
        // R01, weekdays and times: MO -> TU; the weekdays modulo 7, the
        // times as their BCD bytes.
        {"\xF0R01 1          ", BLOCK_R, {0x01, 0x10, 0x01, 0x07, 0x08, 0x30, 0x17, 0x45}, "SEL SEL UP OK",
         {RTC_ON_WEEKDAY, 0x02, RTC_OFF_WEEKDAY, 0x07}, "R01" "20" "0830" "1745"},
        // A date switch's years 26 -> 36: the six bytes as two digits each.
        {"\xF0R01 1          ", BLOCK_R, {0x01, 0x30, 0x26, 0x27, 0x04, 0x30, 0x12, 0x01}, "SEL SEL UP OK",
         {RTC_ON_WEEKDAY, 0x36}, "R01" "362704301201"},
        // T01's preset made a reference to T02 (SEL cycles V, A, T): the
        // reference text in the five-character field.
        {"\xF0T01 1          ", BLOCK_T, {0x01, 0x11, 0x12, 0x34}, "SEL SEL SEL SEL SEL UP OK",
         {TIMER_PRESET, 0xB2, TIMER_BLOCK, 0x00}, "T01" "T02  "},
        // G01's compare value referring to T05.
        {"\xF0G01 3          ", BLOCK_G, {0x01, 0x10, 0x12, 0x34}, "SEL SEL SEL SEL SEL UP UP UP UP OK",
         {CMP_REF, 0xB5}, "G01" "A01" "A02" "T05 "},
        // A coil counter's preset referring to C02, in its six characters.
        {"\xF0" "C01 2          ", BLOCK_C, {0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x23, 0x00},
         "SEL SEL SEL SEL SEL SEL UP OK", {COUNTER_PRESET, 0xC2}, "C01" "C02   "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line0 + 1);
        std::memcpy(program.BlockRecord(row.table, 1), row.record.data(), row.record.size());
        ShowScreen(row.line0);
        const int before = controller.RequestCount();
        sent = 0;
        Keys(row.keys);
        for (size_t k = 0; k + 1 < row.changed.size(); k += 2)
            EXPECT_EQ(row.changed[k + 1], program.BlockRecord(row.table, 1)[row.changed[k]]) << "byte " << row.changed[k];
        ASSERT_EQ(1, sent) << "one request, answered";
        ASSERT_EQ(before + 1, controller.RequestCount());
        EXPECT_EQ("PW", controller.LastLetters());
        EXPECT_EQ(row.data, controller.RequestDataLog().back().substr(0, std::strlen(row.data)));
        Keys("ESC ESC");
    }
}

// An analog output's and a data register's field are stored in the program
// and reach the controller with the next Write: nothing goes out.
TEST_F(LadderHmiLinkTest, AnalogOutputAndRegisterFieldsWaitForTheWrite)
{
    struct {
        const char* line0;
        EBlockTable table;
        const char* keys;
    } rows[] = {
        {"\xF0O01 1          ", BLOCK_AQ, "SEL SEL RIGHT UP OK"},
        {"\xF0" "D01 1          ", BLOCK_DR, "SEL SEL UP OK"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line0 + 1);
        const char* initial = row.table == BLOCK_AQ ? "\x01\x00\x05\x00" : "\x01\x00\x00\x00";
        std::memcpy(program.BlockRecord(row.table, 1), initial, 4);
        ShowScreen(row.line0);
        const int before = controller.RequestCount();
        sent = 0;
        Keys(row.keys);
        EXPECT_NE(0, std::memcmp(initial, program.BlockRecord(row.table, 1), 4)) << "stored";
        EXPECT_EQ(0, sent);
        EXPECT_EQ(before, controller.RequestCount());
        Keys("ESC ESC");
    }
}

// The progress window's calls, recorded.
class ProgressRecorder : public CProgramBaseUi {
public:
    void SetProgressStage(CProgressDlg*, UINT, int r) override { range = r; }
    void SetProgressPosition(CProgressDlg*, int position) override { positions.push_back(position); }
    int range = 0;
    std::vector<int> positions;
};

TEST_F(LadderHmiLinkTest, TheCalibrationReadMovesTheProgressBarByChannel)
{
    ProgressRecorder ui;
    SetProgramBaseUi(&ui);
    host.Machine()->Show();
    Keys("ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK");
    SetProgramBaseUi(nullptr);
    EXPECT_EQ(PANEL_ITEM_ANALOG_SET, program.m_nPanelMenuItem);
    ASSERT_GT(ui.range, 0);
    std::vector<int> expected;
    for (int n = 1; n <= ui.range; ++n)
        expected.push_back(n);
    EXPECT_EQ(expected, ui.positions) << "the bar at each channel read";
    const std::vector<std::string> log = controller.RequestLog();
    EXPECT_EQ(ui.range, int(std::count(log.begin(), log.end(), "AR"))) << "one read a channel";
}

} // namespace
