// The monitor worker against the relay emulator: one cycle fills the status
// image, the analog values and the values of the visible blocks; a dropped
// link ends the cycle, is reported once by the exchange, and later cycles
// read nothing.
#include "tests/link/RelayLinkFixture.h"

#include "ladder/CLadderProgram.h"
#include "ladder/LadderMonitorRead.h"
#include "link/CMyThread.h"
#include "link/ProgramBaseUi.h"

#include <cstring>
#include <memory>

namespace {

// Runs monitor cycles of a linked station against an emulated relay on a pseudo-terminal. Canned
// replies are set on the controller, then either a worker thread does one cycle or a read method
// is called directly on the test's thread. The results are read from the program's arrays and from
// the controller's request log, which shows how far a cycle got. The worker finds its station
// through global pointers and hooks, so SetUp installs them before a thread starts and TearDown
// removes them.
class CountingUi : public CProgramBaseUi {
public:
    void PostLinkLost() override { ++lost; }
    int lost = 0;
};

DWORD RunOneCycle()
{
    CMyThread worker;
    EXPECT_TRUE(worker.CreateThread());
    // Waits by polling, so a cycle must not return STILL_ACTIVE as its own result. The tests
    // expect 1 from a cycle cut short by a failed read and 0 from one that had nothing to do.
    while (worker.GetExitCode() == STILL_ACTIVE)
        Sleep(1);
    return worker.GetExitCode();
}

} // namespace

class MonitorWorker : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(emulator.StartPty());
        controller.SetLongHrReply(true);
        p = std::make_unique<CLadderProgram>();
        p->m_nSeries = 0;
        p->m_nModelCode = 0x80;
        p->ApplyLayoutLimits();
        ASSERT_TRUE(OpenOnEmulator(p->m_serial, emulator, false));
        p->m_nKind = STATION_LADDER;
        p->m_bLinked = 1;
        p->m_bMonitoring = 1;
        p->m_nLinkStation = 1;
        p->m_MonitorValues[0] = 0;
        p->m_MonitorValues[1] = 12;
        // Puts T01 and C02 in the coil cells of the first two rows: a row is 16 characters and its
        // coil starts at the 12th, counted from 0. These are the blocks whose values are read.
        std::memcpy(p->m_LadderText + 12, " T01", 4);
        std::memcpy(p->m_LadderText + 28, " C02", 4);
        SetRelayExchangeHost(ActiveProgramExchangeHost());
        SetProgramBaseUi(&ui);
        g_pActiveProgram = p.get();
        g_pCurLadProgram = p.get();
        // A global that outlives each test; left at 1 by an earlier loss, it would make the next
        // cycle read nothing.
        g_bLinkLostPosted = 0;
    }
    void TearDown() override
    {
        // The hooks and globals point into this fixture, so they are cleared before the program
        // and ui are destroyed.
        SetProgramBaseUi(nullptr);
        SetRelayExchangeHost(nullptr);
        g_pActiveProgram = nullptr;
        g_pCurLadProgram = nullptr;
        p->m_serial.Close();
        emulator.Stop();
    }

    CRelayController controller;
    CRelayEmulator emulator{ controller };
    CountingUi ui;
    std::unique_ptr<CLadderProgram> p;
};

TEST_F(MonitorWorker, BlockValuesFromTheController)
{
    controller.SetReplyData("BRG", "0000512");
    controller.SetReplyData("BRT", "0000123");
    controller.SetReplyData("BRC", "00000042");
    controller.SetReplyData("HRAT", "0000000000-00250");
    p->ReadBlockValues();
    // The raw reply 512 is stored twice, as 5.12 and as 5120. The signed reply is kept as -250 in
    // its channel and as -2.5 among the analog values.
    EXPECT_FLOAT_EQ(5.12f, p->m_AnalogValues[2]);
    EXPECT_EQ(5120, p->m_ScaledAnalogValues[1]);
    EXPECT_EQ(-250, p->m_AnalogChannels[1].value);
    EXPECT_FLOAT_EQ(-2.5f, p->m_AnalogValues[10]);
    EXPECT_EQ(123, p->m_SimTimers[0].current);
    EXPECT_EQ(42, p->m_SimCounters[1].current);
}

