// The Link sequence and the link watch's keep-alive against the relay
// emulator over a pseudo-terminal and over TCP, with a recording frame in
// place of the windows: the model and version are adopted, every fault of
// the line ends the Link with the communication error, the station
// unlinked and its program as it was, and no wait outlasts the time-outs.
// Then the reply checks on their own.
#include "ladder/CLadderProgram.h"
#include "link/CPortDlg.h"
#include "link/LinkSequence.h"
#include "link/RelayExchangeHost.h"
#include "resource.h"
#include "tests/app/ModelDialogFixture.h"
#include "tests/support/RelayLinkFixture.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

class RecordingLinkUi : public CLinkUi {
public:
    explicit RecordingLinkUi(CRelayEmulator& emulator, bool tcp) : m_emulator(emulator), m_tcp(tcp) {}

    BOOL ChoosePort(CProgramBase& program, LinkPortChoice& choice) override
    {
        ++portDialogs;
        choice.bTcpIp = m_tcp;
        return OpenOnEmulator(program.m_serial, m_emulator, m_tcp);
    }
    BOOL SearchStation(CProgramBase&, int, int) override { return FALSE; }
    void ShowErrorString(UINT stringId) override { errors.push_back(stringId); }
    void ShowMessage(const CString& text) override { messages.push_back(text); }
    void SetPane(int pane, const CString& text) override { panes[pane] = text; }
    void RecalcLayout() override {}
    void StartMonitor() override { ++monitorStarts; }
    void RestartLinkWatch(CProgramBase& program) override { watchArmed = program.m_bLinked; }
    void Repaint() override {}

    void Reset()
    {
        portDialogs = monitorStarts = 0;
        errors.clear();
        messages.clear();
        for (CString& pane : panes)
            pane.Empty();
        watchArmed = FALSE;
    }

    int portDialogs = 0;
    std::vector<UINT> errors;
    std::vector<CString> messages;
    CString panes[5];
    int monitorStarts = 0;
    BOOL watchArmed = FALSE;

private:
    CRelayEmulator& m_emulator;
    bool m_tcp;
};

CString StringOf(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace

class LinkSequenceTest : public ModelDialogTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ModelDialogTest::SetUp();
        program.LoadModelTables();
        controller.SetModelCode(program.GetModelCode(program.m_nModel));
        ASSERT_TRUE(GetParam() ? emulator.StartTcp() : emulator.StartPty());
    }
    void TearDown() override
    {
        program.m_serial.Close();
        emulator.Stop();
        ClearActiveStation();
    }

    BOOL Link() { return RunLinkSequence(program, ui); }

    CLadderProgram program;
    CRelayController controller;
    CRelayEmulator emulator{ controller };
    RecordingLinkUi ui{ emulator, GetParam() };
};

TEST_P(LinkSequenceTest, LinkAdoptsTheControllersVersionAndArmsTheWatch)
{
    controller.SetFirmware('3', '5', '2');
    ASSERT_TRUE(Link());
    EXPECT_TRUE(program.m_bLinked);
    EXPECT_EQ(BYTE(GetParam()), program.m_bTcpIp);
    EXPECT_EQ(1, program.m_nStationId);
    EXPECT_NEAR(3.52f, program.m_fFirmwareVersion, 1e-4);
    EXPECT_EQ(CString("3.52"), program.m_strFirmware);
    EXPECT_EQ(CString("3.52"), ui.panes[0]);
    EXPECT_EQ(StringOf(IDS_ONLINE), ui.panes[2]);
    EXPECT_EQ(CString("01"), ui.panes[4]);
    EXPECT_EQ(std::vector<CString>{ StringOf(IDS_LINK_OK) }, ui.messages);
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_TRUE(ui.watchArmed);
    EXPECT_EQ(0, ui.monitorStarts);
}

TEST_P(LinkSequenceTest, ARunningControllerStartsTheMonitorInsteadOfTheWatch)
{
    controller.SetRunning(true);
    ASSERT_TRUE(Link());
    EXPECT_EQ(1, ui.monitorStarts);
    EXPECT_FALSE(ui.watchArmed);
}

