// The evaluation of one element on demand: what feeds its inputs first, each
// element at most once a scan, then the rule of its type. Outputs and
// markers are read as stored, which lets a program feed them back; a loop
// that no output or marker breaks reads the value its element had when the
// evaluation entered it, so the recursion always ends.
#include "fbd/sim/CFBDSimulator.h"
#include "fbd/sim/CFBDSimulator_Inline.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindTable.h"

#include <cstdlib>

float CFBDSimulator::GetOperandValue(const CString& name)
{
    return OperandValueAt(ElementIndex(name));
}

// An element evaluated in this scan is answered from m_done and m_value
// without reading it (OperandValueAt).
float CFBDSimulator::EvaluateAt(int index)
{
    if (index < 0)
        return 0.0f;
    CItemBase& e = ElementAt(index);
    if (m_inProgress[size_t(index)])
        return float(e.m_nValue);
    // A value imposed by the shift register or a receiving link replaces the rule: the element
    // counts as done and its inputs are not asked.
    if (m_linkWritten[size_t(index)]) {
        m_done[size_t(index)] = 1;
        m_value[size_t(index)] = e.m_nValue;
        return float(e.m_nValue);
    }
    PrepareSimElement(index);
    // The analog and high-speed inputs answer their value at once.
    if (e.m_nType == ELEM_AINPUT)
        return static_cast<CAinput&>(e).m_fAnalogValue;
    if (e.m_nType == ELEM_HSINPUT)
        return float(static_cast<CHSInput&>(e).m_nSetValue);
    m_inProgress[size_t(index)] = 1;
    // The rule reads its inputs, which can bring other elements through this method and move
    // m_nPreparing. The parameters must therefore be refreshed before this call, not after it.
    const int result = Evaluate(index);
    m_inProgress[size_t(index)] = 0;
    // The result is kept twice: in the element, where the next scan and feedback loops find it,
    // and in m_value, which answers later reads in this scan.
    e.m_nValue = result;
    m_done[size_t(index)] = 1;
    m_value[size_t(index)] = result;
    return float(result);
}

float CFBDSimulator::GetSourceValue(const CString& name)
{
    return SourceValueAt(ElementIndex(name));
}

float CFBDSimulator::TicksToTimerUnit(int ticks, int unit)
{
    if (unit == TIMEBASE_1MIN)
        return ticks < 60 ? 0.0f : float(ticks / 600);
    return float(ticks) / 10.0f;
}

void CFBDSimulator::PrepareSimElement(int index)
{
    // Set before the refresh below, whose pin reads ask for the index of the element being
    // prepared.
    m_nPreparing = index;
    CItemBase& e = ElementAt(index);
    if (e.m_nType == ELEM_INPUT || e.m_nType == ELEM_XINPUT || e.m_nType == ELEM_ZINPUT) {
        // A forced input keeps its previous value for this one preparation, so the change made by
        // forcing is not wiped out before an edge can be seen. The mark is used up here, and the
        // next preparation moves the value on as usual.
        if (m_forced[size_t(index)])
            m_forced[size_t(index)] = 0;
        else
            e.m_nPrevValue = e.m_nValue;
    } else {
        e.m_nPrevValue = e.m_nValue;
    }
    RefreshParametersAt(index);
}

// ---- inputs -------------------------------------------------------------------

void CFBDSimulator::Record(int pin, int value)
{
    // The new value goes into m_nValue and leaves m_nPrevValue alone, so Prev still answers with
    // the old state. The pin is listed in m_recorded as one whose value was taken.
    PinAt(pin).m_nValue = value;
    m_recorded.push_back(pin);
}

// ---- rules --------------------------------------------------------------------

namespace {

// The three inputs of the AND family, recorded, with their previous values.
struct Gate3 {
    int now[3];
    int prev[3];
    BOOL AllNow() const { return now[0] && now[1] && now[2]; }
    BOOL AllPrev() const { return prev[0] && prev[1] && prev[2]; }
};

} // namespace

