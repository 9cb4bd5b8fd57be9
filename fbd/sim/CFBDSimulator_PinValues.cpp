// What an input pin receives from the element that feeds it, as the block
// parameters, the front panel and the monitor read it: analog quantities in
// hundredths, timer times in their unit, counts and results as stored,
// clamped for the field that shows them. Also the two scan steps that write
// outputs directly: the shift register and the I/O links.
#include "fbd/sim/CFBDSimulator.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "link/CBlockNameTable.h"

#include <algorithm>
#include <cstdlib>

namespace {

enum EPinOutcome { PIN_UNCONNECTED, PIN_NO_VALUE, PIN_VALUE = PIN_VALUE_FOUND };

int Hundredths(double v)
{
    return int(v * 100.0 + 0.1);
}

// Rule A: a scaled channel is limited to the digits of its field.
int ClampToField(int v, int digits)
{
    if (digits == 4)
        return std::min(v, 9999);
    if (digits == 6)
        return std::min(v, 999999);
    return v;
}

// Rule C: a value whose decimal text is wider than a four-digit field
// shows as 9999.
int ClampWide(int v, int digits)
{
    return digits == 4 && (v > 9999 || v < -999) ? 9999 : v;
}

BOOL IsPwmName(const CString& name)
{
    return name == "P01" || name == "P02";
}

// Channel number of an analog operand from its name's last character.
int ChannelOf(const CString& name, int last)
{
    const int n = name.IsEmpty() ? -1 : HexDigitValue(name[name.GetLength() - 1]);
    return n >= 1 && n <= last ? n : -1;
}

// Status image rows of the operand kinds the shift register and the links
// write, with their sizes.
struct ImageRow {
    char letter;
    int first;
    int count;
};
const ImageRow kRows[] = {
    { 'I', STATUS_I, 12 }, { 'X', STATUS_X, 12 }, { 'Q', STATUS_Q, 8 },
    { 'Y', STATUS_Y, 12 }, { 'M', STATUS_M, 127 }, { 'N', STATUS_N, 63 },
};

} // namespace

int CFBDSimulator::PinValue(const CString& element, int pin, int digits, int& value) const
{
    if (IsPwmName(element) && PwmOperand(element, pin, value))
        return PIN_VALUE;
    return PinValueAt(ElementIndex(element), pin, digits, value);
}

int CFBDSimulator::PinValueAt(int element, int pin, int digits, int& value) const
{
    const int k = InputPinIndex(element, pin);
    if (k < 0)
        return PIN_NO_VALUE;
    const PinLink& link = Link(k);
    if (!link.named)
        return IsPwmName(m_p.m_ItemList.GetAt(element)->m_strName) ? PIN_NO_VALUE : PIN_UNCONNECTED;
    if (link.source < 0)
        return PIN_NO_VALUE;
    return ValueOfSource(*m_p.m_ItemList.GetAt(link.source), link.peerId, digits, FALSE, 0, value) ? PIN_VALUE
                                                                                                  : PIN_NO_VALUE;
}

BOOL CFBDSimulator::GetPinBoolValue(const CString& element, int pin, int digits, int& value) const
{
    int found = 0;
    const int outcome = PinValue(element, pin, digits, found);
    if (outcome == PIN_VALUE)
        value = found;
    return outcome != PIN_UNCONNECTED;
}

int CFBDSimulator::GetPinAnalogValue(const CString& element, int pin, int digits) const
{
    int value = 0;
    return PinValue(element, pin, digits, value) == PIN_VALUE ? value : -1;
}

BOOL CFBDSimulator::IsPinConnected(const CString& element, int pin) const
{
    const int k = InputPinIndex(ElementIndex(element), pin);
    return k >= 0 && (Link(k).named || IsPwmName(element));
}

int CFBDSimulator::GetDRValue(int number) const
{
    for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i) {
        const CItemBase* e = m_p.m_ItemList.GetAt(i);
        if (e->m_nType == ELEM_DR && static_cast<const CDR*>(e)->m_nRegister == number)
            return static_cast<const CDR*>(e)->m_nCurrent;
    }
    if (number > 200 && number <= 240)
        return m_run.m_SystemRegisters[number - CFBDRunValues::FIRST_SYSTEM_REGISTER];
    return 0;
}

