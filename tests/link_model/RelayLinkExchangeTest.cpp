// SendCommand end to end against the relay emulator, over a pseudo-terminal
// and over TCP: tries, reply checks, error replies, lost links, the FBD ID
// query, the connection mutex and the HRDR pair.
#include "tests/support/LoopbackPeer.h"
#include "tests/support/RelayLinkFixture.h"
#include "tests/support/TestSupport.h"

#include "platform/Sync.h"
#include "resource.h"

#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <thread>

namespace {

// A request for letters and data under an index, as callers build their
// inline frames.
void BuildInline(BYTE* frame, const char* body, int command, int station = 1)
{
    const int n = RelayRequestLength(command);
    frame[0] = RELAY_STX;
    frame[1] = RELAY_REQUEST;
    frame[2] = HexDigit(station / 10);
    frame[3] = HexDigit(station % 10);
    frame[4] = '1';
    size_t len = strlen(body);
    for (int i = 5; i < n - 3; ++i)
        frame[i] = size_t(i - 5) < len ? BYTE(body[i - 5]) : BYTE('0');
    RelayAppendChecksum(frame, n);
}

CString Text(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

std::vector<std::string> Repeat(const std::string& letters, int count)
{
    return std::vector<std::string>(size_t(count), letters);
}

} // namespace

class RelayLinkExchange : public RelayLinkFixture {};

TEST_P(RelayLinkExchange, ModelReadSucceeds)
{
    controller.SetModelCode(0x85);
    controller.SetFirmware('2', '7');
    controller.SetRunning(true);
    EXPECT_EQ(EXCHANGE_OK, Send(&CRelayLink::BuildMR, CMD_MR));
    EXPECT_EQ(std::string("\x02#011MR12785"), std::string(reinterpret_cast<char*>(reply), 12));
    EXPECT_EQ(RELAY_ETX, reply[15]);
    EXPECT_TRUE(host.linked);
    EXPECT_FALSE(host.connection.IsConnectionOwnedByCurrentThread());
}

TEST_P(RelayLinkExchange, BadChecksumIsTriedAgain)
{
    controller.SetFault(RelayFault::BadChecksum, 2);
    EXPECT_EQ(EXCHANGE_OK, Send(&CRelayLink::BuildMR, CMD_MR));
    EXPECT_EQ(3, controller.RequestCount());
    EXPECT_TRUE(host.linked);
}

TEST_P(RelayLinkExchange, ThreeFailuresCloseThePortAndUnlink)
{
    controller.SetFault(RelayFault::BadChecksum);
    host.monitoring = TRUE;
    EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildMR, CMD_MR));
    EXPECT_EQ(3, controller.RequestCount());
    EXPECT_FALSE(host.linked);
    EXPECT_FALSE(host.connection.IsOpen());
    EXPECT_EQ(0, host.downloading + host.uploading);
    EXPECT_EQ(1, host.linkLost);
    EXPECT_EQ(1, host.lostPosted);
    EXPECT_TRUE(g_bLinkLostPosted);
    // The lost-link message goes out once per monitoring run.
    ASSERT_TRUE(OpenOnEmulator(host.connection, emulator, GetParam()));
    host.linked = TRUE;
    EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildMR, CMD_MR));
    EXPECT_EQ(1, host.lostPosted);
}

TEST_P(RelayLinkExchange, NoReplyEndsWithinTheTimeouts)
{
    controller.SetFault(RelayFault::NoReply);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildMR, CMD_MR));
    auto spent = std::chrono::steady_clock::now() - start;
    // Three tries of the 150 ms time-out, with a wide margin for a loaded
    // machine: the count of requests below says there were no more.
    EXPECT_LT(spent, std::chrono::milliseconds(3 * 150 + 4000));
    EXPECT_EQ(3, controller.RequestCount());
    EXPECT_FALSE(host.linked);
}

TEST_P(RelayLinkExchange, DroppedLinkFailsAtOnce)
{
    controller.SetFault(RelayFault::DropLink, 1);
    EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildMR, CMD_MR));
    EXPECT_EQ(1, controller.RequestCount()) << "a transport failure is not tried again";
    EXPECT_FALSE(host.linked);
    EXPECT_FALSE(host.connection.IsOpen());
    EXPECT_EQ(0, host.lostPosted) << "not monitoring: nothing to report";
}

