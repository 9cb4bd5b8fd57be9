// Monitoring a linked FBD station against the relay emulator: the program
// written to the controller shows the controller's states on its elements,
// wires and status image, and its blocks' values; a force goes out and is
// not undone by an older cycle; Monitor off stops the controller and clears
// every live value; a controller switched to STOP or a dead link ends
// monitoring without a stop command.
#include "tests/fbd/LinkedFbdFixture.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDView.h"
#include "fbd/CWire.h"
#include "link/CMyThread.h"
#include "platform/CCmdUI.h"
#include "tests/support/ImageCheck.h"

#include <cmath>
#include <vector>

namespace {

class FbdMonitorTest : public LinkedFbdFixture {
protected:
    // I01 and I02 into the AND block B001, which drives Q01 and M01.
    void BuildLogic()
    {
        Element(ELEM_INPUT, "I01");
        Element(ELEM_INPUT, "I02");
        Element(ELEM_AND, "B001");
        Element(ELEM_OUTPUT, "Q01");
        Element(ELEM_MARKER, "M01");
        Wire("I01", "B001", 1);
        Wire("I02", "B001", 2);
        Wire("B001", "Q01", 1);
        Wire("B001", "M01", 1);
        ASSERT_EQ(1, program->AutoArrange());
    }

    // A controller already in FBD mode (its settings read says so), its
    // program not written by the test.
    void InFbdMode() { controller.SetReplyData("SR", "01"); }

    // Write, with both questions (switch to FBD, data lost) answered Yes.
    void WriteProgram()
    {
        ModalScript script;
        script.Dialog(IDD_MSG_YESNO, IDOK);
        script.Dialog(IDD_MSG_YESNO, IDOK);
        script.MessageBox(IDOK);
        Command(ID_WRITE);
        AfxPumpUntil([this] { return !program->m_bDownloading; }, 30000);
    }

    // Monitor, answering No to reading the controller's program first.
    void StartMonitor()
    {
        ModalScript script;
        script.Dialog(IDD_MSG_YESNO, IDCANCEL);
        Command(ID_MONITOR);
    }

    CItemBase* Named(const char* name) const { return program->m_ItemList.FindByName(name); }
    const CWire* WireFrom(const char* source, const char* target) const
    {
        for (int w = 0; w < program->m_WireList.GetCount(); ++w) {
            const CWire& wire = program->m_WireList.GetAt(w);
            if (wire.m_strSourceName == source && wire.m_strTargetName == target)
                return &wire;
        }
        return nullptr;
    }
    int Status(int slot) const { return program->m_StatusImage[slot]; }
    BOOL AppliedOnce()
    {
        return AfxPumpUntil([this] { return Named("B001") && Named("B001")->m_nValue == 1; }, 10000);
    }
};

} // namespace

