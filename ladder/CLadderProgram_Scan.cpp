// The simulation scan: the system markers, the power flow (LadderSimPower),
// the coils in line order with the dispatch of block coils to their kinds,
// the sequencer and analog outputs, the clock and the simulate-control
// rules (LadderSimRules), and the simulated clocks between scans.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderSimBlocks.h"
#include "ladder/LadderSimHost.h"
#include "ladder/LadderSimScan.h"
#include "link/OperandKind.h"
#include "link/SimClock.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// The status range of every operand letter a parameter or an input names,
// upper case (state) or lower case (inverted state), made once.
struct OperandStates {
    OperandStates()
    {
        for (const char* l = "IXZQYMNTCRGFJK"; *l; ++l) {
            const BYTE upper = BYTE(*l), lower = BYTE(std::tolower(upper));
            range[upper] = range[lower] = StatusRange(*l);
            inverted[lower] = true;
        }
    }
    SlotRange range[256] = {};
    bool inverted[256] = {};
};

const OperandStates kOperandStates;

} // namespace

int CLadderProgram::GetOperandState(char letter, int index) const
{
    const BYTE l = BYTE(letter);
    const int value = ReadSlot(*this, kOperandStates.range[l], index);
    return kOperandStates.inverted[l] ? value == 0 : value;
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

// A counter in the first scan records its input but does not count.
void RunBlockCoil(CLadderProgram& p, const LadderCoilStep& step, int power, BOOL firstScan)
{
    const char prefix = step.prefix, letter = step.letter;
    const int i = step.index;
    CoilTarget t = TargetOf(p, prefix, letter, i);
    if (!t.enable)
        return;
    if (t.enablePrev && !CounterInMode7(p, letter, i))
        *t.enablePrev = *t.enable;
    *t.enable = power;
    if (letter == 'C' && firstScan)
        return;
    const int state = p.SimulateLineCoil(prefix, letter, i);
    if (t.slot)
        *t.slot = state;
    else if (letter == 'S')
        p.m_SimSequencer.enable = state;
}

// Bit coils by their action: toggle on a rising edge (or under power in the
// first scan), set, reset, or follow the power.
void RunBitCoil(int& slot, char action, int power, int wasPowered, BOOL firstScan)
{
    switch (action) {
    case COIL_TOGGLES:
        if (power && (!wasPowered || firstScan))
            slot = !slot;
        break;
    case COIL_SETS:
        if (power)
            slot = 1;
        break;
    case COIL_RESETS:
        if (power)
            slot = 0;
        break;
    default: slot = power; break;
    }
}

char BitCoilAction(BYTE action)
{
    return action == 'P' ? COIL_TOGGLES : action == COIL_SET ? COIL_SETS : action == COIL_RESET ? COIL_RESETS
                                                                                                : COIL_FOLLOWS;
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

// A falling-edge contact sees no edge in the first scan: the power at its
// left end has no earlier value then.
void ClearFallingEdgeCells(CLadderProgram& p)
{
    const int contacts = p.CellsPerLine() - 1;
    for (int line = 0; line < p.m_nLineCapacity && line < SIM_LINES; ++line)
        for (int c = 0; c < contacts; ++c)
            if (LineText(p, line)[4 * c] == 'd') {
                p.m_CellStateTable[line][c] = 0;
                p.m_PowerFlow[line][c] = SimPowerFlow();
            }
}

BOOL IsBitCoil(char letter)
{
    return letter == 'Q' || letter == 'Y' || letter == 'M' || letter == 'N' || letter == 'K';
}

// M31 is on in the first scan, M32 changes every scan.
void StepSystemMarkers(CLadderProgram& p, BOOL firstScan)
{
    int* m32 = StatusSlot(p, StatusRange('M'), MARKER_TOGGLE - 1);
    *m32 = !*m32;
    if (firstScan)
        WriteSlot(p, StatusRange('M'), MARKER_FIRST_SCAN - 1, 1);
}

void RunCoils(CLadderProgram& p, BOOL firstScan)
{
    const int coilNode = p.CellsPerLine() - 1;
    for (const LadderCoilStep& step : p.m_ScanPlan.coils) {
        const SimPowerFlow& f = p.m_PowerFlow[step.line][coilNode];
        const int power = f.current == 1;
        if (step.action == COIL_RUNS_BLOCK)
            RunBlockCoil(p, step, power, firstScan);
        else
            RunBitCoil(p.m_StatusImage[step.slot], step.action, power, f.previous == 1, firstScan);
    }
}

// The clock switches, PID and ramp blocks of one scan read one clock
// reading, taken as the scan starts, in place of a reading each.
class ScanClock {
public:
    explicit ScanClock(CLadderProgram& p)
        : m_p(p), m_clocks{ SimClock().Now(), SimClock().Counter() }
    {
        p.m_pScanClock = &m_clocks;
    }
    ~ScanClock() { m_p.m_pScanClock = nullptr; }
    ScanClock(const ScanClock&) = delete;
    ScanClock& operator=(const ScanClock&) = delete;

private:
    CLadderProgram& m_p;
    const SimScanClock m_clocks;
};

} // namespace

// H follows the power whatever its action character.
void BuildCoilSteps(const CLadderProgram& p, LadderScanPlan& plan)
{
    plan.coils.clear();
    const int lines = std::min<int>(p.m_nLineCapacity, SIM_LINES);
    for (int line = 0; line < lines; ++line) {
        const char* coil = CoilCell(p, line);
        if (coil[1] == ' ' || coil[1] == 0)
            continue;
        LadderCoilStep step{ short(line), COIL_RUNS_BLOCK, coil[0], coil[1], 0, short(CoilNumber(coil) - 1) };
        if (coil[1] == 'H' || IsBitCoil(coil[1])) {
            const SlotRange range = StatusRange(coil[1]);
            if (step.index < 0 || step.index >= range.count)
                continue;
            step.slot = short(range.first + step.index);
            step.action = coil[1] == 'H' ? char(COIL_FOLLOWS) : BitCoilAction(BYTE(coil[0]));
        }
        plan.coils.push_back(step);
    }
}

void RunSimulationScan(CLadderProgram& p)
{
    CLadderSimHost& host = LadderSimHost();
    const ScanClock clock(p);
    const LadderScanPlan::Hold plan(p.m_ScanPlan, p);
    const BOOL firstScan = p.m_bFirstScan;
    SimRuleOutputs before;
    TakeRuleOutputs(p, before);
    if (firstScan)
        ClearFallingEdgeCells(p);
    StepSystemMarkers(p, firstScan);
    p.UpdateCellStates(1);
    WorkOutPowerFlow(p);
    RunCoils(p, firstScan);
    p.UpdateSlotCellStates();
    WriteSequencerOutputs(p);
    WriteAnalogOutputs(p);
    p.m_SimClock = SimClock().Now();
    host.RefreshLinkBits();
    host.RefreshInputStatus();
    RunSimRules(p, before);
    if (firstScan) {
        p.m_bFirstScan = 0;
        WriteSlot(p, StatusRange('M'), MARKER_FIRST_SCAN - 1, 0);
    }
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
