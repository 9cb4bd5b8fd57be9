// The connection itself: opening ports and units, shared copies, the
// connection mutex, bounded waits on dead lines, the read limit of
// CSerialEx and the network-unit search on loopback.
#include "tests/support/RelayLinkFixture.h"

#include "platform/CUdpSocket.h"
#include "platform/Sync.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <set>
#include <string>
#include <thread>

namespace {

// Each test pairs a CSerialEx with a peer in the same process: an emulator on a pseudo-terminal or
// TCP port, or, for the search, a UDP socket answered from a helper thread. The peer has to be up
// before the connection opens or searches, because its path or port is known only then. Tests
// about waiting take a start time just before the call and compare the elapsed milliseconds with a
// bound, so a call that hangs or gives up too early shows as a failure. Helper threads are joined
// before their results are checked.
typedef std::chrono::steady_clock Clock;

// The cast truncates, so 300.9 ms counts as 300. The steady clock is not moved by changes to the
// system time, which keeps the bounds in the tests meaningful.
long long MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

} // namespace

TEST(SerialConnection, OpenReportsMissingBusyAndAlreadyOpenPorts)
{
    CSerialEx serial;
    EXPECT_EQ(SERIAL_ERROR_FILE_NOT_FOUND, serial.Open("/dev/does-not-exist"));
    EXPECT_FALSE(serial.IsOpen());

    CRelayController controller;
    CRelayEmulator emulator(controller);
    ASSERT_TRUE(emulator.StartPty());
    ASSERT_EQ(0, serial.Open(emulator.PtyPath().c_str()));
    EXPECT_EQ(SERIAL_ERROR_ALREADY_OPEN, serial.Open(emulator.PtyPath().c_str()));
    CSerialEx second;
    // The device prefix in front of the path must not hide that this is the port already held: the
    // answer is access denied, not file not found.
    EXPECT_EQ(SERIAL_ERROR_ACCESS_DENIED, second.Open(("\\\\.\\" + emulator.PtyPath()).c_str()))
        << "a port held by another connection is in use";
    EXPECT_EQ(0, serial.Close());
    // This open succeeds only because the first connection's Close gave the port up.
    EXPECT_EQ(0, second.Open(emulator.PtyPath().c_str()));
}

TEST(SerialConnection, CopiesShareThePortAndTheMutex)
{
    CRelayController controller;
    CRelayEmulator emulator(controller);
    ASSERT_TRUE(emulator.StartPty());
    CSerialEx original;
    ASSERT_EQ(0, original.Open(emulator.PtyPath().c_str()));
    // The set-up the port dialog performs leaves the line usable.
    EXPECT_EQ(0, original.Setup(CSerial::EBaud19200, CSerial::EData8, CSerial::EParNone,
                                CSerial::EStop1));
    EXPECT_EQ(0, original.SetupHandshaking(CSerial::EHandshakeSoftware));
    {
        // The lock is taken through the copy but queried and released through the original, which
        // works only if both use one mutex. The inner block then destroys the copy while the
        // original stays in use.
        CSerialEx copy;
        copy = original;
        EXPECT_TRUE(copy.IsOpen());
        EXPECT_TRUE(copy.LockConnection());
        EXPECT_TRUE(original.IsConnectionOwnedByCurrentThread());
        EXPECT_TRUE(original.UnlockConnection());
    }
    EXPECT_TRUE(original.IsOpen()) << "destroying a copy leaves the connection working";
    CRelayLink link;
    BYTE request[RELAY_BUFFER_SIZE];
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    link.BuildMR(request);
    EXPECT_EQ(0, original.CommandSend(request, 10, reply, 16));
    EXPECT_TRUE(RelayChecksumMatches(reply, 16));
    // This copy comes from the copy constructor, the earlier one from assignment, so both ways of
    // sharing are covered.
    CSerialEx copy(original);
    EXPECT_EQ(0, copy.Close());
    EXPECT_FALSE(original.IsOpen()) << "closing any copy closes it for all";
}

