// The simulated value blocks of plain arithmetic: add/subtract AS,
// multiply/divide MD with their error outputs, the multiplexer MX and the
// MU block. Results saturate to 16 bits as the controller's do.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderSimBlocks.h"
#include "link/OperandKind.h"

// Works out one value block per call: ResolveBlockParams runs before the state is read, and the
// result goes into the state's output field, while the return value carries only the enable of MU
// and is otherwise 0. The arithmetic blocks report a failed result through the two-byte reference
// at offset 10 of the record. They write 0 there only when disabled, so a later in-range result
// does not clear the error.
void SetErrorOutput(CLadderProgram& p, const unsigned char* output, int value)
{
    if (output[0] == 1)
        WriteSlot(p, StatusRange('M'), output[1] - 1, value);
    else if (output[0] == 2)
        WriteSlot(p, StatusRange('N'), output[1] - 1, value);
}

int SimulateAddSub(CLadderProgram& p, const LadderBlockCall& block)
{
    const int i = block.index;
    const BYTE* r = block.record;
    if (!r)
        return 0;
    p.ResolveBlockParams(OPKIND_AS, block);
    SimArithState& s = p.m_SimAddSub[i];
    if (!s.enable) {
        SetErrorOutput(p, r + 10, 0);
        return 0;
    }
    s.outputPrev = s.output;
    // The 64-bit sum cannot wrap before the range test: 30000 + 10000 - 0 gives 40000, which sets
    // the error and is stored as 32767.
    const long long v = (long long)s.a + s.b - s.c;
    if (v > 32767 || v < -32768)
        SetErrorOutput(p, r + 10, 1);
    s.output = int(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
    return 0;
}

int SimulateMulDiv(CLadderProgram& p, const LadderBlockCall& block)
{
    const int i = block.index;
    const BYTE* r = block.record;
    if (!r)
        return 0;
    p.ResolveBlockParams(OPKIND_MD, block);
    SimArithState& s = p.m_SimMulDiv[i];
    if (!s.enable) {
        SetErrorOutput(p, r + 10, 0);
        return 0;
    }
    s.outputPrev = s.output;
    // The product is formed in 64 bits: form-2 values reach 159999.
    const long long v = s.c != 0 ? (long long)s.a * s.b / s.c : 0;
    if (s.c == 0 || v > 32767 || v < -32768) {
        SetErrorOutput(p, r + 10, 1);
        // A zero divisor has already made v 0, so it falls past the first test and stores 0; what
        // remains is an underflow.
        s.output = v >= 32768 ? 32767 : s.c == 0 ? 0 : -32768;
    } else {
        s.output = int(v);
    }
    return 0;
}

int SimulateMux(CLadderProgram& p, const LadderBlockCall& block)
{
    const int i = block.index;
    const BYTE* r = block.record;
    if (!r)
        return 0;
    p.ResolveBlockParams(OPKIND_MX, block);
    SimMuxState& s = p.m_SimMux[i];
    const int s1 = p.GetOperandState(char(r[14]), r[15] - 1);
    const int s2 = p.GetOperandState(char(r[16]), r[17] - 1);
    // The first selector is the high bit: s1 on with s2 off picks value3, and both off picks
    // value1.
    if (!s.enable)
        s.output = 0;
    else
        s.output = s1 ? (s2 ? s.value4 : s.value3) : (s2 ? s.value2 : s.value1);
    return 0;
}

int SimulateMu(CLadderProgram& p, const LadderBlockCall& block)
{
    if (!block.record)
        return 0;
    p.ResolveBlockParams(OPKIND_MU, block);
    return p.m_SimMu[block.index].enable ? 1 : 0;
}
