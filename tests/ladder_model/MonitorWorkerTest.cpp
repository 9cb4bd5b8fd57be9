// The monitor worker against the relay emulator: the worker only exchanges,
// and one cycle applied on this (the GUI) thread fills the status image, the
// analog values and the values of the visible blocks; a dropped link ends
// the cycle and reaches the station only when applied, reported once;
// later cycles read nothing; stations switched and deleted while cycles run
// are never touched by them, and the GUI thread reads the live values
// without a lock while the worker runs (this suite runs under the thread
// sanitizer too).
#include "tests/support/RelayLinkFixture.h"
#include "tests/support/TestSupport.h"

#include "ladder/CoilRecords.h"
#include "ladder/CLadderProgram.h"
#include "ladder/LadderLines.h"
#include "ladder/LadderMonitorRead.h"
#include "link/CMyThread.h"
#include "link/ProgramBaseUi.h"
#include "platform/CWinApp.h"
#include "platform/Sync.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

class CountingUi : public CProgramBaseUi {
public:
    void PostLinkLost() override { ++lost; }
    int lost = 0;
};

bool WorkerEnded(CProgramBase& station)
{
    return WaitUntil([&] {
        return !station.m_pMonitorThread || station.m_pMonitorThread->GetExitCode() != STILL_ACTIVE;
    });
}

// One cycle the way the frame's tick runs it: planned and started, then,
// once the worker has ended, applied here. The worker's exit code.
DWORD RunOneCycle(CProgramBase* station)
{
    EXPECT_TRUE(StartMonitorCycle(*station));
    EXPECT_TRUE(WorkerEnded(*station));
    const DWORD code = station->m_pMonitorThread->GetExitCode();
    ApplyFinishedMonitorCycle(*station);
    EXPECT_TRUE(EndMonitorWorker(*station));
    return code;
}

} // namespace

class MonitorWorker : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(emulator.StartPty());
        p = std::make_unique<CLadderProgram>();
        p->m_nSeries = 0;
        p->m_nModelCode = 0x80;
        p->ApplyLayoutLimits();
        ASSERT_TRUE(OpenOnEmulator(p->m_serial, emulator, false));
        p->m_nKind = STATION_LADDER;
        p->m_bLinked = 1;
        p->m_bMonitoring = 1;
        p->m_nStationId = 1;
        p->m_MonitorValues[0] = 0;
        p->m_MonitorValues[1] = 12;
        std::memcpy(p->m_LadderText + 12, " T01", 4);
        std::memcpy(p->m_LadderText + 28, " C02", 4);
        SetProgramBaseUi(&ui);
        PublishActiveStation(p.get());
        g_bLinkLostPosted = 0;
    }
    void TearDown() override
    {
        SetProgramBaseUi(nullptr);
        ClearActiveStation();
        p->m_serial.Close();
        emulator.Stop();
    }

    CRelayController controller;
    CRelayEmulator emulator{ controller };
    CountingUi ui;
    std::unique_ptr<CLadderProgram> p;
};

// One worker cycle against the emulated controller fills the analog values,
// the registers and the values of the visible blocks, one-value and
// four-value reads side by side.
TEST_F(MonitorWorker, CycleFillsTheBlockValues)
{
    std::memcpy(p->m_LadderText + 44, "AS03", 4);
    std::memcpy(p->m_LadderText + 60, "DR05", 4);
    controller.SetRunning(true);
    controller.SetBlockValue("AI", 2, 512);
    controller.SetBlockValue("AQ", 3, 1234);
    controller.SetBlockValue("AT", 2, -250);
    controller.SetBlockValue("DR", 0xD5, 777);
    controller.SetBlockValue("DR", 0xEF, -9);
    controller.SetBlockValue("T", 1, 123);
    controller.SetBlockValue("C", 2, 42);
    controller.SetCounterGate(2, 15);
    controller.SetBlockValue("AS", 3, -31000);
    controller.SetBlockValue("DR", 5, 65535);
    EXPECT_EQ(0u, RunOneCycle(p.get()));
    EXPECT_FLOAT_EQ(5.12f, p->m_AnalogValues[2]);
    EXPECT_EQ(5120, p->m_ScaledAnalogValues[1]);
    EXPECT_FLOAT_EQ(12.34f, p->m_AqMonitorValues[2]);
    EXPECT_EQ(-250, p->m_AnalogChannels[1].value);
    EXPECT_FLOAT_EQ(-2.5f, p->m_AnalogValues[10]);
    EXPECT_EQ(777, p->m_RegisterValues[0xD5 - 1]);
    EXPECT_EQ(777, p->m_AnalogChannels[5].value);
    EXPECT_EQ(-9, p->m_RegisterValues[0xEF - 1]);
    EXPECT_EQ(123, p->m_SimTimers[0].current);
    EXPECT_EQ(42, p->m_SimCounters[1].current);
    EXPECT_EQ(15, p->m_SimCounters[1].gateShown);
    EXPECT_EQ(-31000, p->m_SimAddSub[2].output);
    EXPECT_EQ(65535, p->m_RegisterValues[4]);
}

