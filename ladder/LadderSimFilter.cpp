// The simulated F blocks: three-stage sampling filter and time average over
// a period (link/SimKernels.h), peak hold and valley hold.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderSimBlocks.h"
#include "link/OperandKind.h"
#include "link/SimKernels.h"

#include <algorithm>

// Runs one filter block per scan, leaving the filtered value in the state's output and returning 1
// while enabled. The record's mode chooses a kernel or a hold; disabling clears the output.
int SimulateFilter(CLadderProgram& p, const LadderBlockCall& block)
{
    const int i = block.index;
    const BYTE* r = block.record;
    if (!r)
        return 0;
    p.ResolveBlockParams(OPKIND_F, block);
    SimFilterState& s = p.m_SimFilters[i];
    if (!s.enable) {
        s.output = 0;
        return 0;
    }
    s.outputPrev = s.output;
    const int sub = r[1] & 0x0F;
    // The first enabled scan must seed the holds with the input: the output was cleared to 0, and
    // a valley hold of positive inputs would otherwise stay at 0.
    const BOOL rising = !s.enablePrev;
    switch (RecordMode(r)) {
    case 1: return FilterStages{ s.input, s.count1, s.count2, s.stage1, s.stage2, s.stage3,
                                 s.queue1, s.queue2, s.queue3, s.output }.Run(sub);
    case 2: return FilterAverage{ s.input, s.enablePrev, s.period, sub, s.queue1, s.output }.Run();
    case 3: s.output = rising ? s.input : std::max(s.output, s.input); return 1;
    case 4: s.output = rising ? s.input : std::min(s.output, s.input); return 1;
    default: return 1;
    }
}
