// Clearing what a simulation leaves behind when it stops: inputs and
// outputs, block states and run-time records, markers, registers and the
// cell states. Network markers, F, J and K states, P02 and the sequencer
// keep their values, as the controller keeps them.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"

namespace {

// The last argument is a count, not an end index.
void ClearSlots(CLadderProgram& p, SlotRange range, int first, int count)
{
    for (int i = first; i < first + count; ++i)
        WriteSlot(p, range, i, 0);
}

void RefillQueue(std::vector<int>& queue)
{
    // Also brings the queue back to five entries, whatever its length was.
    queue.assign(5, 0);
}

// Resets field by field, because input and period must stay; assigning a fresh state would lose
// them.
void ClearFilter(SimFilterState& f)
{
    f.output = f.outputPrev = 0;
    f.count1 = f.count2 = 0;
    f.stage1 = f.stage2 = f.stage3 = 0;
    RefillQueue(f.queue1);
    RefillQueue(f.queue2);
    RefillQueue(f.queue3);
}

void ClearInputsAndOutputs(CLadderProgram& p)
{
    WriteSlot(p, StatusRange('P'), 0, 0);
    for (char kind : { 'I', 'X', 'Y' })
        ClearSlots(p, StatusRange(kind), 0, 12);
    ClearSlots(p, StatusRange('Q'), 0, 8);
    ClearSlots(p, StatusRange('L'), 0, 8);
    for (int i = 0; i < 8; ++i) {
        p.m_SimLinkEnable[i] = 0;
        // Indexes 1 to 8 are cleared here and 9 to 12 below; index 0 is not touched.
        p.m_AnalogValues[1 + i] = 0;
        p.m_ScaledAnalogValues[i] = 0;
    }
    ClearSlots(p, StatusRange('Z'), 0, 4);
    for (int i = 9; i <= 12; ++i)
        p.m_AnalogValues[i] = 0;
}

void ClearLargeKinds(CLadderProgram& p)
{
    for (int i = 0; i < 31; ++i) {
        p.m_SimTimers[i] = SimTimerState();
        p.m_SimCounters[i] = SimCounterState();
        p.m_SimClockEnable[i] = 0;
        p.m_SimCompares[i] = SimCompareState();
        p.m_SimAddSub[i] = SimArithState();
        p.m_SimMulDiv[i] = SimArithState();
        ClearFilter(p.m_SimFilters[i]);
    }
    for (char kind : { 'T', 'C', 'R', 'G', 'H' })
        ClearSlots(p, StatusRange(kind), 0, 31);
    ClearSlots(p, SLOTS_AS, 0, 31);
    ClearSlots(p, SLOTS_MD, 0, 31);
    // Clears the MU slots from index 15 up. The first 15 are left to ClearSmallKinds, so both
    // functions are needed to clear the range.
    ClearSlots(p, SLOTS_MU, 15, 31);
}

void ClearSmallKinds(CLadderProgram& p)
{
    for (int i = 0; i < SIM_SMALL_COUNT; ++i) {
        // levelF has to survive the reset, so it is saved before the whole state is replaced and
        // put back afterwards.
        const float level = p.m_SimRamp[i].levelF;
        p.m_SimPid[i] = SimPidState();
        p.m_SimMux[i] = SimMuxState();
        p.m_SimRamp[i] = SimRampState();
        p.m_SimRamp[i].levelF = level;
        p.m_SimMu[i] = SimMuState();
    }
    for (SlotRange range : { SLOTS_PI, SLOTS_MX, SLOTS_AR, SLOTS_MU })
        ClearSlots(p, range, 0, 15);
}

void ClearRegisters(CLadderProgram& p)
{
    ClearSlots(p, StatusRange('M'), 0, 63);
    ClearSlots(p, SLOTS_DR, 0, SIM_REGISTER_COUNT);
    for (int i = 0; i < SIM_REGISTER_COUNT; ++i) {
        p.m_SimRegisters[i] = SimRegisterState();
        // Register values from index 200 up are left as they are, though the state of each
        // register is still reset.
        if (i < 200)
            p.m_RegisterValues[i] = 0;
    }
}

} // namespace

// Each helper clears its own part of the state, so a new block kind must be added to one of them
// or its values stay after the simulation stops.
void CLadderProgram::ResetSimulationState()
{
    ClearInputsAndOutputs(*this);
    ClearLargeKinds(*this);
    ClearSmallKinds(*this);
    ClearRegisters(*this);
    InitCellStates();
}