// A block value reply names the block it answers for: one naming another
// block or kind is refused, and the value shown stays as it was.
TEST_F(MonitorWorker, ValueReplyNamingAnotherBlockIsRefused)
{
    std::memcpy(p->m_LadderText + 44, "AS03", 4);
    controller.SetRunning(true);
    struct Row {
        const char* letters;
        const char* data;
        bool taken;
    };
    const Row rows[] = {
        { "BRT", "0100123", true }, { "BRT", "0200123", false },
        { "HRAS", "0301-31000", true }, { "HRAS", "0401-31000", false },
        { "HRAS", "03FF-31000", false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.letters) + row.data);
        controller.SetReplyData(row.letters, row.data);
        p->m_SimTimers[0].current = 7;
        p->m_SimAddSub[2].output = 7;
        EXPECT_EQ(0u, RunOneCycle(p.get()));
        const int shown = row.letters[0] == 'B' ? p->m_SimTimers[0].current : p->m_SimAddSub[2].output;
        EXPECT_EQ(row.taken ? (row.letters[0] == 'B' ? 123 : -31000) : 7, shown);
    }
}

namespace {

struct StateLayout {
    const char* name;
    int series;
    int modelCode;
    bool hx4;
    // Area letters and how many states the program takes of each.
    std::vector<std::pair<char, int>> areas;
};

// A state pattern that differs between neighbouring entries and areas, so
// a reply shifted by one byte or taken from another area shows.
int PatternState(char letter, int number)
{
    return (number + letter) % 3 == 0 ? 1 : 0;
}

} // namespace

// The controller sizes each state reply by its own model; the worker's
// cycle then reads every area of all three layouts into the status image.
// (An I, X or Y reply has room for eight states.)
TEST_F(MonitorWorker, CycleReadsEveryStateAreaOfEachLayout)
{
    const int pwmAndLink = 0x04 | 0x20;
    const StateLayout layouts[] = {
        { "HX5", 0, 0x80 | pwmAndLink, false,
          { { 'I', 8 }, { 'Q', 8 }, { 'M', 127 }, { 'N', 127 }, { 'J', 63 }, { 'K', 63 },
            { 'H', 31 }, { 'T', 31 }, { 'C', 31 }, { 'G', 31 }, { 'F', 31 }, { 'R', 31 },
            { 'P', 1 }, { 'X', 8 }, { 'Z', 4 }, { 'Y', 8 }, { 'L', 8 } } },
        { "HX4 narrow", 1, pwmAndLink, true,
          { { 'I', 8 }, { 'Q', 8 }, { 'M', 63 }, { 'N', 63 }, { 'H', 31 }, { 'T', 31 },
            { 'C', 31 }, { 'G', 31 }, { 'R', 31 }, { 'P', 1 }, { 'X', 8 }, { 'Z', 4 },
            { 'Y', 8 }, { 'L', 8 } } },
        { "HX4 wide", 1, 0x80 | pwmAndLink, true,
          { { 'I', 8 }, { 'Q', 8 }, { 'M', 15 }, { 'H', 15 }, { 'T', 15 }, { 'C', 15 },
            { 'G', 15 }, { 'R', 15 }, { 'P', 1 }, { 'X', 8 }, { 'Z', 4 }, { 'Y', 8 },
            { 'L', 8 } } },
    };
    controller.SetRunning(true);
    for (char letter : std::string("IQMNJKHTCGFRPXZYL"))
        for (int number = 1; number <= 127; ++number)
            controller.SetOperandState(letter, number, PatternState(letter, number));
    for (const StateLayout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        controller.SetModelCode(layout.modelCode);
        controller.SetHx4Series(layout.hx4);
        p->m_nSeries = layout.series;
        p->m_nModelCode = layout.modelCode;
        for (int& slot : p->m_StatusImage)
            slot = 5;
        ASSERT_EQ(0u, RunOneCycle(p.get()));
        for (const auto& area : layout.areas)
            for (int i = 0; i < area.second; ++i)
                ASSERT_EQ(PatternState(area.first, i + 1), ReadSlot(*p, StatusRange(area.first), i))
                    << area.first << i + 1;
    }
    EXPECT_EQ(0, ReadSlot(*p, StatusRange('N'), 0)) << "the wide layout clears N";
}

