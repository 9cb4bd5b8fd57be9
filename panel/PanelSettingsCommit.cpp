// The settings writes of the panel's commits and the reads they rest on.
#include "panel/PanelSettingsCommit.h"

#include "link/CProgramBase.h"
#include "link/ReplyDigits.h"

#include <cstring>

bool WriteRelayClock(CProgramBase& station, const RelayClock& clock)
{
    RelayClockTime = clock;
    CStationExchangeHost host(station);
    return station.WriteClock(host) != EXCHANGE_FAILED;
}

namespace {

int Digit(const BYTE* reply, int at) { return reply[at] >= '0' && reply[at] <= '9' ? reply[at] - '0' : -1; }

// A read and its reply; FALSE when the exchange failed or a digit the write
// keeps is no digit.
struct Read {
    CProgramBase& station;
    BYTE reply[RELAY_BUFFER_SIZE] = {};

    bool Run(const BYTE* frame, int command) { return station.SendCommand(station, frame, command, reply) != 0; }
    bool Digits(int first, int last) const
    {
        for (int i = first; i <= last; ++i)
            if (Digit(reply, i) < 0)
                return false;
        return true;
    }
    int At(int i) const { return Digit(reply, i); }
};

int Sent(CProgramBase& station, const BYTE* frame, int command)
{
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    return station.SendCommand(station, frame, command, reply) ? SETTINGS_SENT : SETTINGS_WRITE_FAILED;
}

// "SW" with one of its six digits replaced: 0 language, 1 program kind
// (ladder 0), 2 M not kept, 3 remote I/O, 4 backlight, 5 counters kept.
int SendSystemDigit(CProgramBase& station, int field, int value)
{
    Read sr{station};
    BYTE frame[RELAY_BUFFER_SIZE];
    station.BuildSR(frame);
    if (!sr.Run(frame, CMD_SR) || !sr.Digits(7, 12))
        return SETTINGS_READ_FAILED;
    int d[6] = {sr.At(7), 0, sr.At(9), sr.At(10), sr.At(11), sr.At(12)};
    d[field] = value;
    station.BuildSW(frame, d[0], d[1], d[2], d[3], d[4], d[5]);
    return Sent(station, frame, CMD_SW);
}

int SendExpansion(CProgramBase& station, bool units)
{
    BYTE frame[RELAY_BUFFER_SIZE];
    const int flags = station.m_nSysSetting15 + 2 * station.m_nSysSetting12;
    int count = station.m_nSysSetting6;
    if (!units) {
        Read xr{station};
        station.BuildXR(frame);
        if (!xr.Run(frame, CMD_XR) || !xr.Digits(7, 7))
            return SETTINGS_READ_FAILED;
        count = xr.At(7);
    }
    station.BuildXW(frame, count, flags);
    return Sent(station, frame, CMD_XW);
}

// "SWM": the RS-485 format and rate, or the register sign, with the
// watchdog, layout and scan time the controller has.
int SendBlockM(CProgramBase& station, bool port)
{
    Read srm{station};
    BYTE frame[RELAY_BUFFER_SIZE];
    station.BuildSRM(frame);
    if (!srm.Run(frame, CMD_SRM) || !srm.Digits(8, 14))
        return SETTINGS_READ_FAILED;
    const int scan = 10 * srm.At(12) + srm.At(13);
    if (port)
        station.BuildSWM(frame, station.m_nSysSetting10, station.m_nSysSetting11, srm.At(10), srm.At(11), scan,
                         srm.At(14));
    else
        station.BuildSWM(frame, srm.At(8), srm.At(9), srm.At(10), srm.At(11), scan, station.m_nRegisterType);
    return Sent(station, frame, CMD_SWM);
}

int HexPair(const BYTE* reply, int at) { return 16 * UpperHexDigitValue(char(reply[at])) + UpperHexDigitValue(char(reply[at + 1])); }

// "SW" + 'U': the state memory with the languages the controller has.
int SendStateMemory(CProgramBase& station)
{
    Read su{station};
    BYTE frame[RELAY_BUFFER_SIZE];
    station.BuildSRValue(frame, 'U');
    if (!su.Run(frame, CMD_SR_VALUE))
        return SETTINGS_READ_FAILED;
    const int u1 = HexPair(su.reply, 8);
    const int u2 = HexPair(su.reply, 10);
    const int u3 = UpperHexDigitValue(char(su.reply[12]));
    station.BuildSWExt(frame, 'U', u1, u2, u3 * 16, station.m_nSysSetting5, 0, 0);
    return Sent(station, frame, CMD_SW_EXT);
}

int SendModuleId(CProgramBase& station, int newId)
{
    BYTE frame[RELAY_BUFFER_SIZE];
    station.BuildIW(frame, newId);
    const int result = Sent(station, frame, CMD_IW);
    if (result == SETTINGS_SENT)
        station.m_nStationId = newId;
    return result;
}

} // namespace

int SendSystemSettingLine(CProgramBase& station, int subPage, int cursor, int newModuleId)
{
    switch (100 * subPage + cursor) {
    case 113: case 114: return SendModuleId(station, newModuleId);
    case 130: return SendSystemDigit(station, 3, station.m_nSysSetting2);
    case 146: return SendSystemDigit(station, 4, station.m_nSysSetting3);
    case 162: return SendSystemDigit(station, 2, station.m_nSysSetting1);
    case 214: return SendExpansion(station, true);
    case 230: case 262: return SendExpansion(station, false);
    case 246: return SendSystemDigit(station, 5, station.m_nSysSetting4);
    case 313: case 314: return SendBlockM(station, true);
    case 330: return SendBlockM(station, false);
    case 346: return SendStateMemory(station);
    default: return SETTINGS_NOTHING_SENT;
    }
}
