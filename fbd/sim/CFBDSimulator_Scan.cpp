// One simulation scan: every element prepared, the pins' previous values
// kept, the shift register and I/O links, the roots evaluated in order, the
// wires given their values, the outputs and markers copied into the status
// image; then the simulate-control rules arm their delayed actions.
#include "fbd/sim/CFBDSimulator.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "link/CBlockNameTable.h"
#include "link/SimRules.h"
#include "link/StationTimers.h"

#include <algorithm>
#include <cstdlib>

namespace {

BOOL IsClickedInput(int type)
{
    return type == ELEM_INPUT || type == ELEM_XINPUT || type == ELEM_ZINPUT;
}

} // namespace

void CFBDSimulator::RunScan()
{
    int before[SIM_RULE_OUTPUTS];
    TakeRuleOutputs(m_p, before);
    const std::vector<int> primed = TakePrimedPins(); // before the scan forgets the clicks
    PrepareScan();
    KeepPinValues();
    PrimeEdges(primed);
    if (!m_order.empty()) {
        SimulateShiftRegister();
        SimulateIOLinks();
        SimulateShiftRegister();
        EvaluateOrder();
        GiveWiresValues();
    }
    CopyToStatusImage();
    ArmRules(before);
    m_p.m_bFirstScan = 0;
    ++m_nScans;
}

void CFBDSimulator::KeepPinValues()
{
    if (m_bAllPins) {
        for (int k = 0; k < int(m_pins.size()); ++k) {
            CItemPin& pin = PinAt(k);
            pin.m_nPrevValue = pin.m_nValue;
        }
        m_bAllPins = FALSE;
    } else {
        for (int k : m_recorded) {
            CItemPin& pin = PinAt(k);
            pin.m_nPrevValue = pin.m_nValue;
        }
    }
    m_recorded.clear();
}

// The primed pins of the run's first scan (none later), less those fed
// from an input clicked since the start: a click shows as an edge.
std::vector<int> CFBDSimulator::TakePrimedPins()
{
    std::vector<int> primed;
    primed.swap(m_primed);
    primed.erase(std::remove_if(primed.begin(), primed.end(),
                                [this](int k) {
                                    const int source = SourceOfPin(k);
                                    return source >= 0 && m_forced[size_t(source)];
                                }),
                 primed.end());
    return primed;
}

// After the pins took their previous values: recorded, so the next scan
// gives them their real previous value even when no rule reads them.
void CFBDSimulator::PrimeEdges(const std::vector<int>& pins)
{
    for (int k : pins) {
        PinAt(k).m_nPrevValue = 1;
        m_recorded.push_back(k);
    }
}

// In a run, the elements every scan evaluates take their previous value
// when they are evaluated, so only the others are prepared here.
void CFBDSimulator::PrepareScan()
{
    std::fill(m_done.begin(), m_done.end(), 0);
    if (!m_bPlanned) {
        for (int i = 0; i < int(m_elements.size()); ++i)
            PrepareElement(i);
        return;
    }
    for (int i : m_prepareEach)
        PrepareElement(i);
    std::fill(m_linkWritten.begin(), m_linkWritten.end(), 0);
}

// Elements a run evaluates only on demand, clicked inputs and markers (the
// system markers change here).
void CFBDSimulator::ListPreparedEachScan()
{
    m_prepareEach.clear();
    for (int i = 0; i < int(m_types.size()); ++i) {
        const int type = m_types[size_t(i)];
        if (m_order.empty() || !m_evaluatedEveryScan[size_t(i)] || IsClickedInput(type) || type == ELEM_MARKER)
            m_prepareEach.push_back(i);
    }
    m_bPlanned = TRUE;
}

