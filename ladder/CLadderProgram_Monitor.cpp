// The monitor cycle of a ladder station and the block values it reads:
// analog channels and the current values of the blocks on the visible
// lines. Planned on the GUI thread (the decoders write through pointers
// into this program, on the GUI thread, after the worker's exchanges).
// Everything lands in the run-time records the simulation fills, so the
// view paints either.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderMonitorRead.h"
#include "link/OperandKind.h"
#include "link/RelayFrame.h"
#include "link/RelayCommandTable.h"

#include <algorithm>
#include <functional>
#include <memory>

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

BOOL HasValue(int result)
{
    return result != EXCHANGE_FAILED && result != EXCHANGE_SKIP;
}

// A block value read: a failure ends the values of the cycle.
void PlanValue(CMonitorCycle& cycle, CLadderProgram& p, const char* letters, const std::string& data,
               int command, CMonitorCycle::Decode decode)
{
    PlanMonitorRequest(cycle, p, letters, data, command, MONITOR_GROUP_VALUES, STEP_FAIL_ENDS_GROUP,
                       std::move(decode));
}

// A block value read whose reply echoes the request's letters and selector:
// a reply naming another block or kind is refused like a failed read, and
// the value shown stays as it was.
void PlanEchoedValue(CMonitorCycle& cycle, CLadderProgram& p, const char* letters,
                     const std::string& data, int command, CMonitorCycle::Decode decode)
{
    const std::string echo = letters + data;
    PlanValue(cycle, p, letters, data, command, [echo, decode](int result, const BYTE* reply) {
        const BOOL named = std::equal(echo.begin(), echo.end(), reply + RELAY_POS_LETTERS);
        decode(named ? result : EXCHANGE_FAILED, reply);
    });
}

// "HR" + kind + number + "01": the signed value.
void PlanHrValue(CMonitorCycle& cycle, CLadderProgram& p, const char* kind, int number, int* value)
{
    PlanEchoedValue(cycle, p, kind, HexNumber(number) + "01", CMD_HR_ONE, [value](int result, const BYTE* reply) {
        if (HasValue(result))
            *value = ReplyDecimal(reply, 14, 5, TRUE);
    });
}

void PlanTimer(CMonitorCycle& cycle, CLadderProgram& p, int n)
{
    int* current = &p.m_SimTimers[n - 1].current;
    PlanEchoedValue(cycle, p, "BRT", HexNumber(n), CMD_BRT, [current](int result, const BYTE* reply) {
        if (HasValue(result))
            *current = ReplyDecimal(reply, 11, 4, FALSE);
    });
}

// Timer n, and its partner n + 1 in mode 7.
void PlanTimerPair(CMonitorCycle& cycle, CLadderProgram& p, int n)
{
    PlanTimer(cycle, p, n);
    if (RecordMode(p.BlockRecord(BLOCK_T, n)) == 7 && n < SIM_TIMER_COUNT)
        PlanTimer(cycle, p, n + 1);
}

void PlanCounter(CMonitorCycle& cycle, CLadderProgram& p, int n)
{
    SimCounterState* c = &p.m_SimCounters[n - 1];
    PlanEchoedValue(cycle, p, "BRC", HexNumber(n), CMD_BRC, [c](int result, const BYTE* reply) {
        if (!HasValue(result))
            return;
        if (reply[22] == RELAY_ETX) {
            c->gateShown = ReplyDecimal(reply, 10, 4, FALSE);
            c->current = ReplyDecimal(reply, 14, 6, FALSE);
        } else {
            c->current = ReplyDecimal(reply, 10, 6, FALSE);
        }
    });
}

void PlanPwm(CMonitorCycle& cycle, CLadderProgram& p, int n)
{
    SimPwmState* w = &p.m_SimPwm[n - 1];
    PlanValue(cycle, p, "BRP", HexNumber(n), CMD_BRP_BLOCK, [w](int result, const BYTE* reply) {
        if (!HasValue(result))
            return;
        if (reply[21] == 2 || reply[21] == 4 || reply[21] == 5) {
            w->period = ReplyDecimal(reply, 10, 4, FALSE);
            w->pulses = ReplyDecimal(reply, 14, 5, FALSE);
        } else {
            w->selection = ReplyDecimal(reply, 10, 1, FALSE);
            if (w->selection != 0) {
                w->width = ReplyDecimal(reply, 11, 5, FALSE);
                w->period = ReplyDecimal(reply, 16, 5, FALSE);
            }
        }
    });
}

void PlanFilter(CMonitorCycle& cycle, CLadderProgram& p, int n)
{
    int* output = &p.m_SimFilters[n - 1].output;
    PlanEchoedValue(cycle, p, "BRF", HexNumber(n), CMD_BRT, [output](int result, const BYTE* reply) {
        if (HasValue(result))
            *output = ReplyDecimal(reply, 11, 4, FALSE);
    });
}

