// The PID block's simulation step: an incremental PID in the 16-bit value
// range, one step per sampling time measured on the simulation clock. The
// scale factors Ts / 100, Ti / 10 and Td / 10 are taken in floating point,
// so the defaults (all 1) give 0.01 and 0.1 rather than a division by 0.
#include "fbd/CPID.h"

#include "fbd/FBDSimClock.h"

namespace {

const int kMax = 32767;
const int kMin = -32768;

int Clamp(long long value)
{
    return value > kMax ? kMax : value < kMin ? kMin : int(value);
}

double ClampReal(double value)
{
    return value > kMax ? kMax : value < kMin ? kMin : value;
}

} // namespace

void CPID::Initialise(int e, LONGLONG now)
{
    m_nPrevError = e;
    m_nPrevPV2 = m_nPV;
    m_nPrevPV = m_nPV;
    const double kp = m_nKp / 100.0;
    const double ts = m_nTs / 100.0;
    m_fAccum = float(m_nTi != 0 ? kp * (e + ts * e / (m_nTi / 10.0)) : kp * e);
    m_llLastStep = now;
}

void CPID::Step(int e, LONGLONG now)
{
    const double kp = m_nKp / 100.0;
    const double ts = m_nTs / 100.0;
    const float d = float(
        ClampReal((2.0 * m_nPrevPV - m_nPV - m_nPrevPV2) * (m_nTd / 10.0) / ts));
    double increment;
    if (m_nTi != 0) {
        const float i = float(ClampReal(ts * e / (m_nTi / 10.0)));
        increment = kp * ((e - m_nPrevError) + double(i) + double(d));
    } else {
        increment = kp * ((e - m_nPrevError) + double(d));
    }
    m_fAccum = float(ClampReal(double(m_fAccum) + ClampReal(increment)));
    m_nMV = int(m_fAccum);
    m_nPrevError = e;
    m_nPrevPV2 = m_nPrevPV;
    m_nPrevPV = m_nPV;
    m_llLastStep = now;
}

void CPID::Simulate(int enable, int enablePrev, int& error)
{
    m_nSV = Clamp(m_nSV);
    m_nPV = Clamp(m_nPV);
    if (m_nTs > kMax)
        m_nTs = kMax;
    error = 1;
    if (m_nTs == 0 && enable)
        return;
    if (m_nKp > kMax)
        m_nKp = kMax;
    if (m_nKp == 0 && enable)
        return;
    if (m_nTi > kMax)
        m_nTi = kMax;
    if (m_nTd > kMax)
        m_nTd = kMax;
    error = 0;
    if (!enable)
        return;
    const LONGLONG now = FBDSimClock().Counter();
    const double elapsed = ElapsedMilliseconds(m_llLastStep, now);
    const int e = Clamp((long long)m_nSV - m_nPV);
    if (enablePrev == 0)
        Initialise(e, now);
    else if (m_nTs <= elapsed)
        Step(e, now);
}