TEST_F(FbdMonitorTest, WrittenProgramShowsTheControllersStatesUntilMonitorOff)
{
    BuildLogic();
    WriteProgram();
    ASSERT_FALSE(program->m_bDownloading);
    controller.SetOperandState('I', 1, 1);
    controller.SetOperandState('I', 2, 1);
    controller.SetOperandState('Q', 1, 1);
    controller.SetOperandState('M', 1, 1);
    controller.SetOperandState('B', 1, 1);
    StartMonitor();
    ASSERT_TRUE(program->m_bMonitoring);
    EXPECT_TRUE(controller.IsRunning());
    ASSERT_TRUE(AppliedOnce());
    EXPECT_EQ(1, Named("I01")->m_nValue);
    EXPECT_EQ(1, Named("Q01")->m_nValue);
    EXPECT_EQ(1, Named("M01")->m_nValue);
    EXPECT_TRUE(Named("Q01")->m_bMonitoring);
    ASSERT_NE(nullptr, WireFrom("B001", "Q01"));
    EXPECT_EQ(1, WireFrom("B001", "Q01")->m_nValue);
    EXPECT_EQ(1, WireFrom("I02", "B001")->m_nValue);
    EXPECT_EQ(1, program->m_PinList.GetAt(program->FindPin("Q01", 1, PIN_INPUT)).m_nValue);
    EXPECT_EQ(1, Status(STATUS_I + 1));
    EXPECT_EQ(1, Status(STATUS_Q));
    EXPECT_EQ(1, Status(STATUS_M));
    EXPECT_EQ(0, Status(STATUS_M + 1));

    frame->MoveWindow(0, 0, 1100, 640);
    AfxPumpUntil([] { return FALSE; }, 300);
    CFBDView* view = frame->m_pFbdFrame->GetFbdView();
    ASSERT_NE(nullptr, view);
    view->UpdateWindow();
    EXPECT_TRUE(SaveWindowImage(frame, ScreenshotPath("fbd-view-monitoring").c_str()));

    // The controller opens I02: the block and what it drives go off.
    controller.SetOperandState('I', 2, 0);
    controller.SetOperandState('B', 1, 0);
    controller.SetOperandState('Q', 1, 0);
    EXPECT_TRUE(AfxPumpUntil([this] { return WireFrom("B001", "Q01")->m_nValue == 0; }, 10000));
    EXPECT_EQ(0, Named("I02")->m_nValue);
    EXPECT_EQ(0, Status(STATUS_Q));

    // A click on M01 forces it off; the next cycles read the controller again.
    int m01 = 0;
    while (program->m_ItemList.GetAt(m01) != Named("M01"))
        ++m01;
    frame->m_pFbdFrame->PressMonitoredElement(m01);
    EXPECT_EQ("M010", controller.WrittenData("CW"));
    EXPECT_TRUE(program->m_bMonitoring);

    const size_t before = LogSize();
    Command(ID_MONITOR);
    EXPECT_FALSE(program->m_bMonitoring);
    EXPECT_EQ(nullptr, program->m_pMonitorThread);
    EXPECT_TRUE(Sent("ST", before));
    EXPECT_FALSE(controller.IsRunning());
    EXPECT_EQ(0, Named("I01")->m_nValue);
    EXPECT_EQ(0, WireFrom("I01", "B001")->m_nValue);
    EXPECT_FALSE(Named("I01")->m_bMonitoring);
    EXPECT_EQ(0, Status(STATUS_I));
    EXPECT_EQ(0, Status(STATUS_M));
}

