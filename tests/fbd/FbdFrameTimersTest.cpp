// The FBD frame's link watch and monitor ticks, driven by timer id on a
// station linked to the relay emulator: an idle station is kept alive and
// starts no worker; a monitored one starts cycle after cycle; nothing is
// exchanged while a transfer owns the link; a controller that stops
// answering ends monitoring with "Offline!", and ends the link of an idle
// station so that Link is offered again.
#include "tests/fbd/LinkedFbdFixture.h"

#include "link/CMyThread.h"
#include "link/StationTimers.h"
#include "platform/CCmdUI.h"

namespace {

class FbdFrameTimersTest : public LinkedFbdFixture {
protected:
    void Tick(UINT id) { frame->m_pFbdFrame->SendMessage(WM_TIMER, id); }
    CString Pane(int pane) const { return frame->m_pFbdFrame->GetStatusPane(pane); }
    static CString Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }
    void StartMonitor()
    {
        controller.SetReplyData("SR", "01");
        ModalScript script;
        script.Dialog(IDD_MSG_YESNO, IDCANCEL);
        Command(ID_MONITOR);
    }
};

} // namespace

TEST_F(FbdFrameTimersTest, AnIdleStationIsKeptAliveWithoutAMonitorWorker)
{
    const size_t before = LogSize();
    Tick(TIMER_LINK_WATCH);
    EXPECT_TRUE(Sent("MR", before));
    EXPECT_EQ(nullptr, program->m_pMonitorThread);
    EXPECT_TRUE(Pane(FBD_PANE_ONLINE).Find(Text(IDS_ONLINE)) >= 0);

    // While a transfer owns the link the watch sends nothing.
    program->m_bUploading = 1;
    const size_t during = LogSize();
    Tick(TIMER_LINK_WATCH);
    EXPECT_EQ(during, LogSize());
    program->m_bUploading = 0;
}

TEST_F(FbdFrameTimersTest, WhileMonitoringTheWatchStartsCycleAfterCycle)
{
    StartMonitor();
    ASSERT_TRUE(program->m_bMonitoring);
    // The start tick arms the watch; its ticks start the workers, a new one
    // only after the one before has ended and been applied.
    Tick(TIMER_MONITOR_START);
    ASSERT_TRUE(AfxPumpUntil([this] { return program->m_pMonitorThread != nullptr; }, 5000));
    const unsigned first = program->m_pMonitorThread->Number();
    EXPECT_TRUE(AfxPumpUntil(
        [&] { return program->m_pMonitorThread && program->m_pMonitorThread->Number() != first; }, 10000));
    Command(ID_MONITOR);
    EXPECT_EQ(nullptr, program->m_pMonitorThread);
    // Idle again: the watch keeps the link alive and starts no worker.
    Tick(TIMER_LINK_WATCH);
    EXPECT_EQ(nullptr, program->m_pMonitorThread);
}

TEST_F(FbdFrameTimersTest, AControllerThatStopsAnsweringEndsMonitoringOffline)
{
    StartMonitor();
    ASSERT_TRUE(program->m_bMonitoring);
    ModalScript script;
    script.MessageBox(IDOK);
    controller.SetFault(RelayFault::NoReply);
    EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bMonitoring; }, 20000));
    EXPECT_TRUE(AfxPumpUntil([&script] { return !script.messageTexts.empty(); }, 5000));
    EXPECT_TRUE(Pane(FBD_PANE_ONLINE).Find(Text(IDS_OFFLINE)) >= 0);
}

// A line that drops to 1200 baud once monitoring runs, slower than the
// line's waits allow: the watch finds the controller gone and tells it
// once; nothing spins or waits on.
TEST_F(FbdFrameTimersTest, MonitoringOverATooSlowLineEndsOfflineInBoundedTime)
{
    StartMonitor();
    ASSERT_TRUE(program->m_bMonitoring);
    emulator.SetBaudPace(1200);
    ModalScript script;
    script.MessageBox(IDOK);
    Tick(TIMER_MONITOR_START);
    EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bMonitoring; }, 20000));
    EXPECT_TRUE(AfxPumpUntil([&script] { return !script.messageTexts.empty(); }, 5000));
    EXPECT_TRUE(Pane(FBD_PANE_ONLINE).Find(Text(IDS_OFFLINE)) >= 0);
    EXPECT_EQ(nullptr, program->m_pMonitorThread);
}

TEST_F(FbdFrameTimersTest, AFailedKeepAliveEndsTheLinkAndOffersLinkAgain)
{
    ModalScript script;
    script.MessageBox(IDOK);
    // The clock read goes unanswered while the module still answers to its
    // id, so the exchange itself keeps the port: the watch must end the link.
    controller.SetFaultOn("BRR", RelayFault::NoReply);
    Tick(TIMER_LINK_WATCH);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("Offline!"), script.messageTexts[0]);
    EXPECT_TRUE(Pane(FBD_PANE_ONLINE).Find(Text(IDS_OFFLINE)) >= 0);
    EXPECT_FALSE(program->m_bLinked);
    EXPECT_FALSE(program->m_serial.IsOpen());
    CCmdUI link;
    link.m_nID = ID_LINK;
    link.DoUpdate(frame, TRUE);
    EXPECT_TRUE(link.m_bEnabled);
    // The watch stays dead: a later tick tells nothing more.
    Tick(TIMER_LINK_WATCH);
    EXPECT_EQ(1u, script.messageTexts.size());
}

// The Link tells the station number in the ladder frame's ID pane; the FBD
// frame's pane at that place names the page and keeps doing so.
TEST_F(FbdFrameTimersTest, TheLinkLeavesThePagePaneNamingThePage)
{
    EXPECT_EQ(Text(IDS_PANE_PAGE), Pane(FBD_PANE_PAGE));
    EXPECT_TRUE(Pane(FBD_PANE_ONLINE).Find(Text(IDS_ONLINE)) >= 0);
}