TEST_F(MonitorWorker, FailedStateReadEndsTheCycleAndChangesNothing)
{
    controller.SetRunning(true);
    controller.SetOperandState('Q', 2, 1);
    controller.SetFault(RelayFault::ErrorReply);
    EXPECT_EQ(1u, RunOneCycle(p.get()));
    EXPECT_EQ(0, p->m_StatusImage[STATUS_Q + 1]);
    for (const std::string& letters : controller.RequestLog())
        EXPECT_NE("BRT", letters);
}

// The worker writes nothing of the station: what it read and what became
// of the link reach the station when the GUI thread applies the cycle.
TEST_F(MonitorWorker, NothingReachesTheStationBeforeTheCycleIsApplied)
{
    controller.SetRunning(true);
    controller.SetOperandState('Q', 2, 1);
    controller.SetBlockValue("T", 1, 123);
    ASSERT_TRUE(StartMonitorCycle(*p));
    ASSERT_TRUE(WorkerEnded(*p));
    EXPECT_EQ(0, p->m_StatusImage[STATUS_Q + 1]);
    EXPECT_EQ(0, p->m_SimTimers[0].current);
    ApplyFinishedMonitorCycle(*p);
    EXPECT_EQ(1, p->m_StatusImage[STATUS_Q + 1]);
    EXPECT_EQ(123, p->m_SimTimers[0].current);
    EXPECT_EQ(1, p->m_bRelayRunning);
    EndMonitorWorker(*p);

    controller.SetFault(RelayFault::DropLink, 1);
    ASSERT_TRUE(StartMonitorCycle(*p));
    ASSERT_TRUE(WorkerEnded(*p));
    EXPECT_EQ(1, p->m_bLinked) << "the worker leaves the link flags to the GUI thread";
    EXPECT_EQ(0, ui.lost);
    // The next tick applies the finished cycle before it plans another.
    StartMonitorCycle(*p);
    EXPECT_EQ(0, p->m_bLinked);
    EXPECT_EQ(1, ui.lost);
    EndMonitorWorker(*p);
}

// The wait for a worker's end pumps messages, and a tick may ask for the
// end again meanwhile: the second ask leaves the worker to the first, which
// alone deletes it.
TEST_F(MonitorWorker, AnEndAskedForDuringTheWaitLeavesTheWorkerToTheFirst)
{
    ASSERT_TRUE(AfxInitToolkit());
    controller.SetRunning(true);
    controller.SetFault(RelayFault::NoReply);
    ASSERT_TRUE(StartMonitorCycle(*p));
    int inner = -1;
    ASSERT_TRUE(PostTaskToGuiThread([&] { inner = EndMonitorWorker(*p); }));
    EndMonitorWorker(*p);
    EXPECT_EQ(FALSE, inner);
    EXPECT_EQ(nullptr, p->m_pMonitorThread);
}

// Monitoring is switched off while a cycle runs: the cycle's exchanges stay
// monitoring ones to its end (the counter's long reply is read again under
// its length rather than failed), so the link stays.
TEST_F(MonitorWorker, ACycleRunsAsMonitoringToItsEndWhenTheFlagClears)
{
    controller.SetRunning(true);
    controller.SetCounterGate(2, 15);
    ASSERT_TRUE(StartMonitorCycle(*p));
    p->m_bMonitoring = 0;
    ASSERT_TRUE(WorkerEnded(*p));
    EXPECT_TRUE(EndMonitorWorker(*p));
    EXPECT_EQ(1, p->m_bLinked);
    EXPECT_EQ(0, ui.lost);
    bool counterRead = false;
    for (const std::string& letters : controller.RequestLog())
        counterRead = counterRead || letters == "BRC";
    EXPECT_TRUE(counterRead);
}

