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

int* StatusSlotOf(CLadderProgram& p, char letter, int i)
{
    return StatusSlot(p, StatusRange(letter), i);
}

int RunRamp(CLadderProgram& p, const LadderBlockCall& block) { return p.RunAnalogRamp(block); }
int RunSequencer(CLadderProgram& p, const LadderBlockCall&) { return SimulateSequencer(p); }

// One row per block coil kind: the letter, and the prefix where one letter
// names several kinds (0: every prefix no other row of the letter names);
// its operand kind and table; its routine; where it keeps its enable pair
// and its state. The sequencer keeps its state in its enable.
struct BlockCoilKind {
    char letter;
    char prefix;
    int kind;
    EBlockTable table;
    int (*simulate)(CLadderProgram&, const LadderBlockCall&);
    CoilTarget (*target)(CLadderProgram&, int);
};

const BlockCoilKind kBlockCoils[] = {
    { 'T', 0, OPKIND_T, BLOCK_T, SimulateTimer,
      [](CLadderProgram& p, int i) { return Pair(Record(p.m_SimTimers, i), StatusSlotOf(p, 'T', i)); } },
    { 'C', 0, OPKIND_C, BLOCK_C, SimulateCounter,
      [](CLadderProgram& p, int i) { return Pair(Record(p.m_SimCounters, i), StatusSlotOf(p, 'C', i)); } },
    { 'R', 'D', OPKIND_DR, BLOCK_DR, SimulateDataRegister,
      [](CLadderProgram& p, int i) {
          return Pair(i < SIM_REGISTER_COUNT ? Record(p.m_SimRegisters, i) : nullptr, StatusSlot(p, SLOTS_DR, i));
      } },
    { 'R', 'A', OPKIND_AR, BLOCK_AR, RunRamp,
      [](CLadderProgram& p, int i) { return Pair(Record(p.m_SimRamp, i), StatusSlot(p, SLOTS_AR, i)); } },
    { 'R', 0, OPKIND_R, BLOCK_R, SimulateClockSwitch,
      [](CLadderProgram& p, int i) { return EnableOnly(Record(p.m_SimClockEnable, i), StatusSlotOf(p, 'R', i)); } },
    { 'G', 'L', OPKIND_LG, BLOCK_LG, SimulateLogBlock,
      [](CLadderProgram& p, int i) {
          return Pair(i >= 0 && i < SIM_SMALL_COUNT ? &p.m_SimRegisters[SIM_REGISTER_COUNT + i] : nullptr,
                      StatusSlotOf(p, 'G', i));
      } },
    { 'G', 0, OPKIND_G, BLOCK_G, SimulateComparator,
      [](CLadderProgram& p, int i) {
          return EnableOnly(Record(p.m_SimCompares, i) ? &p.m_SimCompares[i].enable : nullptr, StatusSlotOf(p, 'G', i));
      } },
    { 'S', 'A', OPKIND_AS, BLOCK_AS, SimulateAddSub,
      [](CLadderProgram& p, int i) { return Pair(Record(p.m_SimAddSub, i), StatusSlot(p, SLOTS_AS, i)); } },
    { 'S', 0, OPKIND_S, BLOCK_S, RunSequencer,
      [](CLadderProgram& p, int) { return Pair(&p.m_SimSequencer, &p.m_SimSequencer.enable); } },
    { 'D', 0, OPKIND_MD, BLOCK_MD, SimulateMulDiv,
      [](CLadderProgram& p, int i) { return Pair(Record(p.m_SimMulDiv, i), StatusSlot(p, SLOTS_MD, i)); } },
    { 'I', 0, OPKIND_PI, BLOCK_PI, SimulatePid,
      [](CLadderProgram& p, int i) { return Pair(Record(p.m_SimPid, i), StatusSlot(p, SLOTS_PI, i)); } },
    { 'X', 0, OPKIND_MX, BLOCK_MX, SimulateMux,
      [](CLadderProgram& p, int i) { return Pair(Record(p.m_SimMux, i), StatusSlot(p, SLOTS_MX, i)); } },
    { 'U', 0, OPKIND_MU, BLOCK_MU, SimulateMu,
      [](CLadderProgram& p, int i) { return Pair(Record(p.m_SimMu, i), StatusSlot(p, SLOTS_MU, i)); } },
    { 'F', 0, OPKIND_F, BLOCK_F, SimulateFilter,
      [](CLadderProgram& p, int i) { return Pair(Record(p.m_SimFilters, i), StatusSlotOf(p, 'F', i)); } },
    { 'P', 0, OPKIND_P, BLOCK_P, SimulatePwm,
      [](CLadderProgram& p, int i) { return Pair(Record(p.m_SimPwm, i), StatusSlotOf(p, 'P', i)); } },
    { 'L', 0, OPKIND_L, BLOCK_L, SimulateLinkBlock,
      [](CLadderProgram& p, int i) { return EnableOnly(Record(p.m_SimLinkEnable, i), StatusSlotOf(p, 'L', i)); } },
};

