// The settings writes of the panel's commits and the reads they rest on.
#include "panel/PanelSettingsCommit.h"

#include "link/CProgramBase.h"
#include "link/ReplyDigits.h"
#include "link/StationSettingFields.h"

#include <algorithm>
#include <iterator>

bool WriteRelayClock(CProgramBase& station, const RelayClock& clock)
{
    RelayClockTime = clock;
    CStationExchangeHost host(station);
    return station.WriteClock(host) != EXCHANGE_FAILED;
}

namespace {

enum ReadMask : int { READ_ID = 1, READ_SR = 2, READ_XR = 4, READ_SRM = 8, READ_U = 16, READ_ALL = 31 };

// What the controller answered: the "SR" digits 7-12, the "XR" unit count,
// the "SRM" fields and the 'U' block's first three pairs.
struct ControllerSettings {
    int sr[6] = {};
    int expansion = 0;
    int srm[4] = {};
    int scanTime = 0;
    int signedRegisters = 0;
    int u[3] = {};
};

// One commit's exchanges with the controller and what its reads gave.
class Commit {
public:
    explicit Commit(CProgramBase& s) : station(s), m_link(s.BoundLink()) {}

    template <class Build>
    bool Send(Build build, int command)
    {
        std::fill(std::begin(reply), std::end(reply), BYTE(0));
        BYTE frame[RELAY_BUFFER_SIZE] = {};
        build(m_link, frame);
        return m_link.SendCommand(station, frame, command, reply) != EXCHANGE_FAILED;
    }
    int Sent(bool ok) const { return ok ? SETTINGS_SENT : SETTINGS_WRITE_FAILED; }
    bool Read(int mask);
    void Address(int id) { m_link.Readdress(id); }

    CProgramBase& station;
    ControllerSettings c;
    BYTE reply[RELAY_BUFFER_SIZE] = {};

private:
    bool ReadId();
    bool ReadSr();
    bool ReadXr();
    bool ReadSrm();
    bool ReadU();