// Silence, a bad checksum, every error answer and a dropped line, first at
// the model read and then at each later step: the Link ends with the
// communication error, unlinked, with the program untouched, and no
// faster-failing step waits longer than its three tries allow.
TEST_P(LinkSequenceTest, EveryFaultOfTheLineEndsTheLinkWithTheCommunicationError)
{
    struct Fault {
        const char* letters;
        RelayFault fault;
        char code;
    };
    std::vector<Fault> faults = {
        { "MR", RelayFault::NoReply, '1' }, { "MR", RelayFault::BadChecksum, '1' },
        { "MR", RelayFault::DropLink, '1' }, { "IR", RelayFault::NoReply, '1' },
        { "SR", RelayFault::BadChecksum, '1' }, { "IR", RelayFault::DropLink, '1' },
    };
    for (char code = '0'; code <= '9'; ++code)
        faults.push_back({ "MR", RelayFault::ErrorReply, code });
    const std::string before(program.m_LadderText, program.m_LadderText + LADDER_TEXT_BYTES);
    const int model = program.m_nModel;
    for (const Fault& f : faults) {
        ui.Reset();
        controller.ClearFault();
        controller.SetFaultOn(f.letters, f.fault, -1, f.code);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Link()) << f.letters << int(f.fault) << f.code;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(std::vector<UINT>{ UINT(IDS_COMM_ERROR) }, ui.errors) << f.letters << int(f.fault) << f.code;
        EXPECT_FALSE(program.m_bLinked);
        EXPECT_FALSE(program.m_serial.IsOpen());
        EXPECT_TRUE(ui.messages.empty());
        // Three tries of at most the read time-out each per step, with a
        // wide margin for a loaded machine.
        EXPECT_LT(ms, 4 * 3 * 200 + 3000) << f.letters << int(f.fault);
        if (f.fault == RelayFault::DropLink && !GetParam()) {
            emulator.Stop();
            ASSERT_TRUE(emulator.StartPty());
        }
    }
    EXPECT_EQ(before, std::string(program.m_LadderText, program.m_LadderText + LADDER_TEXT_BYTES));
    EXPECT_EQ(model, program.m_nModel);
    controller.ClearFault();
    ui.Reset();
    EXPECT_TRUE(Link()) << ui.errors.size() << " " << ui.portDialogs;
}

// Reply bytes that become numbers are checked: a model code or a version
// no controller sends is a communication error, not an index.
TEST_P(LinkSequenceTest, AnImpossibleReplyIsACommunicationError)
{
    char code[3];
    std::snprintf(code, sizeof code, "%.2X", program.GetModelCode(program.m_nModel));
    const std::string goodModel = std::string("035") + code;
    struct Case { const char* letters; std::string bad; std::string good; };
    const Case cases[] = {
        { "MR", "035Z9", goodModel }, // model code digit 'Z'
        { "IR", "0A", "01" },         // station number "0A"
        { "SRV", "3:0", "350" },      // version digit ':'
    };
    for (const Case& c : cases) {
        ui.Reset();
        controller.SetReplyData(c.letters, c.bad);
        EXPECT_FALSE(Link()) << c.letters;
        EXPECT_EQ(std::vector<UINT>{ UINT(IDS_COMM_ERROR) }, ui.errors) << c.letters;
        EXPECT_FALSE(program.m_bLinked) << c.letters;
        EXPECT_FALSE(program.m_serial.IsOpen()) << c.letters;
        controller.SetReplyData(c.letters, c.good);
    }
    ui.Reset();
    EXPECT_TRUE(Link());
}

TEST_P(LinkSequenceTest, UnitsOfTheOtherSeriesAreRefusedAtTheirBoundary)
{
    controller.SetModelCode(0x7F);
    EXPECT_FALSE(Link());
    EXPECT_EQ(std::vector<CString>{ CString("HX5 connect with a HX4 unit, Link failed!") }, ui.messages);
    EXPECT_FALSE(program.m_bLinked);
    EXPECT_FALSE(program.m_serial.IsOpen());
}

