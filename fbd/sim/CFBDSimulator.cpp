// The simulator's life cycle, its lookup tables and its clocks. Names are
// resolved once at the start (first element of a name wins, first input pin
// of a number wins), so a scan of a full program does no name searches.
#include "fbd/sim/CFBDSimulator.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindTable.h"
#include "link/StationTimers.h"

#include <algorithm>
#include <cstdlib>

namespace {

enum : int {
    // FireTimer gets the phase by subtracting the first id and adding 1, so these two must stay
    // consecutive: 17 - 16 + 1 is phase 2.
    TIMER_PWM_PHASE_1 = 16,
    TIMER_PWM_PHASE_2 = 17,
    SCAN_MS = 400,
    // Input pins numbered below 1 or above this get no slot in the lookup BuildLookups makes.
    MAX_INPUT_PIN = 16,
};

// Evaluation groups of the roots that come first, by their number.
int RootGroup(int type)
{
    // The position in this table is the group, so its order is the evaluation order: markers are
    // 0, Y outputs 3. Kinds not listed give -1, which BuildOrder takes as "not a first root".
    static const int kRootOrder[] = {ELEM_MARKER, ELEM_NMARKER, ELEM_OUTPUT, ELEM_YOUTPUT};
    const int* found = std::find(std::begin(kRootOrder), std::end(kRootOrder), type);
    return found == std::end(kRootOrder) ? -1 : int(found - std::begin(kRootOrder));
}

// Kinds that BuildOrder lists exactly once after the first roots, whether or not their outputs are
// wired.
BOOL IsEndRoot(int type)
{
    return type == ELEM_PWM || type == ELEM_HMI || type == ELEM_LINK || type == ELEM_LG ||
           type == ELEM_SHIFT || type == ELEM_KOUTPUT;
}

// The edge inputs a run starts with primed on (first and last input
// number, by kind), so an input that is already on when the run starts is
// not taken for a rising edge in the first scan.
struct PrimedInputs {
    int first, last;
};
const KindRow<PrimedInputs> kPrimedInputs[] = {
    {ELEM_AND_EDGE, {1, 3}},
    {ELEM_COUNTER, {1, 1}},
};

} // namespace

CFBDSimulator::CFBDSimulator(CFBDProgram& program) : m_p(program) {}

// Must run again after elements, pins or wires change, since the lookups hold list positions and
// addresses. The lookups come first: BuildOrder sorts by the numbers they work out. Forced flags
// and wire values are zeroed on the way.
void CFBDSimulator::Refresh()
{
    m_bPlanned = FALSE;
    BuildLookups();
    BuildOrder();
}

void CFBDSimulator::Start()
{
    Refresh();
    // Marks the elements in the order and those a wire takes its value from; an element that is
    // neither stays 0 here.
    m_evaluatedEveryScan.assign(m_types.size(), 0);
    for (int index : m_order)
        m_evaluatedEveryScan[size_t(index)] = 1;
    for (int source : m_wireSource)
        if (source >= 0)
            m_evaluatedEveryScan[size_t(source)] = 1;
    ListPreparedEachScan();
    // Old timers go and the clock returns to 0 before SetTimer below, which counts due times from
    // m_nNow.
    m_timers.clear();
    m_nNow = 0;
    m_nScans = 0;
    m_bAllPins = TRUE;
    m_recorded.clear();
    // Reads the types and input slots that Refresh has just built.
    ListPrimedPins();
    m_run.m_nShiftPosition = 1;
    m_run.m_bDrSigned = m_p.m_nRegisterType;
    m_p.m_bSimulating = 1;
    m_p.m_bLiveDisplay = 1;
    m_p.m_bFirstScan = 1;
    for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i) {
        CItemBase* e = m_p.m_ItemList.GetAt(i);
        e->m_bEvaluated = 0;
        e->m_bLinkWritten = 0;
        e->m_bSimulating = 1;
    }
    for (int w = 0; w < m_p.m_WireList.GetCount(); ++w)
        m_p.m_WireList.GetAt(w).m_bSimulating = 1;
    // The delay equals the period, so the first scan runs at 400 ms and not at 0.
    SetTimer(TIMER_SIM_SCAN, SCAN_MS, SCAN_MS);
    SetTimer(TIMER_SIM_CLOCK, PERIOD_SIM_CLOCK, PERIOD_SIM_CLOCK);
    m_bRunning = TRUE;
}

