// The blocks that carry numbers: parameters taken from connected analog
// pins, then the comparator, arithmetic, data register, multiplexer, PID,
// ramp and filter rules. The digital result says whether a block is active
// or overflowed; the number stays in the block's own field.
#include "fbd/sim/CFBDSimulator.h"
#include "fbd/sim/CFBDSimulator_Inline.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindTable.h"
#include "link/SimKernels.h"

#include <algorithm>

namespace {

const int S16_MIN = -32768;
const int S16_MAX = 32767;
// Slack for comparing floats. Analog values arrive as hundredths scaled by 0.01, so two quantities
// meant to be equal can differ in their last bits.
const float EPSILON = 0.00001f;

// Takes the result in 64 bits so that it cannot wrap before the range test. For example, 40000
// sets `overflow` to 1 and returns 32767; a result in range clears the flag.
int Saturate(long long r, int& overflow)
{
    overflow = r < S16_MIN || r > S16_MAX;
    return int(std::max<long long>(S16_MIN, std::min<long long>(S16_MAX, r)));
}

// Reads the last two characters of the name as a decimal number, so a name ending in "03" gives 3.
// An ending that does not start with a number gives 0, which RefreshOutputs turns away as no
// channel.
int ChannelOf(const CItemBase& e)
{
    return std::atoi(e.m_strName.Right(2).GetString());
}

} // namespace

CFBDSimulator::Refresher CFBDSimulator::RefresherOf(int type)
{
    // What each kind takes from its connected parameter pins before it is
    // evaluated, one row per kind; kinds without a row take nothing.
    static const KindRow<Refresher> kRefreshers[] = {
        {ELEM_TIMER, &CFBDSimulator::RefreshTimer},
        {ELEM_COUNTER, &CFBDSimulator::RefreshCounter},
        {ELEM_PWM, &CFBDSimulator::RefreshPwm},
        {ELEM_AQ, &CFBDSimulator::RefreshOutputs},
        {ELEM_NAQ, &CFBDSimulator::RefreshOutputs},
        {ELEM_ANALOG_COMPARE, &CFBDSimulator::RefreshCompare},
        {ELEM_AS, &CFBDSimulator::RefreshArith},
        {ELEM_MD, &CFBDSimulator::RefreshArith},
        {ELEM_DR, &CFBDSimulator::RefreshRegister},
        {ELEM_MX, &CFBDSimulator::RefreshMux},
        {ELEM_PID, &CFBDSimulator::RefreshPid},
        {ELEM_AR, &CFBDSimulator::RefreshRamp},
        {ELEM_FILTER, &CFBDSimulator::RefreshFilter},
    };
    static const KindTable<Refresher> kByType(kRefreshers);
    return kByType[type];
}

// Looks the refresh up by type instead of in m_refreshers, so a block whose entry
// ListParameterTakers cleared is still refreshed when called this way.
void CFBDSimulator::RefreshParameters(CItemBase& e)
{
    if (const Refresher refresh = RefresherOf(e.m_nType))
        (this->*refresh)(e);
}

// Reads m_types, m_inputCount, m_links and m_readers, so all of these must be filled before this
// runs.
void CFBDSimulator::ListParameterTakers()
{
    // The kinds whose refresh does nothing but take values from their
    // parameter pins.
    static const KindRow<bool> kPinsOnly[] = {
        {ELEM_TIMER, true}, {ELEM_COUNTER, true}, {ELEM_ANALOG_COMPARE, true}, {ELEM_AS, true},
        {ELEM_MD, true},    {ELEM_MX, true},      {ELEM_PID, true},            {ELEM_AR, true},
    };
    static const KindTable<bool> kByType(kPinsOnly);
    m_refreshers.resize(m_types.size());
    for (size_t i = 0; i < m_types.size(); ++i) {
        m_refreshers[i] = RefresherOf(m_types[i]);
        // Kinds outside the table keep their refresh even with nothing fed, because it does more
        // than take pins: outputs write the station's values, for instance, and filters copy their
        // working fields.
        if (!kByType[m_types[i]])
            continue;
        BOOL fed = FALSE;
        for (int n = 0; n < m_inputCount[i] && !fed; ++n) {
            const int k = InputPinIndex(int(i), n);
            // A pin counts as fed only when it names a source, that element exists, and its kind
            // has a reader to hand out a value.
            fed = k >= 0 && Link(k).named && Link(k).source >= 0 && m_readers[size_t(Link(k).source)];
        }
        if (!fed)
            m_refreshers[i] = nullptr;
    }
}

