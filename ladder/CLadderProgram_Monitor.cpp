// The block values of a monitored station: analog channels and the current
// values of the blocks on the visible lines, and their presets worked out
// from the parameter records with references read live. Everything lands in
// the run-time records the simulation fills, so the view paints either.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderMonitorRead.h"
#include "link/OperandKind.h"
#include "link/RelayCommandTable.h"

#include <algorithm>

namespace {

// The reply groups of "BRG": blanks skipped, digits up to the first other
// character.
int GroupValue(const BYTE* reply, int pos)
{
    int k = 0;
    while (k < 4 && reply[pos + k] == ' ')
        ++k;
    int value = 0;
    for (; k < 4 && reply[pos + k] >= '0' && reply[pos + k] <= '9'; ++k)
        value = value * 10 + (reply[pos + k] - '0');
    return value;
}

BOOL InRange(int number, int count)
{
    return number >= 1 && number <= count;
}

// "HR" + kind + number + "01": the signed value, or the exchange's result
// when it is not a success with a value.
int ReadHrValue(CLadderProgram& p, const char* kind, int number, int& value, BOOL isSigned = TRUE)
{
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    const int result = MonitorRequest(p, kind, HexNumber(number) + "01", CMD_HR_ONE, reply);
    if (result != EXCHANGE_FAILED && result != EXCHANGE_SKIP)
        value = ReplyDecimal(reply, 14, 5, isSigned);
    return result;
}

int ReadTimer(CLadderProgram& p, int n)
{
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    const int result = MonitorRequest(p, "BRT", HexNumber(n), CMD_BRT, reply);
    if (result != EXCHANGE_FAILED && result != EXCHANGE_SKIP)
        p.m_SimTimers[n - 1].current = ReplyDecimal(reply, 11, 4, FALSE);
    return result;
}

// Timer n, and its partner n + 1 in mode 7.
int ReadTimerPair(CLadderProgram& p, int n)
{
    int result = ReadTimer(p, n);
    if (result != EXCHANGE_FAILED && RecordMode(p.BlockRecord(BLOCK_T, n)) == 7 && n < SIM_TIMER_COUNT)
        result = ReadTimer(p, n + 1);
    return result;
}

int ReadCounter(CLadderProgram& p, int n)
{
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    const int result = MonitorRequest(p, "BRC", HexNumber(n), CMD_BRC, reply);
    if (result == EXCHANGE_FAILED || result == EXCHANGE_SKIP)
        return result;
    SimCounterState& c = p.m_SimCounters[n - 1];
    if (reply[22] == RELAY_ETX) {
        c.gateShown = ReplyDecimal(reply, 10, 4, FALSE);
        c.current = ReplyDecimal(reply, 14, 6, FALSE);
    } else {
        c.current = ReplyDecimal(reply, 10, 6, FALSE);
    }
    return result;
}

int ReadPwm(CLadderProgram& p, int n)
{
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    const int result = MonitorRequest(p, "BRP", HexNumber(n), CMD_BRP_BLOCK, reply);
    if (result == EXCHANGE_FAILED || result == EXCHANGE_SKIP)
        return result;
    SimPwmState& w = p.m_SimPwm[n - 1];
    if (reply[21] == 2 || reply[21] == 4 || reply[21] == 5) {
        w.period = ReplyDecimal(reply, 10, 4, FALSE);
        w.pulses = ReplyDecimal(reply, 14, 5, FALSE);
    } else {
        w.selection = ReplyDecimal(reply, 10, 1, FALSE);
        if (w.selection != 0) {
            w.width = ReplyDecimal(reply, 11, 5, FALSE);
            w.period = ReplyDecimal(reply, 16, 5, FALSE);
        }
    }
    return result;
}

int ReadFilter(CLadderProgram& p, int n)
{
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    const int result = MonitorRequest(p, "BRF", HexNumber(n), CMD_BRT, reply);
    if (result != EXCHANGE_FAILED && result != EXCHANGE_SKIP)
        p.m_SimFilters[n - 1].output = ReplyDecimal(reply, 11, 4, FALSE);
    return result;
}

// One visible block coil; EXCHANGE_DONE for a coil that reads nothing.
int ReadCoilValue(CLadderProgram& p, char prefix, char letter, int n)
{
    auto hr = [&](const char* kind, int count, int& value) {
        return InRange(n, count) ? ReadHrValue(p, kind, n, value) : EXCHANGE_DONE;
    };
    switch (letter) {
    case 'T': return InRange(n, SIM_TIMER_COUNT) ? ReadTimerPair(p, n) : EXCHANGE_DONE;
    case 'C': return InRange(n, SIM_COUNTER_COUNT) ? ReadCounter(p, n) : EXCHANGE_DONE;
    case 'P': return InRange(n, SIM_PWM_COUNT) ? ReadPwm(p, n) : EXCHANGE_DONE;
    case 'F': return InRange(n, SIM_FILTER_COUNT) ? ReadFilter(p, n) : EXCHANGE_DONE;
    case 'S':
        if (prefix != 'A')
            return EXCHANGE_DONE;
        return hr("HRAS", SIM_ARITH_COUNT, p.m_SimAddSub[InRange(n, SIM_ARITH_COUNT) ? n - 1 : 0].output);
    case 'D': return hr("HRMD", SIM_ARITH_COUNT, p.m_SimMulDiv[InRange(n, SIM_ARITH_COUNT) ? n - 1 : 0].output);
    case 'I': return hr("HRPI", SIM_SMALL_COUNT, p.m_SimPid[InRange(n, SIM_SMALL_COUNT) ? n - 1 : 0].output);
    case 'X': return hr("HRMX", SIM_SMALL_COUNT, p.m_SimMux[InRange(n, SIM_SMALL_COUNT) ? n - 1 : 0].output);
    case 'R':
        if (prefix == 'A')
            return hr("HRAR", SIM_SMALL_COUNT, p.m_SimRamp[InRange(n, SIM_SMALL_COUNT) ? n - 1 : 0].output);
        if (prefix == 'D')
            return hr("HRDR", SIM_REGISTER_COUNT, p.m_RegisterValues[InRange(n, SIM_REGISTER_COUNT) ? n - 1 : 0]);
        return EXCHANGE_DONE;
    default:
        return EXCHANGE_DONE;
    }
}

// The four values of an "HR" + kind + "0104" style read; FALSE on failure.
BOOL ReadFour(CLadderProgram& p, const char* kind, const std::string& first, int values[4], BOOL wide)
{
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    const int result = MonitorRequest(p, kind, first + "04", CMD_HR_FOUR, reply);
    if (result == EXCHANGE_FAILED)
        return FALSE;
    for (int k = 0; k < 4; ++k)
        values[k] = wide ? ReplyDecimal(reply, 14 + 6 * k, 5, TRUE) : ReplyDecimal(reply, 15 + 6 * k, 4, FALSE);
    return TRUE;
}

BOOL ReadAnalogChannels(CLadderProgram& p)
{
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    if (!MonitorRequest(p, "BRG", "01", CMD_BRG, reply))
        return FALSE;
    for (int i = 1; i <= 8; ++i)
        p.m_AnalogValues[i] = float(GroupValue(reply, 7 + 4 * (i - 1)) / 100.0);
    for (int i = 1; i <= 8; ++i)
        ScaledAnalogValue(p, i);
    int v[4];
    if (!ReadFour(p, "HRAQ", "01", v, FALSE))
        return FALSE;
    for (int k = 0; k < 4; ++k)
        p.m_AqMonitorValues[k] = float(v[k] / 100.0);
    for (int nn = 0xD0; nn <= 0xEC; nn += 4) {
        if (!ReadFour(p, "HRDR", HexNumber(nn), v, TRUE))
            return FALSE;
        for (int k = 0; k < 4; ++k) {
            p.m_RegisterValues[nn + k - 1] = v[k];
            if (nn + k >= 0xD4 && nn + k <= 0xD7)
                p.m_AnalogChannels[4 + nn + k - 0xD4].value = v[k];
        }
    }
    if (!ReadFour(p, "HRAT", "01", v, TRUE))
        return FALSE;
    for (int k = 0; k < 4; ++k) {
        p.m_AnalogChannels[k].value = v[k];
        p.m_AnalogValues[9 + k] = float(v[k] / 100.0);
    }
    return TRUE;
}

} // namespace

BOOL CLadderProgram::ReadMonitorCycle()
{
    if (g_bLinkLostPosted)
        return TRUE;
    // Held between the exchanges: the paint sees a value before or after
    // its write, never half of a cycle's store.
    CLiveValuesLock live;
    if (!ReadRealtimeStates(*this))
        return FALSE;
    ResolveBlockPresets();
    ReadBlockValues();
    return TRUE;
}

void CLadderProgram::ReadBlockValues()
{
    if (!ReadAnalogChannels(*this))
        return;
    const int end = std::min(VisibleLineEnd(*this), m_nLineCapacity);
    for (int line = std::max(0, FirstVisibleLine(*this)); line < end; ++line) {
        const char* coil = CoilCell(*this, line);
        if (coil[1] == 0 || (coil[2] == ' ' && coil[3] == ' '))
            continue;
        const int n = HexDigitValue(coil[2]) * 16 + HexDigitValue(coil[3]);
        if (ReadCoilValue(*this, coil[0], coil[1], n) == EXCHANGE_FAILED)
            return;
    }
}
