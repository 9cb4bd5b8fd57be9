// Monitor, Run, Stop, Pause and Quit of a ladder station against the relay
// emulator: the live states reach the status image and the cells, Stop
// stops the controller while Quit leaves it running, an FBD controller and
// the emulator's faults end the command with the station intact.
#include "tests/support/LinkedLadderFixture.h"

#include "app/CProgressDlg.h"
#include "ladder/CLADView.h"
#include "link/CMyThread.h"
#include "link/StationTimers.h"
#include "platform/CCmdUI.h"
#include "platform/GuiInput.h"
#include "platform/ImageFile.h"
#include "tests/support/ImageCheck.h"

#include <thread>

namespace {

CString StringOf(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

// What the window shows now, kept under the screenshot's name.
PixelImage ShownImage(CWnd* window, const std::string& name)
{
    PixelImage image;
    const std::string path = ScreenshotPath(name);
    EXPECT_TRUE(SaveWindowImage(window, path.c_str()));
    EXPECT_TRUE(ReadImageFile(path.c_str(), image));
    return image;
}

class LadderMonitorCommandsTest : public LinkedLadderFixture {
protected:
    int Status(int slot) const { return program->m_StatusImage[slot]; }
    void ExpectFaultEndsMonitoring(RelayFault fault);
};

TEST_F(LadderMonitorCommandsTest, MonitorShowsLiveStatesAndStopStopsTheController)
{
    controller.SetOperandState('I', 1, 1);
    controller.SetOperandState('I', 2, 1);
    controller.SetOperandState('Q', 1, 1);
    controller.SetOperandState('M', 5, 1);
    controller.SetBlockValue("T", 1, 57);
    StartMonitor();
    ASSERT_TRUE(program->m_bMonitoring);
    EXPECT_TRUE(controller.IsRunning());
    EXPECT_TRUE(frame->m_pLadderFrame->GetStatusPane(PANE_STATUS).Find(StringOf(IDS_STATUS_RUNNING)) >= 0);
    ASSERT_TRUE(AfxPumpUntil([this] { return Status(STATUS_I) == 1 && Status(STATUS_M + 4) == 1; }, 10000));
    EXPECT_EQ(1, Status(STATUS_I + 1));
    EXPECT_EQ(1, Status(STATUS_Q));
    // Both contacts closed: power flows through to the coil cell.
    EXPECT_TRUE(AfxPumpUntil([this] { return program->m_PowerFlow[0][3].current == 1; }, 5000));

    CLADView* view = frame->m_pLadderFrame->GetLadderView();
    ASSERT_NE(nullptr, view);
    frame->MoveWindow(0, 0, 1100, 640);
    AfxPumpUntil([] { return FALSE; }, 300);
    view->UpdateWindow();
    EXPECT_TRUE(SaveWindowImage(frame, ScreenshotPath("ladder-monitor").c_str()));

    // The controller opens I02: the coil cell loses its power.
    controller.SetOperandState('I', 2, 0);
    EXPECT_TRUE(AfxPumpUntil([this] { return program->m_PowerFlow[0][3].current == -1; }, 5000));

    const size_t before = LogSize();
    Command(ID_MONITOR);
    EXPECT_FALSE(program->m_bMonitoring);
    EXPECT_EQ(nullptr, program->m_pMonitorThread);
    EXPECT_TRUE(Sent("ST", before));
    EXPECT_FALSE(controller.IsRunning());
    EXPECT_EQ(0, Status(STATUS_I));
}

TEST_F(LadderMonitorCommandsTest, QuitLeavesTheControllerRunningAndStopStopsIt)
{
    StartMonitor();
    ASSERT_TRUE(program->m_bMonitoring);
    size_t before = LogSize();
    Command(ID_QUIT);
    EXPECT_FALSE(program->m_bMonitoring);
    EXPECT_FALSE(Sent("ST", before));
    EXPECT_TRUE(controller.IsRunning());

    StartMonitor();
    ASSERT_TRUE(program->m_bMonitoring);
    before = LogSize();
    Command(ID_STOP);
    EXPECT_FALSE(program->m_bMonitoring);
    EXPECT_TRUE(Sent("ST", before));
    EXPECT_FALSE(controller.IsRunning());
}

TEST_F(LadderMonitorCommandsTest, AnFbdControllerIsNotMonitored)
{
    controller.SetReplyData("SR", "01");
    const size_t before = LogSize();
    ModalScript script;
    script.Dialog(IDD_ERROR, IDOK);
    Command(ID_MONITOR);
    EXPECT_FALSE(program->m_bMonitoring);
    EXPECT_EQ(1u, script.dialogsShown.size());
    EXPECT_FALSE(Sent("MR", before));
    EXPECT_FALSE(Sent("RU", before));
}

TEST_F(LadderMonitorCommandsTest, YesReadsTheProgramBeforeTheRunCommand)
{
    ModalScript script;
    script.Dialog(IDD_MSG_YESNO, IDOK);
    frame->GetDocument()->SetModifiedFlag(FALSE);
    const size_t before = LogSize();
    Command(ID_MONITOR);
    ASSERT_TRUE(program->m_bMonitoring);
    EXPECT_FALSE(Sent("RU", before));
    EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bUploading && !program->m_bRunAfterUpload; }, 30000));
    EXPECT_TRUE(Sent("RU", before));
    EXPECT_TRUE(controller.IsRunning());
}