void CFBDSimulator::ListPrimedPins()
{
    static const KindTable<PrimedInputs> kByType(kPrimedInputs);
    m_primed.clear();
    for (int i = 0; i < int(m_types.size()); ++i) {
        const PrimedInputs inputs = kByType[m_types[size_t(i)]];
        // Kinds without a row are expected to read as 0, 0; the test n >= 1 then ends the loop
        // before its first pass.
        for (int n = inputs.first; n >= 1 && n <= inputs.last; ++n) {
            const int k = InputPinIndex(i, n);
            if (k >= 0)
                m_primed.push_back(k);
        }
    }
}

// May be called from a timer's action: clearing m_bRunning ends the loop in Advance after that
// action. The elements' values are left as the last scan set them.
void CFBDSimulator::Stop()
{
    m_timers.clear();
    m_bRunning = FALSE;
    m_p.m_bSimulating = 0;
    m_p.m_bLiveDisplay = 0;
    for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i) {
        CItemBase* e = m_p.m_ItemList.GetAt(i);
        e->m_bSimulating = 0;
        if (e->m_nType == ELEM_COUNTER)
            static_cast<CCounter*>(e)->m_nWorkA = 1; // the start rule applies next run
    }
    for (int w = 0; w < m_p.m_WireList.GetCount(); ++w)
        m_p.m_WireList.GetAt(w).m_bSimulating = 0;
}

// Runs the timers due up to and including the new time, in order of time; a negative ms counts as
// 0. With the scan timer alone, Advance(1000) from 0 scans at 400 and 800, leaves the clock at
// 1000 and the next scan due at 1200.
void CFBDSimulator::Advance(int ms)
{
    const int end = m_nNow + std::max(0, ms);
    while (m_bRunning) {
        // The earliest due timer; at equal times the clocks before the scan,
        // so a scan sees the time that passed up to it.
        int next = -1;
        for (size_t k = 0; k < m_timers.size(); ++k) {
            const Timer& t = m_timers[k];
            if (t.due > end)
                continue;
            // On a tie a later entry wins only over the scan; other ties keep the order of the
            // list.
            if (next < 0 || t.due < m_timers[size_t(next)].due ||
                (t.due == m_timers[size_t(next)].due && m_timers[size_t(next)].id == TIMER_SIM_SCAN))
                next = int(k);
        }
        if (next < 0)
            break;
        // A copy, because the action may set or kill timers and so move the vector's entries.
        Timer fired = m_timers[size_t(next)];
        m_nNow = fired.due;
        // Moved on before the action runs, so a timer the action resets or kills stays as the
        // action left it. Counting from the old due time keeps the period free of drift. With
        // period 0 the due time stays, so the action itself has to kill or reset the timer.
        if (fired.period > 0)
            m_timers[size_t(next)].due += fired.period;
        FireTimer(fired.id);
    }
    // The clock reaches the end time even when the run stopped on the way.
    m_nNow = end;
}

void CFBDSimulator::FireTimer(int id)
{
    if (id == TIMER_SIM_SCAN)
        RunScan();
    else if (id == TIMER_SIM_CLOCK)
        AdvanceTimers();
    else if (id == TIMER_FREQUENCY_GATE)
        AdvanceGates();
    else if (id == TIMER_PWM_PHASE_1 || id == TIMER_PWM_PHASE_2)
        AdvancePwmPhase(id - TIMER_PWM_PHASE_1 + 1);
    else if (IsSimRuleTimer(ULONGLONG(id)))
        RunRuleAction(id - TIMER_SIM_RULE_BASE);
}