    CRelayLink m_link;
};

int Decimal(const BYTE* r, int at) { return r[at] >= '0' && r[at] <= '9' ? r[at] - '0' : -1; }

bool AllDecimal(const BYTE* r, int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (Decimal(r, i) < 0)
            return false;
    return true;
}

int Pair(const BYTE* r, int at) { return 10 * Decimal(r, at) + Decimal(r, at + 1); }

// The controller answers at the ID it has now, whatever the station holds.
bool Commit::ReadId()
{
    if (!Send([](CRelayLink& l, BYTE* f) { l.BuildIR(f); }, CMD_IR) || !AllDecimal(reply, 7, 8))
        return false;
    Address(Pair(reply, 7));
    return true;
}

// The language digit may be a hex one (the languages past nine).
bool Commit::ReadSr()
{
    if (!Send([](CRelayLink& l, BYTE* f) { l.BuildSR(f); }, CMD_SR) || UpperHexDigitValue(char(reply[7])) < 0
        || !AllDecimal(reply, 8, 12))
        return false;
    c.sr[0] = UpperHexDigitValue(char(reply[7]));
    for (int i = 1; i < 6; ++i)
        c.sr[i] = Decimal(reply, 7 + i);
    return true;
}

bool Commit::ReadXr()
{
    if (!Send([](CRelayLink& l, BYTE* f) { l.BuildXR(f); }, CMD_XR) || !AllDecimal(reply, 7, 7))
        return false;
    c.expansion = Decimal(reply, 7);
    return true;
}

bool Commit::ReadSrm()
{
    if (!Send([](CRelayLink& l, BYTE* f) { l.BuildSRM(f); }, CMD_SRM) || !AllDecimal(reply, 8, 14))
        return false;
    for (int i = 0; i < 4; ++i)
        c.srm[i] = Decimal(reply, 8 + i);
    c.scanTime = Pair(reply, 12);
    c.signedRegisters = Decimal(reply, 14);
    return true;
}

// Language, character set and edit lock (times 16): decimal pairs, as the
// 'U' write sends them.
bool Commit::ReadU()
{
    if (!Send([](CRelayLink& l, BYTE* f) { l.BuildSRValue(f, 'U', CMD_SR_VALUE); }, CMD_SR_VALUE)
        || !AllDecimal(reply, 8, 13))
        return false;
    for (int i = 0; i < 3; ++i)
        c.u[i] = Pair(reply, 8 + 2 * i);
    return true;
}

bool Commit::Read(int mask)
{
    return (!(mask & READ_ID) || ReadId()) && (!(mask & READ_SR) || ReadSr()) && (!(mask & READ_XR) || ReadXr())
        && (!(mask & READ_SRM) || ReadSrm()) && (!(mask & READ_U) || ReadU());
}

// "SW" with one of its six digits replaced: 0 language, 1 program kind,
// 2 M not kept, 3 remote I/O, 4 backlight, 5 counters kept.
int SendSystemDigit(Commit& x, int programKind, int field, int value)
{
    int d[6];
    std::copy(std::begin(x.c.sr), std::end(x.c.sr), d);
    d[1] = programKind;
    d[field] = value;
    return x.Sent(x.Send([&](CRelayLink& l, BYTE* f) { l.BuildSW(f, d[0], d[1], d[2], d[3], d[4], d[5]); }, CMD_SW));
}

int SendExpansion(Commit& x, int count)
{
    CProgramBase& p = x.station;
    const int flags = IoAlarmOff(p) % 2 + 2 * (ZSetOn(p) % 2);
    return x.Sent(x.Send([&](CRelayLink& l, BYTE* f) { l.BuildXW(f, count, flags); }, CMD_XW));
}

// "SWM": the RS-485 format and rate, or the register sign, with the
// watchdog, layout and scan time the controller has.
int SendBlockM(Commit& x, bool port)
{
    CProgramBase& p = x.station;
    const ControllerSettings& c = x.c;
    const int format = port ? Rs485FormatIndex(p) : c.srm[0];
    const int baud = port ? Rs485BaudIndex(p) : c.srm[1];
    const int sign = port ? c.signedRegisters : SignedDataRegisters(p);
    return x.Sent(x.Send([&](CRelayLink& l, BYTE* f) { l.BuildSWM(f, format, baud, c.srm[2], c.srm[3], c.scanTime, sign); },
                         CMD_SWM));
}

// "SW" + 'U': the state memory with the languages the controller has.
int SendStateMemory(Commit& x)
{
    const int* u = x.c.u;
    const int state = StateMemoryCode(x.station);
    return x.Sent(x.Send([&](CRelayLink& l, BYTE* f) { l.BuildSWExt(f, 'U', u[0], u[1], u[2], state, 0, 0); },
                         CMD_SW_EXT));
}

int SendModuleId(Commit& x, int newId)
{
    const int result = x.Sent(x.Send([&](CRelayLink& l, BYTE* f) { l.BuildIW(f, newId); }, CMD_IW));
    if (result == SETTINGS_SENT)
        x.station.m_nStationId = newId;
    return result;
}

// One row per line: the reads its write rests on and the write.
struct SettingsLine {
    int subPage;
    int cell;
    int reads;
    int (*send)(Commit& x, int programKind, int newModuleId);
};

const SettingsLine kLines[] = {
    {1, 13, 0, [](Commit& x, int, int id) { return SendModuleId(x, id); }},
    {1, 14, 0, [](Commit& x, int, int id) { return SendModuleId(x, id); }},
    {1, 30, READ_SR, [](Commit& x, int k, int) { return SendSystemDigit(x, k, 3, RemoteIoMode(x.station)); }},
    {1, 46, READ_SR, [](Commit& x, int k, int) { return SendSystemDigit(x, k, 4, BacklightOn(x.station)); }},
    {1, 62, READ_SR, [](Commit& x, int k, int) { return SendSystemDigit(x, k, 2, MRetainOff(x.station)); }},
    {2, 14, 0, [](Commit& x, int, int) { return SendExpansion(x, ExpansionIoCount(x.station)); }},
    {2, 30, READ_XR, [](Commit& x, int, int) { return SendExpansion(x, x.c.expansion); }},
    {2, 46, READ_SR, [](Commit& x, int k, int) { return SendSystemDigit(x, k, 5, CRetainOn(x.station)); }},
    {2, 62, READ_XR, [](Commit& x, int, int) { return SendExpansion(x, x.c.expansion); }},
    {3, 13, READ_SRM, [](Commit& x, int, int) { return SendBlockM(x, true); }},
    {3, 14, READ_SRM, [](Commit& x, int, int) { return SendBlockM(x, true); }},
    {3, 30, READ_SRM, [](Commit& x, int, int) { return SendBlockM(x, false); }},
    {3, 46, READ_U, [](Commit& x, int, int) { return SendStateMemory(x); }},
};

} // namespace

int SendSystemSettingLine(CProgramBase& station, const SettingsCommitKind& kind, int subPage, int cursor,
                          int newModuleId)
{
    const SettingsLine* line = std::find_if(std::begin(kLines), std::end(kLines), [&](const SettingsLine& l) {
        return l.subPage == subPage && l.cell == cursor;
    });
    if (line == std::end(kLines))
        return SETTINGS_NOTHING_SENT;
    Commit x(station);
    if (!x.Read(kind.readAllFirst ? READ_ALL : line->reads))
        return SETTINGS_READ_FAILED;
    return line->send(x, kind.programKind, newModuleId);
}

const char* SettingsCommitMessage(int result)
{
    switch (result) {
    case SETTINGS_READ_FAILED: return "The controller's settings could not be read: nothing was written.";
    case SETTINGS_WRITE_FAILED: return "The setting was not written to the controller.";
    default: return nullptr;
    }
}
