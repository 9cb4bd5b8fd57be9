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

int MarkerNumber(const CItemBase& e)
{
    return CFBDProgram::HexStringToInt(e.m_strName.Right(2));
}

BOOL IsClickedInput(int type)
{
    return type == ELEM_INPUT || type == ELEM_XINPUT || type == ELEM_ZINPUT;
}

} // namespace

void CFBDSimulator::RunScan()
{
    int before[SIM_RULE_OUTPUTS];
    TakeRuleOutputs(m_p, before);
    PrepareScan();
    for (int k = 0; k < m_p.m_PinList.GetCount(); ++k) {
        CItemPin& pin = m_p.m_PinList.GetAt(k);
        pin.m_nPrevValue = pin.m_nValue;
    }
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

void CFBDSimulator::PrepareScan()
{
    for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i) {
        CItemBase& e = *m_p.m_ItemList.GetAt(i);
        e.m_bEvaluated = 0;
        if (e.m_bLinkWritten)
            e.m_bLinkWritten = 0;
        else if (IsClickedInput(e.m_nType) && m_forced[size_t(i)])
            m_forced[size_t(i)] = 0; // the click shows as an edge in this scan
        else
            e.m_nPrevValue = e.m_nValue;
        RefreshParameters(e);
        if (e.m_nType == ELEM_MARKER) {
            // System markers by their decimal number: 31 on in the first scan,
            // 32 blinking from scan to scan.
            const int number = std::atoi(e.m_strName.Right(2).GetString());
            if (number == 31 && m_p.m_bFirstScan)
                e.m_nValue = 1;
            else if (number == 32)
                e.m_nValue = !e.m_nValue;
        }
    }
}

void CFBDSimulator::EvaluateOrder()
{
    for (int index : m_order) {
        CItemBase* e = m_p.m_ItemList.GetAt(index);
        e->m_nValue = int(GetOperandValue(e->m_strName));
    }
}

// Wires from the analog and high-speed inputs and from further outputs carry
// no bit; the others the value of their source element.
void CFBDSimulator::GiveWiresValues()
{
    m_wireValues.resize(size_t(m_p.m_WireList.GetCount()), 0);
    for (int w = 0; w < m_p.m_WireList.GetCount(); ++w) {
        CWire& wire = m_p.m_WireList.GetAt(w);
        const CString& source = wire.m_strSourceName;
        const auto pin = m_pinById.find(wire.m_nSourcePin);
        const BOOL further = pin != m_pinById.end() && m_p.m_PinList.GetAt(pin->second).m_strPinNumber != "0";
        int value = 0;
        if (source.Find("Ai") < 0 && source.Find("HS-I") < 0 && !further)
            value = int(GetOperandValue(source));
        wire.m_nValue = value;
        m_wireValues[size_t(w)] = value;
    }
}

void CFBDSimulator::CopyToStatusImage()
{
    for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i) {
        CItemBase& e = *m_p.m_ItemList.GetAt(i);
        int first = -1, count = 0;
        switch (e.m_nType) {
        case ELEM_OUTPUT: first = STATUS_Q; count = 8; break;
        case ELEM_YOUTPUT: first = STATUS_Y; count = 12; break;
        case ELEM_MARKER: first = STATUS_M; count = 127; break;
        case ELEM_NMARKER: first = STATUS_N; count = 63; break;
        default: continue;
        }
        if ((e.m_nType == ELEM_MARKER || e.m_nType == ELEM_NMARKER) && m_p.m_bFirstScan)
            e.m_nValue = 0;
        const int n = MarkerNumber(e);
        if (n >= 1 && n <= count)
            m_p.m_StatusImage[first + n - 1] = e.m_nValue;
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