CFBDSimulator::Evaluator CFBDSimulator::EvaluatorOf(int type)
{
    // The rule of each kind, one row per kind; a kind without a row (the
    // page pictures) evaluates to 0.
    static const KindRow<Evaluator> kEvaluators[] = {
        {ELEM_INPUT, &CFBDSimulator::EvaluateSource},
        {ELEM_XINPUT, &CFBDSimulator::EvaluateSource},
        {ELEM_ZINPUT, &CFBDSimulator::EvaluateSource},
        {ELEM_JINPUT, &CFBDSimulator::EvaluateSource},
        {ELEM_HIGH, &CFBDSimulator::EvaluateHigh},
        {ELEM_LOW, &CFBDSimulator::EvaluateLow},
        {ELEM_OUTPUT, &CFBDSimulator::EvaluateCoil},
        {ELEM_YOUTPUT, &CFBDSimulator::EvaluateCoil},
        {ELEM_MARKER, &CFBDSimulator::EvaluateCoil},
        {ELEM_NMARKER, &CFBDSimulator::EvaluateCoil},
        {ELEM_HMI, &CFBDSimulator::EvaluateCoil},
        {ELEM_LINK, &CFBDSimulator::EvaluateCoil},
        {ELEM_KOUTPUT, &CFBDSimulator::EvaluateCoil},
        {ELEM_AND, &CFBDSimulator::EvaluateAndFamily},
        {ELEM_AND_EDGE, &CFBDSimulator::EvaluateAndFamily},
        {ELEM_NAND, &CFBDSimulator::EvaluateAndFamily},
        {ELEM_NAND_EDGE, &CFBDSimulator::EvaluateAndFamily},
        {ELEM_OR, &CFBDSimulator::EvaluateOrFamily},
        {ELEM_NOR, &CFBDSimulator::EvaluateOrFamily},
        {ELEM_XOR, &CFBDSimulator::EvaluateXor},
        {ELEM_RS, &CFBDSimulator::EvaluateLatch},
        {ELEM_NOT, &CFBDSimulator::EvaluateNot},
        {ELEM_DIF, &CFBDSimulator::EvaluateEdge},
        {ELEM_DDIF, &CFBDSimulator::EvaluateEdge},
        {ELEM_PULSE, &CFBDSimulator::EvaluateEdge},
        {ELEM_BL, &CFBDSimulator::EvaluateBooleanTable},
        {ELEM_SHIFT, &CFBDSimulator::EvaluateShift},
        {ELEM_SPLIT, &CFBDSimulator::EvaluateSplit},
        {ELEM_MU, &CFBDSimulator::EvaluateModbus},
        {ELEM_LG, &CFBDSimulator::EvaluateRisingLink},
        {ELEM_TIMER, &CFBDSimulator::EvaluateTimer},
        {ELEM_COUNTER, &CFBDSimulator::EvaluateCounter},
        {ELEM_ANALOG_COMPARE, &CFBDSimulator::EvaluateCompare},
        {ELEM_AS, &CFBDSimulator::EvaluateArith},
        {ELEM_MD, &CFBDSimulator::EvaluateArith},
        {ELEM_DR, &CFBDSimulator::EvaluateRegister},
        {ELEM_MX, &CFBDSimulator::EvaluateMux},
        {ELEM_PID, &CFBDSimulator::EvaluatePid},
        {ELEM_AR, &CFBDSimulator::EvaluateRamp},
        {ELEM_FILTER, &CFBDSimulator::EvaluateFilter},
        {ELEM_RTC, &CFBDSimulator::EvaluateClock},
        {ELEM_PWM, &CFBDSimulator::EvaluatePwm},
    };
    // Both tables are static: they are built at the first call, and later calls only index by
    // type.
    static const KindTable<Evaluator> kByType(kEvaluators);
    return kByType[type];
}

int CFBDSimulator::EvaluateSource(int i) { return ElementAt(i).m_nValue; }
int CFBDSimulator::EvaluateHigh(int) { return 1; }
int CFBDSimulator::EvaluateLow(int) { return 0; }

int CFBDSimulator::EvaluateCoil(int i)
{
    // The first input, whatever its number.
    const int stored = ElementAt(i).m_nValue;
    // A coil with no input, or with an unconnected one, keeps its stored value, so what WriteValue
    // put there survives the coil's own evaluation.
    const int n = m_firstInput[size_t(i)];
    if (n < 0)
        return stored;
    return Connected(i, n) ? In(i, n, 0) : stored;
}

int CFBDSimulator::EvaluateAndFamily(int i)
{
    Gate3 g;
    // An unconnected input counts as on, now and before, so it neither holds the gate down nor
    // makes an edge. With nothing connected AND gives 1 and both edge kinds give 0.
    for (int n = 0; n < 3; ++n) {
        g.prev[n] = Prev(i, n + 1, 1);
        g.now[n] = In(i, n + 1, 1, TRUE);
    }
    const int type = m_types[size_t(i)];
    if (type == ELEM_AND)
        return g.AllNow();
    if (type == ELEM_NAND)
        return !g.AllNow();
    // On only when the inputs have just become all on: 1,0,1 before and 1,1,1 now gives 1, while
    // 1,1,1 twice gives 0.
    if (type == ELEM_AND_EDGE)
        return g.AllPrev() ? 0 : g.AllNow();
    // NAND_EDGE is the opposite edge: 1,1,1 before and 1,0,1 now gives 1.
    return g.AllPrev() && !g.AllNow();
}

