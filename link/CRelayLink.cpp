// The relay link: request builders and the guarded exchange. Every request
// goes out through SendCommand, which holds the connection mutex for all
// its tries and decides from the reply what the caller gets.
#include "link/CRelayLink.h"

#include "link/RelayExchangeHost.h"
#include "platform/Sync.h"

#include "resource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

CString g_strFrameId = "1";
RelayClock RelayClockTime = { 0, 1, 1, 0, 0, 0, 0 };
int g_bClockFlag = 0;
CString g_relayErrorTexts[RELAY_ERROR_TEXT_COUNT];
std::atomic<int> g_bLinkLostPosted{ 0 };

namespace {

// The waits are GetLinkTimeouts(): the connection wait is longer than any
// one exchange with all its tries, so only a stuck holder times out.
const int RELAY_TRIES = 3;
// Classification answers for a monitored block read: the reply had the
// other shape, so the next try asks under that shape's length; or it
// changed shape again after that, so no try is left to trust.
const int RETRY_OTHER_SHAPE = -2;
const int SHAPE_CHANGED_AGAIN = -3;
const int IR_REPLY_LENGTH = 14;

std::string Digit(int v)
{
    return std::string(1, char(HexDigit(v)));
}

std::string TwoDigits(int v)
{
    return Digit(v / 10) + Digit(v % 10);
}

std::string Raw(char c)
{
    return std::string(1, c);
}

BOOL LettersAre(const BYTE* frame, const char* letters)
{
    return memcmp(frame + RELAY_POS_LETTERS, letters, strlen(letters)) == 0;
}

// The counter read's length by where its ETX stands: besides the short
// (16) and gate (20) forms, the plain (19) and timed (23) replies that the
// monitor asks for, so that their checksum is checked over their own length.
int FbdCounterReplyIndex(int etx)
{
    switch (etx) {
    case 15: return CMD_FBD_BRC_SHORT;
    case 18: return CMD_FBD_BRC;
    case 22: return CMD_FBD_BRC_TIME;
    default: return CMD_FBD_BRC_GATE;
    }
}

// The first ETX among bytes 0 to limit - 1; limit when there is none.
int FirstEtx(const BYTE* reply, int limit)
{
    for (int i = 0; i < limit; ++i)
        if (reply[i] == RELAY_ETX)
            return i;
    return limit;
}

// The shape a monitored ladder counter or PWM block read answered in, by
// where its ETX stands among the bytes read under the current index; 0 for
// a request that is neither or an index outside the pair.
int LadMonitorReplyShape(const BYTE* request, int current, const BYTE* reply)
{
    const int etx = FirstEtx(reply, RelayReplyLength(current));
    if ((current == CMD_BRC || current == CMD_BRC_GATE) && LettersAre(request, "BRC"))
        return etx == RelayReplyLength(CMD_BRC) - 1 ? CMD_BRC : CMD_BRC_GATE;
    if ((current == CMD_BRP_SHORT || current == CMD_BRP_BLOCK) && LettersAre(request, "BRP"))
        return etx == RelayReplyLength(CMD_BRP_BLOCK) - 1 ? CMD_BRP_BLOCK : CMD_BRP_SHORT;
    return 0;
}

BOOL IsErrorReply(const BYTE* reply)
{
    return reply[0] == RELAY_STX && reply[1] == RELAY_NAK;
}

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

void LoadRelayErrorTexts()
{
    std::lock_guard<std::mutex> lock(g_relayErrorTextGuard);
    for (int i = 0; i < 8; ++i)
        g_relayErrorTexts[i].LoadString(IDS_RELAY_FRAME_ERROR + i);
    g_relayErrorTexts[8].LoadString(IDS_RELAY_BRAND_ID);
    g_relayErrorTexts[9].LoadString(IDS_RELAY_BRAND_ID);
}

CString RelayErrorText(int index)
{
    std::lock_guard<std::mutex> lock(g_relayErrorTextGuard);
    return g_relayErrorTexts[index];
}

// The coil list letter of a BuildOR index; 0 for an index without one.
char CoilListLetter(int command)
{
    switch (command) {
    case 61: return 'K';
    case 64: return 'O';
    case 164: case 223: return 'Q';
    case 165: case 258: return 'Y';
    case 166: case 259: return 'M';
    case 167: case 260: return 'N';
    case 168: case 261: return 'H';
    case 169: case 264: return 'L';
    case 170: case 266: return 'P';
    case 214: case 265: return 'S';
    default: return 0;
    }
}

// Bytes 0-4 of a request: STX, '?', the station digits, the id character.
void WriteRequestHeader(BYTE* frame, int station)
{
    frame[0] = RELAY_STX;
    frame[RELAY_POS_STATUS] = RELAY_REQUEST;
    frame[RELAY_POS_STATION] = HexDigit(station / 10);
    frame[RELAY_POS_STATION + 1] = HexDigit(station % 10);
    frame[RELAY_POS_ID] = g_strFrameId.GetLength() > 0 ? BYTE(g_strFrameId[0]) : BYTE('1');
}

int DecimalPair(BYTE high, BYTE low)
{
    if (high < '0' || high > '9' || low < '0' || low > '9')
        return -1;
    return (high - '0') * 10 + (low - '0');
}

} // namespace