void CFBDSimulator::RefreshCompare(CItemBase& e)
{
    CAnalogCompare& g = static_cast<CAnalogCompare&>(e);
    // The reference moves with the mode: modes 0 to 2 use pin 3 for Ay and so take the reference
    // on pin 4, while the others take it on pin 3. A pin value of 1234 becomes 12.34.
    TakePin(e, g.m_nMode <= 2 ? 4 : 3, 4, 0, 9999, g.m_fRef, 0.01);
    TakePin(e, 2, 4, 0, 9999, g.m_fAx, 0.01);
    if (g.m_nMode <= 2)
        TakePin(e, 3, 4, 0, 9999, g.m_fAy, 0.01);
}

void CFBDSimulator::RefreshArith(CItemBase& e)
{
    // The cast goes through the concrete block class first, since the position of the shared
    // arithmetic fields depends on that class.
    CArithmeticFields& a = e.m_nType == ELEM_AS ? static_cast<CArithmeticFields&>(static_cast<CAS&>(e))
                                                : static_cast<CArithmeticFields&>(static_cast<CMD&>(e));
    TakePin(e, 2, 6, S16_MIN, S16_MAX, a.m_nV1);
    TakePin(e, 3, 6, S16_MIN, S16_MAX, a.m_nV2);
    TakePin(e, 4, 6, S16_MIN, S16_MAX, a.m_nV3);
}

void CFBDSimulator::RefreshRegister(CItemBase& e)
{
    CDR& d = static_cast<CDR&>(e);
    const int index = PreparingIndex(e);
    if (!PinConnectedAt(index, 2))
        return;
    // The system register is written here whether or not the block is enabled; a disabled block
    // then reads it back in EvaluateRegister. Register 208, for example, lands at index 7.
    d.m_nPreset = AnalogValueAt(index, 2, 6);
    // A register above 200 is a system register: its input goes there.
    if (d.m_nRegister > 200 && d.m_nRegister <= 240)
        m_run.m_SystemRegisters[d.m_nRegister - CFBDRunValues::FIRST_SYSTEM_REGISTER] = d.m_nPreset;
}

void CFBDSimulator::RefreshMux(CItemBase& e)
{
    CMX& x = static_cast<CMX&>(e);
    for (int k = 0; k < 4; ++k)
        TakePin(e, 4 + k, 6, S16_MIN, S16_MAX, x.m_nPreset[k]);
}

void CFBDSimulator::RefreshPid(CItemBase& e)
{
    CPID& p = static_cast<CPID&>(e);
    TakePin(e, 2, 6, S16_MIN, S16_MAX, p.m_nSV);
    TakePin(e, 3, 6, S16_MIN, S16_MAX, p.m_nPV);
    int* fields[] = { &p.m_nTs, &p.m_nKp, &p.m_nTi, &p.m_nTd };
    for (int k = 0; k < 4; ++k)
        TakePin(e, 4 + k, 6, 0, 9999, *fields[k]);
}

void CFBDSimulator::RefreshRamp(CItemBase& e)
{
    CAR& r = static_cast<CAR&>(e);
    for (int k = 0; k < 3; ++k)
        TakePin(e, 4 + k, 6, -10000, 20000, r.m_nLevel[k]);
    TakePin(e, 7, 6, 0, 20000, r.m_nLevel[3]);
    TakePin(e, 8, 6, 0, 10000, r.m_nRate);
    // Hundredths again: the limits 0 to 1000 give a gain between 0 and 10.
    TakePin(e, 9, 6, 0, 1000, r.m_fGain, 0.01);
    TakePin(e, 10, 6, -10000, 10000, r.m_nOffset);
}

void CFBDSimulator::RefreshFilter(CItemBase& e)
{
    CFilter& f = static_cast<CFilter&>(e);
    TakePin(e, 2, 4, 0, 9999, f.m_nPreset);
    if (f.m_nMode == FILTER_MODE_AVERAGE)
        TakePin(e, 3, 4, 0, 9999, f.m_nSn);
    // The rules work on these copies, which must be renewed at every refresh, including when no
    // pin is connected and the presets are plain constants.
    f.m_nCurSource = f.m_nPreset;
    f.m_nCurSn = f.m_nSn;
}

