// A block changed on the panel of a monitored ladder station reaches the
// controller (the relay emulator) as one request addressed to the station;
// offline nothing goes out.
#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel/PanelHost.h"
#include "platform/CDialog.h"
#include "tests/panel/LinkedLadderPanelFixture.h"

#include <memory>

namespace {

class PanelMonitorWriteTest : public LinkedLadderPanelTest {
protected:
    PanelMonitorWriteTest() : LinkedLadderPanelTest(false, true) {}
};

TEST_F(PanelMonitorWriteTest, TheChangedPresetGoesToTheMonitoredController)
{
    Link();
    program.BlockRecord(BLOCK_T, 2)[TIMER_PRESET] = 0x12;
    const int before = controller.RequestCount();
    ASSERT_TRUE(host.Machine()->ApplyParameter({BLOCK_T, 2, TIMER_PRESET + 1, 0x34}));
    EXPECT_EQ(0, host.SendFrames(host.Machine()->Take())) << "linked, not monitored: nothing sent";
    EXPECT_EQ(before, controller.RequestCount());

    program.m_bMonitoring = 1;
    ASSERT_TRUE(host.Machine()->ApplyParameter({BLOCK_T, 2, TIMER_PRESET + 1, 0x35}));
    EXPECT_EQ(1, host.SendFrames(host.Machine()->Take()));
    ASSERT_EQ(before + 1, controller.RequestCount()) << "answered at the station's own ID";
    EXPECT_EQ("PW", controller.LastLetters());
    EXPECT_EQ("T0201235", controller.RequestDataLog().back().substr(0, 8));
    EXPECT_TRUE(program.m_bLinked);
    program.m_bMonitoring = 0;
}

} // namespace