// A line that dies while monitoring is reported to the main frame like an
// unanswered one: the ladder side once per monitoring run, FBD each time.
TEST_P(RelayLinkExchange, DroppedLinkWhileMonitoringIsReported)
{
    host.monitoring = TRUE;
    controller.SetFault(RelayFault::DropLink, 1);
    EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildMR, CMD_MR));
    EXPECT_FALSE(host.linked);
    EXPECT_EQ(1, host.linkLost);
    EXPECT_EQ(1, host.lostPosted);
    EXPECT_TRUE(g_bLinkLostPosted);
    EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildMR, CMD_MR));
    EXPECT_EQ(1, host.lostPosted) << "reported already in this monitoring run";
    host.kind = STATION_FBD;
    EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildMR, 151));
    EXPECT_EQ(2, host.lostPosted);
}

TEST_P(RelayLinkExchange, LadderErrorReplyFailsWithoutABox)
{
    controller.SetFault(RelayFault::ErrorReply, -1, '2');
    EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildRU, CMD_RU));
    EXPECT_EQ(3, controller.RequestCount());
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(1, host.progressHidden);
    EXPECT_EQ(0, host.lostPosted);
}

TEST_P(RelayLinkExchange, FbdErrorRepliesShowTheirTexts)
{
    host.kind = STATION_FBD;
    host.linked = FALSE;
    const struct { char code; UINT text; } cases[] = {
        { '1', IDS_RELAY_FRAME_ERROR }, { '2', IDS_RELAY_RUN_MODE },
        { '3', IDS_RELAY_PASSWORD_MODE }, { '4', IDS_RELAY_OVER_RANGE },
        { '5', IDS_RELAY_ROM_ERROR }, { '6', IDS_RELAY_NO_RTC },
        { '7', IDS_RELAY_OTHER_ERROR }, { '8', IDS_RELAY_EDIT_MODE }, { '9', IDS_COMM_ERROR },
    };
    for (const auto& c : cases) {
        host.errors.clear();
        controller.SetFault(RelayFault::ErrorReply, -1, c.code);
        EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildST, 153));
        ASSERT_EQ(1u, host.errors.size()) << c.code;
        EXPECT_GT(Text(c.text).GetLength(), 0) << c.text;
        EXPECT_EQ(Text(c.text), host.errors[0]) << c.code;
    }
    EXPECT_TRUE(host.connection.IsOpen());
}

// The controller still answers its ID query but not the request: the
// request failed, and the link stays up since the controller is there.
TEST_P(RelayLinkExchange, FbdUnansweredRequestFailsEvenWhenTheIdMatches)
{
    host.kind = STATION_FBD;
    controller.SetFault(RelayFault::NoReply, 3);
    EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildMR, 151));
    EXPECT_EQ(std::vector<std::string>({ "MR", "MR", "MR", "IR" }), controller.RequestLog());
    EXPECT_TRUE(host.linked);
    EXPECT_TRUE(host.connection.IsOpen());
    EXPECT_TRUE(host.questions.empty());
}

TEST_P(RelayLinkExchange, FbdAdoptsTheControllersIdOnYes)
{
    host.kind = STATION_FBD;
    controller.SetStationId(5);
    host.answerYes = TRUE;
    EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildMR, 151));
    ASSERT_EQ(1u, host.questions.size());
    EXPECT_EQ(Text(IDS_REPLACE_STATION_ID), host.questions[0]);
    EXPECT_EQ(5, host.stationId);
    EXPECT_EQ(1, host.coilsUpdated);
    EXPECT_TRUE(host.linked);
}

TEST_P(RelayLinkExchange, FbdRefusedOrSilentControllerUnlinks)
{
    host.kind = STATION_FBD;
    controller.SetStationId(5);
    EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildMR, 151));
    EXPECT_EQ(1, host.stationId);
    EXPECT_FALSE(host.linked);
    EXPECT_FALSE(host.connection.IsOpen());

    ASSERT_TRUE(OpenOnEmulator(host.connection, emulator, GetParam()));
    host.linked = TRUE;
    controller.SetFault(RelayFault::NoReply);
    EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildMR, 151));
    EXPECT_FALSE(host.linked);
}

