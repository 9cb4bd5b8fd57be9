// The controller's clock: written ("BWR") and read ("BRR") with the shared
// clock variables.
#include "link/CRelayLink.h"

#include "link/RelayReplyRules.h"

// Keeps one clock record that both directions use: WriteClock sends what it holds, and ReadClock
// overwrites it with what the controller reports. A caller therefore fills the record before
// writing and looks at it after a successful read.
RelayClock RelayClockTime = { 0, 1, 1, 0, 0, 0, 0 };
int g_bClockFlag = 0;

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
    // ETX at byte 23 marks the full 24-byte reply; without it clock and flag stay untouched.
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
    // Limits are exclusive, and each field stands alone: an hour of "25" or a non-digit (-1)
    // leaves the old hour in place while the other fields are still taken.
    for (const Field& f : fields) {
        int v = RelayDecimalPair(reply[f.pos], reply[f.pos + 1]);
        if (v >= 0 && v < f.limit)
            *f.value = v;
    }
    return TRUE;
}