int CFBDSimulator::EvaluateOrFamily(int i)
{
    // The inputs are asked in order, and asking stops at the first one that is on; the elements
    // behind the later pins are then not evaluated through this gate.
    const BOOL any = In(i, 1, 0) || In(i, 2, 0) || In(i, 3, 0);
    return m_types[size_t(i)] == ELEM_OR ? any : !any;
}

int CFBDSimulator::EvaluateXor(int i) { return In(i, 1, 0) != In(i, 2, 0); }

int CFBDSimulator::EvaluateLatch(int i)
{
    const int set = In(i, 1, 0), reset = In(i, 2, 0);
    // Reset wins when both inputs are on. With both off the latch holds m_nPrevValue, which
    // PrepareSimElement copied from the stored value just before this rule ran.
    return reset ? 0 : set ? 1 : ElementAt(i).m_nPrevValue;
}

// An unconnected input reads as 1, so the result is 0.
int CFBDSimulator::EvaluateNot(int i) { return In(i, 1, 1) == 0; }

int CFBDSimulator::EvaluateEdge(int i)
{
    const int prev = Prev(i, 1, 0);
    const int x = In(i, 1, 0, TRUE);
    const int type = m_types[size_t(i)];
    if (type == ELEM_DIF)
        return prev == 0 && x != 0;
    if (type == ELEM_DDIF)
        return prev != 0 && x == 0;
    // The pulse relay flips its last result at each rising edge and holds it otherwise: inputs
    // 0,1,1,0,1 starting from 0 give 0,1,1,1,0.
    const int was = ElementAt(i).m_nPrevValue;
    return prev == 0 && x != 0 ? !was : was;
}

int CFBDSimulator::EvaluateBooleanTable(int i)
{
    int row = 0;
    // Input 1 is the lowest bit of the row: inputs 1 and 3 on give 1 + 4 = row 5. Unconnected
    // inputs count as 0.
    for (int n = 0; n < 4; ++n)
        row += (In(i, n + 1, 0, TRUE) ? 1 : 0) << n;
    return static_cast<CBL&>(ElementAt(i)).OutputFor(row) ? 1 : 0;
}

int CFBDSimulator::EvaluateShift(int i)
{
    const int enable = In(i, 1, 0);
    const int prev = Prev(i, 2, 1);
    // Read and recorded before the enable is checked, so the pulse pin is followed while the block
    // is off as well.
    const int pulse = In(i, 2, 0, TRUE);
    if (!enable) {
        m_run.m_nShiftPosition = 1;
        return 0;
    }
    if (prev == 0 && pulse != 0) {
        const int length = static_cast<CShift&>(ElementAt(i)).m_nCoilCount;
        // The position runs from 1 to length and wraps: with length 4, position 4 is followed by
        // 1. SimulateShiftRegister turns it into the coil that is on.
        m_run.m_nShiftPosition = m_run.m_nShiftPosition >= length ? 1 : m_run.m_nShiftPosition + 1;
    }
    return 1;
}

int CFBDSimulator::EvaluateSplit(int i)
{
    CItemBase& e = ElementAt(i);
    if (static_cast<CSplitBlock&>(e).m_nSide == SPLIT_SOURCE_SIDE) {
        const int pin = InputPinIndex(i, 1);
        return pin < 0 ? 0 : int(SourceValueAt(SourceOfPin(pin)));
    }
    CString partner;
    // The other side takes the value of the block numbered one lower, its name written as a plain
    // decimal: 12 asks for 11.
    partner.Format("%d", std::atoi(e.m_strName.GetString()) - 1);
    return int(GetOperandValue(partner));
}

int CFBDSimulator::EvaluateModbus(int i) { return In(i, 1, 0) != 0; }

int CFBDSimulator::EvaluateRisingLink(int i)
{
    const int k = InputPinIndex(i, 1);
    if (k < 0 || !Link(k).connected)
        return 0;
    CItemPin* pin = &PinAt(k);
    m_recorded.push_back(k);
    const int x = In(i, 1, 0);
    // The old state is taken before the pin's values are shifted; read after the shift, it would
    // hold a different state and the edge test would change.
    const int p = pin->m_nPrevValue;
    pin->m_nPrevValue = pin->m_nValue;
    pin->m_nValue = x;
    return x != 0 && p == 0;
}