CRelayLink::CRelayLink() : m_nFrameStation(1) {}

CRelayLink::~CRelayLink() = default;

int CRelayLink::Compose(BYTE* frame, const char* letters, const std::string& data, int command,
                        int station) const
{
    const int n = RelayRequestLength(command);
    if (n < RELAY_FRAME_OVERHEAD)
        return 0;
    WriteRequestHeader(frame, station);
    const std::string body = std::string(letters) + data;
    const int room = n - 3;
    int pos = RELAY_POS_LETTERS;
    for (size_t i = 0; i < body.size() && pos < room; ++i)
        frame[pos++] = BYTE(body[i]);
    while (pos < room)
        frame[pos++] = '0';
    AppendChecksum(frame, n);
    return n;
}

void CRelayLink::BuildCL(BYTE* frame) { Compose(frame, "CL", "", CMD_CL); }
void CRelayLink::BuildRU(BYTE* frame) { Compose(frame, "RU", "", CMD_RU); }
void CRelayLink::BuildST(BYTE* frame) { Compose(frame, "ST", "", CMD_ST); }
void CRelayLink::BuildMR(BYTE* frame) { Compose(frame, "MR", "", CMD_MR); }
void CRelayLink::BuildIR(BYTE* frame) { Compose(frame, "IR", "", CMD_IR, 1); }
void CRelayLink::BuildIW(BYTE* frame, int id) { Compose(frame, "IW", TwoDigits(id), CMD_IW); }

BOOL CRelayLink::BuildPA(BYTE* frame, int password)
{
    if (password < 0 || password > 0xFFFF)
        return FALSE;
    std::string data = Digit(password / 4096) + Digit(password % 4096 / 256)
                     + Digit(password % 256 / 16) + Digit(password % 16);
    Compose(frame, "PA", data, CMD_PA);
    return TRUE;
}

void CRelayLink::BuildSR(BYTE* frame) { Compose(frame, "SR", "", CMD_SR); }

void CRelayLink::BuildSRValue(BYTE* frame, char value, int command)
{
    Compose(frame, "SR", Raw(value), command);
}

void CRelayLink::BuildSW(BYTE* frame, int a, int b, int c, int d, int e, int f)
{
    Compose(frame, "SW", Digit(a) + Digit(b) + Digit(c) + Digit(d) + Digit(e) + Digit(f), CMD_SW);
}

void CRelayLink::BuildSWMode(BYTE* frame, int a, int b, int c, int d, int e)
{
    Compose(frame, "SW", Digit(a) + "1" + Digit(b) + Digit(c) + Digit(d) + Digit(e), CMD_SW);
}

void CRelayLink::BuildSWExt(BYTE* frame, char value, int a, int b, int c, int d, int e, int f)
{
    std::string data = Raw(value) + TwoDigits(a) + TwoDigits(b) + TwoDigits(c) + TwoDigits(d)
                     + TwoDigits(e) + TwoDigits(f);
    Compose(frame, "SW", data, CMD_SW_EXT);
}

void CRelayLink::BuildSWM(BYTE* frame, int a, int b, int c, int d, int twoDigit, int e)
{
    std::string field = twoDigit >= 6 && twoDigit <= 90 ? TwoDigits(twoDigit) : "00";
    Compose(frame, "SWM", Digit(a) + Digit(b) + Digit(c) + Digit(d) + field + Digit(e), CMD_SWM);
}

void CRelayLink::BuildSRM(BYTE* frame) { Compose(frame, "SRM", "", CMD_SRM); }

