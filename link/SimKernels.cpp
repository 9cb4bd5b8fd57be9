// The shared PID and ramp steps of the ladder and FBD simulations.
#include "link/SimKernels.h"

#include "link/SimClock.h"

namespace {

float Limit(float v)
{
    return v < -32768.0f ? -32768.0f : v > 32767.0f ? 32767.0f : v;
}

} // namespace

void PidLoop::Start(int e)
{
    errorPrev = e;
    pvPrev2 = pvPrev1 = pv;
    const float gain = kp / 100.0f;
    const float fe = float(e);
    accum = ti == 0 ? gain * fe : (ts / 100.0f * fe / (ti / 10.0f) + fe) * gain;
}

int PidLoop::Step(int e)
{
    const float period = ts / 100.0f;
    const float fe = float(e);
    const float d = Limit(td / 10.0f * float(2 * pvPrev1 - pv - pvPrev2) / period);
    float sum = fe - float(errorPrev) + d;
    if (ti != 0)
        sum = fe - float(errorPrev) + Limit(period * fe / (ti / 10.0f)) + d;
    accum = Limit(accum + Limit(sum * float(kp) / 100.0f));
    errorPrev = e;
    pvPrev2 = pvPrev1;
    pvPrev1 = pv;
    return int(accum);
}

int RampToLevel::Run()
{
    if (!enable) {
        output = 0;
        stamp = 0;
        return 0;
    }
    int target = levels[(select1 ? 2 : 0) + (select2 ? 1 : 0)];
    if (target > rate)
        target = rate;
    if (gain <= 0.0f) {
        output = 0;
        return 1;
    }
    if (!enablePrev) {
        stamp = now;
        output = 0;
        return 0;
    }
    if (ElapsedMilliseconds(stamp, now) < 100)
        return 0;
    // Compared before truncating: a move that reaches the target stops on it,
    // so a huge step never leaves the int range.
    const double step = double(float(rate) / gain) / 10.0;
    const double next = output < target ? output + step : output - step;
    if (output < target)
        output = next >= target ? target : int(next);
    else
        output = next <= target ? target : int(next);
    return 0;
}