// The ID query after an unanswered FBD request: a brand-ID error ('A') is
// shown and asked again, any other error reply ends the query.
TEST_P(RelayLinkExchange, FbdIdQueryErrorReplies)
{
    host.kind = STATION_FBD;
    controller.SetStationId(5);
    controller.SetFault(RelayFault::ErrorReply, -1, 'A');
    EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildMR, 151));
    EXPECT_EQ(std::vector<CString>(3, Text(IDS_RELAY_BRAND_ID)), host.errors);
    EXPECT_FALSE(host.linked);

    ASSERT_TRUE(OpenOnEmulator(host.connection, emulator, GetParam()));
    host.errors.clear();
    controller.SetFault(RelayFault::ErrorReply, -1, '4');
    EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildMR, 151));
    EXPECT_EQ(std::vector<CString>(1, Text(IDS_RELAY_OVER_RANGE)), host.errors);
}

TEST_P(RelayLinkExchange, FbdLostLinkWhileMonitoring)
{
    host.kind = STATION_FBD;
    host.monitoring = TRUE;
    controller.SetFault(RelayFault::NoReply);
    EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildMR, 151));
    EXPECT_EQ(1, host.linkLost);
    EXPECT_EQ(1, host.lostPosted);
    EXPECT_EQ(3, controller.RequestCount()) << "no ID query while monitoring";
}

TEST_P(RelayLinkExchange, PasswordOfWrongLengthSendsNothing)
{
    memset(request, 0, sizeof request);
    EXPECT_FALSE(link.BuildWW(request, "1234567", "12345678"));
    EXPECT_EQ(EXCHANGE_FAILED, link.SendCommand(host, request, CMD_WW, reply));
    EXPECT_EQ(0, controller.RequestCount());
    EXPECT_TRUE(host.linked);
    EXPECT_TRUE(host.connection.IsOpen());
    ASSERT_TRUE(link.BuildWW(request, "12345678", "abcdefgh"));
    EXPECT_EQ(EXCHANGE_OK, link.SendCommand(host, request, CMD_WW, reply));
    EXPECT_EQ("12345678abcdefgh", controller.WrittenData("WW"));
}

TEST_P(RelayLinkExchange, ParameterWriteIsTriedOnce)
{
    controller.SetFault(RelayFault::BadChecksum);
    BuildInline(request, "PWAQ", 131);
    EXPECT_EQ(EXCHANGE_FAILED, link.SendCommand(host, request, 131, reply));
    EXPECT_EQ(1, controller.RequestCount());
}

TEST_P(RelayLinkExchange, MonitorBlockReadWithBadReplyIsSkipped)
{
    host.monitoring = TRUE;
    controller.SetFault(RelayFault::BadChecksum);
    BuildInline(request, "BRT00", 134);
    EXPECT_EQ(EXCHANGE_SKIP, link.SendCommand(host, request, 134, reply));
    EXPECT_EQ(1, controller.RequestCount());
    EXPECT_TRUE(host.linked);
}

// Each index expects its own reply length: the long and the short HRDR
// reply are taken only under their own index.
TEST_P(RelayLinkExchange, HrdrPairKeepsItsReplyLengths)
{
    host.linked = FALSE;
    BuildInline(request, "HRDR", 133);
    for (bool longReply : { false, true }) {
        controller.SetLongHrReply(longReply);
        SCOPED_TRACE(longReply ? "long reply" : "short reply");
        EXPECT_EQ(longReply ? EXCHANGE_FAILED : EXCHANGE_OK, link.SendCommand(host, request, 133, reply));
        EXPECT_EQ(longReply ? EXCHANGE_OK : EXCHANGE_FAILED, link.SendCommand(host, request, 139, reply));
        EXPECT_EQ(RELAY_ETX, reply[longReply ? 39 : 21]);
    }
}