// A force made after a cycle was planned: that cycle read the state before
// the force, so its states are not applied over the forced one.
TEST_F(MonitorWorker, ACycleReadBeforeAForceLeavesTheForcedState)
{
    controller.SetRunning(true);
    emulator.SetBaudPace(19200);
    ASSERT_TRUE(StartMonitorCycle(*p));
    p->m_StatusImage[STATUS_I] = 1;
    p->NoteMonitorForce();
    ASSERT_TRUE(WorkerEnded(*p));
    ApplyFinishedMonitorCycle(*p);
    EXPECT_EQ(1, p->m_StatusImage[STATUS_I]);
    EXPECT_EQ(0u, RunOneCycle(p.get()));
    EXPECT_EQ(0, p->m_StatusImage[STATUS_I]) << "the next cycle reads the controller again";
}

TEST_F(MonitorWorker, DroppedLinkEndsTheCycleAndUnlinksTheStation)
{
    controller.SetFault(RelayFault::DropLink, 1);
    EXPECT_EQ(1u, RunOneCycle(p.get()));
    EXPECT_EQ(0, p->m_bLinked);
    EXPECT_EQ(1, ui.lost) << "the lost link is reported to the main frame";
    EXPECT_EQ(1, p->m_bLinkLost);
    EXPECT_TRUE(g_bLinkLostPosted);
    for (const std::string& letters : controller.RequestLog())
        EXPECT_NE("BRG", letters);
}

TEST_F(MonitorWorker, AfterAReportedLossCyclesReadNothing)
{
    g_bLinkLostPosted = 1;
    const int requests = controller.RequestCount();
    EXPECT_EQ(0u, RunOneCycle(p.get()));
    EXPECT_EQ(requests, controller.RequestCount());
    EXPECT_FALSE(p->m_serial.IsConnectionOwnedByCurrentThread());
}

TEST_F(MonitorWorker, UnlinkedStationResolvesNoPresets)
{
    p->m_bLinked = 0;
    p->BlockRecord(BLOCK_T, 1)[TIMER_PRESET] = 0xB2;
    const int requests = controller.RequestCount();
    p->ResolveBlockPresets();
    EXPECT_EQ(requests, controller.RequestCount());
}

TEST_F(MonitorWorker, PresetsFollowLiveReferences)
{
    // T01's preset refers to T02; C02's preset is the constant 250.
    p->BlockRecord(BLOCK_T, 1)[TIMER_PRESET] = 0xB2;
    BYTE* c = p->BlockRecord(BLOCK_C, 2);
    c[1] = 0x10;
    c[2] = 0x00;
    c[3] = 0x02;
    c[8] = 0x50;
    controller.SetBlockValue("T", 2, 77);
    p->ResolveBlockPresets();
    EXPECT_EQ(77, p->m_SimTimers[0].preset);
    EXPECT_EQ(77, p->m_SimTimers[1].current);
    EXPECT_EQ(250, p->m_SimCounters[1].preset);
}

// A ramp in mode 1: a constant gain stands as set; only a referenced one is
// limited to 0 ... 1000 (10.00).
TEST_F(MonitorWorker, RampGainLimitsOnlyReferences)
{
    std::memcpy(p->m_LadderText + 44, "AR01", 4);
    controller.SetBlockValue("DR", 1, 2500);
    struct Row { BYTE b17, b18; float gain; };
    const Row rows[] = {
        { 0x00, 0x20, 20.0f },  // constant 2000
        { 0x00, 0x05, 5.0f },   // constant 500
        { 0x80, 0x01, 10.0f },  // DR01, holding 2500
    };
    for (const Row& row : rows) {
        BYTE* r = p->BlockRecord(BLOCK_AR, 1);
        r[1] = 0x10;
        r[17] = row.b17;
        r[18] = row.b18;
        r[19] = 0x00;
        p->ResolveBlockPresets();
        EXPECT_FLOAT_EQ(row.gain, p->m_SimRamp[0].gain) << int(row.b18);
    }
}

TEST_F(MonitorWorker, TickSkipsWhileTheWorkerRunsAndEndDeletesIt)
{
    emulator.SetBaudPace(2400);
    ASSERT_TRUE(StartMonitorCycle(*p));
    CMyThread* first = p->m_pMonitorThread;
    EXPECT_FALSE(StartMonitorCycle(*p));
    EXPECT_EQ(first, p->m_pMonitorThread);
    EndMonitorWorker(*p);
    EXPECT_EQ(nullptr, p->m_pMonitorThread);
}