// The analog outputs: a connected input sets the output and its constant;
// AQ outputs are limited by their channel's output mode (the station's, which
// DR208-DR211 show) and give their 12-bit code.
void CFBDSimulator::RefreshOutputs(CItemBase& e)
{
    const BOOL aq = e.m_nType == ELEM_AQ;
    // A reference into the block, so a value taken from the input below replaces the constant and
    // remains after the input is disconnected.
    int& constant = aq ? static_cast<CAQ&>(e).m_nPreset : static_cast<CNAQ&>(e).m_nPreset;
    const int n = ChannelOf(e);
    const int limit = aq ? CFBDProgram::ANALOG_CHANNELS : CFBDProgram::NET_ANALOG_OUTPUTS;
    int mode = 0;
    // Channels beyond AQ_CHANNELS have no mode of their own and keep mode 0, hence the 1000 limit.
    if (aq && n >= 1 && n <= CFBDProgram::AQ_CHANNELS) {
        mode = m_p.m_nAqMode[n - 1];
        m_run.m_SystemRegisters[208 - CFBDRunValues::FIRST_SYSTEM_REGISTER + n - 1] = mode;
    }
    int value = 0;
    int output = constant;
    const int index = PreparingIndex(e);
    // The query also succeeds when the pin delivers nothing, so the connection is tested
    // separately. A connected pin without a value leaves `value` at 0 and drives the output to 0.
    if (PinBoolValueAt(index, 1, 6, value) && PinConnectedAt(index, 1)) {
        if (aq)
            value = std::min(value, mode == 1 || mode == 3 ? 500 : 1000);
        output = constant = value;
    }
    // Only the output is cut at zero; the constant keeps a negative value as received.
    output = std::max(0, output);
    if (n < 1 || n > limit)
        return;
    if (!aq) {
        m_p.m_nNaqValue[n] = output;
        return;
    }
    m_p.m_nAqValue[n] = output;
    // Scales 0 to 1000 onto 0 to 4095 with integer division, so 500 gives 2047. Channels 1 to 4
    // show in DR212 to DR215.
    if (n <= 4)
        m_run.m_SystemRegisters[212 - CFBDRunValues::FIRST_SYSTEM_REGISTER + n - 1] = output * 4095 / 1000;
}

int CFBDSimulator::EvaluateCompare(int i)
{
    CAnalogCompare& g = static_cast<CAnalogCompare&>(ElementAt(i));
    const int enable = In(i, 1, 0);
    // RefreshCompare overwrites m_fAx while a pin feeds it, so an unconnected input goes back to
    // the configured value here. This happens even when the block is disabled.
    if (!Connected(i, 2))
        g.m_fAx = g.m_fPresetAx;
    float ay = 0;
    if (g.m_nMode <= 2) {
        if (!Connected(i, 3))
            g.m_fAy = g.m_fPresetAy;
        ay = g.m_fAy;
    }
    if (!enable)
        return 0;
    const float ax = g.m_fAx, r = g.m_fRef;
    // Modes 0 and 5 test a band: with Ay 5 and reference 1, mode 0 holds from 4 to 6, and mode 5
    // is the same band around zero. Modes 6 and 7 are equal and unequal within the slack.
    switch (g.m_nMode) {
    case 0: return ay - r - EPSILON <= ax && ax <= ay + r + EPSILON;
    case 1: return ax <= ay + EPSILON;
    case 2: return ax >= ay - EPSILON;
    case 3: return ax <= r + EPSILON;
    case 4: return ax >= r - EPSILON;
    case 5: return -r - EPSILON <= ax && ax <= r + EPSILON;
    case 6: return r - EPSILON < ax && ax < r + EPSILON;
    case 7: return ax < r - EPSILON || ax > r + EPSILON;
    default: return 0;
    }
}

int CFBDSimulator::EvaluateArith(int i)
{
    CItemBase& e = ElementAt(i);
    CArithmeticFields& a = e.m_nType == ELEM_AS ? static_cast<CArithmeticFields&>(static_cast<CAS&>(e))
                                                : static_cast<CArithmeticFields&>(static_cast<CMD&>(e));
    // Disabled, the block reports 0 and keeps its last number.
    if (!In(i, 1, 0))
        return 0;
    long long r = 0;
    if (e.m_nType == ELEM_AS) {
        r = (long long)a.m_nV1 + a.m_nV2 - a.m_nV3;
    } else {
        if (a.m_nV3 == 0)
            return 1; // division by zero: flagged, the result kept
        // Multiplying first keeps precision: 7 * 3 / 2 gives 10, where dividing first would give
        // 7. The cast makes the whole calculation 64-bit, and the quotient is cut toward zero.
        r = (long long)a.m_nV1 * a.m_nV2 / a.m_nV3;
    }
    int overflow = 0;
    a.m_nCurrent = Saturate(r, overflow);
    return overflow;
}