// The emulator answers "CRM" under one reply length only, so the state
// read stops at the marker area: the cycle ends without block reads and
// the status image keeps its values.
TEST_F(MonitorWorker, FailedStateReadEndsTheCycleAndChangesNothing)
{
    controller.SetRunning(true);
    controller.SetReplyData("CRQ", "111");
    EXPECT_EQ(1u, RunOneCycle());
    // The Q area was answered with ones, yet its slot is still 0: an area already read is not
    // applied when a later one fails.
    EXPECT_EQ(0, p->m_StatusImage[STATUS_Q + 1]);
    for (const std::string& letters : controller.RequestLog())
        EXPECT_NE("BRT", letters);
}

TEST_F(MonitorWorker, DroppedLinkEndsTheCycleAndUnlinksTheStation)
{
    controller.SetFault(RelayFault::DropLink, 1);
    EXPECT_EQ(1u, RunOneCycle());
    EXPECT_EQ(0, p->m_bLinked);
    // The block reads follow the state read, so a BRG request in the log would mean the cycle went
    // on after the loss.
    for (const std::string& letters : controller.RequestLog())
        EXPECT_NE("BRG", letters);
}

TEST_F(MonitorWorker, AfterAReportedLossCyclesReadNothing)
{
    g_bLinkLostPosted = 1;
    const int requests = controller.RequestCount();
    EXPECT_EQ(0u, RunOneCycle());
    EXPECT_EQ(requests, controller.RequestCount());
    EXPECT_FALSE(p->m_serial.IsConnectionOwnedByCurrentThread());
}

TEST_F(MonitorWorker, UnlinkedStationResolvesNoPresets)
{
    p->m_bLinked = 0;
    // 0xB2 makes the preset a reference to T02, which a linked station would have to ask for. A
    // constant would send no request in either case and prove nothing.
    p->BlockRecord(BLOCK_T, 1)[2] = 0xB2;
    const int requests = controller.RequestCount();
    p->ResolveBlockPresets();
    EXPECT_EQ(requests, controller.RequestCount());
}

TEST_F(MonitorWorker, PresetsFollowLiveReferences)
{
    // T01's preset refers to T02; C02's preset is the constant 250.
    p->BlockRecord(BLOCK_T, 1)[2] = 0xB2;
    BYTE* c = p->BlockRecord(BLOCK_C, 2);
    // The constant is spread over bytes 2, 3 and 8 as BCD pairs: 00, 02 and 50 make 250.
    c[1] = 0x10;
    c[2] = 0x00;
    c[3] = 0x02;
    c[8] = 0x50;
    controller.SetReplyData("BRT", "0000077");
    p->ResolveBlockPresets();
    // One value serves two places: it is T02's current value and, through the reference, T01's
    // preset.
    EXPECT_EQ(77, p->m_SimTimers[0].preset);
    EXPECT_EQ(77, p->m_SimTimers[1].current);
    EXPECT_EQ(250, p->m_SimCounters[1].preset);
}

TEST_F(MonitorWorker, TickSkipsWhileTheWorkerRunsAndEndDeletesIt)
{
    // Slows the replies so that the first worker is still busy when the second start is tried; at
    // full speed it might already have finished.
    emulator.SetBaudPace(2400);
    ASSERT_TRUE(StartMonitorCycle(*p));
    CMyThread* first = p->m_pMonitorThread;
    EXPECT_FALSE(StartMonitorCycle(*p));
    EXPECT_EQ(first, p->m_pMonitorThread);
    // Must run before TearDown closes the port the worker is using. The pointer kept in first is
    // not to be used after this.
    EndMonitorWorker(*p);
    EXPECT_EQ(nullptr, p->m_pMonitorThread);
}