// Two threads exchange on one connection: the second request waits until
// the first exchange has finished all its tries.
TEST_P(RelayLinkExchange, MutexIsHeldAcrossTries)
{
    controller.SetFault(RelayFault::NoReply, 2);
    CRelayLink other;
    BYTE otherRequest[RELAY_BUFFER_SIZE];
    BYTE otherReply[RELAY_BUFFER_SIZE];
    other.BuildMR(otherRequest);
    BuildInline(request, "XR", CMD_XR);
    auto first = std::async(std::launch::async, [&] { return link.SendCommand(host, request, CMD_XR, reply); });
    ASSERT_TRUE(WaitUntil([&] { return controller.RequestCount() > 0; }));
    EXPECT_EQ(EXCHANGE_OK, other.SendCommand(host, otherRequest, CMD_MR, otherReply));
    EXPECT_EQ(EXCHANGE_OK, first.get());
    std::vector<std::string> expected = Repeat("XR", 3);
    expected.push_back("MR");
    EXPECT_EQ(expected, controller.RequestLog());
}

// A monitor block read whose reply shows the other shape is read again
// under that shape's length, in the same exchange; every lock is given back.
TEST_P(RelayLinkExchange, MonitorCounterReadIsReadAgainUnderItsShape)
{
    host.monitoring = TRUE;
    BuildInline(request, "BRC00", 136);
    EXPECT_EQ(EXCHANGE_OK, link.SendCommand(host, request, 136, reply));
    EXPECT_EQ(Repeat("BRC", 2), controller.RequestLog());
    EXPECT_EQ(RELAY_ETX, reply[18]);
    EXPECT_FALSE(host.connection.IsConnectionOwnedByCurrentThread());
    auto locker = std::async(std::launch::async, [&] {
        BOOL owned = host.connection.TryLockConnection(2000);
        if (owned)
            host.connection.UnlockConnection();
        return owned;
    });
    EXPECT_TRUE(locker.get());
}

// A controller whose counter replies keep changing shape gets one re-send
// under the other length; then the link counts as lost, and the worker
// never recurses or holds the connection for long.
TEST_P(RelayLinkExchange, CounterShapesThatKeepChangingEndAsALostLink)
{
    host.monitoring = TRUE;
    controller.SetAlternatingCounterShapes(true);
    BuildInline(request, "BRC01", CMD_BRC);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(EXCHANGE_FAILED, link.SendCommand(host, request, CMD_BRC, reply));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_EQ(Repeat("BRC", 2), controller.RequestLog());
    EXPECT_FALSE(host.linked);
    EXPECT_EQ(1, host.linkLost);
    EXPECT_EQ(1, host.lostPosted);
    EXPECT_FALSE(host.connection.IsConnectionOwnedByCurrentThread());
}

// The ladder PWM state read has one length of its own: it goes out once.
TEST_P(RelayLinkExchange, MonitorPwmStateReadIsSentOnce)
{
    host.monitoring = TRUE;
    BuildInline(request, "BRP01", CMD_BRP_STATE);
    EXPECT_EQ(EXCHANGE_OK, link.SendCommand(host, request, CMD_BRP_STATE, reply));
    EXPECT_EQ(Repeat("BRP", 1), controller.RequestLog());
}

TEST_P(RelayLinkExchange, ClockWriteAndRead)
{
    RelayClockTime = { 25, 12, 31, 3, 23, 59, 58 };
    EXPECT_EQ(EXCHANGE_OK, link.WriteClock(host));
    RelayControllerClock c = controller.Clock();
    EXPECT_EQ(25, c.year);
    EXPECT_EQ(12, c.month);
    EXPECT_EQ(31, c.day);
    EXPECT_EQ(3, c.weekday);
    EXPECT_EQ(23, c.hour);
    EXPECT_EQ(58, c.second);
    c.hour = 7;
    c.minute = 5;
    controller.SetClock(c);
    RelayClockTime = {};
    g_bClockFlag = 1;
    EXPECT_EQ(1, link.ReadClock(host));
    EXPECT_EQ(0, g_bClockFlag);
    EXPECT_EQ(7, RelayClockTime.hour);
    EXPECT_EQ(5, RelayClockTime.minute);
    EXPECT_EQ(31, RelayClockTime.day);
    EXPECT_EQ(3, RelayClockTime.weekday);
}

TEST_P(RelayLinkExchange, NoConnectionFails)
{
    struct : RecordingExchangeHost {
        CSerialEx* ActiveConnection() override { return nullptr; }
    } unconnected;
    link.BuildMR(request);
    EXPECT_EQ(EXCHANGE_FAILED, link.SendCommand(unconnected, request, CMD_MR, reply));
    EXPECT_EQ(0, controller.RequestCount());
}