// Each block kind takes its value from its own read: timers through their
// time base (two for a two-timer block), counters with and without their
// fixed time, the filter, the arithmetic and register blocks, the tables
// of temperatures and PID outputs, the analog inputs and a block output.
// A timer read answered with a broken checksum leaves that timer as it
// was while the cycle goes on.
TEST_F(FbdMonitorTest, BlockValuesComeFromTheirReadsAndABrokenReplyKeepsTheLastValue)
{
    InFbdMode();
    auto* t1 = static_cast<CTimer*>(Element(ELEM_TIMER, "B002"));
    t1->m_nBase1 = TIMEBASE_100MS;
    t1->m_nNumber = 1;
    auto* t2 = static_cast<CTimer*>(Element(ELEM_TIMER, "B003"));
    t2->m_nMode = TIMER_MODE_FLASH2;
    t2->m_nBase2 = TIMEBASE_1S;
    t2->m_nNumber = 2;
    t2->m_nNumber2 = 3;
    auto* c1 = static_cast<CCounter*>(Element(ELEM_COUNTER, "B004"));
    c1->m_nNumber = 1;
    auto* c2 = static_cast<CCounter*>(Element(ELEM_COUNTER, "B005"));
    c2->m_nMode = COUNTER_MODE_HS_COMPARE;
    c2->m_nNumber = 2;
    c2->m_fFixedTime = 5.0f;
    auto* f = static_cast<CFilter*>(Element(ELEM_FILTER, "B006"));
    f->m_nNumber = 1;
    auto* as = static_cast<CAS*>(Element(ELEM_AS, "B007"));
    as->m_nNumber = 1;
    auto* dr = static_cast<CDR*>(Element(ELEM_DR, "B008"));
    dr->m_nRegister = 5;
    auto* pid = static_cast<CPID*>(Element(ELEM_PID, "B009"));
    pid->m_nNumber = 16;
    auto* at = static_cast<CAT*>(Element(ELEM_AT, "AT01"));
    Element(ELEM_AINPUT, "Ai01");

    controller.SetOperandState('B', 2, 1);
    controller.SetBlockValue("T", 1, 250);
    controller.SetBlockValue("T", 2, 150);
    controller.SetBlockValue("T", 3, 7);
    controller.SetBlockValue("C", 1, 42);
    controller.SetCounterGate(2, 250);
    controller.SetBlockValue("C", 2, 1234);
    controller.SetBlockValue("F", 1, 321);
    controller.SetBlockValue("AS", 1, -17);
    controller.SetBlockValue("DR", 5, 77);
    controller.SetBlockValue("PI", 16, 900);
    controller.SetBlockValue("AT", 1, 253);
    controller.SetBlockValue("AI", 1, 512);
    StartMonitor();
    ASSERT_TRUE(program->m_bMonitoring);
    ASSERT_TRUE(AfxPumpUntil([&] { return at->m_nCurrent == 253; }, 10000));
    EXPECT_EQ(1, t1->m_nValue);
    EXPECT_FLOAT_EQ(25.0f, t1->m_fCurrent1);
    EXPECT_FLOAT_EQ(1.5f, t2->m_fCurrent1);
    EXPECT_FLOAT_EQ(7.0f, t2->m_fCurrent2);
    EXPECT_EQ(42, c1->m_nCurrent);
    EXPECT_FLOAT_EQ(2.5f, c2->m_fCurFixedTime);
    EXPECT_EQ(1234, c2->m_nCurrent);
    EXPECT_EQ(321, f->m_nCurrent);
    EXPECT_EQ(-17, as->m_nCurrent);
    EXPECT_EQ(77, dr->m_nCurrent);
    EXPECT_EQ(900, program->m_nPiValue[16]);
    EXPECT_EQ(900, pid->m_nMV);
    EXPECT_EQ(253, program->m_nAtValue[1]);
    EXPECT_FLOAT_EQ(5.12f, program->m_fAiValue[1]);
    EXPECT_FLOAT_EQ(5.12f, program->m_AnalogValues[1]);

    controller.SetFaultOn("BRT", RelayFault::BadChecksum);
    controller.SetBlockValue("T", 1, 999);
    controller.SetBlockValue("C", 1, 43);
    EXPECT_TRUE(AfxPumpUntil([&] { return c1->m_nCurrent == 43; }, 10000));
    EXPECT_FLOAT_EQ(25.0f, t1->m_fCurrent1);
    EXPECT_TRUE(program->m_bMonitoring);

    Command(ID_MONITOR);
    EXPECT_FLOAT_EQ(0.0f, t1->m_fCurrent1);
    EXPECT_EQ(0, c1->m_nCurrent);
    EXPECT_EQ(0, dr->m_nCurrent);
    EXPECT_EQ(0, program->m_nPiValue[16]);
    EXPECT_FLOAT_EQ(0.0f, program->m_fAiValue[1]);
    EXPECT_EQ(0, program->m_nAtValue[1]);
}

// A timer read whose value field is garbled or cut by an early ETX is
// refused: the timer keeps the value it had while the cycle goes on.
TEST_F(FbdMonitorTest, AGarbledTimerValueKeepsTheLastValue)
{
    InFbdMode();
    auto* t = static_cast<CTimer*>(Element(ELEM_TIMER, "B002"));
    t->m_nBase1 = TIMEBASE_100MS;
    t->m_nNumber = 1;
    auto* c = static_cast<CCounter*>(Element(ELEM_COUNTER, "B004"));
    c->m_nNumber = 1;
    controller.SetBlockValue("T", 1, 250);
    controller.SetBlockValue("C", 1, 42);
    StartMonitor();
    ASSERT_TRUE(AfxPumpUntil([&] { return c->m_nCurrent == 42; }, 10000));
    EXPECT_FLOAT_EQ(25.0f, t->m_fCurrent1);
    int count = 43;
    for (const char* garbled : { "010" "9Z99", "010" "99\x03" "9", "010" "    " }) {
        controller.SetReplyData("BRT", garbled);
        controller.SetBlockValue("C", 1, count);
        EXPECT_TRUE(AfxPumpUntil([&] { return c->m_nCurrent == count; }, 10000)) << garbled;
        EXPECT_FLOAT_EQ(25.0f, t->m_fCurrent1) << garbled;
        ++count;
    }
    EXPECT_TRUE(program->m_bMonitoring);
    Command(ID_MONITOR);
}

