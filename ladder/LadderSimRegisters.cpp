// The simulated analog comparators G01-G1F, data registers DR01-DRF0 and
// log blocks LG01-LG0F: compare evaluated values, hold a value while
// enabled, record a value at a rising input.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderSimBlocks.h"
#include "link/OperandKind.h"

// Runs one scan of a comparator, data register or log block and answers 0 or 1. With a record and
// an index in range, each function calls ResolveBlockParams before it reads the block's state, so
// enable and operands are taken after that call. A disabled block gives 0.
int SimulateComparator(CLadderProgram& p, const LadderBlockCall& block)
{
    const int i = block.index;
    const BYTE* r = block.record;
    if (!r)
        return 0;
    p.ResolveBlockParams(OPKIND_G, block);
    const SimCompareState& g = p.m_SimCompares[i];
    if (!g.enable)
        return 0;
    switch (RecordMode(r)) {
    case 0: return 1;
    // A window of c on both sides of b, ends included: b = 100 and c = 5 accept a from 95 to 105.
    case 1: return g.b - g.c <= g.a && g.a <= g.b + g.c;
    case 2: return g.a <= g.b;
    case 3: return g.a >= g.b;
    case 4: return g.a <= g.c;
    case 5: return g.a >= g.c;
    case 6: return g.a == g.c;
    case 7: return g.a != g.c;
    default: return 0;
    }
}

int SimulateDataRegister(CLadderProgram& p, const LadderBlockCall& block)
{
    const int i = block.index;
    const BYTE* r = block.record;
    if (!r || i >= SIM_REGISTER_COUNT)
        return 0;
    p.ResolveBlockParams(OPKIND_DR, block);
    const SimRegisterState& s = p.m_SimRegisters[i];
    if (s.enable) {
        const int v = p.EvaluateParam(r + 1);
        // Type 0 holds an unsigned word, other types a signed one: -5 is kept as 0 or as -5, 70000
        // as 65535 or as 32767.
        p.m_RegisterValues[i] = p.m_nRegisterType == 0 ? Clamp(v, 0, 65535) : Clamp(v, -32768, 32767);
    }
    return s.enable ? 1 : 0;
}

int SimulateLogBlock(CLadderProgram& p, const LadderBlockCall& block)
{
    const int i = block.index;
    const BYTE* r = block.record;
    if (!r || i >= SIM_SMALL_COUNT)
        return 0;
    p.ResolveBlockParams(OPKIND_LG, block);
    // Log blocks share the register arrays, behind the 240 data registers: log index 0 is entry
    // 240.
    const SimRegisterState& s = p.m_SimRegisters[SIM_REGISTER_COUNT + i];
    if (!s.enable || s.enablePrev)
        return 0;
    p.m_RegisterValues[SIM_REGISTER_COUNT + i] = Clamp(p.EvaluateParam(r + 2), 0, 32767);
    return 1;
}