// Setting an id that is already running restarts it, so there is at most one timer per id. It
// falls due first after delay, then at each period.
void CFBDSimulator::SetTimer(int id, int period, int delay)
{
    KillTimer(id);
    m_timers.push_back(Timer{ id, period, m_nNow + delay });
}

void CFBDSimulator::KillTimer(int id)
{
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [id](const Timer& t) { return t.id == id; }),
                   m_timers.end());
}

// Milliseconds until the timer of rule n falls due; -1 when that rule has no timer set.
int CFBDSimulator::RuleDueIn(int n) const
{
    for (const Timer& t : m_timers)
        if (t.id == int(TIMER_SIM_RULE_BASE) + n)
            return t.due - m_nNow;
    return -1;
}

// Sets the first element of that name; FALSE when there is none. Before a run the list itself is
// searched, as the name index may not be built yet or may be out of date.
BOOL CFBDSimulator::SetInput(const CString& name, int value)
{
    if (!m_bRunning) {
        // Before a run: the state it starts from.
        for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i)
            if (m_p.m_ItemList.GetAt(i)->m_strName == name) {
                m_p.m_ItemList.GetAt(i)->m_nValue = value;
                return TRUE;
            }
        return FALSE;
    }
    const int index = ElementIndex(name);
    if (index < 0)
        return FALSE;
    CItemBase* e = m_p.m_ItemList.GetAt(index);
    // Only a real change marks the element as forced; setting the value it already has leaves the
    // flag as it was.
    if (e->m_nValue != value)
        m_forced[size_t(index)] = 1;
    e->m_nValue = value;
    return TRUE;
}

int CFBDSimulator::WireValue(int index) const
{
    return index >= 0 && index < int(m_wireValues.size()) ? m_wireValues[size_t(index)] : 0;
}

// ---- lookups ---------------------------------------------------------------

int CFBDSimulator::ElementIndex(const CString& name) const
{
    const auto found = m_nameIndex.find(name.Bytes());
    return found == m_nameIndex.end() ? -1 : found->second;
}

CItemBase* CFBDSimulator::Element(const CString& name) const
{
    const int index = ElementIndex(name);
    return index < 0 ? nullptr : m_p.m_ItemList.GetAt(index);
}

const std::vector<int>& CFBDSimulator::OfType(int type) const
{
    // One shared empty list, so that a type outside 0 to 63 can still be answered with a
    // reference.
    static const std::vector<int> none;
    return type >= 0 && type < 64 ? m_ofType[type] : none;
}

CItemPin* CFBDSimulator::InputPin(int element, int number) const
{
    const int k = InputPinIndex(element, number);
    return k < 0 ? nullptr : &PinAt(k);
}

