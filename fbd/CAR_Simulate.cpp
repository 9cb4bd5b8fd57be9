// The analog ramp's simulation step, timed in real time by the simulation
// clock. Mode 1: disabled -> hold at the start/stop level for 100 ms ->
// level ramp -> on a stop edge, ramp back to the start/stop level -> hold ->
// output Offset / Gain until disabled. Mode 2: one step of MaxL / (10 Ta)
// per call from 100 ms after the enable edge on.
#include "fbd/CAR.h"

#include "link/SimClock.h"
#include "link/SimKernels.h"

void CAR::Simulate(int en, int sel, int st, int enPrev, int stPrev)
{
    if (m_nMode == 1)
        SimulateLevels(en, sel, st, enPrev, stPrev);
    else
        SimulateSteps(en, sel, st, enPrev);
}

void CAR::StartHold(LONGLONG now)
{
    m_fRamp = float(m_nLevel[3] / m_fGain);
    m_nCurrent = int(m_fRamp);
    m_bStartPhase = 1;
    m_llStamp = now;
}

void CAR::SimulateLevels(int en, int sel, int st, int enPrev, int stPrev)
{
    const int level1 = m_nLevel[0], level2 = m_nLevel[1], startStop = m_nLevel[3];
    if (en == 0) {
        m_bStop = 0;
        m_bStartPhase = 0;
        m_nCurrent = 0;
        m_fRamp = 0.0f;
        return;
    }
    if (m_fGain == 0.0f) {
        m_nValue = 1;
        return;
    }
    m_nValue = 0;
    const LONGLONG now = SimClock().Counter();
    if (enPrev == 0) {
        StartHold(now);
        return;
    }
    if (st == 1 && stPrev == 0) {
        m_bStop = 1;
        m_bStartPhase = 0;
        m_llStamp = now;
        return;
    }
    const double elapsed = ElapsedMilliseconds(m_llStamp, now);
    const double step = elapsed / 1000.0 * m_nRate;
    if (m_bStartPhase) {
        if (elapsed < 100) {
            m_fRamp = float(startStop / m_fGain);
            m_nCurrent = int(m_fRamp);
        } else {
            m_bStartPhase = 0;
            m_llStamp = now;
            if (m_bStop) {
                m_fRamp = float(m_nOffset / m_fGain);
                m_nCurrent = int(m_fRamp);
            }
        }
        return;
    }
    const float level = m_fRamp * m_fGain + float(m_nOffset);
    if (m_bStop) {
        const float target = float(startStop + m_nOffset);
        const bool down = float(m_nOffset) < level;
        const float moved = float(down ? level - step : level + step);
        const bool arrived = down ? moved <= target : moved >= target;
        if (arrived) {
            if (moved != float(m_nOffset))
                StartHold(now);
            return;
        }
        // On the way back the level moves as the level ramp stores it.
        m_fRamp = (moved - float(m_nOffset)) / m_fGain;
        m_nCurrent = int(m_fRamp);
        m_llStamp = now;
        return;
    }
    const float target = float(sel != 0 ? level2 : level1);
    float moved = level;
    if (target > level) {
        moved = float(level + step);
        if (target < moved)
            moved = target;
    } else {
        moved = float(level - step);
        if (target > moved)
            moved = target;
    }
    m_fRamp = (moved - float(m_nOffset)) / m_fGain;
    m_nCurrent = int(m_fRamp);
    m_llStamp = now;
}

// The ramp towards a selected level, as the ladder AR block runs it.
void CAR::SimulateSteps(int en, int sel, int st, int enPrev)
{
    RampToLevel step{ en, enPrev, sel, st, { m_nLevel[0], m_nLevel[1], m_nLevel[2], m_nLevel[3] },
                      m_nRate, m_fGain, SimClock().Counter(), m_nCurrent, m_llStamp };
    m_nValue = step.Run();
}
