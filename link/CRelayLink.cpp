// The relay link's guarded exchange. Every request goes out through
// SendCommand, which holds the connection mutex for all its tries, reads
// each reply under the length of its index and lets the reply rules
// (RelayReplyRules.h) decide whether the caller gets it.
#include "link/CRelayLink.h"

#include "link/RelayExchangeHost.h"
#include "link/RelayReplyRules.h"
#include "platform/Sync.h"

#include "resource.h"

#include <cstring>
#include <mutex>

CString g_relayErrorTexts[RELAY_ERROR_TEXT_COUNT];
std::atomic<int> g_bLinkLostPosted{ 0 };

namespace {

// A request goes out only when it is a whole frame for its index, so a
// builder that refused its input never puts anything on the line.
BOOL IsCompleteRequest(const BYTE* request, int command)
{
    int n = RelayRequestLength(command);
    return n >= RELAY_FRAME_OVERHEAD && request[0] == RELAY_STX
        && request[RELAY_POS_STATUS] == RELAY_REQUEST && RelayChecksumMatches(request, n);
}

// The GUI thread and the monitor worker both exchange: the shared texts
// are written and read under one lock.
std::mutex g_relayErrorTextGuard;

} // namespace

// Loaded when one is told rather than at every exchange: the text is the
// current language's all the same, and an exchange spends nothing on it.
CString RelayErrorText(int index)
{
    if (index < 0 || index >= RELAY_ERROR_TEXT_COUNT)
        return CString();
    std::lock_guard<std::mutex> lock(g_relayErrorTextGuard);
    g_relayErrorTexts[index].LoadString(index < 8 ? IDS_RELAY_FRAME_ERROR + index : IDS_RELAY_BRAND_ID);
    return g_relayErrorTexts[index];
}

CRelayLink::CRelayLink() : m_nStationId(1) {}

CRelayLink::~CRelayLink() = default;

CRelayLink CRelayLink::BoundLink() const
{
    CRelayLink link;
    link.BindTo(this);
    link.m_serial = m_serial;
    return link;
}

void CRelayLink::BindTo(const CRelayLink* station)
{
    // A link bound to a bound link answers to the station behind it, so a
    // chain never outlives more than the one station.
    m_pStation = station && station->m_pStation ? station->m_pStation : station;
}

int CRelayLink::SendCommand(CRelayExchangeHost& host, const BYTE* request, int command,
                            BYTE* reply)
{
    if (!host.ActiveConnection() || !IsCompleteRequest(request, command))
        return EXCHANGE_FAILED;
    m_serial = *host.ActiveConnection();
    // A nested exchange (a block read again under its real length) runs for
    // the same station; the outer one's host comes back after it.
    CRelayExchangeHost* outer = m_pHost;
    m_pHost = &host;
    BOOL keepLink = FALSE;
    BOOL fbd = host.StationKind() != STATION_LADDER;
    int result = RunExchange(request, command, reply, fbd, &keepLink);
    if (result == EXCHANGE_FAILED && !keepLink && host.IsLinked()
        && host.ActiveConnection()->Close() == 0)
        host.SetLinked(FALSE);
    m_pHost = outer;
    return result;
}

int CRelayLink::Release(int result)
{
    m_serial.UnlockConnection();
    return result;
}

int CRelayLink::RunExchange(const BYTE* request, int command, BYTE* reply, BOOL fbd,
                            BOOL* keepLink)
{
    CRelayExchangeHost* host = m_pHost;
    if (!IsCompleteRequest(request, command))
        return EXCHANGE_FAILED;
    // A wait that ends without the connection is a failed exchange that
    // leaves the link to its holder; no box here, since the waiting thread
    // may be the monitor worker.
    if (!m_serial.TryLockConnection(GetLinkTimeouts().connectionWaitMs)) {
        *keepLink = TRUE;
        return EXCHANGE_FAILED;
    }
    const int requestLength = RelayRequestLength(command);
    int current = command;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // Bytes this try does not read stay 0, so no stale ETX decides a
        // reply's length.
        memset(reply, 0, size_t(RelayReplyLength(current)));
        if (fbd && current != command)
            Sleep(GetLinkTimeouts().switchedIndexPauseMs);
        m_serial.clear();
        if (SendAndRead(request, requestLength, reply, current, fbd) != 0) {
            // A line that died is not tried again; while monitoring the main
            // frame must still hear of it, or monitoring runs on a dead link.
            Release(EXCHANGE_FAILED);
            ReportLinkLost(fbd);
            return EXCHANGE_FAILED;
        }
        if (reply[0] != 0 && reply[1] == RELAY_ACK) {
            int result = fbd ? ClassifyFbdReply(request, &current, reply, host->IsMonitoring())
                             : ClassifyLadReply(request, command, &current, reply, host->IsMonitoring());
            if (result >= 0)
                return Release(result);
            if (result == REPLY_RETRY_OTHER_SHAPE)
                continue;
            if (result == REPLY_SHAPE_CHANGED_AGAIN)
                break;
        }
        if (host->IsMonitoring() && RelayLettersAre(request, "BR"))
            return Release(EXCHANGE_SKIP);
        if (RelayLettersAre(request, "PW"))
            return Release(EXCHANGE_FAILED);
    }
    return fbd ? FbdLastTry(reply, keepLink) : LadLastTry(reply);
}

// An FBD block record is read in one exchange whatever its length: as far
// as the shortest record goes, then the rest its kind (columns 11 and 12)
// gives. Reading the longest would wait out the read gap after a shorter
// record, and reading it again under its own length costs a whole reply.
int CRelayLink::SendAndRead(const BYTE* request, int requestLength, BYTE* reply, int index, BOOL fbd)
{
    if (!fbd || index != CMD_DRB)
        return m_serial.CommandSend(request, requestLength, reply, RelayReplyLength(index));
    const int head = RelayReplyLength(CMD_FBD_DRB_SHORT);
    if (const int rc = m_serial.CommandSend(request, requestLength, reply, head))
        return rc;
    if (reply[0] == 0 || reply[1] != RELAY_ACK || !RelayLettersAre(reply, "DR"))
        return 0;
    const int kind = FbdBlockRecordIndex(reply);
    const int whole = RelayReplyLength(kind > 0 ? kind : index);
    if (whole <= head)
        return 0;
    DWORD got = 0;
    return m_serial.Read(reply + head, DWORD(whole - head), &got);
}
