// The PID block's simulation step: the incremental PID the ladder PI block
// runs too (link/SimKernels.h), one step per sampling time measured on the
// simulation clock. The scale factors Ts / 100, Ti / 10 and Td / 10 are taken
// in floating point, so the defaults (all 1) give 0.01 and 0.1 rather than a
// division by 0.
#include "fbd/CPID.h"

#include "link/SimClock.h"

namespace {

const int kMax = 32767;
const int kMin = -32768;

int Clamp(long long value)
{
    return value > kMax ? kMax : value < kMin ? kMin : int(value);
}

} // namespace

PidLoop CPID::Loop()
{
    return PidLoop{ m_nKp, m_nTs, m_nTi, m_nTd, m_nPV, m_nPrevError, m_nPrevPV, m_nPrevPV2, m_fAccum };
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
    const LONGLONG now = SimClock().Counter();
    const double elapsed = ElapsedMilliseconds(m_llLastStep, now);
    const int e = Clamp((long long)m_nSV - m_nPV);
    if (enablePrev == 0) {
        Loop().Start(e);
        m_llLastStep = now;
    } else if (m_nTs <= elapsed) {
        m_nMV = Loop().Step(e);
        m_llLastStep = now;
    }
}