// The PWM status is taken under its checksum, as the block reads are: a
// reply with a wrong one leaves the block's pair, period and width as they
// were while the cycle goes on; the next good one is shown again.
TEST_F(FbdMonitorTest, APwmStatusWithAWrongChecksumKeepsTheLastOne)
{
    InFbdMode();
    CModelType& model = *program->m_pCurModelType;
    const CModelType kept = model;
    model.m_nPWM = 2;
    auto* pwm = static_cast<CPWM*>(Element(ELEM_PWM, "P01"));
    auto* c = static_cast<CCounter*>(Element(ELEM_COUNTER, "B004"));
    c->m_nNumber = 1;
    controller.SetBlockValue("PP", 1, 2);
    controller.SetBlockValue("PT", 1, 500);
    controller.SetBlockValue("PW", 1, 120);
    controller.SetBlockValue("C", 1, 42);
    StartMonitor();
    ASSERT_TRUE(AfxPumpUntil([&] { return pwm->m_nLivePeriod == 500; }, 10000));
    EXPECT_EQ(120, pwm->m_nLivePulse);
    EXPECT_EQ(2, pwm->m_nSelPair);

    controller.SetFaultOn("BRP", RelayFault::BadChecksum);
    controller.SetBlockValue("PT", 1, 900);
    controller.SetBlockValue("PW", 1, 300);
    controller.SetBlockValue("C", 1, 43);
    EXPECT_TRUE(AfxPumpUntil([&] { return c->m_nCurrent == 43; }, 10000));
    EXPECT_EQ(500, pwm->m_nLivePeriod);
    EXPECT_EQ(120, pwm->m_nLivePulse);
    EXPECT_TRUE(program->m_bMonitoring);

    controller.ClearFault();
    EXPECT_TRUE(AfxPumpUntil([&] { return pwm->m_nLivePeriod == 900; }, 10000));
    EXPECT_EQ(300, pwm->m_nLivePulse);
    Command(ID_MONITOR);
    model = kept;
}

// The operand areas a model lacks are not read: no PWM, log, network or
// link reads for a model without them; all of them for one that has them.
TEST_F(FbdMonitorTest, TheCycleReadsOnlyTheAreasTheModelHas)
{
    InFbdMode();
    BuildLogic();
    controller.SetOperandState('B', 1, 1);
    CModelType& model = *program->m_pCurModelType;
    const CModelType kept = model;
    for (int has : {0, 1}) {
        model.m_nPWM = model.m_nLG = model.m_nJ = model.m_nL = model.m_nShift = 2 * has;
        StartMonitor();
        const size_t from = LogSize();
        ASSERT_TRUE(AfxPumpUntil([&] { return Sent("BRG", from); }, 10000));
        for (const char* letters : {"CRP", "BRP", "CRO", "CRJ", "CRK", "CRL", "CRS"})
            EXPECT_EQ(has == 1, Sent(letters, from)) << letters << " with model areas " << has;
        for (const char* letters : {"CRB", "CRI", "CRQ", "CRM", "CRN", "CRH", "CRX", "CRZ", "CRY"})
            EXPECT_TRUE(Sent(letters, from)) << letters;
        Command(ID_MONITOR);
        ASSERT_FALSE(program->m_bMonitoring);
    }
    model = kept;
}

// A controller switched to STOP ends monitoring from the main frame: the
// station stays linked and no stop command goes out.
TEST_F(FbdMonitorTest, AControllerInStopEndsMonitoringWithoutAStopCommand)
{
    InFbdMode();
    BuildLogic();
    controller.SetOperandState('I', 1, 1);
    controller.SetOperandState('B', 1, 1);
    StartMonitor();
    ASSERT_TRUE(AppliedOnce());
    const size_t before = LogSize();
    controller.SetRunning(false);
    EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bMonitoring; }, 10000));
    EXPECT_TRUE(program->m_bLinked);
    EXPECT_FALSE(Sent("ST", before));
    EXPECT_EQ(0, Status(STATUS_I));
    EXPECT_EQ(0, Named("B001")->m_nValue);
}

