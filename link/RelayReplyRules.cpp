// Reading a reply: its letters, framing and fields, the length a block
// record or a monitored read answered in, and whether the exchange takes
// the reply, tries again, or tries under the other shape's length.
#include "link/RelayReplyRules.h"

#include "link/CRelayLink.h"
#include "link/RelayCommandTable.h"
#include "link/RelayFrame.h"

#include <cstring>

BOOL RelayLettersAre(const BYTE* frame, const char* letters)
{
    return memcmp(frame + RELAY_POS_LETTERS, letters, strlen(letters)) == 0;
}

BOOL IsRelayErrorReply(const BYTE* reply)
{
    return reply[0] == RELAY_STX && reply[1] == RELAY_NAK;
}

// The first ETX among bytes 0 to limit - 1; limit when there is none.
int RelayFirstEtx(const BYTE* reply, int limit)
{
    for (int i = 0; i < limit; ++i)
        if (reply[i] == RELAY_ETX)
            return i;
    return limit;
}

int RelayDecimalPair(BYTE high, BYTE low)
{
    if (high < '0' || high > '9' || low < '0' || low > '9')
        return -1;
    return (high - '0') * 10 + (low - '0');
}

int FbdBlockRecordIndex(const BYTE* reply)
{
    const BYTE a = reply[11];
    const BYTE b = reply[12];
    const BOOL shortBlock = reply[23] == RELAY_ETX;
    if (a == '0' && b == '0')
        return 0;
    if (a == '0')
        return b == 'B' ? CMD_FBD_DR_0B : CMD_FBD_DR_0;
    if (a == '1') {
        switch (b) {
        case 'T': return (reply[20] == '7' || reply[20] == '8') ? CMD_FBD_DR_T78 : shortBlock ? CMD_FBD_DRB_SHORT : CMD_FBD_DR_T;
        case 'C': return reply[20] == '8' ? CMD_FBD_DR_C8 : shortBlock ? CMD_FBD_DRB_SHORT : CMD_FBD_DR_C;
        case 'R': return shortBlock ? CMD_FBD_DRB_SHORT : CMD_FBD_DR_R;
        case 'G': return shortBlock ? CMD_FBD_DRB_SHORT : CMD_FBD_DR_G;
        case 'F': return CMD_FBD_DR_F;
        default: return -1;
        }
    }
    if (a == '2') {
        static const char kinds[] = "SDIXAR";
        const char* kind = b ? std::strchr(kinds, b) : nullptr;
        return kind ? CMD_FBD_DR_2S + int(kind - kinds) : -1;
    }
    return a == '3' && b == 'U' ? CMD_FBD_DR_3U : -1;
}

namespace {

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

// The shape a monitored ladder counter or PWM block read answered in, by
// where its ETX stands among the bytes read under the current index; 0 for
// a request that is neither or an index outside the pair.
int LadMonitorReplyShape(const BYTE* request, int current, const BYTE* reply)
{
    const int etx = RelayFirstEtx(reply, RelayReplyLength(current));
    if ((current == CMD_BRC || current == CMD_BRC_GATE) && RelayLettersAre(request, "BRC"))
        return etx == RelayReplyLength(CMD_BRC) - 1 ? CMD_BRC : CMD_BRC_GATE;
    if ((current == CMD_BRP_SHORT || current == CMD_BRP_BLOCK) && RelayLettersAre(request, "BRP"))
        return etx == RelayReplyLength(CMD_BRP_BLOCK) - 1 ? CMD_BRP_BLOCK : CMD_BRP_SHORT;
    return 0;
}

// The checksum over the reply length of the index: 3 on a match, else -1
// (try again).
int OkOrRetry(const BYTE* reply, int command)
{
    return RelayChecksumMatches(reply, RelayReplyLength(command)) ? int(EXCHANGE_OK) : int(REPLY_TRY_AGAIN);
}

int OkOrSkip(const BYTE* reply, int command)
{
    return RelayChecksumMatches(reply, RelayReplyLength(command)) ? EXCHANGE_OK : EXCHANGE_SKIP;
}

// A monitored block read answers in one of two shapes. The reply under the
// asked shape is taken or skipped; under the other one the request goes out
// again under that shape's length, once: a controller that changes shape
// again ends the exchange as a lost link.
int TakeMonitorShape(int command, int* current, const BYTE* reply, int shape)
{
    if (shape == *current)
        return OkOrSkip(reply, *current);
    if (*current != command)
        return REPLY_SHAPE_CHANGED_AGAIN;
    *current = shape;
    return REPLY_RETRY_OTHER_SHAPE;
}

// The FBD PWM status answers in a short or a long form: the ETX within the
// length read tells which, and the checksum is checked over that form's
// length, as the counter read is. A reply read under the short length with
// no ETX in it is the long form, read again under its length.
int TakeFbdPwmStatus(int* current, const BYTE* reply, BOOL monitoring)
{
    const int etx = RelayFirstEtx(reply, RelayReplyLength(*current));
    if (*current == CMD_FBD_BRP && etx == RelayReplyLength(CMD_FBD_BRP)) {
        *current = CMD_FBD_BRP_LONG;
        return REPLY_RETRY_OTHER_SHAPE;
    }
    const int shape = etx == RelayReplyLength(CMD_FBD_BRP) - 1 ? CMD_FBD_BRP : CMD_FBD_BRP_LONG;
    return monitoring ? OkOrSkip(reply, shape) : OkOrRetry(reply, shape);
}

} // namespace

