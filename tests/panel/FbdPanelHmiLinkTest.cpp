// OK on a marker field of an FBD HMI screen on the status display, with the
// panel machine's keys: while simulating, the state is stored in the program
// and nothing goes out; while monitoring, it also reaches the controller (the
// relay emulator) as a force addressed to the station.
#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindParams.h"
#include "link/CMyThread.h"
#include "panel_fbd/FbdPanelStation.h"
#include "panel/PanelHost.h"
#include "platform/CDialog.h"
#include "tests/support/LinkedStationFixture.h"

#include <cstring>
#include <memory>

namespace {

class FbdPanelHmiLinkTest : public LinkedStationTest<CFBDProgram> {
protected:
    void SetUp() override
    {
        LinkedStationTest<CFBDProgram>::SetUp();
        program.m_nSeries = 0;
        program.m_nModel = 0;
        program.LoadModelTables();
        CItemBase* placed = nullptr;
        ASSERT_EQ(FBD_PLACE_DONE, program.PlaceElement(ELEM_MARKER, CPoint(60, 60), {}, &placed));
        ASSERT_EQ(FBD_PLACE_DONE, program.PlaceElement(ELEM_TIMER, CPoint(180, 60), {}, &placed));
        ASSERT_EQ(FBD_PLACE_DONE, program.PlaceElement(ELEM_HMI, CPoint(300, 60), {}, &placed));
        // The marker on line 0, the timer's preset on line 1.
        const BYTE screen[64] = {'P', 'U', 'M', 'P', ' ', ' ', ' ', ' ', ' ', ' ', 0xF2, 'M', '0', '1', ' ', ' ',
                                 0xF0, 'T', '0', '1', ' ', '1', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
        CHMI& hmi = static_cast<CHMI&>(*placed);
        std::memset(hmi.m_chScreen, ' ', sizeof hmi.m_chScreen);
        std::memcpy(hmi.m_chScreen, screen, sizeof screen);
        host.Attach(std::make_unique<FbdPanelStation>(program), program);
        host.Machine()->Show();
    }
    void TearDown() override
    {
        host.Detach();
        program.m_bMonitoring = 0;
        program.m_bSimulating = 0;
        LinkedStationTest<CFBDProgram>::TearDown();
    }
    // The keys, the frames they give sent as the host sends them; the count sent.
    int Keys(std::initializer_list<int> keys)
    {
        PanelEffects effects;
        for (int key : keys) {
            effects |= host.Machine()->OnPress(key);
            effects |= host.Machine()->OnKey(key);
        }
        return host.SendFrames(effects);
    }
    // SEL held: the HMI screen.
    void Browse()
    {
        CPanelMachine& m = *host.Machine();
        m.OnPress(PANEL_KEY_SEL);
        m.OnTick(PANEL_TICK_MS);
        m.OnKey(PANEL_KEY_SEL);
        ASSERT_TRUE(program.m_bPanelHmiBrowse);
    }
    CItemBase& Marker() { return *program.m_ItemList.FindByName("M01"); }

    CPanelHost host;
};

TEST_F(FbdPanelHmiLinkTest, SimulatingStoresTheFieldsAndSendsNothing)
{
    program.m_bSimulating = 1;
    Browse();
    const int before = controller.RequestCount();
    EXPECT_EQ(0, Keys({PANEL_KEY_SEL, PANEL_KEY_SEL, PANEL_KEY_UP, PANEL_KEY_OK})); // the marker: ON
    EXPECT_EQ(1, Marker().m_nValue);
    EXPECT_FALSE(program.m_bPanelHmiFieldEditing);
    EXPECT_EQ(before, controller.RequestCount());
}

TEST_F(FbdPanelHmiLinkTest, MonitoringForcesTheMarkerInTheController)
{
    Link();
    program.m_bMonitoring = 1;
    Browse();
    const int before = controller.RequestCount();
    EXPECT_EQ(1, Keys({PANEL_KEY_SEL, PANEL_KEY_SEL, PANEL_KEY_UP, PANEL_KEY_OK}));
    EXPECT_EQ(1, Marker().m_nValue);
    EXPECT_FALSE(program.m_bPanelHmiFieldEditing);
    ASSERT_EQ(before + 1, controller.RequestCount()) << "answered at the station's own ID";
    EXPECT_EQ("CW", controller.LastLetters());
    EXPECT_EQ("M011", controller.RequestDataLog().back().substr(0, 4));
}

// A monitor cycle read the marker before the panel forced it: that cycle's
// states are not applied over the forced one.
TEST_F(FbdPanelHmiLinkTest, ACycleReadBeforeThePanelsForceLeavesTheForcedState)
{
    Link();
    program.m_bMonitoring = 1;
    controller.SetRunning(true);
    Browse();
    ASSERT_TRUE(StartMonitorCycle(program));
    ASSERT_TRUE(program.m_pMonitorThread->HasEnded(5000));
    ASSERT_EQ(0u, program.m_pMonitorThread->GetExitCode());
    EXPECT_EQ(1, Keys({PANEL_KEY_SEL, PANEL_KEY_SEL, PANEL_KEY_UP, PANEL_KEY_OK}));
    ApplyFinishedMonitorCycle(program);
    EXPECT_EQ(1, Marker().m_nValue);
    EXPECT_TRUE(EndMonitorWorker(program));
}

} // namespace