void CRelayLink::BuildSWN(BYTE* frame, const int a[16])
{
    // a1..a16 go out in the controller's field order, not in index order.
    std::string data = Digit(a[0]) + TwoDigits(a[1]) + Digit(a[2]) + TwoDigits(a[4])
                     + Digit(a[5]) + TwoDigits(a[3]) + TwoDigits(a[6]) + Digit(a[7])
                     + TwoDigits(a[9]) + Digit(a[10]) + TwoDigits(a[8]) + TwoDigits(a[11])
                     + Digit(a[12]) + TwoDigits(a[14]) + Digit(a[15]) + TwoDigits(a[13]);
    Compose(frame, "SWN", data, CMD_SWN);
}

void CRelayLink::BuildSRN(BYTE* frame) { Compose(frame, "SRN", "", CMD_SRN); }

void CRelayLink::BuildSWR(BYTE* frame, int a, int c, int b)
{
    Compose(frame, "SWR", Digit(a) + TwoDigits(c) + Digit(b), CMD_SWR);
}

void CRelayLink::BuildSRR(BYTE* frame) { Compose(frame, "SRR", "", CMD_SRR); }
void CRelayLink::BuildXR(BYTE* frame) { Compose(frame, "XR", "", CMD_XR); }
void CRelayLink::BuildXW(BYTE* frame, int a, int b) { Compose(frame, "XW", Digit(a) + Digit(b), CMD_XW); }
void CRelayLink::BuildER(BYTE* frame) { Compose(frame, "ER", "", CMD_ER); }
void CRelayLink::BuildAR(BYTE* frame, int selector) { Compose(frame, "AR", Digit(selector), CMD_AR); }

void CRelayLink::BuildAWHeader(BYTE* frame)
{
    WriteRequestHeader(frame, m_nFrameStation);
    frame[5] = 'A';
    frame[6] = 'W';
}

void CRelayLink::BuildDRB(BYTE* frame, int value)
{
    Compose(frame, "DRB", Digit(value / 100) + Digit(value % 100 / 10) + Digit(value % 10), CMD_DRB);
}

BOOL CRelayLink::BuildOR(BYTE* frame, int command, int number)
{
    char letter = CoilListLetter(command);
    if (!letter)
        return FALSE;
    CString hex;
    hex.Format("%.2X", unsigned(number) & 0xFF);
    // Indices 61 and 64 name other commands' lengths; their coil list
    // reads are as long as the 'Q' read of index 223.
    const int lengthIndex = command == 61 || command == 64 ? 223 : command;
    Compose(frame, "OR", Raw(letter) + std::string(hex), lengthIndex);
    return TRUE;
}

BOOL CRelayLink::BuildPR(BYTE* frame, int selector, int channel)
{
    std::string data;
    if (selector == 63)
        data = "NQ0" + Digit(channel + 1) + "01";
    else if (selector == 263)
        data = "AQ0" + Raw(char('1' + channel)) + "01";
    else
        return FALSE;
    Compose(frame, "PR", data, CMD_PR);
    return TRUE;
}

void CRelayLink::BuildSDW(BYTE* frame) { Compose(frame, "SDW", "", CMD_SDW); }
void CRelayLink::BuildSDR(BYTE* frame) { Compose(frame, "SDR", "", CMD_SDR); }
void CRelayLink::BuildSDC(BYTE* frame) { Compose(frame, "SDC", "", CMD_SDC); }
void CRelayLink::BuildSDU(BYTE* frame) { Compose(frame, "SDU", "", CMD_SDU); }
void CRelayLink::BuildSDValue(BYTE* frame, char value) { Compose(frame, "SD", Raw(value), CMD_SDU); }
void CRelayLink::BuildSDA(BYTE* frame, char value) { Compose(frame, "SDA", Raw(value) + "00", CMD_SDA); }
void CRelayLink::BuildSWF(BYTE* frame, int flag) { Compose(frame, "SWF", flag == 1 ? "1" : "0", CMD_SWF); }
void CRelayLink::BuildCW(BYTE* frame, const CString& operand, int state, int command)
{
    std::string data(operand.GetString(), size_t(std::min(operand.GetLength(), 3)));
    data.resize(3, ' ');
    Compose(frame, "CW", data + (state ? "1" : "0"), command);
}
void CRelayLink::BuildSRS(BYTE* frame) { Compose(frame, "SRS", "", CMD_SRS); }
void CRelayLink::BuildSWS(BYTE* frame, BOOL master)
{
    Compose(frame, "SWS", std::string(1, master ? 'M' : 'S') + std::string(7, '\0'), CMD_SWS);
}
void CRelayLink::BuildSRI(BYTE* frame) { Compose(frame, "SRI", "", CMD_SRI); }

