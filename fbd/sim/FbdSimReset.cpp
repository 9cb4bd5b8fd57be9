// The reset at a simulation stop: each block kind clears its own live
// fields (one row per kind), then the pins, wires and the simulated I/O.
#include "fbd/sim/FbdSimReset.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "link/StationSettings.h"

#include <algorithm>
#include <iterator>

namespace {

// Data registers 201-240 are the controller's system registers: they keep
// their value through a stop.
const int kFirstKeptRegister = 201;
const int kLastKeptRegister = 240;
// Markers and network markers run to 127 each.
const int kMarkers = 127;

void ResetTimer(CItemBase& e, const CFBDProgram&)
{
    CTimer& t = static_cast<CTimer&>(e);
    t.m_fCurrent1 = t.m_fCurrent2 = 0;
    std::fill(std::begin(t.m_nWork), std::end(t.m_nWork), 0);
}

// Counters of modes 2, 3 and 5 keep their count when the station is set to
// keep counters through a stop.
void ResetCounter(CItemBase& e, const CFBDProgram& program)
{
    CCounter& c = static_cast<CCounter&>(e);
    const bool retentiveMode = c.m_nMode == 2 || c.m_nMode == 3 || c.m_nMode == 5;
    if (!(program.m_nCounterRetentive == 1 && retentiveMode))
        c.m_nCurrent = 0;
    c.m_nWorkA = 1;
    c.m_fCurFixedTime = 0;
}

void ResetCompare(CItemBase& e, const CFBDProgram&)
{
    CAnalogCompare& g = static_cast<CAnalogCompare&>(e);
    g.m_fAx = g.m_fAy = 0;
}

void ResetRegister(CItemBase& e, const CFBDProgram&)
{
    CDR& r = static_cast<CDR&>(e);
    if (r.m_nRegister < kFirstKeptRegister || r.m_nRegister > kLastKeptRegister)
        r.m_nCurrent = 0;
}

template <class T>
void ResetCurrent(CItemBase& e, const CFBDProgram&)
{
    static_cast<T&>(e).m_nCurrent = 0;
}

void ResetPid(CItemBase& e, const CFBDProgram&)
{
    CPID& p = static_cast<CPID&>(e);
    p.m_nMV = 0;
    p.m_fAccum = 0;
    p.m_nPrevError = p.m_nPrevPV = p.m_nPrevPV2 = 0;
}

void ResetRamp(CItemBase& e, const CFBDProgram& program)
{
    ResetCurrent<CAR>(e, program);
    static_cast<CAR&>(e).m_fRamp = 0;
}

struct ResetRow {
    int type;
    void (*reset)(CItemBase&, const CFBDProgram&);
};

const ResetRow kResets[] = {
    {ELEM_TIMER, ResetTimer},
    {ELEM_COUNTER, ResetCounter},
    {ELEM_ANALOG_COMPARE, ResetCompare},
    {ELEM_AT, ResetCurrent<CAT>},
    {ELEM_NAINPUT, ResetCurrent<CNAinput>},
    {ELEM_FILTER, ResetCurrent<CFilter>},
    {ELEM_DR, ResetRegister},
    {ELEM_AS, ResetCurrent<CAS>},
    {ELEM_MD, ResetCurrent<CMD>},
    {ELEM_PID, ResetPid},
    {ELEM_MX, ResetCurrent<CMX>},
    {ELEM_AR, ResetRamp},
};

void ClearImage(CFBDProgram& program, int first, int count)
{
    std::fill(program.m_StatusImage + first, program.m_StatusImage + first + count, 0);
}

// Outputs set to reset at a stop (modes 0 and 1) go to 0; those set to hold
// (2 and 3) keep their value, as the controller's do.
void ClearAnalogOutputs(CFBDProgram& program)
{
    for (int c = 1; c <= CFBDProgram::AQ_CHANNELS; ++c) {
        const int mode = program.m_nAqMode[c - 1];
        if (mode != 2 && mode != 3)
            program.m_nAqValue[c] = 0;
    }
    std::fill(std::begin(program.m_nNaqValue), std::end(program.m_nNaqValue), 0);
}

void ClearSimulatedIo(CFBDProgram& program)
{
    ClearImage(program, STATUS_I, STATUS_Q - STATUS_I); // I and X
    ClearImage(program, STATUS_Q, STATUS_M - STATUS_Q); // Q and Y
    ClearImage(program, STATUS_M, kMarkers);
    ClearImage(program, STATUS_N, kMarkers);
    ClearImage(program, STATUS_Z, STATUS_AS - STATUS_Z);
    // The voltages the analog tools set and the scan reads.
    std::fill(std::begin(program.m_AnalogValues), std::end(program.m_AnalogValues), 0.0f);
    std::fill(std::begin(program.m_fAiValue), std::end(program.m_fAiValue), 0.0f);
    std::fill(std::begin(program.m_nAtValue), std::end(program.m_nAtValue), 0);
    ClearAnalogOutputs(program);
    if (CLinkBitTable* bits = program.m_pLinkBits.get())
        std::fill(std::begin(bits->m_Bits), std::end(bits->m_Bits), 0);
}

} // namespace

void ResetElementAfterSimulation(CItemBase& e, const CFBDProgram& program)
{
    e.m_nValue = 0;
    e.m_nPrevValue = 0;
    for (const ResetRow& row : kResets)
        if (row.type == e.m_nType)
            row.reset(e, program);
}

void ResetAfterSimulation(CFBDProgram& program)
{
    for (int i = 0; i < program.m_ItemList.GetCount(); ++i)
        ResetElementAfterSimulation(*program.m_ItemList.GetAt(i), program);
    for (int w = 0; w < program.m_WireList.GetCount(); ++w)
        program.m_WireList.GetAt(w).m_nValue = 0;
    for (int k = 0; k < program.m_PinList.GetCount(); ++k) {
        CItemPin& pin = program.m_PinList.GetAt(k);
        pin.m_nValue = pin.m_nPrevValue = 0;
    }
    ClearSimulatedIo(program);
}