// The mutex counts its locks per owning thread: two locks need two releases, and a third release
// returns false. No port is opened, so locking does not depend on an open connection.
TEST(SerialConnection, ReleaseByAnotherThreadDoesNothing)
{
    CSerialEx serial;
    ASSERT_TRUE(serial.LockConnection());
    ASSERT_TRUE(serial.LockConnection());
    // The async policy matters. A deferred task would run inside get() on the owning thread, where
    // the release and the nested lock would both succeed.
    auto stranger = std::async(std::launch::async, [&] {
        BOOL released = serial.UnlockConnection();
        BOOL taken = serial.TryLockConnection(50);
        return std::make_pair(released, taken);
    });
    auto result = stranger.get();
    EXPECT_FALSE(result.first);
    EXPECT_FALSE(result.second) << "the owner still holds it";
    EXPECT_TRUE(serial.IsConnectionOwnedByCurrentThread());
    EXPECT_TRUE(serial.UnlockConnection());
    EXPECT_TRUE(serial.UnlockConnection());
    EXPECT_FALSE(serial.UnlockConnection()) << "nothing left to release";
    auto later = std::async(std::launch::async, [&] {
        BOOL taken = serial.TryLockConnection(500);
        // The release has to happen on this thread, since ownership belongs to the thread that
        // took the lock.
        if (taken)
            serial.UnlockConnection();
        return taken;
    });
    EXPECT_TRUE(later.get());
}

// Three states are told apart: a line that is open but silent gives success with no data, a line
// whose far end has gone gives an error, and so does a connection that was never opened.
TEST(SerialConnection, EveryCallOnADeadLineEnds)
{
    CRelayController controller;
    controller.SetFault(RelayFault::NoReply);
    CRelayEmulator emulator(controller);
    ASSERT_TRUE(emulator.StartPty());
    CSerialEx serial;
    ASSERT_TRUE(OpenOnEmulator(serial, emulator, false));
    BYTE request[RELAY_BUFFER_SIZE];
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    CRelayLink().BuildMR(request);
    Clock::time_point start = Clock::now();
    EXPECT_EQ(0, serial.CommandSend(request, 10, reply, 16)) << "silence is an empty reply";
    EXPECT_EQ(0, reply[0]);
    // The starting value 99 shows that Read itself stores the zero count.
    DWORD got = 99;
    EXPECT_EQ(0, serial.Read(reply, 16, &got));
    EXPECT_EQ(0u, got);
    EXPECT_LT(MillisecondsSince(start), 5000);

    emulator.Stop();
    // The clock restarts so that the failing call gets its own 5000 ms, apart from the two silent
    // calls above, which share one bound.
    start = Clock::now();
    EXPECT_NE(0, serial.CommandSend(request, 10, reply, 16)) << "a vanished line is a failure";
    EXPECT_LT(MillisecondsSince(start), 5000);

    CSerialEx closed;
    EXPECT_NE(0, closed.CommandSend(request, 10, reply, 16));
    EXPECT_NE(0, closed.Write(request, 10));
}

TEST(SerialConnection, TcpToNoUnitFailsQuickly)
{
    CSerialEx serial;
    // A port nobody listens on: bind a TCP listener, note its port, close it.
    CRelayController controller;
    int port = 0;
    {
        // The emulator lives only in this block. Its destructor ends the listener, while the port
        // number is kept outside for the connection attempt.
        CRelayEmulator emulator(controller);
        ASSERT_TRUE(emulator.StartTcp());
        port = emulator.TcpPort();
    }
    ASSERT_TRUE(serial.SetTcpIpAddress("127.0.0.1", port));
    Clock::time_point start = Clock::now();
    EXPECT_NE(0, serial.Open(CSerial::TcpIpDevice));
    EXPECT_LT(MillisecondsSince(start), 4000);
    EXPECT_FALSE(serial.IsOpen());
    EXPECT_FALSE(serial.SetTcpIpAddress("not an address"));
}

TEST(SerialConnection, ConfiguredTcpPortHasADefault)
{
    unsetenv("HX5_UNIT_PORT");
    EXPECT_GT(CSerialEx::ConfiguredUnitTcpPort(), 0);
    setenv("HX5_UNIT_PORT", "23456", 1);
    EXPECT_EQ(23456, CSerialEx::ConfiguredUnitTcpPort());
    // The environment belongs to the whole process, so the variable is removed again before later
    // tests run.
    unsetenv("HX5_UNIT_PORT");
}