void CRelayLink::BuildSWI(BYTE* frame, const BYTE octets[16])
{
    std::string data;
    for (int i = 0; i < 16; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", octets[i]);
        data += pair;
    }
    Compose(frame, "SWI", data, CMD_SWI);
}

void CRelayLink::BuildWR(BYTE* frame) { Compose(frame, "WR", "", CMD_WR); }

BOOL CRelayLink::BuildWW(BYTE* frame, const CString& first, const CString& second)
{
    if (first.GetLength() != 8 || second.GetLength() != 8)
        return FALSE;
    Compose(frame, "WW", std::string(first) + std::string(second), CMD_WW);
    return TRUE;
}

int CRelayLink::WriteClock(CRelayExchangeHost& host)
{
    const RelayClock& c = RelayClockTime;
    BYTE frame[RELAY_BUFFER_SIZE];
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    std::string data = "010" + Digit(c.weekday) + TwoDigits(c.hour) + TwoDigits(c.minute)
                     + TwoDigits(c.second) + TwoDigits(c.year) + TwoDigits(c.month)
                     + TwoDigits(c.day);
    Compose(frame, "BWR", data, CMD_BWR);
    return SendCommand(host, frame, CMD_BWR, reply);
}

int CRelayLink::ReadClock(CRelayExchangeHost& host)
{
    BYTE frame[RELAY_BUFFER_SIZE];
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    Compose(frame, "BRR", "01", CMD_BRR);
    if (SendCommand(host, frame, CMD_BRR, reply) == EXCHANGE_FAILED)
        return 0;
    return ParseClockReply(reply, RelayClockTime, &g_bClockFlag);
}

BOOL ParseClockReply(const BYTE* reply, RelayClock& clock, int* noClock)
{
    if (reply[23] != RELAY_ETX)
        return FALSE;
    *noClock = reply[7] == '1' ? 0 : 1;
    if (reply[8] >= '0' && reply[8] <= '6')
        clock.weekday = reply[8] - '0';
    struct Field { int pos; int limit; int* value; };
    const Field fields[] = {
        { 9, 24, &clock.hour }, { 11, 60, &clock.minute },
        { 13, 60, &clock.second }, { 15, 100, &clock.year },
        { 17, 13, &clock.month }, { 19, 32, &clock.day },
    };
    for (const Field& f : fields) {
        int v = DecimalPair(reply[f.pos], reply[f.pos + 1]);
        if (v >= 0 && v < f.limit)
            *f.value = v;
    }
    return TRUE;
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
    LoadRelayErrorTexts();
    // A wait that ends without the connection is a failed exchange that
    // leaves the link to its holder; no box here, since the waiting thread
    // may be the monitor worker.
    if (!m_serial.TryLockConnection(GetLinkTimeouts().connectionWaitMs)) {
        *keepLink = TRUE;
        return EXCHANGE_FAILED;
    }
    const int requestLength = RelayRequestLength(command);
    int current = command;
    for (int attempt = 0; attempt < RELAY_TRIES; ++attempt) {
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
            int result = fbd ? ClassifyFbdReply(request, &current, reply)
                             : ClassifyLadReply(request, command, &current, reply);
            if (result >= 0)
                return Release(result);
            if (result == RETRY_OTHER_SHAPE)
                continue;
            if (result == SHAPE_CHANGED_AGAIN)
                break;
        }
        if (host->IsMonitoring() && LettersAre(request, "BR"))
            return Release(EXCHANGE_SKIP);
        if (LettersAre(request, "PW"))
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
    if (reply[0] == 0 || reply[1] != RELAY_ACK || !LettersAre(reply, "DR"))
        return 0;
    const int kind = FbdBlockRecordIndex(reply);
    const int whole = RelayReplyLength(kind > 0 ? kind : index);
    if (whole <= head)
        return 0;
    DWORD got = 0;
    return m_serial.Read(reply + head, DWORD(whole - head), &got);
}

// The checksum over the reply length of the index: 3 on a match, else -1
// (try again).
static int OkOrRetry(const BYTE* reply, int command)
{
    return RelayChecksumMatches(reply, RelayReplyLength(command)) ? EXCHANGE_OK : -1;
}

static int OkOrSkip(const BYTE* reply, int command)
{
    return RelayChecksumMatches(reply, RelayReplyLength(command)) ? EXCHANGE_OK : EXCHANGE_SKIP;
}

