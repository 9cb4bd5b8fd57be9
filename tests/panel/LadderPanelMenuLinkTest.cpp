// A monitored ladder station's panel against the relay emulator: an HMI
// field stored on the status screen goes out as one "PW" request; entering
// the settings, analog and network items reads them from the controller
// first, a failed read keeping what the station holds.
#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "link/StationSettingFields.h"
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

class LadderPanelMenuLinkTest : public LinkedLadderPanelTest {
protected:
    LadderPanelMenuLinkTest() : LinkedLadderPanelTest(true, true) {}
};

TEST_F(LadderPanelMenuLinkTest, AnHmiFieldStoredWhileMonitoringIsWrittenToTheController)
{
    std::memcpy(program.m_HmiScreens[0].codes, "\xF0T01 1          ", 16);
    std::memcpy(program.BlockRecord(BLOCK_T, 1), "\x01\x11\x12\x34Lo\x00", 7);
    program.m_StatusImage[STATUS_H] = 1;
    UpdateActiveHmiScreens(program);
    host.Machine()->Show();
    const int before = controller.RequestCount();
    Keys("SEL SEL UP RIGHT RIGHT DOWN OK");
    EXPECT_EQ(0x22, program.BlockRecord(BLOCK_T, 1)[TIMER_PRESET]);
    EXPECT_EQ(0x24, program.BlockRecord(BLOCK_T, 1)[TIMER_PRESET + 1]);
    ASSERT_EQ(1, sent) << "one request, answered";
    ASSERT_EQ(before + 1, controller.RequestCount());
    EXPECT_EQ("PW", controller.LastLetters());
    EXPECT_EQ("T0102224", controller.RequestDataLog().back().substr(0, 8)) << "T, 0, the number, five digits";
    EXPECT_TRUE(program.m_bLinked);
}

TEST_F(LadderPanelMenuLinkTest, TheSettingsItemReadsTheControllerFirst)
{
    controller.SetReplyData("SRM", "2310151");
    controller.SetReplyData("SR", "00X1Y1"); // not digits: refused
    MRetainOff(program) = 0;
    RemoteIoMode(program) = 1;
    Keys("ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK");
    EXPECT_EQ(PANEL_ITEM_SET, program.m_nPanelMenuItem);
    EXPECT_EQ(14, program.m_nPanelCursor);
    EXPECT_EQ(1, RemoteIoMode(program)) << "the refused system read changed nothing";
    ASSERT_TRUE(program.m_bLinked);
    EXPECT_EQ(2, Rs485FormatIndex(program)) << "the next read still went out";
    EXPECT_EQ(15, ScanTimeMs(program));
    EXPECT_EQ(1, SignedDataRegisters(program));
    const std::vector<std::string> log = controller.RequestLog();
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "XR")) << "the expansion read";
    EXPECT_EQ(kLinkedId, program.m_nStationId) << "the module ID the controller reports";

    // An unanswered read: the link layer drops the link; the page still
    // shows what the station holds.
    Keys("ESC");
    controller.SetFaultOn("IR", RelayFault::NoReply);
    Keys("OK");
    EXPECT_EQ(PANEL_ITEM_SET, program.m_nPanelMenuItem) << "a failed read still shows the page";
    EXPECT_EQ(2, Rs485FormatIndex(program));
}

// A settings line whose write carries fields the panel does not edit reads
// them back first; refused, nothing is written and the user is told.
TEST_F(LadderPanelMenuLinkTest, ASettingsCommitWhoseReadBackIsRefusedWritesNothing)
{
    Keys("ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK");
    ASSERT_EQ(PANEL_ITEM_SET, program.m_nPanelMenuItem);
    controller.SetReplyData("SR", "00X1Y1"); // not digits: refused
    const int before = RemoteIoMode(program);
    Keys("DOWN SEL UP");
    ASSERT_EQ(30, program.m_nPanelCursor) << "the remote I/O line";
    PanelEffects e = host.Machine()->OnPress(PANEL_KEY_OK);
    e |= host.Machine()->OnKey(PANEL_KEY_OK);
    EXPECT_NE(before, RemoteIoMode(program)) << "the station holds the committed value";
    const std::vector<std::string> log = controller.RequestLog();
    EXPECT_EQ("SR", log.back()) << "the read-back went out";
    EXPECT_EQ(log.end(), std::find(log.begin(), log.end(), "SW")) << "no write built from zeros";
    EXPECT_NE(-1, e.message.Find("nothing was written")) << "the user is told";
}

// Entering the network configuration reads the controller's addresses
// first; the address page shows what it answered.
TEST_F(LadderPanelMenuLinkTest, TheNetworkItemReadsTheAddressesFirst)
{
    controller.SetReplyData("SRI", "C0A80105FFFFFF00C0A80101C0A80164");
    const size_t before = controller.RequestLog().size();
    std::string keys = "ESC";
    for (int k = 0; k < 16; ++k)
        keys += " DOWN";
    Keys(keys + " OK");
    EXPECT_EQ(PANEL_ITEM_NETCONFIG, program.m_nPanelMenuItem);
    const std::vector<std::string> log = controller.RequestLog();
    ASSERT_LT(before, log.size());
    EXPECT_EQ("SRI", log[before]);
    EXPECT_EQ(192, program.m_ipAddress[0]);
    EXPECT_EQ(5, program.m_ipAddress[3]);
    EXPECT_EQ(100, program.m_ipMaster[3]);
    Keys("OK");
    std::string shown;
    for (int c = 16; c < 31; ++c)
        shown += LcdGlyphToChar(host.Machine()->Lcd().Cell(c));
    EXPECT_EQ("192.168.001.005", shown);
}

TEST_F(LadderPanelMenuLinkTest, AnUnansweredCalibrationReadKeepsTheMenu)
{
    controller.SetFaultOn("AR", RelayFault::NoReply);
    Keys("ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK");
    EXPECT_EQ(PANEL_ITEM_MAIN, program.m_nPanelMenuItem) << "the menu stays";
    EXPECT_EQ(160, program.m_nPanelCursor);
    controller.ClearFault();
    Keys("OK");
    EXPECT_EQ(PANEL_ITEM_ANALOG_SET, program.m_nPanelMenuItem);
    EXPECT_EQ(11, program.m_nPanelCursor);
}

// The state memory goes out with the 'U' block's other pairs as the
// controller has them: decimal, so a language past nine stays itself.
TEST_F(LadderPanelMenuLinkTest, TheStateMemoryLineKeepsTheControllersLanguagePair)
{
    CRelayLink link = program.BoundLink();
    BYTE frame[RELAY_BUFFER_SIZE] = {}, reply[RELAY_BUFFER_SIZE] = {};
    link.BuildSWExt(frame, 'U', 10, 1, 16, 2, 0, 0);
    ASSERT_NE(EXCHANGE_FAILED, link.SendCommand(program, frame, CMD_SW_EXT, reply));
    Keys("ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK");
    ASSERT_EQ(PANEL_ITEM_SET, program.m_nPanelMenuItem);
    for (int i = 0; i < 20 && program.m_nSetSubPage != 3; ++i)
        Keys("DOWN");
    for (int i = 0; i < 4 && program.m_nPanelCursor != 46; ++i)
        Keys("DOWN");
    ASSERT_EQ(3, program.m_nSetSubPage);
    ASSERT_EQ(46, program.m_nPanelCursor);
    Keys("SEL UP OK");
    EXPECT_EQ("SW", controller.LastLetters());
    EXPECT_EQ("U100116", controller.RequestDataLog().back().substr(0, 7));
}

} // namespace
