// The item pages' commits on a linked ladder station against the relay
// emulator over TCP: what each settings line writes, built from the
// controller's own values read first; a failed read writes nothing; the
// clock, a new module ID and the network addresses reach the controller.
#include "tests/panel_ladder_model/LadderItemPagesFixture.h"

#include "tests/support/RelayLinkFixture.h"

#include <algorithm>

namespace {

class LinkedItemPages : public LadderItemPages {
protected:
    void SetUp() override
    {
        controller.SetModelCode(0x80);
        ASSERT_TRUE(line.Link(*p, kId));
        g_bLinkLostPosted = 0;
    }
    void TearDown() override
    {
        line.Unlink(*p);
    }

    // The letters and data of each request since `from`, "SR" or "SW:502101".
    std::vector<std::string> Sent(size_t from = 0) const
    {
        const std::vector<std::string> letters = controller.RequestLog();
        const std::vector<std::string> data = controller.RequestDataLog();
        std::vector<std::string> out;
        for (size_t i = from; i < letters.size(); ++i)
            out.push_back(data[i].empty() ? letters[i] : letters[i] + ":" + data[i]);
        return out;
    }
    bool SentLetters(const std::string& letters) const
    {
        const std::vector<std::string> log = controller.RequestLog();
        return std::find(log.begin(), log.end(), letters) != log.end();
    }

    static constexpr int kId = 12;
    TcpLinkedController line;
    CRelayController& controller = line.controller;
};

} // namespace

// Each settings line writes its own request, its other fields as the
// controller has them.
TEST_F(LinkedItemPages, SettingsLinesWriteTheirRequestFromTheControllersValues)
{
    controller.SetReplyData("SR", "512301");
    controller.SetReplyData("XR", "21");
    controller.SetReplyData("SRM", "3401251");
    struct Row {
        const char* keys; // from sub-page 1, line 0, browsing
        std::vector<std::string> sent;
    };
    const Row rows[] = {
        {"DOWN SEL UP OK", {"SR", "SW:502201"}},                      // remote I/O 1 -> 2
        {"DOWN DOWN SEL UP OK", {"SR", "SW:502311"}},                 // backlight on
        {"DOWN DOWN DOWN SEL UP OK", {"SR", "SW:501301"}},            // M not kept
        {"DOWN DOWN DOWN DOWN SEL UP OK", {"XW:10"}},                 // expansion units 0 -> 1
        {"DOWN DOWN DOWN DOWN DOWN SEL UP OK", {"XR", "XW:21"}},      // I/O alarm off
        {"DOWN DOWN DOWN DOWN DOWN DOWN SEL UP OK", {"SR", "SW:502301"}},   // counters kept
        {"DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN SEL UP OK", {"SRM", "SWM:0101251"}}, // RS-485 rate, cell 14
        {"DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN SEL LEFT UP OK", {"SRM", "SWM:1001251"}}, // RS-485 on cell 13
        {"DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN SEL UP OK", {"SRM", "SWM:3401251"}}, // register sign
    };
    for (const Row& r : rows) {
        p->m_nSysSetting2 = 1, p->m_nSysSetting3 = 0, p->m_nSysSetting1 = 0;
        p->m_nSysSetting6 = 0, p->m_nSysSetting15 = 0, p->m_nSysSetting4 = 0, p->m_nSysSetting12 = 0;
        p->m_nSysSetting10 = 0, p->m_nSysSetting11 = 0, p->m_nRegisterType = 0;
        Enter(PANEL_ITEM_SET);
        const size_t from = controller.RequestLog().size();
        Keys(std::string("UP ") + r.keys);
        EXPECT_EQ(r.sent, Sent(from)) << r.keys;
        EXPECT_TRUE(effects.message.IsEmpty()) << r.keys;
    }
}