const BlockCoilKind* FindBlockCoil(char prefix, char letter)
{
    const BlockCoilKind* any = nullptr;
    for (const BlockCoilKind& kind : kBlockCoils) {
        if (kind.letter != letter)
            continue;
        if (prefix && kind.prefix == prefix)
            return &kind;
        if (!kind.prefix && !any)
            any = &kind;
    }
    return any;
}

// A counter in the first scan records its input but does not count.
void RunBlockCoil(CLadderProgram& p, const LadderCoilStep& step, int power, BOOL firstScan)
{
    const BOOL counter = step.letter == 'C';
    if (step.enablePrev && !(counter && RecordMode(step.block.record) == 7))
        *step.enablePrev = *step.enable;
    *step.enable = power;
    if (counter && firstScan)
        return;
    const int state = step.simulate(p, step.block);
    if (step.state)
        *step.state = state;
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
    for (const LadderCoilStep& step : p.m_ScanPlan.coils) {
        const SimPowerFlow& f = *step.power;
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
    const LocalTime& Now() const { return m_clocks.now; }
    ScanClock(const ScanClock&) = delete;
    ScanClock& operator=(const ScanClock&) = delete;

private:
    CLadderProgram& m_p;
    const SimScanClock m_clocks;
};

} // namespace

int CLadderProgram::SimulateLineCoil(char prefix, char letter, int index)
{
    const BlockCoilKind* kind = FindBlockCoil(prefix, letter);
    return kind ? kind->simulate(*this, BlockCall(kind->kind, kind->table, index)) : 0;
}

namespace {

// A block coil's kind and places, found once for every scan; FALSE for a
// coil that names no block kind or a number its kind does not have, which
// does nothing.
BOOL FindBlockTarget(CLadderProgram& p, LadderCoilStep& step)
{
    const BlockCoilKind* kind = FindBlockCoil(step.prefix, step.letter);
    const CoilTarget target = kind ? kind->target(p, step.index) : CoilTarget();
    if (!target.enable)
        return FALSE;
    step.simulate = kind->simulate;
    step.block = p.BlockCall(kind->kind, kind->table, step.index);
    step.enable = target.enable;
    step.enablePrev = target.enablePrev;
    step.state = target.slot;
    return TRUE;
}

} // namespace

// H follows the power whatever its action character.
void BuildCoilSteps(CLadderProgram& p, LadderScanPlan& plan)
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
        } else if (!FindBlockTarget(p, step)) {
            continue;
        }
        step.power = &p.m_PowerFlow[line][p.CellsPerLine() - 1];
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
    p.m_SimClock = clock.Now(); // the scan's one reading of the PC's clock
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
    const int lines = p.m_nLineCapacity, width = p.m_nLineWidth;
    const char* coil = CoilCell(p, 0);
    for (int line = 0; line < lines; ++line, coil += width) {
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