// A '#' reply of the ladder side: a result, or -1 to go on trying.
int CRelayLink::ClassifyLadReply(const BYTE* request, int command, int* current, BYTE* reply)
{
    if (LettersAre(reply, "FR")) {
        // A PWM block outside the pulse-train modes (1 and 3) answers in the
        // short form it was written in.
        if (reply[7] == 'P' && reply[10] != '1' && reply[10] != '3')
            *current = CMD_FRP;
        else if (reply[7] == 'C' && reply[11] == '8')
            *current = 85;
    } else if (LettersAre(reply, "DR")) {
        if (reply[10] == '0' && reply[11] == '0')
            return EXCHANGE_DONE;
        if (reply[10] == '0')
            *current = 8;
        else if (reply[10] == '1') {
            switch (reply[11]) {
            case 'T': *current = reply[12] == '7' ? 10 : 9; break;
            case 'C': *current = reply[12] == '7' ? 12 : reply[12] == '8' ? 13 : 11; break;
            case 'R': *current = 14; break;
            case 'G': *current = 15; break;
            default: break;
            }
        }
    }
    const int shape = m_pHost->IsMonitoring() ? LadMonitorReplyShape(request, *current, reply) : 0;
    if (shape)
        return TakeMonitorShape(command, current, reply, shape);
    return OkOrRetry(reply, *current);
}

// A monitored block read answers in one of two shapes. The reply under the
// asked shape is taken or skipped; under the other one the request goes out
// again under that shape's length, once: a controller that changes shape
// again ends the exchange as a lost link.
int CRelayLink::TakeMonitorShape(int command, int* current, const BYTE* reply, int shape)
{
    if (shape == *current)
        return OkOrSkip(reply, *current);
    if (*current != command)
        return SHAPE_CHANGED_AGAIN;
    *current = shape;
    return RETRY_OTHER_SHAPE;
}

int FbdBlockRecordIndex(const BYTE* reply)
{
    const BYTE a = reply[11];
    const BYTE b = reply[12];
    const BOOL shortBlock = reply[23] == RELAY_ETX;
    if (a == '0' && b == '0')
        return 0;
    if (a == '0')
        return b == 'B' ? 282 : 245;
    if (a == '1') {
        switch (b) {
        case 'T': return (reply[20] == '7' || reply[20] == '8') ? 247 : shortBlock ? 287 : 246;
        case 'C': return reply[20] == '8' ? 249 : shortBlock ? 287 : 248;
        case 'R': return shortBlock ? 287 : 250;
        case 'G': return shortBlock ? 287 : 251;
        case 'F': return 300;
        default: return -1;
        }
    }
    if (a == '2') {
        static const char kinds[] = "SDIXAR";
        const char* kind = b ? std::strchr(kinds, b) : nullptr;
        return kind ? 252 + int(kind - kinds) : -1;
    }
    return a == '3' && b == 'U' ? 280 : -1;
}

// A '#' reply of the FBD side: a result, or -1 to go on trying.
int CRelayLink::ClassifyFbdReply(const BYTE* request, int* current, BYTE* reply)
{
    if (LettersAre(reply, "DR")) {
        const int index = FbdBlockRecordIndex(reply);
        if (index == 0)
            return EXCHANGE_DONE;
        if (index > 0)
            *current = index;
        return OkOrRetry(reply, *current);
    }
    if (m_pHost->IsMonitoring() && LettersAre(request, "BRC")) {
        *current = FbdCounterReplyIndex(FirstEtx(reply, RelayReplyLength(*current)));
        return OkOrSkip(reply, *current);
    }
    if (*current == CMD_FBD_ORP && LettersAre(request, "ORP")) {
        int etx = FirstEtx(reply, 128);
        if (etx == 128)
            return -1;
        return RelayChecksumMatches(reply, etx + 1) ? EXCHANGE_OK : -1;
    }
    if (*current == CMD_FBD_BRP && LettersAre(request, "BRP")) {
        if (reply[RelayReplyLength(CMD_FBD_BRP) - 1] != RELAY_ETX)
            *current = CMD_FBD_BRP_LONG;
        return -1;
    }
    return OkOrRetry(reply, *current);
}

int CRelayLink::LadLastTry(const BYTE* reply)
{
    CRelayExchangeHost* host = m_pHost;
    host->EndTransfers();
    if (IsErrorReply(reply)) {
        host->HideProgress();
        return Release(EXCHANGE_FAILED);
    }
    Release(EXCHANGE_FAILED);
    if (host->IsLinked()) {
        host->SetLinked(FALSE);
        host->ActiveConnection()->Close();
    }
    ReportLinkLost(FALSE);
    return EXCHANGE_FAILED;
}