TEST_F(LinkedItemPages, FailedSettingsReadWritesNothing)
{
    controller.SetFaultOn("SR", RelayFault::ErrorReply);
    Enter(PANEL_ITEM_SET);
    Keys("DOWN SEL UP OK");
    EXPECT_FALSE(SentLetters("SW"));
    EXPECT_FALSE(effects.message.IsEmpty());
    // The station keeps what the user committed.
    EXPECT_EQ(p->m_nSysSetting2, p->m_PanelDigits[30]);
}

TEST_F(LinkedItemPages, NewModuleIdIsWrittenToTheOldAndThenAddresses)
{
    Enter(PANEL_ITEM_SET);
    Keys("UP SEL UP RIGHT DOWN OK"); // 12 -> 21
    EXPECT_EQ(std::vector<std::string>{"IW:21"}, Sent());
    EXPECT_EQ(21, p->m_nStationId);
    EXPECT_EQ(21, controller.StationId());
}

TEST_F(LinkedItemPages, ClockCommitSetsTheControllersClock)
{
    RelayClockTime = {26, 3, 6, 5, 14, 7, 30};
    p->m_strFirmware = "3.5";
    Enter(PANEL_ITEM_SET_RTC);
    EXPECT_EQ("RTC SET V3.5    ", Line(0));
    EXPECT_EQ("  2026.03.06    ", Line(1));
    Keys("SEL");
    EXPECT_EQ(21, Cursor()) << "the edit starts on the year's units";
    Keys("RIGHT RIGHT RIGHT UP OK"); // the hour to 15
    EXPECT_EQ(PANEL_EDIT_NONE, State());
    const RelayControllerClock c = controller.Clock();
    EXPECT_EQ(26, c.year);
    EXPECT_EQ(3, c.month);
    EXPECT_EQ(6, c.day);
    EXPECT_EQ(5, c.weekday);
    EXPECT_EQ(15, c.hour);
    EXPECT_EQ(7, c.minute);
    EXPECT_EQ(30, c.second);
    EXPECT_EQ(64, Cursor());
    EXPECT_EQ("  Fri. 15:07    ", Line(2)) << "the page shows the relay's clock";
}

TEST_F(LinkedItemPages, NetworkAddressIsWrittenAtOnce)
{
    Enter(PANEL_ITEM_NETCONFIG);
    Keys("DOWN OK SEL UP OK"); // subnet mask 255.255.255.000 -> .001
    EXPECT_EQ(1, p->m_ipMask[3]);
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0u, sent[0].find("SWI:")) << sent[0];
    EXPECT_NE(std::string::npos, sent[0].find("FFFFFF01")) << sent[0];
}

// The clock item of the RUN layout (a monitored relay that runs) edits
// and sets the controller's clock as the STOP layout's does.
TEST_F(LinkedItemPages, ClockOfTheRunningMonitoredRelayIsCommitted)
{
    RelayClockTime = {26, 3, 6, 5, 14, 7, 30};
    p->m_bMonitoring = 1;
    p->m_bRelayRunning = 1;
    Enter(PANEL_ITEM_WRITE); // line 7 of the RUN menu
    EXPECT_EQ("  2026.03.06    ", Line(1));
    Keys("SEL RIGHT RIGHT RIGHT UP OK");
    EXPECT_EQ(PANEL_EDIT_NONE, State());
    EXPECT_EQ(15, controller.Clock().hour);
    p->m_bMonitoring = 0;
}

// The master/slave role goes to a linked controller at once ("SWS").
TEST_F(LinkedItemPages, NetworkRoleIsWrittenAtOnce)
{
    p->m_nNetworkRole = 1;
    Enter(PANEL_ITEM_NETCONFIG);
    Keys("DOWN DOWN DOWN DOWN DOWN OK SEL UP OK");
    EXPECT_EQ(0, p->m_nNetworkRole);
    EXPECT_EQ("M/S SET        S", Line(0));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0u, sent[0].find("SWS")) << sent[0];
}