// A controller that stops answering in the middle of a cycle: the link is
// closed, monitoring ends and the user is told.
TEST_F(FbdMonitorTest, ALinkLostMidCycleEndsMonitoringOffline)
{
    InFbdMode();
    BuildLogic();
    controller.SetOperandState('B', 1, 1);
    StartMonitor();
    ASSERT_TRUE(AppliedOnce());
    ModalScript script;
    script.MessageBox(IDOK);
    const size_t before = LogSize();
    controller.SetFaultOn("CRQ", RelayFault::NoReply);
    EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bMonitoring; }, 20000));
    EXPECT_FALSE(program->m_bLinked);
    EXPECT_FALSE(Sent("ST", before));
    EXPECT_EQ(0, Named("B001")->m_nValue);
    EXPECT_TRUE(AfxPumpUntil([&script] { return !script.messageTexts.empty(); }, 5000));
}

// Run on a linked, stopped station answered No to reading the controller's
// program: the diagram stays as it is, every element and wire shows
// monitoring, "RU" goes out at once and the pane says the station runs.
TEST_F(FbdMonitorTest, RunAnsweredNoRunsAndMonitorsTheDiagramAsItIs)
{
    InFbdMode();
    BuildLogic();
    // Stopped by the user: Stop goes out, the pane says so.
    controller.SetRunning(true);
    Command(ID_STOP);
    ASSERT_FALSE(controller.IsRunning());
    std::vector<CString> names;
    for (int i = 0; i < program->m_ItemList.GetCount(); ++i)
        names.push_back(program->m_ItemList.GetAt(i)->m_strName);
    const int wires = program->m_WireList.GetCount();
    ModalScript script;
    script.Dialog(IDD_MSG_YESNO, IDCANCEL);
    const size_t before = LogSize();
    Command(ID_RUN);
    EXPECT_EQ(1u, script.dialogsShown.size());
    EXPECT_TRUE(Sent("RU", before));
    EXPECT_TRUE(controller.IsRunning());
    ASSERT_TRUE(program->m_bMonitoring);
    ASSERT_EQ(names.size(), size_t(program->m_ItemList.GetCount()));
    for (size_t i = 0; i < names.size(); ++i) {
        const CItemBase& e = *program->m_ItemList.GetAt(int(i));
        EXPECT_EQ(names[i], e.m_strName);
        EXPECT_TRUE(e.m_bMonitoring) << e.m_strName.GetString();
        EXPECT_FALSE(e.m_bSimulating) << e.m_strName.GetString();
    }
    ASSERT_EQ(wires, program->m_WireList.GetCount());
    for (int w = 0; w < wires; ++w)
        EXPECT_TRUE(program->m_WireList.GetAt(w).m_bMonitoring) << "wire " << w;
    CString running;
    running.LoadString(IDS_STATUS_RUNNING);
    EXPECT_EQ(" Status:" + running, frame->m_pFbdFrame->GetStatusPane(FBD_PANE_RUN_STATE));
    // It goes on monitoring: the first cycle shows the controller's states.
    controller.SetOperandState('B', 1, 1);
    EXPECT_TRUE(AppliedOnce());
    EXPECT_TRUE(program->m_bMonitoring);
    EXPECT_EQ(" Status:" + running, frame->m_pFbdFrame->GetStatusPane(FBD_PANE_RUN_STATE));
    frame->MoveWindow(0, 0, 1100, 640);
    AfxPumpUntil([] { return FALSE; }, 300);
    frame->m_pFbdFrame->GetFbdView()->UpdateWindow();
    EXPECT_TRUE(SaveWindowImage(frame, ScreenshotPath("fbd-run-answered-no").c_str()));
}