// The view shows a cycle's states as soon as the cycle is applied: with the
// link watch stopped, nothing but the applied notice repaints it, and the
// view right after it is the one a full repaint gives.
TEST_F(LadderMonitorCommandsTest, AnAppliedCycleRepaintsTheViewWithoutATick)
{
    controller.SetOperandState('I', 1, 1);
    controller.SetOperandState('I', 2, 1);
    frame->MoveWindow(0, 0, 1100, 640);
    StartMonitor();
    ASSERT_TRUE(program->m_bMonitoring);
    ASSERT_TRUE(AfxPumpUntil([this] { return program->m_PowerFlow[0][3].current == 1; }, 10000));
    // The first cycle ran on the watch's tick; no tick runs from here on.
    CLadderFrame* ladder = frame->m_pLadderFrame;
    ladder->KillTimer(TIMER_LINK_WATCH);
    ladder->KillTimer(TIMER_MONITOR_REFRESH);
    ASSERT_TRUE(AfxPumpUntil([this] {
        return program->m_pMonitorThread == nullptr || program->m_pMonitorThread->GetExitCode() != STILL_ACTIVE;
    }, 10000));
    AfxPumpMessages(200);
    CLADView* view = View();
    const PixelImage closed = ShownImage(view, "ladder-monitor-cycle-closed");

    controller.SetOperandState('I', 2, 0);
    // The worker the watch's next tick would start.
    ASSERT_TRUE(StartMonitorCycle(*program));
    ASSERT_TRUE(AfxPumpUntil([this] { return program->m_PowerFlow[0][3].current == -1; }, 10000));
    const PixelImage applied = ShownImage(view, "ladder-monitor-cycle-applied");
    view->Invalidate();
    const PixelImage repainted = ShownImage(view, "ladder-monitor-cycle-repainted");
    EXPECT_FALSE(SameImage(applied, closed)) << "the open contact shows at once";
    EXPECT_TRUE(SameImage(applied, repainted));
}

// A pinned function-block box shows the value the monitor read cycle
// brings from the controller, and follows it.
TEST_F(LadderMonitorCommandsTest, PinnedBoxShowsTheLiveBlockValue)
{
    controller.SetOperandState('M', 5, 1);
    controller.SetBlockValue("T", 1, 57);
    StartMonitor();
    ASSERT_TRUE(program->m_bMonitoring);
    CLADView* view = frame->m_pLadderFrame->GetLadderView();
    ASSERT_NE(nullptr, view);
    frame->MoveWindow(0, 0, 1100, 640);
    view->RefreshKeepScroll();
    // A click on the T01 coil pins its box.
    const CPoint logical = view->CellAnchor(6, 1);
    const CPoint scroll = view->GetScrollPosition();
    SimulateMouse(view, WM_LBUTTONDOWN, CPoint(logical.x - scroll.x, logical.y - scroll.y));
    ASSERT_EQ(1, program->m_PinnedBox[1]);
    ASSERT_TRUE(AfxPumpUntil([this] { return program->m_SimTimers[0].current == 57; }, 10000));
    AfxPumpUntil([] { return FALSE; }, 300);
    view->UpdateWindow();
    EXPECT_TRUE(SaveWindowImage(frame, ScreenshotPath("ladder-monitor-live").c_str()));

    controller.SetBlockValue("T", 1, 58);
    EXPECT_TRUE(AfxPumpUntil([this] { return program->m_SimTimers[0].current == 58; }, 10000));
}

