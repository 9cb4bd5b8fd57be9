// Fuzz target: the link's whole exchange against a peer of its own over TCP
// on 127.0.0.1, as a network unit would answer. The first byte picks a
// request (ladder and FBD, among them the two-part FBD record read and the
// reads that answer in two shapes), the second the station's state
// (monitoring, linked, the answer to adopting the controller's ID); the
// rest is what the peer answers, one piece per request it receives: a
// length byte and that many bytes, a length of 0 for silence and 255 to
// hang up; past the last piece it hangs up. Whatever the answers, the
// exchange gives a known result, leaves the connection released and sends
// no more requests than its tries and the ID query allow.
#include "link/CRelayLink.h"
#include "link/RelayCommandTable.h"
#include "link/RelayFrame.h"
#include "platform/CSerial.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/RecordingExchangeHost.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Request {
    int kind;
    const char* letters;
    const char* data;
    int command;
};

// The requests whose replies the rules treat apart, and plain ones.
const Request kRequests[] = {
    { STATION_LADDER, "MR", "", CMD_MR },
    { STATION_LADDER, "RU", "", CMD_RU },
    { STATION_LADDER, "BRC", "01", CMD_BRC },
    { STATION_LADDER, "BRP", "01", CMD_BRP_SHORT },
    { STATION_LADDER, "BRP", "01", CMD_BRP_BLOCK },
    { STATION_LADDER, "BRT", "01", CMD_BRT },
    { STATION_LADDER, "DRB", "001", CMD_LAD_DR_T },
    { STATION_LADDER, "FRP", "01", CMD_FRP_LONG },
    { STATION_LADDER, "PW", "01", CMD_PA },
    { STATION_FBD, "MR", "", 151 },
    { STATION_FBD, "DRB", "001", CMD_DRB },
    { STATION_FBD, "BRC", "01", CMD_FBD_BRC },
    { STATION_FBD, "BRC", "01", CMD_FBD_BRC_TIME },
    { STATION_FBD, "BRP", "01", CMD_FBD_BRP },
    { STATION_FBD, "ORP", "01", CMD_FBD_ORP },
    { STATION_FBD, "BRG", "01", CMD_BRG },
};

// The request as the builders lay it out: header, letters, data, zeros.
void BuildRequest(const Request& r, int station, BYTE* frame)
{
    const int n = RelayRequestLength(r.command);
    WriteRequestHeader(frame, station);
    const std::string body = std::string(r.letters) + r.data;
    for (int i = RELAY_POS_LETTERS; i < n - 3; ++i) {
        const size_t k = size_t(i - RELAY_POS_LETTERS);
        frame[i] = k < body.size() ? BYTE(body[k]) : BYTE('0');
    }
    RelayAppendChecksum(frame, n);
}

// The peer's answers, piece by piece.
std::vector<std::optional<std::string>> Answers(const uint8_t* data, size_t size)
{
    std::vector<std::optional<std::string>> answers;
    size_t at = 0;
    while (at < size) {
        const size_t length = data[at++];
        if (length == 255) {
            answers.push_back(std::nullopt);
            continue;
        }
        const size_t take = std::min(length, size - at);
        answers.push_back(std::string(reinterpret_cast<const char*>(data + at), take));
        at += take;
    }
    return answers;
}

LoopbackPeer& Peer()
{
    static LoopbackPeer* peer = new LoopbackPeer;
    return *peer;
}

// Waits of a few milliseconds: a silent peer costs a try its read deadline.
void UseShortWaits()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    LinkTimeouts t;
    t.line.readIntervalMs = 1;
    t.line.readTotalConstantMs = 15;
    t.line.readTotalMultiplierMs = 0;
    t.line.writeTotalMs = 100;
    t.line.connectMs = 1000;
    t.connectionWaitMs = 200;
    t.queryWriteMs = 50;
    t.queryReplyMs = 10;
    t.queryPollMs = 1;
    t.switchedIndexPauseMs = 0;
    SetLinkTimeouts(t);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUpOnce();
    UseShortWaits();
    if (size < 2 || Peer().Port() == 0)
        return 0;
    const Request& request = kRequests[data[0] % (sizeof kRequests / sizeof kRequests[0])];
    const std::vector<std::optional<std::string>> answers = Answers(data + 2, size - 2);
    Peer().Serve([&answers](int n, const std::string&) {
        return size_t(n) < answers.size() ? answers[size_t(n)] : std::nullopt;
    });

    RecordingExchangeHost host;
    host.kind = request.kind;
    host.monitoring = data[1] & 1;
    host.linked = (data[1] & 2) ? FALSE : TRUE;
    host.answerYes = (data[1] & 4) != 0;
    host.connection.SetTcpIpAddress("127.0.0.1", Peer().Port());
    if (host.connection.Open(CSerial::TcpIpDevice) != 0) {
        Peer().Stop();
        return 0;
    }
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    BuildRequest(request, host.stationId, frame);
    CRelayLink link;
    const int result = link.SendCommand(host, frame, request.command, reply);
    const bool owned = host.connection.IsConnectionOwnedByCurrentThread();
    host.connection.Close();
    Peer().Stop();
    if (result != EXCHANGE_FAILED && result != EXCHANGE_DONE && result != EXCHANGE_OK && result != EXCHANGE_SKIP)
        std::abort(); // a result no caller knows
    if (owned)
        std::abort(); // the connection was left locked
    if (Peer().Requests() > 2 * CRelayLink::kTries)
        std::abort(); // more requests than the tries and the ID query
    if (host.stationId < 0 || host.stationId > 99)
        std::abort(); // an ID the station cannot hold was adopted
    return 0;
}