// Run on a linked station whose simulation was paused ends the simulation
// and monitors: Pause is neither enabled nor shown pressed then.
TEST_F(FbdMonitorTest, RunEndingAPausedSimulationLeavesPauseUnpressed)
{
    InFbdMode();
    BuildLogic();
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

// A read of the controller's program that lost the link tells "Offline!"
// once and leaves no run waiting for it: linked again, Run answered No
// monitors the diagram.
TEST_F(FbdMonitorTest, AfterAReadThatLostTheLinkRunAnsweredNoMonitors)
{
    InFbdMode();
    BuildLogic();
    controller.SetFaultOn("DRB", RelayFault::NoReply);
    {
        ModalScript script;
        script.Dialog(IDD_MSG_YESNO, IDOK);
        script.MessageBox(IDOK);
        Command(ID_RUN);
        ASSERT_TRUE(AfxPumpUntil([this] { return !program->m_bLinked && !program->m_bMonitoring; }, 30000));
        AfxPumpUntil([] { return FALSE; }, 1000);
        EXPECT_EQ(std::vector<CString>{"Offline!"}, script.messageTexts);
        CString offline;
        offline.LoadString(IDS_OFFLINE);
        EXPECT_TRUE(frame->m_pFbdFrame->GetStatusPane(FBD_PANE_ONLINE).Find(offline) >= 0);
    }
    controller.ClearFault();
    controller.SetRunning(false);
    LinkOnLine(emulator.PtyPath());
    ASSERT_TRUE(program->m_bLinked);
    ModalScript script;
    script.Dialog(IDD_MSG_YESNO, IDCANCEL);
    const size_t before = LogSize();
    Command(ID_RUN);
    EXPECT_TRUE(Sent("RU", before));
    ASSERT_TRUE(program->m_bMonitoring);
    controller.SetOperandState('B', 1, 1);
    EXPECT_TRUE(AppliedOnce());
}

// Yes to reading the controller's program: a modified project is offered
// for saving first, the diagram is read back from the controller, the run
// command follows the upload, and the read diagram shows live values.
TEST_F(FbdMonitorTest, YesReadsTheProgramThenRunsAndMonitorsIt)
{
    BuildLogic();
    WriteProgram();
    ASSERT_FALSE(program->m_bDownloading);
    program->m_ItemList.DeleteAll();
    program->m_PinList.RemoveAll();
    program->m_WireList.RemoveAll();
    frame->GetDocument()->SetModifiedFlag(TRUE);
    controller.SetOperandState('B', 1, 1);
    ModalScript script;
    script.Dialog(IDD_MSG_YESNO, IDOK);      // read the program first
    script.Dialog(IDD_MSG_YESNOCANCEL, IDC_BUTTON_NO);  // not saved
    const size_t before = LogSize();
    Command(ID_MONITOR);
    ASSERT_TRUE(program->m_bMonitoring);
    EXPECT_EQ(2u, script.dialogsShown.size());
    EXPECT_FALSE(Sent("RU", before));
    EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bUploading && !program->m_bRunAfterUpload; }, 30000));
    EXPECT_TRUE(Sent("RU", before));
    ASSERT_TRUE(AppliedOnce());
    EXPECT_TRUE(Named("B001")->m_bMonitoring);
    EXPECT_TRUE(controller.IsRunning());
}

// A click on a monitored operand that a block drives forces nothing: it
// follows the controller's program. A click on one nothing drives forces it.
TEST_F(FbdMonitorTest, AClickForcesOnlyTheOperandsNoBlockDrives)
{
    BuildLogic();
    WriteProgram();
    ASSERT_FALSE(program->m_bDownloading);
    StartMonitor();
    ASSERT_TRUE(program->m_bMonitoring);
    CFBDView* view = frame->m_pFbdFrame->GetFbdView();
    ASSERT_NE(nullptr, view);
    auto click = [&](const char* name) {
        const CPoint at = Named(name)->m_ptPos;
        const FbdDiagramLayout l = view->CurrentLayout();
        const CPoint client(l.X(at.x + 12), l.Y(at.y + 12));
        SimulateMouse(view, WM_LBUTTONDOWN, client, MK_LBUTTON);
        SimulateMouse(view, WM_LBUTTONUP, client);
    };
    const size_t before = LogSize();
    click("M01");
    EXPECT_FALSE(Sent("CW", before));
    EXPECT_EQ(0, Named("M01")->m_nValue);
    click("I01");
    EXPECT_TRUE(Sent("CW", before));
    EXPECT_EQ("I011", controller.WrittenData("CW"));
}