TEST(SerialConnection, ReadsOverTheLimitPurgeAndReturnNothing)
{
    CRelayController controller;
    CRelayEmulator emulator(controller);
    ASSERT_TRUE(emulator.StartPty());
    CSerialEx serial;
    ASSERT_TRUE(OpenOnEmulator(serial, emulator, false));
    BYTE request[RELAY_BUFFER_SIZE];
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    CRelayLink().BuildMR(request);
    // Waits up to 200 * 2 = 400 ms for the whole 16-byte reply. Reading earlier could purge only
    // part of it and let the remaining bytes arrive afterwards.
    auto waitForReply = [&] {
        ASSERT_EQ(0, serial.Write(request, 10));
        for (int i = 0; i < 200 && serial.ReceiveQueueCount() < 16; ++i)
            Sleep(2);
        ASSERT_EQ(16, serial.ReceiveQueueCount());
    };
    waitForReply();
    DWORD got = 99;
    // One byte over the limit: 161 gives success with a zero count and an empty queue, although 16
    // bytes were waiting. The request for 160 further down returns those 16.
    EXPECT_EQ(0, serial.Read(reply, 161, &got));
    EXPECT_EQ(0u, got);
    EXPECT_EQ(0, serial.ReceiveQueueCount());
    waitForReply();
    EXPECT_EQ(0, serial.Read(reply, 160, &got));
    EXPECT_EQ(16u, got);
    EXPECT_TRUE(RelayChecksumMatches(reply, 16));
}

// Search tests run on loopback only: the "broadcast" goes to 127.0.0.1.
class UnitSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Port 0 lets the system choose a free port, so the search options can be filled in only
        // after the socket is open.
        ASSERT_TRUE(unit.Open("127.0.0.1", 0, FALSE));
        options.broadcastAddress = "127.0.0.1";
        options.unitPort = unit.LocalPort();
        options.localPort = 0;
        options.initialWaitMs = 0;
        options.quietWindowMs = 300;
    }

    // Answers every request with the given replies, delayMs apart.
    std::thread Answer(std::vector<std::vector<BYTE>> replies, DWORD delayMs)
    {
        // The replies and the delay are captured by value because the thread outlives this call.
        // The fixture is captured by pointer, so a test must join the thread before it ends.
        return std::thread([this, replies, delayMs] {
            BYTE request[64];
            BYTE from[16];
            CString ip;
            if (unit.ReceiveFrom(request, sizeof request, 2000, from, &ip) != 4)
                return;
            // The sender's address holds its port high byte first: 0x5B, 0xA0 gives 23456.
            sockaddr_port = (from[2] << 8) | from[3];
            for (const auto& r : replies) {
                Sleep(delayMs);
                unit.SendTo(ip, sockaddr_port, r.data(), int(r.size()));
            }
        });
    }

    // The six MAC bytes sit at offsets 24 to 29, so the default length of 30 just holds them. With
    // length 20 the loop writes none of them, which makes a reply too short to name a unit.
    static std::vector<BYTE> Reply(BYTE tag, BYTE last, int length = 30)
    {
        std::vector<BYTE> r(size_t(length), 0);
        r[3] = tag;
        const BYTE mac[6] = { 0x00, 0x20, 0x4a, 0xbc, 0x0d, last };
        for (int i = 0; i < 6 && 24 + i < length; ++i)
            r[size_t(24 + i)] = mac[i];
        return r;
    }

    CUdpSocket unit;
    UnitSearchOptions options;
    int sockaddr_port = 0;
};

TEST_F(UnitSearch, CollectsRepliesInOrderAndIgnoresOthers)
{
    // Of the five replies, the one tagged 0xF6, the 20-byte one and the repeat of unit 1 are
    // dropped, which leaves units 01 and ef.
    std::thread answer = Answer({ Reply(0xF7, 1), Reply(0xF6, 9), Reply(0xF7, 2, 20),
                                  Reply(0xF7, 0xEF), Reply(0xF7, 1) }, 20);
    CSerialEx serial;
    // The list starts with a stale entry to show that the search replaces the contents instead of
    // appending.
    std::vector<CSearchResult> units(1);
    units[0].m_strIp = "127.0.0.1";
    serial.SearchDevices(units, options);
    answer.join();
    ASSERT_EQ(2u, units.size()) << "a unit that answers twice is listed once";
    EXPECT_EQ(CString("00-20-4a-bc-0d-01"), units[0].m_strMac);
    EXPECT_EQ(CString("00-20-4a-bc-0d-ef"), units[1].m_strMac);
    EXPECT_EQ(CString("127.0.0.1"), units[0].m_strIp);
    EXPECT_TRUE(units[0].m_strName.IsEmpty());
    EXPECT_EQ(2, units[0].m_addr[0]) << "AF_INET";
    EXPECT_EQ(options.unitPort, (units[0].m_addr[2] << 8) | units[0].m_addr[3]);
}