void CFBDSimulator::PrepareElement(int i)
{
    CItemBase& e = ElementAt(i);
    if (m_linkWritten[size_t(i)])
        m_linkWritten[size_t(i)] = 0;
    else if (IsClickedInput(m_types[size_t(i)]) && m_forced[size_t(i)])
        m_forced[size_t(i)] = 0; // the click shows as an edge in this scan
    else
        e.m_nPrevValue = e.m_nValue;
    // An element every scan evaluates refreshes its parameters when it
    // is evaluated, from the values of this scan; the others here.
    m_nPreparing = i;
    if (m_order.empty() || !m_evaluatedEveryScan[size_t(i)])
        RefreshParametersAt(i);
    if (m_types[size_t(i)] == ELEM_MARKER) {
        // System markers by their decimal number (hexadecimal 0x31 and
        // 0x32): 31 on in the first scan, 32 blinking from scan to scan.
        const int number = m_imageNumber[size_t(i)] == 0x31 ? 31 : m_imageNumber[size_t(i)] == 0x32 ? 32 : 0;
        if (number == 31 && m_p.m_bFirstScan)
            e.m_nValue = 1;
        else if (number == 32)
            e.m_nValue = !e.m_nValue;
    }
}

void CFBDSimulator::EvaluateOrder()
{
    for (int index : m_order) {
        const int value = int(OperandValueAt(index));
        ElementAt(index).m_nValue = value;
        if (m_done[size_t(index)])
            m_value[size_t(index)] = value;
    }
}

void CFBDSimulator::GiveWiresValues()
{
    // A run evaluates every wire's source in each scan, so the loop mostly
    // reads the scan's values straight from m_value.
    const size_t count = std::min(m_wires.size(), m_wireSource.size());
    const int* sources = m_wireSource.data();
    CWire* const* wires = m_wires.data();
    int* values = m_wireValues.data();
    const char* done = m_done.data();       // evaluation never resizes these
    const int* scanValues = m_value.data();
    for (size_t w = 0; w < count; ++w) {
        const int source = sources[w];
        const int value = source < 0 ? 0 : done[source] ? int(float(scanValues[source])) : int(EvaluateAt(source));
        wires[w]->m_nValue = value;
        values[w] = value;
    }
}

void CFBDSimulator::CopyToStatusImage()
{
    const struct {
        int type, first, count;
    } rows[] = { { ELEM_OUTPUT, STATUS_Q, 8 }, { ELEM_YOUTPUT, STATUS_Y, 12 },
                 { ELEM_MARKER, STATUS_M, 127 }, { ELEM_NMARKER, STATUS_N, 63 } };
    for (const auto& row : rows) {
        for (int i : OfType(row.type)) {
            CItemBase& e = ElementAt(i);
            if (row.type >= ELEM_MARKER && m_p.m_bFirstScan)
                e.m_nValue = 0;
            const int n = m_imageNumber[size_t(i)];
            if (n >= 1 && n <= row.count)
                m_p.m_StatusImage[row.first + n - 1] = e.m_nValue;
        }
    }
}

void CFBDSimulator::ArmRules(const int* before)
{
    const int count = int(m_p.m_SimRules.size());
    for (int n = 0; n < count && n < SIM_RULE_LIMIT; ++n)
        if (SimRuleFires(m_p.m_SimRules[size_t(n)], before, m_p))
            SetTimer(int(TIMER_SIM_RULE_BASE) + n, 0, std::max(0, m_p.m_SimRules[size_t(n)].m_nField5));
}

// One-shot: killed first, so a rule deleted while its delay ran never fires
// again. The switched input's element follows its image entry, as a click
// would set it.
void CFBDSimulator::RunRuleAction(int n)
{
    KillTimer(int(TIMER_SIM_RULE_BASE) + n);
    if (n < 0 || n >= int(m_p.m_SimRules.size()))
        return;
    const CSimRule& rule = m_p.m_SimRules[size_t(n)];
    const int channel = ApplySimRuleInput(m_p, rule, FBD_SHARED_INPUTS);
    if (channel >= 0)
        m_p.m_fAiValue[channel + 1] = m_p.m_AnalogValues[channel + 1];
    const int input = rule.m_nField6;
    if (input < 0 || input >= SIM_RULE_INPUTS)
        return;
    const BOOL expansion = input >= 12;
    const int number = expansion ? input - 11 : input + 1;
    SetInput(CString(expansion ? 'X' : 'I') + FormatBlockNumber(number),
             m_p.m_StatusImage[(expansion ? STATUS_X : STATUS_I) + number - 1]);
}