int ClassifyLadReply(const BYTE* request, int command, int* current, const BYTE* reply, BOOL monitoring)
{
    if (RelayLettersAre(reply, "FR")) {
        // A PWM block outside the pulse-train modes (1 and 3) answers in the
        // short form it was written in.
        if (reply[7] == 'P' && reply[10] != '1' && reply[10] != '3')
            *current = CMD_FRP;
        else if (reply[7] == 'C' && reply[11] == '8')
            *current = CMD_FRC_LONG;
    } else if (RelayLettersAre(reply, "DR")) {
        if (reply[10] == '0' && reply[11] == '0')
            return EXCHANGE_DONE;
        if (reply[10] == '0')
            *current = CMD_LAD_DR_0;
        else if (reply[10] == '1') {
            switch (reply[11]) {
            case 'T': *current = reply[12] == '7' ? CMD_LAD_DR_T7 : CMD_LAD_DR_T; break;
            case 'C':
                *current = reply[12] == '7' ? CMD_LAD_DR_C7 : reply[12] == '8' ? CMD_LAD_DR_C8 : CMD_LAD_DR_C;
                break;
            case 'R': *current = CMD_LAD_DR_R; break;
            case 'G': *current = CMD_LAD_DR_G; break;
            default: break;
            }
        }
    }
    const int shape = monitoring ? LadMonitorReplyShape(request, *current, reply) : 0;
    if (shape)
        return TakeMonitorShape(command, current, reply, shape);
    return OkOrRetry(reply, *current);
}

int ClassifyFbdReply(const BYTE* request, int* current, const BYTE* reply, BOOL monitoring)
{
    if (RelayLettersAre(reply, "DR")) {
        const int index = FbdBlockRecordIndex(reply);
        if (index == 0)
            return EXCHANGE_DONE;
        if (index > 0)
            *current = index;
        return OkOrRetry(reply, *current);
    }
    if (monitoring && RelayLettersAre(request, "BRC")) {
        *current = FbdCounterReplyIndex(RelayFirstEtx(reply, RelayReplyLength(*current)));
        return OkOrSkip(reply, *current);
    }
    if (*current == CMD_FBD_ORP && RelayLettersAre(request, "ORP")) {
        int etx = RelayFirstEtx(reply, 128);
        if (etx == 128)
            return REPLY_TRY_AGAIN;
        return RelayChecksumMatches(reply, etx + 1) ? int(EXCHANGE_OK) : int(REPLY_TRY_AGAIN);
    }
    if ((*current == CMD_FBD_BRP || *current == CMD_FBD_BRP_LONG) && RelayLettersAre(request, "BRP"))
        return TakeFbdPwmStatus(current, reply, monitoring);
    return OkOrRetry(reply, *current);
}