// The monitor worker's exchange asks to hide the progress window: from the
// worker the request is posted, and the window changes on the GUI thread.
TEST_F(LadderMonitorCommandsTest, AHideFromTheWorkerWaitsForTheGuiThread)
{
    CProgressDlg* progress = program->m_pProgress;
    ASSERT_NE(nullptr, progress);
    progress->ShowWindow(SW_SHOW);
    std::thread worker([progress] { ProgramBaseUi().HideProgressWindow(progress); });
    worker.join();
    EXPECT_TRUE(progress->IsWindowVisible()) << "no window touched from the worker";
    EXPECT_TRUE(AfxPumpUntil([progress] { return !progress->IsWindowVisible(); }, 5000));
}

// Monitor off while a cycle is on the line: the cycle ends, then the
// controller is stopped; the link stays and nothing is told.
TEST_F(LadderMonitorCommandsTest, MonitorOffWaitsForTheCycleOnTheLineAndStopsTheController)
{
    std::memcpy(program->m_LadderText + 32, "M06---------\x07" "C02", 16);
    program->MarkUsedBlocks();
    StartMonitor();
    ASSERT_TRUE(program->m_bMonitoring);
    ASSERT_TRUE(AfxPumpUntil([this] { return Sent("BRC"); }, 10000)) << "the counter is read while monitored";
    emulator.SetBaudPace(9600);
    ASSERT_TRUE(AfxPumpUntil([this] {
        return program->m_pMonitorThread && program->m_pMonitorThread->GetExitCode() == STILL_ACTIVE;
    }, 10000));
    ModalScript script;
    const size_t before = LogSize();
    Command(ID_MONITOR);
    EXPECT_FALSE(program->m_bMonitoring);
    EXPECT_EQ(nullptr, program->m_pMonitorThread);
    EXPECT_TRUE(program->m_bLinked);
    EXPECT_TRUE(Sent("ST", before));
    EXPECT_FALSE(controller.IsRunning());
    AfxPumpMessages(200);
    EXPECT_TRUE(script.messageTexts.empty());
    EXPECT_TRUE(program->m_bLinked);
}

// The line drops under the last cycle of a monitor off: the station goes
// offline, "Offline!" is told and the pane says so; no stop goes out.
TEST_F(LadderMonitorCommandsTest, MonitorOffThatLosesTheLineSaysOffline)
{
    StartMonitor();
    ASSERT_TRUE(program->m_bMonitoring);
    emulator.SetBaudPace(9600);
    ASSERT_TRUE(AfxPumpUntil([this] {
        return program->m_pMonitorThread && program->m_pMonitorThread->GetExitCode() == STILL_ACTIVE;
    }, 10000));
    controller.SetFault(RelayFault::DropLink, 1);
    ModalScript script;
    script.MessageBox(IDOK);
    const size_t before = LogSize();
    Command(ID_MONITOR);
    EXPECT_FALSE(program->m_bMonitoring);
    EXPECT_FALSE(program->m_bLinked);
    EXPECT_FALSE(Sent("ST", before));
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("Offline!"), script.messageTexts[0]);
    EXPECT_TRUE(frame->m_pLadderFrame->GetStatusPane(2).Find(StringOf(IDS_OFFLINE)) >= 0);
    AfxPumpMessages(200);
    EXPECT_EQ(1u, script.messageTexts.size()) << "told once";
}

