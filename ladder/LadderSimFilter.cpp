// The simulated F blocks: three-stage sampling filter, time average over a
// period, peak hold and valley hold. Averages drop the largest and the
// smallest sample; long averages are taken chunk by chunk.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderSimBlocks.h"
#include "link/OperandKind.h"

#include <algorithm>
#include <vector>

namespace {

const size_t STAGE_SAMPLES = 5;
const size_t CHUNK_SAMPLES = 1000;

void Append(std::vector<int>& queue, int value, size_t keep)
{
    queue.push_back(value);
    if (queue.size() > keep)
        queue.erase(queue.begin(), queue.end() - long(keep));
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

int Sample(SimFilterState& s, int sub)
{
    int out = 0;
    Append(s.queue1, s.input, STAGE_SAMPLES);
    s.stage1 = StageMean(s.queue1);
    Append(s.queue2, s.stage1, STAGE_SAMPLES);
    ++s.count1;
    out |= sub == 1;
    if (s.count1 > 4) {
        while (s.count1 > 4)
            s.count1 -= 5;
        s.stage2 = MeanOf(s.queue2);
        Append(s.queue3, s.stage2, STAGE_SAMPLES);
        ++s.count2;
        out |= sub == 2;
        if (s.count2 > 4) {
            while (s.count2 > 4)
                s.count2 -= 5;
            s.stage3 = MeanOf(s.queue3);
            out |= sub == 3;
        }
    }
    if (out)
        s.output = sub == 1 ? s.stage1 : sub == 2 ? s.stage2 : s.stage3;
    return out;
}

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

int Average(SimFilterState& s, int sub)
{
    const long long unit = sub == 1 ? 10 : sub == 2 ? 100 : sub == 3 ? 1000 : 60000;
    const long long k = std::max(1LL, s.period * unit / 400);
    if (!s.enablePrev)
        s.queue1.clear();
    s.queue1.push_back(s.input);
    if ((long long)s.queue1.size() < k)
        return 0;
    s.output = LongMean(s.queue1);
    s.queue1.clear();
    return 1;
}

} // namespace

int SimulateFilter(CLadderProgram& p, int i)
{
    const BYTE* r = p.BlockRecord(BLOCK_F, i + 1);
    if (!r)
        return 0;
    p.ResolveBlockParams(OPKIND_F, i);
    SimFilterState& s = p.m_SimFilters[i];
    if (!s.enable) {
        s.output = 0;
        return 0;
    }
    s.outputPrev = s.output;
    const int sub = r[1] & 0x0F;
    const BOOL rising = !s.enablePrev;
    switch (RecordMode(r)) {
    case 1: return Sample(s, sub);
    case 2: return Average(s, sub);
    case 3: s.output = rising ? s.input : std::max(s.output, s.input); return 1;
    case 4: s.output = rising ? s.input : std::min(s.output, s.input); return 1;
    default: return 1;
    }
}
