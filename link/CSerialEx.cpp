// The system's connection class: bounded reads and the UDP search for
// network communication units.
#include "link/CSerialEx.h"

#include "platform/CUdpSocket.h"
#include "platform/Settings.h"
#include "platform/Sync.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

// Null until SetSearchMessageHandler sets it, and shared by every CSerialEx; while it is null,
// search messages are dropped.
UnitSearchMessageFn g_searchMessage = nullptr;
// The link library is part of the program; every object is "loaded".
char g_linkModule;

const BYTE UNIT_SEARCH_REQUEST[4] = { 0x00, 0x00, 0x00, 0xF6 };
const int UNIT_REPLY_MAC_OFFSET = 24;
// 24 + 6 = 30 bytes, the shortest datagram that holds the whole MAC address.
const int UNIT_REPLY_MIN_LENGTH = UNIT_REPLY_MAC_OFFSET + 6;

void ShowSearchMessage(const char* text)
{
    if (g_searchMessage)
        g_searchMessage(text);
}

// Reads reply[24] to reply[29] without a length check, so the caller must have tested n against
// UNIT_REPLY_MIN_LENGTH first.
CSearchResult UnitFromReply(const BYTE* reply, const BYTE from[16], const CString& ip)
{
    CSearchResult unit;
    const BYTE* mac = reply + UNIT_REPLY_MAC_OFFSET;
    // The fixed-width text is also the key by which ListenForUnits recognises a unit that answers
    // twice.
    unit.m_strMac.Format("%.2x-%.2x-%.2x-%.2x-%.2x-%.2x", mac[0], mac[1], mac[2], mac[3],
                         mac[4], mac[5]);
    unit.m_strIp = ip;
    for (int i = 0; i < 16; ++i)
        unit.m_addr[i] = from[i];
    return unit;
}

} // namespace

CSerialEx::CSerialEx() : m_hModule(&g_linkModule) {}

int CSerialEx::ConfiguredUnitTcpPort()
{
    const char* env = getenv("HX5_UNIT_PORT");
    // atoi gives 0 for text that is no number, so an unset, unreadable or out-of-range variable
    // (70000, say) falls through to the setting.
    int port = env ? atoi(env) : 0;
    if (port <= 0 || port > 65535)
        port = GetProfileInt("Link", "UnitTcpPort", SERIAL_DEFAULT_TCP_PORT);
    // The setting passes the same range test, so a port outside 1-65535 in the profile ends as the
    // built-in default.
    if (port <= 0 || port > 65535)
        port = SERIAL_DEFAULT_TCP_PORT;
    return port;
}

CSerial::ErrType CSerialEx::Open(const char* device, DWORD baud, DWORD inQueue, DWORD outQueue)
{
    // Read each time: the user may change the setting between links.
    if (device && strcmp(device, TcpIpDevice) == 0)
        SetDefaultTcpPort(ConfiguredUnitTcpPort());
    return CSerial::Open(device, baud, inQueue, outQueue);
}

CSerialEx::CSerialEx(const CSerialEx& other) = default;

CSerialEx& CSerialEx::operator=(const CSerialEx& other) = default;

CSerialEx::~CSerialEx() = default;

void CSerialEx::SetSearchMessageHandler(UnitSearchMessageFn handler)
{
    g_searchMessage = handler;
}

CSerial::ErrType CSerialEx::Read(void* data, DWORD length, DWORD* read, void* overlapped,
                                 DWORD timeoutMs)
{
    // A read of exactly 160 bytes still goes through; 161 is refused. The refusal returns 0, which
    // CRelayLink takes for a completed read, so only *read tells that nothing came.
    if (length > SERIAL_EX_READ_LIMIT) {
        clear();
        if (read)
            *read = 0;
        return 0;
    }
    return CSerial::Read(data, length, read, overlapped, timeoutMs);
}

void CSerialEx::SearchDevices(std::vector<CSearchResult>& results)
{
    // Blocks the calling thread: with the default options, up to about 1 s of initial wait plus 5
    // s of listening.
    SearchDevices(results, UnitSearchOptions());
}

void CSerialEx::SearchDevices(std::vector<CSearchResult>& results,
                              const UnitSearchOptions& options)
{
    Sleep(options.initialWaitMs);
    // Copied before the clear below, which destroys the element that holds the address.
    CString adapter = results.empty() ? CString() : results.front().m_strIp;
    results.clear();
    CUdpSocket socket;
    // A socket that does not open leaves the list empty without a message; only a failed send
    // shows one.
    if (!socket.Open(adapter, options.localPort, TRUE))
        return;
    if (!socket.SendTo(options.broadcastAddress, options.unitPort, UNIT_SEARCH_REQUEST,
                       int(sizeof UNIT_SEARCH_REQUEST))) {
        ShowSearchMessage("communicate failed!");
        return;
    }
    ListenForUnits(socket, options, results);
}

// Each new unit restarts the quiet window, never beyond the overall limit;
// a unit answering again, or any other datagram, changes nothing.
void CSerialEx::ListenForUnits(CUdpSocket& socket, const UnitSearchOptions& options,
                               std::vector<CSearchResult>& results)
{
    typedef std::chrono::steady_clock Clock;
    const auto window = std::chrono::milliseconds(options.quietWindowMs);
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(options.overallLimitMs);
    // With the defaults, a unit first heard 4.3 s into the search extends the quiet window to 5.0
    // s, not 5.3 s.
    Clock::time_point quietUntil = std::min(end, Clock::now() + window);
    std::set<std::string> seen;
    BYTE reply[1024];
    while (results.size() < options.maxUnits) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(quietUntil - Clock::now());
        // Tested before the cast to DWORD, where a negative remainder would become a very long
        // wait.
        if (left.count() <= 0)
            break;
        BYTE from[16];
        CString ip;
        int n = socket.ReceiveFrom(reply, int(sizeof reply), DWORD(left.count()), from, &ip);
        if (n < 0)
            break;
        // The length is tested first, since the buffer is reused and a short datagram would leave
        // an earlier reply's tag in reply[3].
        if (n < UNIT_REPLY_MIN_LENGTH || reply[3] != UNIT_SEARCH_REPLY_TAG)
            continue;
        CSearchResult unit = UnitFromReply(reply, from, ip);
        // Keyed by MAC alone: a unit answering from a second address keeps its first entry and
        // does not extend the window.
        if (!seen.insert(std::string(unit.m_strMac.GetString())).second)
            continue;
        results.push_back(unit);
        quietUntil = std::min(end, Clock::now() + window);
    }
}