// The order of the steps matters: the name index serves the pin links and wire sources, the pin
// ids serve the wire sources, and the input slots serve m_firstInput. Element, pin and wire
// indices are positions in the program's lists.
void CFBDSimulator::BuildLookups()
{
    const int count = m_p.m_ItemList.GetCount();
    m_elements.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        m_elements[size_t(i)] = m_p.m_ItemList.GetAt(i);
    m_pins.resize(size_t(m_p.m_PinList.GetCount()));
    for (int k = 0; k < m_p.m_PinList.GetCount(); ++k)
        m_pins[size_t(k)] = &m_p.m_PinList.GetAt(k);
    m_wires.resize(size_t(m_p.m_WireList.GetCount()));
    for (int w = 0; w < m_p.m_WireList.GetCount(); ++w)
        m_wires[size_t(w)] = &m_p.m_WireList.GetAt(w);
    m_nameIndex.clear();
    m_nameIndex.reserve(size_t(count) * 2);
    // Chains elements of one name: if 2, 5 and 9 share it, the index gives 2, then the chain leads
    // to 5, to 9 and to -1.
    m_nextSameName.assign(size_t(count), -1);
    std::unordered_map<std::string, int> last;
    for (int i = 0; i < count; ++i) {
        const std::string& name = m_p.m_ItemList.GetAt(i)->m_strName.Bytes();
        // emplace leaves an existing entry alone, which is how the first element of a name wins.
        m_nameIndex.emplace(name, i);
        const auto before = last.find(name);
        if (before != last.end())
            m_nextSameName[size_t(before->second)] = i;
        last[name] = i;
    }
    m_pinById.clear();
    // Unlike the names, a repeated pin id keeps its last pin.
    for (int k = 0; k < m_p.m_PinList.GetCount(); ++k)
        m_pinById[m_p.m_PinList.GetAt(k).m_nId] = k;
    std::unordered_map<std::string, std::vector<int>> byName;
    for (int k = 0; k < m_p.m_PinList.GetCount(); ++k) {
        const CItemPin& pin = m_p.m_PinList.GetAt(k);
        // Text that is no number reads as 0 and is skipped by the range test.
        const int number = std::atoi(pin.m_strPinNumber.GetString());
        if (pin.m_nDirection != PIN_INPUT || number < 1 || number > MAX_INPUT_PIN)
            continue;
        std::vector<int>& pins = byName[pin.m_strElemName.Bytes()];
        // Slots are indexed by pin number, with slot 0 left at -1. Inputs 1 and 3 give four slots:
        // -1, pin, -1, pin.
        if (int(pins.size()) <= number)
            pins.resize(size_t(number) + 1, -1);
        if (pins[size_t(number)] < 0)
            pins[size_t(number)] = k;
    }
    m_inputFirst.assign(size_t(count), 0);
    m_inputCount.assign(size_t(count), 0);
    m_inputFlat.clear();
    for (int i = 0; i < count; ++i) {
        const auto found = byName.find(m_p.m_ItemList.GetAt(i)->m_strName.Bytes());
        // Each element's slots lie in one run of m_inputFlat, starting here; elements that share a
        // name each get a copy of the same slots.
        m_inputFirst[size_t(i)] = int(m_inputFlat.size());
        if (found == byName.end())
            continue;
        m_inputCount[size_t(i)] = int(found->second.size());
        m_inputFlat.insert(m_inputFlat.end(), found->second.begin(), found->second.end());
    }
    m_firstInput.assign(size_t(count), -1);
    // Counts down, so the lowest input number that has a pin is written last and stays.
    for (int i = 0; i < count; ++i)
        for (int n = m_inputCount[size_t(i)] - 1; n >= 0; --n)
            if (InputPinIndex(i, n) >= 0)
                m_firstInput[size_t(i)] = n;
    m_links.assign(size_t(m_p.m_PinList.GetCount()), PinLink{ -1, 0, 0, 0 });
    for (int k = 0; k < m_p.m_PinList.GetCount(); ++k) {
        const CItemPin& pin = m_p.m_PinList.GetAt(k);
        PinLink& link = m_links[size_t(k)];
        link.named = !pin.m_strSource.IsEmpty();
        // -1 stands both for no source and for a name no element carries; link.named tells the two
        // apart.
        link.source = link.named ? ElementIndex(pin.m_strSource) : -1;
        link.peerId = pin.m_nPeerId;
        link.connected = pin.m_bConnected;
    }
    m_imageNumber.assign(size_t(count), 0);
    m_pwmNamed.assign(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        const CString& name = m_p.m_ItemList.GetAt(i)->m_strName;
        m_imageNumber[size_t(i)] = CFBDProgram::HexStringToInt(name.Right(2));
        m_pwmNamed[size_t(i)] = char(IsPwmName(name));
    }
    BuildWireSources();
    for (std::vector<int>& list : m_ofType)
        list.clear();
    m_types.assign(size_t(count), 0);
    m_stored.assign(size_t(count), 0);
    m_readers.assign(size_t(count), nullptr);
    m_evaluators.assign(size_t(count), nullptr);
    for (int i = 0; i < count; ++i) {
        const int type = m_types[size_t(i)] = m_p.m_ItemList.GetAt(i)->m_nType;
        if (type >= 0 && type < 64)
            m_ofType[type].push_back(i);
        m_readers[size_t(i)] = ReaderOf(type);
        m_evaluators[size_t(i)] = EvaluatorOf(type);
        m_stored[size_t(i)] =
            char(type == ELEM_OUTPUT || type == ELEM_YOUTPUT || type == ELEM_MARKER || type == ELEM_NMARKER);
    }
    ListParameterTakers();
    // Working state of a run, zeroed at each rebuild; the elements' own m_nValue is not touched.
    m_done.assign(size_t(count), 0);
    m_value.assign(size_t(count), 0);
    m_inProgress.assign(size_t(count), 0);
    m_forced.assign(size_t(count), 0);
    m_linkWritten.assign(size_t(count), 0);
    m_wireValues.assign(size_t(m_p.m_WireList.GetCount()), 0);
}