TEST_P(LinkSequenceTest, TheKeepAliveFollowsTheControllerAndNoticesALostLine)
{
    controller.SetFirmware('3', '5', '2');
    ASSERT_TRUE(Link());
    BOOL changed = TRUE;
    EXPECT_EQ(LINK_WATCH_ALIVE, KeepLinkAlive(program, changed));
    EXPECT_EQ(CString("3.52"), program.m_strFirmware) << "the model read's two digits keep the third";
    controller.SetRunning(true);
    controller.SetFirmware('3', '7');
    EXPECT_EQ(LINK_WATCH_ALIVE, KeepLinkAlive(program, changed));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(program.m_bRelayRunning);
    EXPECT_EQ(CString("3.70"), program.m_strFirmware);
    controller.SetFaultOn("MR", RelayFault::DropLink);
    EXPECT_EQ(LINK_WATCH_LOST, KeepLinkAlive(program, changed));
    EXPECT_FALSE(program.m_bLinked);
    EXPECT_FALSE(program.m_serial.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(PtyAndTcp, LinkSequenceTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Tcp" : "Pty";
                         });

// The reply checks on their own, by position: byte 7 the run digit, 8-9
// the firmware digits, 10-11 the model code; ID 7-8; version 8-10.
TEST(LinkReplies, ByteChecks)
{
    auto reply = [](const char* tail) {
        std::vector<BYTE> r(RELAY_BUFFER_SIZE, 0);
        std::memcpy(r.data(), "\x02#011", 5);
        std::memcpy(r.data() + 5, tail, std::strlen(tail));
        return r;
    };
    ModelReply m;
    EXPECT_TRUE(ParseModelReply(reply("MR13580").data(), m));
    EXPECT_TRUE(m.bRunning);
    EXPECT_EQ(0x80, m.nModelCode);
    EXPECT_EQ(3, m.nMajor);
    EXPECT_TRUE(ParseModelReply(reply("MR0357F").data(), m));
    EXPECT_EQ(0x7F, m.nModelCode);
    for (const char* bad : { "MR2358F", "MR1X58F", "MR135g0", "MR13580"}) {
        std::vector<BYTE> r = reply(bad);
        if (std::strcmp(bad, "MR13580") == 0)
            r[11] = 0xC8; // a byte past the hexadecimal digits
        EXPECT_FALSE(ParseModelReply(r.data(), m)) << bad;
    }
    EXPECT_EQ(7, ParseStationReply(reply("IR07").data()));
    EXPECT_EQ(-1, ParseStationReply(reply("IR/7").data()));
    EXPECT_EQ(-1, ParseStationReply(reply("IR9:").data()));
    char d[3];
    EXPECT_TRUE(ParseVersionReply(reply("SRV31A").data(), d));
    EXPECT_EQ(CString("3.1A"), VersionDigitsText(d));
    EXPECT_FALSE(ParseVersionReply(reply("SRV31a").data(), d));
    EXPECT_FALSE(ParseVersionReply(reply("SRVA10").data(), d));
    EXPECT_NEAR(3.191f, VersionDigitsToFloat('3', '1', 'A'), 1e-5);
    // Lower-case, blank and other characters count as the version's own
    // rule has them, not as a version 0 that would pick the oldest frames.
    const struct { char d, e, f; float version; } versions[] = {
        { '3', '5', '1', 3.51f }, { '3', '0', '9', 3.09f }, { '3', '0', 'A', 3.091f },
        { '3', '0', 'a', 3.091f }, { '3', '0', 'F', 3.096f }, { '1', '2', ' ', 1.19f },
        { '3', '0', 'G', 3.08f }, { '3', '1', char(0xFF), 3.18f },
    };
    for (const auto& v : versions)
        EXPECT_FLOAT_EQ(v.version, VersionDigitsToFloat(v.d, v.e, v.f)) << v.d << v.e << v.f;
    EXPECT_GT(VersionDigitsToFloat('3', '0', 'A'), VersionDigitsToFloat('3', '0', '9'));
}
