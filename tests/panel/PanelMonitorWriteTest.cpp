// A block changed on the panel of a linked ladder station reaches the
// controller (the relay emulator) as one request addressed to the station;
// offline nothing goes out. An edit on the PARAMETER page goes out with the
// next Write only.
#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel/PanelHost.h"
#include "panel_ladder/PanelPage_Parameter.h"
#include "platform/CDialog.h"
#include "tests/panel/LinkedLadderPanelFixture.h"

#include <cstring>
#include <memory>

namespace {

class PanelMonitorWriteTest : public LinkedLadderPanelTest {
protected:
    PanelMonitorWriteTest() : LinkedLadderPanelTest(false, true) {}
};

// Linked is enough: the changed preset goes out monitored or not.
TEST_F(PanelMonitorWriteTest, TheChangedPresetGoesToTheLinkedController)
{
    Link();
    program.BlockRecord(BLOCK_T, 2)[TIMER_PRESET] = 0x12;
    int before = controller.RequestCount();
    for (int monitoring : {0, 1}) {
        SCOPED_TRACE(monitoring ? "monitored" : "not monitored");
        program.m_bMonitoring = monitoring;
        const BYTE low = BYTE(0x34 + monitoring);
        ASSERT_TRUE(host.Machine()->ApplyParameter({BLOCK_T, 2, TIMER_PRESET + 1, low}));
        EXPECT_EQ(1, host.SendFrames(host.Machine()->Take()));
        ASSERT_EQ(before + 1, controller.RequestCount()) << "answered at the station's own ID";
        EXPECT_EQ("PW", controller.LastLetters());
        EXPECT_EQ(monitoring ? "T0201235" : "T0201234", controller.RequestDataLog().back().substr(0, 8));
        EXPECT_TRUE(program.m_bLinked);
        before = controller.RequestCount();
    }
    program.m_bMonitoring = 0;
}

// A monitored counter of mode 8 edited on the PARAMETER page: OK keeps the
// interval in the program; the controller gets it with the next Write.
class PanelMonitorCounterTest : public LinkedLadderPanelTest {
protected:
    PanelMonitorCounterTest() : LinkedLadderPanelTest(true, true) {}
};

TEST_F(PanelMonitorCounterTest, AnIntervalEditStaysInTheProgram)
{
    const BYTE counter[10] = {0x81, 0x81, 0x00, 0x10, 0x00, 0x05, 0x00, 0x00, 0xA0, 0x08};
    std::memcpy(program.BlockRecord(BLOCK_C, 1), counter, sizeof counter);
    const BYTE interval[3] = {0xA0, 0x08, 0x01};
    SetCounterCell(program.m_CounterParams, 0, COUNTER_CELL_INTERVAL, interval);
    PanelEnterParameterPage(*host.Machine());
    Keys("SEL UP OK"); // C01
    const int before = controller.RequestCount();
    const int sentBefore = sent;
    Keys("DOWN DOWN SEL UP OK");
    EXPECT_NE(0, std::memcmp(counter, program.BlockRecord(BLOCK_C, 1), sizeof counter)) << "stored";
    EXPECT_EQ(sentBefore, sent);
    EXPECT_EQ(before, controller.RequestCount());
}

} // namespace