// Wires from the analog and high-speed inputs and from further outputs
// carry no bit; the others the value of their source element.
void CFBDSimulator::BuildWireSources()
{
    m_wireSource.assign(size_t(m_p.m_WireList.GetCount()), -1);
    for (int w = 0; w < m_p.m_WireList.GetCount(); ++w) {
        const CWire& wire = m_p.m_WireList.GetAt(w);
        const CString& source = wire.m_strSourceName;
        const auto pin = m_pinById.find(wire.m_nSourcePin);
        // A source pin whose id is not found counts as output 0, so the wire can still carry its
        // element's value.
        const BOOL further = pin != m_pinById.end() && m_p.m_PinList.GetAt(pin->second).m_strPinNumber != "0";
        // The texts are looked for anywhere in the name. A wire left at -1 has no source element,
        // which is also the result for an unknown name.
        if (source.Find("Ai") < 0 && source.Find("HS-I") < 0 && !further)
            m_wireSource[size_t(w)] = ElementIndex(source);
    }
}

// Lists the roots in three steps: the stored kinds by group and number, then in list order the end
// roots and the elements with unlinked outputs. An element whose outputs are all linked gets no
// entry of its own.
void CFBDSimulator::BuildOrder()
{
    const int count = m_p.m_ItemList.GetCount();
    // Groups stay apart while the number is below 256: output 3 has key 2 * 256 + 3 = 515, after
    // marker 8 with key 8.
    std::vector<std::pair<int, int>> first; // (group * 256 + number, index)
    for (int i = 0; i < count; ++i) {
        const CItemBase* e = m_p.m_ItemList.GetAt(i);
        const int group = RootGroup(e->m_nType);
        if (group >= 0)
            first.emplace_back(group * 256 + m_imageNumber[size_t(i)], i);
    }
    // Stable, so elements with equal keys keep their order in the list.
    std::stable_sort(first.begin(), first.end(),
                     [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
    m_order.clear();
    for (const auto& root : first)
        m_order.push_back(root.second);
    std::unordered_map<std::string, int> unusedOutputs;
    for (int k = 0; k < m_p.m_PinList.GetCount(); ++k) {
        const CItemPin& pin = m_p.m_PinList.GetAt(k);
        if (pin.m_nDirection == PIN_OUTPUT && pin.m_nLinkCount == 0)
            ++unusedOutputs[pin.m_strElemName.Bytes()];
    }
    for (int i = 0; i < count; ++i) {
        const CItemBase* e = m_p.m_ItemList.GetAt(i);
        if (RootGroup(e->m_nType) >= 0)
            continue;
        if (IsEndRoot(e->m_nType)) {
            m_order.push_back(i);
            continue;
        }
        const auto found = unusedOutputs.find(e->m_strName.Bytes());
        // One entry per unlinked output: an element with two of them is listed twice. The count
        // goes by name, so elements sharing a name each get the full count.
        for (int k = found == unusedOutputs.end() ? 0 : found->second; k > 0; --k)
            m_order.push_back(i);
    }
}