BOOL CFBDSimulator::ValueOfSource(const CItemBase& s, int peerId, int digits, BOOL split, int splitOutput,
                                  int& value) const
{
    const CFBDProgram& p = m_p;
    const int n = ChannelOf(s.m_strName, CFBDProgram::ANALOG_CHANNELS);
    switch (s.m_nType) {
    case ELEM_AINPUT:
        if (n < 0)
            return FALSE;
        value = Hundredths(p.m_fAiValue[n]);
        return TRUE;
    case ELEM_VINPUT:
        if (n < 0)
            return FALSE;
        value = ClampToField(Hundredths(double(p.m_nAnalogGain[n]) * p.m_fAiValue[n] + p.m_nAnalogOffset[n]),
                             digits);
        return TRUE;
    case ELEM_TIMER: {
        const auto pin = m_pinById.find(peerId);
        int output = pin == m_pinById.end() ? -1 : std::atoi(m_p.m_PinList.GetAt(pin->second).m_strPinNumber);
        if (split && output < 1)
            output = std::max(1, splitOutput - 1);
        if (output < 0 || output > 2)
            return FALSE;
        const CTimer& t = static_cast<const CTimer&>(s);
        const BOOL second = output == 2;
        const int unit = second ? t.m_nBase2 : t.m_nBase1;
        const double time = second ? t.m_fCurrent2 : t.m_fCurrent1;
        value = int(time * (unit == TIMEBASE_10MS ? 100 : unit == TIMEBASE_100MS ? 10 : 1) + 0.1);
        return TRUE;
    }
    case ELEM_COUNTER: value = ClampWide(static_cast<const CCounter&>(s).m_nCurrent, digits); return TRUE;
    case ELEM_SPLIT: {
        if (split)
            return FALSE; // one level of split points only
        const CString& symbol = s.m_strSymbol;
        const int slash = symbol.Find('/');
        const CString name = slash < 0 ? symbol : symbol.Left(slash);
        const int output = slash < 0 ? 0 : std::atoi(symbol.Mid(slash + 1));
        const CItemBase* feeding = Element(name);
        return feeding && ValueOfSource(*feeding, peerId, digits, TRUE, output, value);
    }
    case ELEM_AT: value = static_cast<const CAT&>(s).m_nCurrent; return TRUE;
    case ELEM_AQ:
        if (n < 0)
            return FALSE;
        value = p.m_nAqValue[n];
        return TRUE;
    case ELEM_DR: value = static_cast<const CDR&>(s).m_nCurrent; return TRUE;
    case ELEM_AS: value = static_cast<const CAS&>(s).m_nCurrent; return TRUE;
    case ELEM_MD: value = static_cast<const CMD&>(s).m_nCurrent; return TRUE;
    case ELEM_NAINPUT: value = static_cast<const CNAinput&>(s).m_nCurrent; return TRUE;
    case ELEM_PID: value = static_cast<const CPID&>(s).m_nMV; return TRUE;
    case ELEM_MX: value = static_cast<const CMX&>(s).m_nCurrent; return TRUE;
    case ELEM_AR: value = static_cast<const CAR&>(s).m_nCurrent; return TRUE;
    case ELEM_FILTER: {
        const int filtered = static_cast<const CFilter&>(s).m_nCurrent;
        value = split ? filtered : ClampWide(filtered, digits);
        return TRUE;
    }
    case ELEM_NAQ: {
        const int k = ChannelOf(s.m_strName, CFBDProgram::NET_ANALOG_OUTPUTS);
        if (k < 0)
            return FALSE;
        value = p.m_nNaqValue[k];
        return TRUE;
    }
    default: return FALSE;
    }
}

// The operand of a PWM block's stage: its width (pin 5) and period, taken
// from the selected stage in modulation mode, from stage 0 exchanged in the
// pulse-train mode. Stages whose source delivers nothing pass to the next
// block of the same name.
BOOL CFBDSimulator::PwmOperand(const CString& element, int pin, int& value) const
{
    for (int i = ElementIndex(element); i >= 0; i = m_nextSameName[size_t(i)]) {
        const CItemBase* e = m_p.m_ItemList.GetAt(i);
        if (e->m_nType != ELEM_PWM)
            continue;
        const CPWM& pwm = static_cast<const CPWM&>(*e);
        const BOOL pair = pwm.IsPairMode();
        const int k = pair ? std::max(0, std::min(PWM_PAIRS - 1, pwm.m_nSelPair)) : 0;
        const BOOL width = (pin == 5) == bool(pair);
        BOOL found = FALSE;
        const int v = PwmSourceValue(width ? pwm.m_nWidthSrc[k] : pwm.m_nPeriodSrc[k],
                                     width ? pwm.m_nWidth[k] : pwm.m_nPeriod[k], found);
        if (found) {
            value = v;
            return TRUE;
        }
    }
    return FALSE;
}

