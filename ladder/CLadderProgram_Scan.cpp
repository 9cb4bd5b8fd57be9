// The simulation scan: the power flow through each line's contacts and
// links, the coils in line order with the dispatch of block coils to their
// kinds, the simulated clocks between scans, and the reset of everything a
// simulation leaves behind.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderSimBlocks.h"
#include "ladder/LadderSimHost.h"
#include "ladder/LadderSimScan.h"
#include "link/OperandKind.h"

#include <cctype>
#include <cstring>

namespace {

const char LINK_DOWN = 3;
const char LINK_THROUGH = 5;

int Contacts(const CLadderProgram& p)
{
    return p.CellsPerLine() - 1;
}

BOOL LinksDown(const CLadderProgram& p, int line, int cell)
{
    const char link = LineText(p, line)[4 * cell + 3];
    return link == LINK_DOWN || link == LINK_THROUGH;
}

void SetEdgeState(CLadderProgram& p, int line, int cell)
{
    const char kind = LineText(p, line)[4 * cell];
    const SimPowerFlow& f = p.m_PowerFlow[line][cell];
    if (kind == 'D')
        p.m_CellStateTable[line][cell] = f.previous == -1 && f.current == 1;
    else if (kind == 'd')
        p.m_CellStateTable[line][cell] = f.previous == 1 && f.current == -1;
}

// Power into column c of lines first..last, joined at the right end of
// column c - 1 by vertical links.
void PowerChain(CLadderProgram& p, int c, int first, int last)
{
    BOOL powered = FALSE;
    for (int k = first; k <= last && !powered; ++k)
        powered = p.m_PowerFlow[k][c - 1].current == 1 && p.m_CellStateTable[k][c - 1] == 1;
    for (int k = first; k <= last; ++k) {
        SimPowerFlow& f = p.m_PowerFlow[k][c];
        f.previous = f.current;
        f.current = powered ? 1 : -1;
        if (c < Contacts(p))
            SetEdgeState(p, k, c);
    }
}

} // namespace

void WorkOutPowerFlow(CLadderProgram& p)
{
    const int lines = p.m_nLineCapacity;
    for (int k = 0; k < lines; ++k) {
        p.m_PowerFlow[k][0].previous = p.m_PowerFlow[k][0].current;
        p.m_PowerFlow[k][0].current = 1;
    }
    for (int c = 1; c <= Contacts(p); ++c)
        for (int r = 0; r < lines;) {
            int end = r;
            while (end + 1 < lines && LinksDown(p, end, c - 1))
                ++end;
            PowerChain(p, c, r, end);
            r = end + 1;
        }
}

int CoilPower(const CLadderProgram& p, int line)
{
    return p.m_PowerFlow[line][Contacts(p)].current == 1;
}

int CLadderProgram::GetOperandState(char letter, int index) const
{
    const char upper = char(std::toupper(static_cast<unsigned char>(letter)));
    if (!std::strchr("IXZQYMNTCRGFJK", upper) || upper == 0)
        return 0;
    const int value = ReadSlot(*this, StatusRange(upper), index);
    return upper == letter ? value : value == 0;
}

int CLadderProgram::SimulateLineCoil(char prefix, char letter, int index)
{
    switch (letter) {
    case 'C': return SimulateCounter(*this, index);
    case 'T': return SimulateTimer(*this, index);
    case 'R':
        if (prefix == 'D')
            return SimulateDataRegister(*this, index);
        if (prefix == 'A')
            return RunAnalogRamp(index);
        return SimulateClockSwitch(*this, index);
    case 'G': return prefix == 'L' ? SimulateLogBlock(*this, index) : SimulateComparator(*this, index);
    case 'S': return prefix == 'A' ? SimulateAddSub(*this, index) : SimulateSequencer(*this);
    case 'D': return SimulateMulDiv(*this, index);
    case 'I': return SimulatePid(*this, index);
    case 'X': return SimulateMux(*this, index);
    case 'U': return SimulateMu(*this, index);
    case 'F': return SimulateFilter(*this, index);
    case 'P': return SimulatePwm(*this, index);
    case 'L': return SimulateLinkBlock(*this, index);
    default: return 0;
    }
}