// While the worker reads the monitored station, the GUI thread switches the
// active station, talks to another station on the same line and deletes
// stations: the worker keeps to its own station, never writes the active
// one, and the monitored station goes only after its worker has ended.
TEST_F(MonitorWorker, StationsSwitchAndGoWhileCyclesRun)
{
    emulator.SetBaudPace(19200);
    controller.SetRunning(true);
    controller.SetOperandState('Q', 1, 1);
    auto other = std::make_unique<CLadderProgram>();
    other->m_serial = p->m_serial;
    other->m_nKind = STATION_LADDER;
    other->m_bLinked = 1;
    other->m_nStationId = 1;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(StartMonitorCycle(*p));
        // A switch, and a station added and deleted, while the cycle runs.
        auto spare = std::make_unique<CLadderProgram>();
        PublishActiveStation(spare.get());
        PublishActiveStation(other.get());
        spare.reset();
        // The other station's own exchange shares the line with the worker.
        BYTE frame[RELAY_BUFFER_SIZE] = {};
        BYTE reply[RELAY_BUFFER_SIZE] = {};
        other->BuildMR(frame);
        EXPECT_NE(EXCHANGE_FAILED, other->SendCommand(*other, frame, CMD_MR, reply));
        ASSERT_TRUE(WorkerEnded(*p));
        EXPECT_EQ(0u, p->m_pMonitorThread->GetExitCode());
        ApplyFinishedMonitorCycle(*p);
        EXPECT_EQ(other.get(), g_pActiveProgram) << "the worker left the switch alone";
        EXPECT_EQ(1, p->m_StatusImage[STATUS_Q]);
        EXPECT_EQ(0, other->m_StatusImage[STATUS_Q]);
    }
    EndMonitorWorker(*p);

    // The monitored station is deleted: monitoring ends first, then it goes.
    auto monitored = std::make_unique<CLadderProgram>();
    monitored->m_serial = p->m_serial;
    monitored->m_nKind = STATION_LADDER;
    monitored->m_nSeries = 0;
    monitored->m_nModelCode = 0x80;
    monitored->ApplyLayoutLimits();
    monitored->m_bLinked = monitored->m_bMonitoring = 1;
    monitored->m_nStationId = 1;
    ASSERT_TRUE(StartMonitorCycle(*monitored));
    PublishActiveStation(other.get());
    EXPECT_TRUE(EndMonitorWorker(*monitored));
    EXPECT_EQ(nullptr, monitored->m_pMonitorThread);
    EXPECT_EQ(0, monitored->m_StatusImage[STATUS_Q]) << "the values of a cycle that ends monitoring are dropped";
    monitored.reset();
    EXPECT_EQ(other.get(), g_pActiveProgram);
    PublishActiveStation(p.get());
}

namespace {

// What a paint of the monitored station reads: the status image, the cell
// states, the legend's summaries and the blocks' live values and presets.
long PaintedValues(const CLadderProgram& p)
{
    long sum = p.m_StatusImage[STATUS_Q] + p.m_CellStateTable[0][0] + p.m_CellStateTable[1][0];
    for (const CString& text : p.m_StatusLegend)
        sum += text.GetLength() > 2 ? text[2] : 0;
    sum += p.m_SimTimers[0].current + p.m_SimTimers[0].preset + p.m_SimCounters[1].current;
    sum += p.m_RegisterValues[0xD0 - 1] + long(p.m_AnalogValues[1]);
    return sum;
}

} // namespace

// The GUI thread paints the monitored station, scrolls it and resolves the
// presets on its refresh tick while the worker's cycles run, all without a
// lock; the paint after a cycle is applied shows what it read.
TEST_F(MonitorWorker, GuiPaintsTheLiveValuesWhileCyclesRun)
{
    emulator.SetBaudPace(19200);
    controller.SetRunning(true);
    controller.SetOperandState('Q', 1, 1);
    long painted = 0;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(StartMonitorCycle(*p));
        while (p->m_pMonitorThread->GetExitCode() == STILL_ACTIVE) {
            painted += PaintedValues(*p);
            p->m_MonitorValues[1] = 12 - round;
            p->ResolveBlockPresets();
        }
        EXPECT_EQ(0u, p->m_pMonitorThread->GetExitCode());
        ApplyFinishedMonitorCycle(*p);
        EXPECT_EQ(1, p->m_StatusImage[STATUS_Q]);
    }
    EXPECT_GT(painted, 0);
    EndMonitorWorker(*p);
}