TEST_F(UnitSearch, QuietWindowRestartsAfterEachReply)
{
    std::thread answer = Answer({ Reply(0xF7, 1), Reply(0xF7, 2), Reply(0xF7, 3) }, 200);
    CSerialEx serial;
    std::vector<CSearchResult> units;
    Clock::time_point start = Clock::now();
    serial.SearchDevices(units, options);
    long long spent = MillisecondsSince(start);
    answer.join();
    EXPECT_EQ(3u, units.size());
    // Replies come at about 200, 400 and 600 ms, and the last one opens a final 300 ms window, so
    // about 900 ms in all; 850 allows for timer tolerance. A window that did not restart would
    // close at 300 ms, before the second reply.
    EXPECT_GE(spent, 3 * 200 + 300 - 50);
    EXPECT_LT(spent, 3 * 200 + 300 + 400);
}

// A peer that answers without end, as one unit or as ever new ones, fast
// or slow: the search still ends in bounded time with a bounded list of
// distinct units.
TEST_F(UnitSearch, FloodingPeerCannotKeepTheSearchGoing)
{
    struct Case {
        const char* name;
        bool newUnitEachTime;
        DWORD gapMs;
        size_t maxUnits;
        size_t expectedAtMost;
        long long endsWithinMs;
    };
    // Each case ends by a different rule. Repeats of a known unit do not extend the 300 ms window,
    // 16 new units fill the list, and new units every 100 ms keep the window open until the 1000
    // ms overall limit, after about ten of them.
    const Case cases[] = {
        { "one unit, fast", false, 1, 64, 1, 300 + 400 },
        { "new units, fast", true, 1, 16, 16, 400 },
        { "new units, within the quiet window", true, 100, 64, 12, 1000 + 400 },
    };
    options.overallLimitMs = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options.maxUnits = c.maxUnits;
        std::atomic<bool> stop{ false };
        std::thread flood([&] {
            BYTE request[64];
            BYTE from[16];
            CString ip;
            if (unit.ReceiveFrom(request, sizeof request, 2000, from, &ip) != 4)
                return;
            const int port = (from[2] << 8) | from[3];
            for (int k = 0; !stop && k < 4000; ++k) {
                std::vector<BYTE> r = Reply(0xF7, BYTE(c.newUnitEachTime ? k : 7));
                // The counter's high byte goes into the fifth MAC byte and its low byte into the
                // last, so k = 256 gives 01, 00 and addresses stay distinct beyond 256 replies.
                r[28] = BYTE(c.newUnitEachTime ? k >> 8 : 0);
                unit.SendTo(ip, port, r.data(), int(r.size()));
                Sleep(c.gapMs);
            }
        });
        CSerialEx serial;
        std::vector<CSearchResult> units;
        const Clock::time_point start = Clock::now();
        serial.SearchDevices(units, options);
        const long long spent = MillisecondsSince(start);
        stop = true;
        flood.join();
        EXPECT_LT(spent, c.endsWithinMs);
        EXPECT_GE(units.size(), 1u);
        EXPECT_LE(units.size(), c.expectedAtMost);
        std::set<std::string> macs;
        for (const CSearchResult& u : units)
            macs.insert(std::string(u.m_strMac.GetString()));
        EXPECT_EQ(units.size(), macs.size());
        // Whatever the peer left in flight is read by no one else.
        BYTE rest[64];
        BYTE from[16];
        // The socket is shared by all cases. A request still queued here would be taken by the
        // next case's thread as its own, and the replies would go to the port of a finished
        // search.
        while (unit.ReceiveFrom(rest, sizeof rest, 0, from, nullptr) >= 0) {
        }
    }
}

TEST_F(UnitSearch, NoUnitGivesAnEmptyList)
{
    CSerialEx serial;
    std::vector<CSearchResult> units(1);
    units[0].m_strIp = "127.0.0.1";
    serial.SearchDevices(units, options);
    EXPECT_TRUE(units.empty());
    // The fixture's socket already holds this port, so the search cannot bind to it. The list is
    // refilled first to show that it is emptied on this path too.
    options.localPort = unit.LocalPort();
    units.resize(1);
    units[0].m_strIp = "127.0.0.1";
    serial.SearchDevices(units, options);
    EXPECT_TRUE(units.empty()) << "a failed bind ends the search silently";
}