namespace {

// Where a block coil keeps its enable pair and its state slot.
struct CoilTarget {
    int* enable = nullptr;
    int* enablePrev = nullptr;
    int* slot = nullptr;
};

template <typename T, int N>
T* Record(T (&records)[N], int index)
{
    return index >= 0 && index < N ? &records[index] : nullptr;
}

template <typename T>
CoilTarget Pair(T* record, int* slot)
{
    CoilTarget t;
    if (record) {
        t.enable = &record->enable;
        t.enablePrev = &record->enablePrev;
        t.slot = slot;
    }
    return t;
}

CoilTarget EnableOnly(int* enable, int* slot)
{
    CoilTarget t;
    if (enable) {
        t.enable = enable;
        t.slot = slot;
    }
    return t;
}

CoilTarget TargetOf(CLadderProgram& p, char prefix, char letter, int i)
{
    auto slot = [&](SlotRange range) { return StatusSlot(p, range, i); };
    switch (letter) {
    case 'T': return Pair(Record(p.m_SimTimers, i), slot(StatusRange('T')));
    case 'C': return Pair(Record(p.m_SimCounters, i), slot(StatusRange('C')));
    case 'R':
        if (prefix == 'D')
            return Pair(i < SIM_REGISTER_COUNT ? Record(p.m_SimRegisters, i) : nullptr, slot(SLOTS_DR));
        if (prefix == 'A')
            return Pair(Record(p.m_SimRamp, i), slot(SLOTS_AR));
        return EnableOnly(Record(p.m_SimClockEnable, i), slot(StatusRange('R')));
    case 'G':
        if (prefix == 'L')
            return Pair(i >= 0 && i < SIM_SMALL_COUNT ? &p.m_SimRegisters[SIM_REGISTER_COUNT + i] : nullptr,
                        slot(StatusRange('G')));
        return EnableOnly(Record(p.m_SimCompares, i) ? &p.m_SimCompares[i].enable : nullptr,
                          slot(StatusRange('G')));
    case 'S':
        if (prefix == 'A')
            return Pair(Record(p.m_SimAddSub, i), slot(SLOTS_AS));
        return Pair(&p.m_SimSequencer, nullptr);
    case 'D': return Pair(Record(p.m_SimMulDiv, i), slot(SLOTS_MD));
    case 'I': return Pair(Record(p.m_SimPid, i), slot(SLOTS_PI));
    case 'X': return Pair(Record(p.m_SimMux, i), slot(SLOTS_MX));
    case 'U': return Pair(Record(p.m_SimMu, i), slot(SLOTS_MU));
    case 'F': return Pair(Record(p.m_SimFilters, i), slot(StatusRange('F')));
    case 'P': return Pair(Record(p.m_SimPwm, i), slot(StatusRange('P')));
    case 'L': return EnableOnly(Record(p.m_SimLinkEnable, i), slot(StatusRange('L')));
    default: return CoilTarget();
    }
}

BOOL CounterInMode7(const CLadderProgram& p, char letter, int i)
{
    return letter == 'C' && RecordMode(p.BlockRecord(BLOCK_C, i + 1)) == 7;
}

void RunBlockCoil(CLadderProgram& p, const char* coil, int power, BOOL firstScan)
{
    const char prefix = coil[0], letter = coil[1];
    const int i = CoilNumber(coil) - 1;
    CoilTarget t = TargetOf(p, prefix, letter, i);
    if (!t.enable || (letter == 'C' && firstScan))
        return;
    if (t.enablePrev && !CounterInMode7(p, letter, i))
        *t.enablePrev = *t.enable;
    *t.enable = power;
    const int state = p.SimulateLineCoil(prefix, letter, i);
    if (t.slot)
        *t.slot = state;
    else if (letter == 'S')
        p.m_SimSequencer.enable = state;
}

void RunPlainCoil(CLadderProgram& p, int line, const char* coil, int power)
{
    const char letter = coil[1];
    const SlotRange range = StatusRange(letter);
    int* slot = StatusSlot(p, range, CoilNumber(coil) - 1);
    if (!slot)
        return;
    const BYTE prefix = BYTE(coil[0]);
    if (letter == 'H' || (prefix != 0xE2 && prefix != 0xE3 && prefix != 'P'))
        *slot = power;
    else if (prefix == 0xE2 && power)
        *slot = 1;
    else if (prefix == 0xE3 && power)
        *slot = 0;
    else if (prefix == 'P' && power && p.m_PowerFlow[line][Contacts(p)].previous != 1)
        *slot = !*slot;
}

void WriteSequencerOutputs(CLadderProgram& p)
{
    const BYTE* r = p.BlockRecord(BLOCK_S, 1);
    const SimSequencerState& s = p.m_SimSequencer;
    const BOOL dropped = s.enablePrev && !s.enable;
    if (!r || (!s.enable && !dropped))
        return;
    const char kind = r[2] == 'M' || r[2] == 'N' || r[2] == 'Q' ? char(r[2]) : 'Y';
    for (int j = 1; j <= r[1]; ++j)
        WriteSlot(p, StatusRange(kind), r[3] - 1 + j - 1, s.enable && j == s.position);
}

void WriteAnalogOutputs(CLadderProgram& p)
{
    for (int k = 1; k <= SIM_AQ_COUNT; ++k)
        if (const BYTE* r = p.BlockRecord(BLOCK_AQ, k))
            p.m_AnalogChannels[4 + k - 1].value = Clamp(p.EvaluateParam(r + 1), 0, 4095);
}

void ClearFallingEdgeCells(CLadderProgram& p)
{
    for (int line = 0; line < p.m_nLineCapacity; ++line)
        for (int c = 0; c < Contacts(p); ++c)
            if (LineText(p, line)[4 * c] == 'd') {
                p.m_CellStateTable[line][c] = 0;
                p.m_PowerFlow[line][c] = SimPowerFlow();
            }
}

BOOL IsPlainCoil(char letter)
{
    return letter == 'Q' || letter == 'Y' || letter == 'M' || letter == 'N' || letter == 'H';
}

} // namespace