int CFBDSimulator::EvaluateRegister(int i)
{
    CDR& d = static_cast<CDR&>(ElementAt(i));
    // While disabled, a system register's block follows the register, and any other block holds
    // its last value.
    if (!In(i, 1, 0)) {
        if (d.m_nRegister > 200 && d.m_nRegister <= 240)
            d.m_nCurrent = m_run.m_SystemRegisters[d.m_nRegister - CFBDRunValues::FIRST_SYSTEM_REGISTER];
        return 0;
    }
    int x = d.m_nPreset;
    // With unsigned registers -5 becomes 0; with signed ones it stays -5 and 40000 becomes 32767.
    if (m_run.m_bDrSigned == 0)
        x = std::max(0, std::min(65535, x));
    else if (m_run.m_bDrSigned == 1)
        x = std::max(S16_MIN, std::min(S16_MAX, x));
    d.m_nCurrent = x;
    return 1;
}

int CFBDSimulator::EvaluateMux(int i)
{
    CMX& x = static_cast<CMX&>(ElementAt(i));
    const int enable = In(i, 1, 0);
    const int s1 = In(i, 2, 0) != 0, s2 = In(i, 3, 0) != 0;
    // V0 neither, V1 S2 alone, V2 S1 alone, V3 both.
    x.m_nCurrent = enable ? x.m_nPreset[s1 * 2 + s2] : 0;
    return enable;
}

int CFBDSimulator::EvaluatePid(int i)
{
    CPID& p = static_cast<CPID&>(ElementAt(i));
    const int prev = Prev(i, 1, 0);
    // The enable is recorded on its pin so that a later scan can find it as the previous value and
    // detect the edge. The block's digital result is the error flag, not the enable.
    const int enable = In(i, 1, 0, TRUE);
    int error = 0;
    p.Simulate(enable, prev, error);
    return error;
}

int CFBDSimulator::EvaluateRamp(int i)
{
    CAR& r = static_cast<CAR&>(ElementAt(i));
    const int enPrev = Prev(i, 1, 0), stPrev = Prev(i, 3, 0);
    const int en = In(i, 1, 0, TRUE), sel = In(i, 2, 0, TRUE), st = In(i, 3, 0, TRUE);
    r.Simulate(en, sel, st, enPrev, stPrev);
    return r.m_nValue;
}

int CFBDSimulator::EvaluateFilter(int i)
{
    CFilter& f = static_cast<CFilter&>(ElementAt(i));
    const int prev = Prev(i, 1, 0);
    // The enable is recorded before the early return, so switching off is remembered and the next
    // switch-on counts as a fresh start. The current number is held meanwhile.
    if (!In(i, 1, 0, TRUE))
        return 0;
    int* w = f.m_nWork2;
    switch (f.m_nMode) {
    case FILTER_MODE_FILTER:
        return FilterStages{ f.m_nCurSource, w[0], w[1], w[2], w[3], w[4],
                             f.m_samples[0], f.m_samples[1], f.m_samples[2], f.m_nCurrent }
            .Run(f.m_nSampling);
    case FILTER_MODE_AVERAGE:
        return FilterAverage{ f.m_nCurSource, prev, f.m_nCurSn, f.m_nTimeBase, f.m_samples[0], f.m_nCurrent }
            .Run();
    case FILTER_MODE_MAX:
        // The first enabled scan loads the input and later ones keep the larger value: 300 then
        // 250 stays 300, but switching off and on at 250 restarts from 250. The minimum mode works
        // the same way downward.
        f.m_nCurrent = prev ? std::max(f.m_nCurrent, f.m_nPreset) : f.m_nCurSource;
        return 1;
    case FILTER_MODE_MIN:
        f.m_nCurrent = prev ? std::min(f.m_nCurrent, f.m_nPreset) : f.m_nPreset;
        return 1;
    default: return 1;
    }
}
