// The shared PID and ramp steps of the ladder and FBD simulations.
#include "link/SimKernels.h"

#include "link/CProgramBase.h"
#include "link/SimClock.h"

#include <algorithm>

namespace {

float Limit(float v)
{
    return v < -32768.0f ? -32768.0f : v > 32767.0f ? 32767.0f : v;
}

const size_t STAGE_SAMPLES = 5;
const size_t CHUNK_SAMPLES = 1000;

// A full window slides down in place: no erase from the front each sample.
void Append(std::vector<int>& queue, int value, size_t keep)
{
    if (keep > 0 && queue.size() >= keep) {
        std::copy(queue.end() - long(keep - 1), queue.end(), queue.begin());
        queue.resize(keep - 1);
    }
    queue.push_back(value);
}

int MeanOf(const std::vector<int>& queue)
{
    return CProgramBase::TrimmedMean(queue.data(), int(queue.size()));
}

// The stage mean over a full window: missing samples count as 0.
int StageMean(const std::vector<int>& queue)
{
    int v[STAGE_SAMPLES] = {};
    for (size_t k = 0; k < queue.size() && k < STAGE_SAMPLES; ++k)
        v[k] = queue[k];
    return CProgramBase::TrimmedMean(v, int(STAGE_SAMPLES));
}

// Long windows are averaged a thousand samples at a time; a last chunk
// exists only when samples are left for it.
int LongMean(const std::vector<int>& samples)
{
    if (samples.size() <= CHUNK_SAMPLES)
        return MeanOf(samples);
    std::vector<int> means;
    for (size_t at = 0; at < samples.size(); at += CHUNK_SAMPLES) {
        const size_t end = std::min(samples.size(), at + CHUNK_SAMPLES);
        means.push_back(MeanOf(std::vector<int>(samples.begin() + long(at), samples.begin() + long(end))));
    }
    return MeanOf(means);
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

int FilterStages::Run(int sub)
{
    int out = 0;
    Append(samples1, input, STAGE_SAMPLES);
    mean1 = StageMean(samples1);
    Append(samples2, mean1, STAGE_SAMPLES);
    ++steps1;
    out |= sub == 1;
    if (steps1 > 4) {
        steps1 %= 5;
        mean2 = MeanOf(samples2);
        Append(samples3, mean2, STAGE_SAMPLES);
        ++steps2;
        out |= sub == 2;
        if (steps2 > 4) {
            steps2 %= 5;
            mean3 = MeanOf(samples3);
            out |= sub == 3;
        }
    }
    if (out)
        output = sub == 1 ? mean1 : sub == 2 ? mean2 : mean3;
    return out;
}

int FilterAverage::Run()
{
    const long long unit = timeBase == 1 ? 10 : timeBase == 2 ? 100 : timeBase == 3 ? 1000 : 60000;
    const long long k = std::max(1LL, period * unit / 400);
    if (!enablePrev)
        samples.clear();
    samples.push_back(input);
    if ((long long)samples.size() < k)
        return 0;
    output = LongMean(samples);
    samples.clear();
    return 1;
}