// A connection held by another thread past the bounded wait: the exchange
// fails without a word and without sending, and the holder keeps the link.
TEST_P(RelayLinkExchange, AConnectionHeldElsewhereFailsTheExchangeAfterTheWait)
{
    if (GetParam())
        GTEST_SKIP() << "the wait is the same on either transport";
    std::promise<void> held;
    std::promise<void> release;
    std::thread holder([&] {
        host.connection.LockConnection();
        held.set_value();
        release.get_future().wait();
        host.connection.UnlockConnection();
    });
    held.get_future().wait();
    const int before = controller.RequestCount();
    EXPECT_EQ(EXCHANGE_FAILED, Send(&CRelayLink::BuildMR, CMD_MR));
    release.set_value();
    holder.join();
    EXPECT_EQ(before, controller.RequestCount());
    EXPECT_TRUE(host.errors.empty());
    EXPECT_TRUE(host.linked);
    EXPECT_EQ(EXCHANGE_OK, Send(&CRelayLink::BuildMR, CMD_MR));
}

INSTANTIATE_TEST_SUITE_P(Transports, RelayLinkExchange, ::testing::Values(false, true),
                         TransportName);

// A network unit that never stops sending (bytes without an STX, no pause)
// holds no exchange and no connection: each try ends at its read deadline,
// the purge before it at a bounded count, and the FBD side's ID queries
// alike. Run aside and bounded, so that an exchange that does not end
// fails the test instead of hanging it.
TEST(RelayLinkStreamingPeer, AnExchangeEndsWithinItsTriesAndReleasesTheConnection)
{
    LoopbackPeer peer;
    ASSERT_NE(0, peer.Port());
    const SerialTimeouts t = ShortTimeouts();
    const auto perTry = std::chrono::milliseconds(t.readTotalConstantMs + t.readIntervalMs
                                                  + t.readTotalMultiplierMs * 128);
    for (int kind : { STATION_LADDER, STATION_FBD }) {
        SCOPED_TRACE(kind == STATION_FBD ? "FBD" : "ladder");
        RecordingExchangeHost host;
        host.kind = kind;
        peer.Serve([](int, const std::string&) { return std::optional<std::string>(""); }, true);
        host.connection.SetTcpIpAddress("127.0.0.1", peer.Port());
        ASSERT_EQ(0, host.connection.Open(CSerial::TcpIpDevice));
        host.connection.SetupReadTimeouts(t);
        CRelayLink link;
        BYTE request[RELAY_BUFFER_SIZE] = {};
        BYTE reply[RELAY_BUFFER_SIZE] = {};
        link.BuildMR(request);
        const int command = kind == STATION_FBD ? 151 : CMD_MR; // the FBD side's "MR"
        const auto start = std::chrono::steady_clock::now();
        auto exchange = std::async(std::launch::async, [&] {
            const int result = link.SendCommand(host, request, command, reply);
            return std::make_pair(result, host.connection.IsConnectionOwnedByCurrentThread());
        });
        // Tries and ID queries: at most twice the tries, each within its
        // deadline; the fault ran for minutes.
        const auto bound = 2 * CRelayLink::kTries * perTry + std::chrono::seconds(5);
        const bool ended = exchange.wait_for(bound) == std::future_status::ready;
        peer.Stop();
        const auto result = exchange.get();
        EXPECT_TRUE(ended) << "still running after "
                           << std::chrono::duration_cast<std::chrono::milliseconds>(bound).count() << " ms";
        EXPECT_LT(std::chrono::steady_clock::now() - start, bound + std::chrono::seconds(1));
        EXPECT_EQ(EXCHANGE_FAILED, result.first);
        EXPECT_FALSE(result.second) << "the connection released";
        EXPECT_TRUE(host.connection.TryLockConnection(0) || !host.connection.IsOpen());
        host.connection.UnlockConnection();
        EXPECT_GE(peer.Requests(), 1);
        EXPECT_LE(peer.Requests(), 2 * CRelayLink::kTries);
        host.connection.Close();
    }
}