// A link lost while monitoring goes to the main frame as WM_LINK_LOST: from
// the ladder side once per monitoring run, from the FBD side every time.
void CRelayLink::ReportLinkLost(BOOL fbd)
{
    CRelayExchangeHost* host = m_pHost;
    if (!host->IsMonitoring() || (!fbd && g_bLinkLostPosted))
        return;
    host->SetLinkLost();
    if (!fbd)
        g_bLinkLostPosted = 1;
    host->PostLinkLost();
}

// No valid reply after the last try. A controller that still answers its
// ID query did not answer this request: the exchange fails all the same,
// but the link stays up (keepLink) since the controller is there.
int CRelayLink::FbdLastTry(const BYTE* reply, BOOL* keepLink)
{
    CRelayExchangeHost* host = m_pHost;
    if (host->IsMonitoring()) {
        Release(EXCHANGE_FAILED);
        ReportLinkLost(TRUE);
        return EXCHANGE_FAILED;
    }
    host->EndTransfers();
    if (IsErrorReply(reply)) {
        host->HideProgress();
        const BYTE code = reply[5];
        if (code >= '1' && code <= '8')
            host->ShowError(RelayErrorText(code - '1'));
        else if (code == '9')
            host->ShowError(LoadText(IDS_COMM_ERROR));
        return Release(EXCHANGE_FAILED);
    }
    BYTE answer[RELAY_BUFFER_SIZE];
    int id = QueryModuleId(answer) ? DecimalPair(answer[7], answer[8]) : -1;
    if (id >= 0 && id == host->StationId()) {
        *keepLink = TRUE;
    } else if (id >= 0 && host->AskYesNo(LoadText(IDS_REPLACE_STATION_ID))) {
        host->SetStationId(id);
        host->UpdateLinkCoils();
        *keepLink = TRUE;
    } else if (host->IsLinked()) {
        host->ActiveConnection()->Close();
        host->SetLinked(FALSE);
    }
    return Release(EXCHANGE_FAILED);
}

int CRelayLink::QueryModuleId(BYTE* reply)
{
    CRelayExchangeHost* host = m_pHost;
    memset(reply, 0, RELAY_BUFFER_SIZE);
    BYTE request[RELAY_BUFFER_SIZE];
    BuildIR(request);
    const LinkTimeouts waits = GetLinkTimeouts();
    for (int attempt = 0; attempt < RELAY_TRIES; ++attempt) {
        m_serial.LockConnection();
        reply[0] = reply[1] = 0;
        m_serial.clear();
        if (m_serial.Write(request, DWORD(RelayRequestLength(CMD_IR)), nullptr, nullptr,
                           waits.queryWriteMs) == 0) {
            DWORD timeout = waits.queryReplyMs;
            if (!m_serial.GetReadTotalTimeout(&timeout))
                timeout = waits.queryReplyMs;
            int waiting = 0;
            const DWORD poll = std::max<DWORD>(1, waits.queryPollMs);
            for (DWORD polls = 0; polls < timeout / poll; ++polls) {
                waiting = m_serial.ReceiveQueueCount();
                if (waiting >= IR_REPLY_LENGTH || waiting < 0)
                    break;
                Sleep(poll);
            }
            Sleep(2);
            waiting = m_serial.ReceiveQueueCount();
            if (waiting > 0)
                m_serial.Read(reply, DWORD(std::min(waiting, RELAY_BUFFER_SIZE - 1)));
        }
        if (reply[0] != 0 && reply[1] == RELAY_ACK && RelayChecksumMatches(reply, IR_REPLY_LENGTH))
            return Release(1);
        if (reply[0] != 0 && reply[1] == RELAY_NAK) {
            const BYTE code = reply[5];
            if (code == 'A') {
                host->ShowError(RelayErrorText(9));
                m_serial.UnlockConnection();
                continue;
            }
            CString text;
            if (code >= '1' && code <= '8')
                text = RelayErrorText(code - '1');
            else if (code == '9')
                text = LoadText(IDS_RELAY_BRAND_ID);
            else if (reply[4] == '1')
                text = LoadText(IDS_RELAY_OTHER_ERROR);
            host->ShowError(text);
            return Release(0);
        }
        m_serial.UnlockConnection();
    }
    return 0;
}
