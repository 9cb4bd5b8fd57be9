// What monitoring leaves in an FBD program: the replies of the operand
// areas, the values the wires carry, and their clearing when it ends.
#include "fbd/CFBDProgram.h"

#include "fbd/AllElements.h"
#include "fbd/CItemBase.h"
#include "fbd/CWire.h"
#include "fbd/KindTable.h"
#include "fbd/sim/FbdSimReset.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <unordered_map>

namespace {

// The counters and registers a simulation stop keeps were read from the
// controller while monitoring: they go too.
template <class T>
void ClearKept(CItemBase& e)
{
    static_cast<T&>(e).m_nCurrent = 0;
}

void ClearPwm(CItemBase& e)
{
    CPWM& pwm = static_cast<CPWM&>(e);
    pwm.m_nLivePeriod = pwm.m_nLivePulse = pwm.m_nSelPair = 0;
}

const KindRow<void (*)(CItemBase&)> kMonitorOnlyRows[] = {
    {ELEM_COUNTER, ClearKept<CCounter>},
    {ELEM_DR, ClearKept<CDR>},
    {ELEM_PWM, ClearPwm},
};
const KindTable<void (*)(CItemBase&)> kMonitorOnly(kMonitorOnlyRows);

} // namespace

int CFBDProgram::MonitorAreaState(char letter, int n) const
{
    if (letter < 'A' || letter > 'Z' || n < 1)
        return 0;
    const int area = letter - 'A';
    // The data run from byte 7 to the byte before the two checksum digits.
    if (6 + n > m_MonitorAreaLength[area] - 4)
        return 0;
    return m_MonitorAreas[area][6 + n] - '0';
}

// A wire carries the state of the element at its source: not of an analog
// or high-speed input, nor of a further output; its target pin shows it.
void CFBDProgram::ShowMonitoredWires()
{
    std::unordered_map<int, int> pinById;
    for (int k = 0; k < m_PinList.GetCount(); ++k)
        pinById[m_PinList.GetAt(k).m_nId] = k;
    for (int w = 0; w < m_WireList.GetCount(); ++w) {
        CWire& wire = m_WireList.GetAt(w);
        const auto source = pinById.find(wire.m_nSourcePin);
        const BOOL further = source != pinById.end() && m_PinList.GetAt(source->second).m_strPinNumber != "0";
        const CString& name = wire.m_strSourceName;
        const CItemBase* from = m_ItemList.FindByName(name);
        const BOOL carries = from && !further && name.Find("Ai") < 0 && name.Find("HS-I") < 0;
        wire.m_nValue = carries ? from->m_nValue : 0;
        wire.m_bSimulating = 0;
        wire.m_bMonitoring = 1;
        const auto target = pinById.find(wire.m_nTargetPin);
        if (target != pinById.end()) {
            CItemPin& pin = m_PinList.GetAt(target->second);
            pin.m_nPrevValue = pin.m_nValue;
            pin.m_nValue = wire.m_nValue;
        }
    }
}

void CFBDProgram::ShowLiveValues(int simulating, int monitoring)
{
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        CItemBase* e = m_ItemList.GetAt(i);
        e->m_bSimulating = simulating;
        e->m_bMonitoring = monitoring;
    }
    for (int w = 0; w < m_WireList.GetCount(); ++w) {
        CWire& wire = m_WireList.GetAt(w);
        wire.m_bSimulating = simulating;
        wire.m_bMonitoring = monitoring;
    }
}

// Every value the monitor wrote is cleared: states, pins, wires, the status
// image, the analog and block value tables and the blocks' own values, so
// a stopped station shows nothing live.
void CFBDProgram::ClearLiveValues()
{
    ResetAfterSimulation(*this);
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        CItemBase& e = *m_ItemList.GetAt(i);
        if (const auto clear = kMonitorOnly[e.m_nType])
            clear(e);
    }
    ShowLiveValues(0, 0);
    std::fill(std::begin(m_nAqValue), std::end(m_nAqValue), 0);  // held ones too: they were the controller's
    std::fill(std::begin(m_fVValue), std::end(m_fVValue), 0.0f);
    std::fill(std::begin(m_nPiValue), std::end(m_nPiValue), 0);
    std::fill(std::begin(m_nArValue), std::end(m_nArValue), 0);
    std::memset(m_MonitorAreas, 0, sizeof m_MonitorAreas);
    std::fill(std::begin(m_MonitorAreaLength), std::end(m_MonitorAreaLength), 0);
    m_bLiveDisplay = m_bSimulating ? 1 : 0;
}