int CFBDSimulator::PwmSourceValue(int kind, int v, BOOL& found) const
{
    const CFBDProgram& p = m_p;
    const BOOL channel = v >= 1 && v <= CFBDProgram::ANALOG_CHANNELS;
    found = TRUE;
    switch (kind) {
    case 0: return v;
    case 2:
        if (channel)
            return ClampToField(Hundredths(double(p.m_nAnalogGain[v]) * p.m_fAiValue[v] + p.m_nAnalogOffset[v]), 6);
        break;
    case 3:
        if (channel)
            return Hundredths(p.m_fAiValue[v]);
        break;
    case 4:
        if (channel)
            return p.m_nAtValue[v];
        break;
    case 5:
        if (channel)
            return p.m_nAqValue[v];
        break;
    case 6: {
        CString name;
        name.Format("B%.3d", v);
        const CItemBase* block = Element(name);
        int value = 0;
        // A timer answers with its first time.
        if (block && ValueOfSource(*block, -1, 6, TRUE, 2, value))
            return value;
        break;
    }
    default: break;
    }
    found = FALSE;
    return 0;
}

// ---- steps that write outputs --------------------------------------------------

void CFBDSimulator::WriteValue(const CString& name, int value, BOOL imposed, BOOL every)
{
    for (int i = ElementIndex(name); i >= 0; i = every ? m_nextSameName[size_t(i)] : -1) {
        CItemBase& e = *m_p.m_ItemList.GetAt(i);
        e.m_nPrevValue = e.m_nValue;
        e.m_nValue = value;
        if (m_done[size_t(i)])
            m_value[size_t(i)] = value;
        if (imposed)
            e.m_bLinkWritten = 1;
    }
}

void CFBDSimulator::SimulateShiftRegister()
{
    const std::vector<int>& shifts = OfType(ELEM_SHIFT);
    if (shifts.empty())
        return;
    const CShift* shift = static_cast<const CShift*>(m_p.m_ItemList.GetAt(shifts.front()));
    if (shift->m_nValue == 0)
        return;
    const int kind = shift->m_nCoilKind;
    const ImageRow& row = kRows[kind == SHIFT_COIL_Q ? 2 : kind == SHIFT_COIL_Y ? 3 : kind == SHIFT_COIL_M ? 4 : 5];
    const int first = shift->m_nFirstCoil, on = first + m_run.m_nShiftPosition - 1;
    for (int j = first; j < first + shift->m_nCoilCount; ++j) {
        if (j < 1 || j > row.count)
            continue;
        const int value = j == on;
        m_p.m_StatusImage[row.first + j - 1] = value;
        WriteValue(CString(row.letter) + FormatBlockNumber(j), value, TRUE, FALSE);
    }
}

void CFBDSimulator::SimulateIOLinks()
{
    CLinkBitTable* bits = m_p.m_pLinkBits.get();
    if (!bits)
        return;
    for (int i : OfType(ELEM_LINK)) {
        const CItemBase* e = m_p.m_ItemList.GetAt(i);
        if (e->m_nValue == 0)
            continue;
        const CLink& link = static_cast<const CLink&>(*e);
        const BOOL send = link.m_nDirection == LINK_SEND;
        if ((!send && m_p.m_bMonitoring) || link.m_nOperandKind < 0 || link.m_nOperandKind > 5)
            continue;
        const ImageRow& row = kRows[link.m_nOperandKind];
        for (int k = 0; k < link.m_nPointCount; ++k) {
            const int operand = link.m_nFirstOperand + k, bit = link.m_nFirstWord + k;
            if (operand < 1 || operand > row.count || bit < 1 || bit > CLinkBitTable::LINK_BIT_COUNT)
                continue;
            int& entry = m_p.m_StatusImage[row.first + operand - 1];
            if (send) {
                bits->SetBit(bit, entry);
            } else {
                WriteValue(CString(row.letter) + FormatBlockNumber(operand), bits->GetBit(bit), TRUE, FALSE);
                entry = bits->GetBit(bit);
            }
        }
    }
}