// One visible block coil; a coil that reads nothing plans nothing.
void PlanCoilValue(CMonitorCycle& cycle, CLadderProgram& p, char prefix, char letter, int n)
{
    auto hr = [&](const char* kind, int count, int* value) {
        if (InRange(n, count))
            PlanHrValue(cycle, p, kind, n, value);
    };
    switch (letter) {
    case 'T': if (InRange(n, SIM_TIMER_COUNT)) PlanTimerPair(cycle, p, n); break;
    case 'C': if (InRange(n, SIM_COUNTER_COUNT)) PlanCounter(cycle, p, n); break;
    case 'P': if (InRange(n, SIM_PWM_COUNT)) PlanPwm(cycle, p, n); break;
    case 'F': if (InRange(n, SIM_FILTER_COUNT)) PlanFilter(cycle, p, n); break;
    case 'S':
        if (prefix == 'A')
            hr("HRAS", SIM_ARITH_COUNT, &p.m_SimAddSub[InRange(n, SIM_ARITH_COUNT) ? n - 1 : 0].output);
        break;
    case 'D': hr("HRMD", SIM_ARITH_COUNT, &p.m_SimMulDiv[InRange(n, SIM_ARITH_COUNT) ? n - 1 : 0].output); break;
    case 'I': hr("HRPI", SIM_SMALL_COUNT, &p.m_SimPid[InRange(n, SIM_SMALL_COUNT) ? n - 1 : 0].output); break;
    case 'X': hr("HRMX", SIM_SMALL_COUNT, &p.m_SimMux[InRange(n, SIM_SMALL_COUNT) ? n - 1 : 0].output); break;
    case 'R':
        if (prefix == 'A')
            hr("HRAR", SIM_SMALL_COUNT, &p.m_SimRamp[InRange(n, SIM_SMALL_COUNT) ? n - 1 : 0].output);
        else if (prefix == 'D')
            hr("HRDR", SIM_REGISTER_COUNT, &p.m_RegisterValues[InRange(n, SIM_REGISTER_COUNT) ? n - 1 : 0]);
        break;
    default:
        break;
    }
}

// The four values of an "HR" + kind + "0104" style read, handed to take.
void PlanFour(CMonitorCycle& cycle, CLadderProgram& p, const char* kind, const std::string& first, BOOL wide,
              std::function<void(const int values[4])> take)
{
    PlanEchoedValue(cycle, p, kind, first + "04", CMD_HR_FOUR, [wide, take](int result, const BYTE* reply) {
        if (result == EXCHANGE_FAILED)
            return;
        int values[4];
        for (int k = 0; k < 4; ++k)
            values[k] = wide ? ReplyDecimal(reply, 14 + 6 * k, 5, TRUE) : ReplyDecimal(reply, 15 + 6 * k, 4, FALSE);
        take(values);
    });
}

void PlanAnalogChannels(CMonitorCycle& cycle, CLadderProgram& p)
{
    CLadderProgram* q = &p;
    PlanValue(cycle, p, "BRG", "01", CMD_BRG, [q](int result, const BYTE* reply) {
        if (result == EXCHANGE_FAILED)
            return;
        for (int i = 1; i <= 8; ++i)
            q->m_AnalogValues[i] = float(GroupValue(reply, 7 + 4 * (i - 1)) / 100.0);
        for (int i = 1; i <= 8; ++i)
            ScaledAnalogValue(*q, i);
    });
    PlanFour(cycle, p, "HRAQ", "01", FALSE, [q](const int v[4]) {
        for (int k = 0; k < 4; ++k)
            q->m_AqMonitorValues[k] = float(v[k] / 100.0);
    });
    for (int nn = 0xD0; nn <= 0xEC; nn += 4) {
        PlanFour(cycle, p, "HRDR", HexNumber(nn), TRUE, [q, nn](const int v[4]) {
            for (int k = 0; k < 4; ++k) {
                q->m_RegisterValues[nn + k - 1] = v[k];
                if (nn + k >= 0xD4 && nn + k <= 0xD7)
                    q->m_AnalogChannels[4 + nn + k - 0xD4].value = v[k];
            }
        });
    }
    PlanFour(cycle, p, "HRAT", "01", TRUE, [q](const int v[4]) {
        for (int k = 0; k < 4; ++k) {
            q->m_AnalogChannels[k].value = v[k];
            q->m_AnalogValues[9 + k] = float(v[k] / 100.0);
        }
    });
}

} // namespace

std::unique_ptr<CMonitorCycle> CLadderProgram::PlanMonitorCycle()
{
    auto cycle = std::make_unique<CMonitorCycle>(*this);
    // After a reported loss the cycles read nothing until monitoring ends.
    if (g_bLinkLostPosted)
        return cycle;
    PlanRealtimeStates(*cycle, *this);
    PlanBlockPresets(*cycle);
    PlanBlockValues(*cycle);
    return cycle;
}

void CLadderProgram::PlanBlockValues(CMonitorCycle& cycle)
{
    PlanAnalogChannels(cycle, *this);
    const int end = std::min(VisibleLineEnd(*this), m_nLineCapacity);
    for (int line = std::max(0, FirstVisibleLine(*this)); line < end; ++line) {
        const char* coil = CoilCell(*this, line);
        if (coil[1] == 0 || (coil[2] == ' ' && coil[3] == ' '))
            continue;
        const int n = HexDigitValue(coil[2]) * 16 + HexDigitValue(coil[3]);
        PlanCoilValue(cycle, *this, coil[0], coil[1], n);
    }
}