// A controller switched to STOP while monitored ends the monitoring.
TEST_F(LadderMonitorCommandsTest, AControllerInStopEndsMonitoring)
{
    StartMonitor();
    ASSERT_TRUE(program->m_bMonitoring);
    controller.SetRunning(false);
    EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bMonitoring; }, 10000));
    EXPECT_TRUE(program->m_bLinked);
    EXPECT_EQ(nullptr, program->m_pMonitorThread);
}

// A fault of the line while monitoring ends it: the link is given up,
// told once, and the station's program stays as it was.
void LadderMonitorCommandsTest::ExpectFaultEndsMonitoring(RelayFault fault)
{
    const std::string text(reinterpret_cast<const char*>(program->m_LadderText), 32);
    StartMonitor();
    ASSERT_TRUE(program->m_bMonitoring);
    ModalScript script;
    script.MessageBox(IDOK);
    controller.SetFault(fault);
    EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bMonitoring; }, 20000));
    EXPECT_TRUE(AfxPumpUntil([&script] { return !script.messageTexts.empty(); }, 5000));
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("Offline!"), script.messageTexts[0]);
    EXPECT_EQ(nullptr, program->m_pMonitorThread);
    EXPECT_FALSE(program->m_bLinked);
    EXPECT_EQ(text, std::string(reinterpret_cast<const char*>(program->m_LadderText), 32));
}

TEST_F(LadderMonitorCommandsTest, SilenceEndsMonitoring) { ExpectFaultEndsMonitoring(RelayFault::NoReply); }
TEST_F(LadderMonitorCommandsTest, BadChecksumsEndMonitoring) { ExpectFaultEndsMonitoring(RelayFault::BadChecksum); }
TEST_F(LadderMonitorCommandsTest, ADroppedLinkEndsMonitoring) { ExpectFaultEndsMonitoring(RelayFault::DropLink); }

// An error reply to the run command ends the start: nothing is monitored.
TEST_F(LadderMonitorCommandsTest, AnErrorReplyToTheRunCommandEndsTheStart)
{
    controller.SetFaultOn("RU", RelayFault::ErrorReply, -1, '3');
    StartMonitor();
    EXPECT_FALSE(program->m_bMonitoring);
    EXPECT_EQ(nullptr, program->m_pMonitorThread);
}

TEST_F(LadderMonitorCommandsTest, RunOfflineSimulatesAndPauseStopsItsTimers)
{
    program->m_bLinked = 0;
    Command(ID_RUN);
    ASSERT_TRUE(program->m_bSimulating);
    Command(ID_PAUSE);
    EXPECT_TRUE(program->m_bSimPaused);
    Command(ID_PAUSE);
    EXPECT_FALSE(program->m_bSimPaused);
    const size_t before = LogSize();
    Command(ID_STOP);
    EXPECT_FALSE(program->m_bSimulating);
    EXPECT_FALSE(Sent("ST", before));
    Command(ID_PAUSE);
    EXPECT_FALSE(program->m_bSimPaused);
}

TEST_F(LadderMonitorCommandsTest, MonitorEndsARunningSimulation)
{
    program->m_bLinked = 0;
    Command(ID_RUN);
    ASSERT_TRUE(program->m_bSimulating);
    program->m_bLinked = 1;
    StartMonitor();
    EXPECT_FALSE(program->m_bSimulating);
    EXPECT_TRUE(program->m_bMonitoring);
}

// Run on a linked station whose simulation was paused ends the simulation
// and monitors: Pause is neither enabled nor shown pressed then.
TEST_F(LadderMonitorCommandsTest, RunEndingAPausedSimulationLeavesPauseUnpressed)
{
    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    Command(ID_PAUSE);
    auto pause = [this] {
        CCmdUI ui;
        ui.m_nID = ID_PAUSE;
        ui.DoUpdate(frame, TRUE);
        return std::make_pair(ui.m_bEnabled, ui.m_nCheck);
    };
    ASSERT_EQ(std::make_pair(TRUE, 1), pause());
    ModalScript script;
    script.Dialog(IDD_MSG_YESNO, IDCANCEL);
    Command(ID_RUN);
    ASSERT_FALSE(program->m_bSimulating);
    ASSERT_TRUE(program->m_bMonitoring);
    EXPECT_EQ(std::make_pair(FALSE, 0), pause());
}

} // namespace