void RunSimulationScan(CLadderProgram& p, BOOL firstScan)
{
    if (firstScan)
        ClearFallingEdgeCells(p);
    p.UpdateCellStates(1);
    WorkOutPowerFlow(p);
    for (int line = 0; line < p.m_nLineCapacity; ++line) {
        const char* coil = CoilCell(p, line);
        if (coil[1] == ' ' || coil[1] == 0)
            continue;
        const int power = CoilPower(p, line);
        if (IsPlainCoil(coil[1]))
            RunPlainCoil(p, line, coil, power);
        else
            RunBlockCoil(p, coil, power, firstScan);
    }
    p.UpdateCellStates(2);
    WriteSequencerOutputs(p);
    WriteAnalogOutputs(p);
    p.m_SimClock = LadderSimHost().Now();
    LadderSimHost().RefreshInputStatus();
}

void AdvanceSimClock(CLadderProgram& p)
{
    for (int line = 0; line < p.m_nLineCapacity; ++line) {
        const char* coil = CoilCell(p, line);
        if (coil[1] != 'T')
            continue;
        const int n = CoilNumber(coil);
        if (n < 1 || n > SIM_TIMER_COUNT)
            continue;
        if (p.m_SimTimers[n - 1].running)
            p.m_SimTimers[n - 1].elapsed += 4.0f;
        if (RecordMode(p.BlockRecord(BLOCK_T, n)) == 7 && n < SIM_TIMER_COUNT && p.m_SimTimers[n].running)
            p.m_SimTimers[n].elapsed += 4.0f;
    }
}

void AdvanceFrequencyGate(CLadderProgram& p)
{
    p.m_fFrequencyGateTime += 0.5f;
}

void AdvancePwmPhase(CLadderProgram& p, int block)
{
    if (block >= 0 && block < SIM_PWM_COUNT)
        p.m_PwmPhaseTime[block] += 0.4f;
}
