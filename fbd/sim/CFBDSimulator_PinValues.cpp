// What an input pin receives from the element that feeds it, as the block
// parameters, the front panel and the monitor read it: analog quantities in
// hundredths, timer times in their unit, counts and results as stored,
// clamped for the field that shows them. Also the two scan steps that write
// outputs directly: the shift register and the I/O links.
#include "fbd/sim/CFBDSimulator.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindTable.h"
#include "link/CBlockNameTable.h"

#include <algorithm>
#include <cstdlib>

namespace {

// PIN_VALUE is tied to PIN_VALUE_FOUND because these outcomes are returned as plain ints and
// TakePin compares them with that constant. The first two must stay different from it.
enum EPinOutcome { PIN_UNCONNECTED, PIN_NO_VALUE, PIN_VALUE = PIN_VALUE_FOUND };

// The 0.1 makes up for binary fractions that fall just short: 2.3 * 100 can come out as
// 229.999..., which would be cut to 229 instead of 230.
int Hundredths(double v)
{
    return int(v * 100.0 + 0.1);
}

// Rule A: a scaled channel is limited to the digits of its field.
int ClampToField(int v, int digits)
{
    // Only the upper side is limited: 12000 in a four-digit field becomes 9999. Field widths other
    // than 4 and 6 pass the value through.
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
    // The minus sign takes a place, so -999 still fits and -1000 becomes 9999.
    return digits == 4 && (v > 9999 || v < -999) ? 9999 : v;
}

// Channel number of an analog operand from its name's last character.
int ChannelOf(const CString& name, int last)
{
    const int n = name.IsEmpty() ? -1 : HexDigitValue(name[name.GetLength() - 1]);
    // Channels count from 1. An empty name, a final 0 or a digit above last gives -1, which
    // callers must test before indexing a channel array.
    return n >= 1 && n <= last ? n : -1;
}

// Status image rows of the operand kinds the shift register and the links
// write, with their sizes.
struct ImageRow {
    char letter;
    // Index in the status image of operand number 1; operand n sits at first + n - 1.
    int first;
    int count;
};
// The order is part of the contract: SimulateIOLinks indexes this table directly with a link's
// operand kind, 0 to 5, and SimulateShiftRegister picks rows 2 to 5 by number.
const ImageRow kRows[] = {
    { 'I', STATUS_I, 12 }, { 'X', STATUS_X, 12 }, { 'Q', STATUS_Q, 8 },
    { 'Y', STATUS_Y, 12 }, { 'M', STATUS_M, 127 }, { 'N', STATUS_N, 63 },
};

} // namespace

int CFBDSimulator::PinValueOf(int element, int pin, int digits, int& value) const
{
    // PWM blocks take their operands from their stage fields. Only when no block of that name
    // delivers one does the wire of the pin get asked.
    if (element >= 0 && m_pwmNamed[size_t(element)] &&
        PwmOperand(ElementAt(element).m_strName, pin, value))
        return PIN_VALUE;
    return PinValueAt(element, pin, digits, value);
}

int CFBDSimulator::PinValueAt(int element, int pin, int digits, int& value) const
{
    const int k = InputPinIndex(element, pin);
    if (k < 0)
        return PIN_NO_VALUE;
    const PinLink& link = Link(k);
    // A PWM block's pin without a wire reports no value rather than unconnected, in step with
    // PinConnectedAt, which counts such pins as connected.
    if (!link.named)
        return m_pwmNamed[size_t(element)] ? PIN_NO_VALUE : PIN_UNCONNECTED;
    if (link.source < 0 || !m_readers[size_t(link.source)])
        return PIN_NO_VALUE;
    // The value is asked for directly, not through a split point, so a timer picks its output from
    // the peer pin.
    return ValueOfSource(ElementAt(link.source), link.peerId, digits, FALSE, 0, value) ? PIN_VALUE
                                                                                                  : PIN_NO_VALUE;
}

BOOL CFBDSimulator::GetPinBoolValue(const CString& element, int pin, int digits, int& value) const
{
    return PinBoolValueAt(ElementIndex(element), pin, digits, value);
}

BOOL CFBDSimulator::PinBoolValueAt(int element, int pin, int digits, int& value) const
{
    int found = 0;
    const int outcome = PinValueOf(element, pin, digits, found);
    // A connected pin whose source has no value returns TRUE and leaves value untouched, so the
    // caller must give it a meaningful start value.
    if (outcome == PIN_VALUE)
        value = found;
    return outcome != PIN_UNCONNECTED;
}

int CFBDSimulator::GetPinAnalogValue(const CString& element, int pin, int digits) const
{
    return AnalogValueAt(ElementIndex(element), pin, digits);
}

int CFBDSimulator::AnalogValueAt(int element, int pin, int digits) const
{
    int value = 0;
    // -1 stands for both unconnected and no value, and cannot be told from a real -1. RefreshPwm
    // relies on its lower limits to absorb it.
    return PinValueOf(element, pin, digits, value) == PIN_VALUE ? value : -1;
}

BOOL CFBDSimulator::IsPinConnected(const CString& element, int pin) const
{
    return PinConnectedAt(ElementIndex(element), pin);
}

BOOL CFBDSimulator::PinConnectedAt(int element, int pin) const
{
    const int k = InputPinIndex(element, pin);
    // The test of k comes first because Link(k) needs a valid pin index.
    return k >= 0 && (Link(k).named || m_pwmNamed[size_t(element)]);
}

BOOL CFBDSimulator::IsPwmName(const CString& name)
{
    return name == "P01" || name == "P02";
}

int CFBDSimulator::GetDRValue(int number) const
{
    for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i) {
        const CItemBase* e = m_p.m_ItemList.GetAt(i);
        // A register block in the program answers before the system registers, and the first block
        // with the number wins.
        if (e->m_nType == ELEM_DR && static_cast<const CDR*>(e)->m_nRegister == number)
            return static_cast<const CDR*>(e)->m_nCurrent;
    }
    // Registers 201 to 240 come from the run values; any other number without a block reads 0.
    if (number > 200 && number <= 240)
        return m_run.m_SystemRegisters[number - CFBDRunValues::FIRST_SYSTEM_REGISTER];
    return 0;
}

CFBDSimulator::SourceReader CFBDSimulator::ReaderOf(int type)
{
    // What each kind hands its wires, one row per kind; a kind without a
    // row hands no value.
    static const KindRow<SourceReader> kReaders[] = {
        {ELEM_AINPUT, &CFBDSimulator::ValueOfAnalogInput},
        {ELEM_VINPUT, &CFBDSimulator::ValueOfScaledInput},
        {ELEM_TIMER, &CFBDSimulator::ValueOfTimer},
        {ELEM_COUNTER, &CFBDSimulator::ValueOfCounter},
        {ELEM_SPLIT, &CFBDSimulator::ValueOfSplit},
        {ELEM_AT, &CFBDSimulator::ValueOfCurrent<CAT>},
        {ELEM_AQ, &CFBDSimulator::ValueOfAnalogOutput},
        {ELEM_DR, &CFBDSimulator::ValueOfCurrent<CDR>},
        {ELEM_AS, &CFBDSimulator::ValueOfCurrent<CAS>},
        {ELEM_MD, &CFBDSimulator::ValueOfCurrent<CMD>},
        {ELEM_NAINPUT, &CFBDSimulator::ValueOfCurrent<CNAinput>},
        {ELEM_PID, &CFBDSimulator::ValueOfPid},
        {ELEM_MX, &CFBDSimulator::ValueOfCurrent<CMX>},
        {ELEM_AR, &CFBDSimulator::ValueOfCurrent<CAR>},
        {ELEM_FILTER, &CFBDSimulator::ValueOfFilter},
        {ELEM_NAQ, &CFBDSimulator::ValueOfNetworkOutput},
    };
    static const KindTable<SourceReader> kByType(kReaders);
    return kByType[type];
}

BOOL CFBDSimulator::ValueOfSource(const CItemBase& s, int peerId, int digits, BOOL split, int splitOutput,
                                  int& value) const
{
    const SourceReader read = ReaderOf(s.m_nType);
    // A kind without a reader gives FALSE here, and value stays as the caller left it.
    return read && (this->*read)(SourceQuery{s, peerId, digits, split, splitOutput}, value);
}

BOOL CFBDSimulator::ValueOfAnalogInput(const SourceQuery& q, int& value) const
{
    const int n = ChannelOf(q.source.m_strName, CFBDProgram::ANALOG_CHANNELS);
    if (n < 0)
        return FALSE;
    value = Hundredths(m_p.m_fAiValue[n]);
    return TRUE;
}

BOOL CFBDSimulator::ValueOfScaledInput(const SourceQuery& q, int& value) const
{
    const int n = ChannelOf(q.source.m_strName, CFBDProgram::ANALOG_CHANNELS);
    if (n < 0)
        return FALSE;
    const CFBDProgram& p = m_p;
    // Gain and offset are applied before the change to hundredths: gain 2, input 1.5 and offset 1
    // give 4.0, so 400. A result of 20000 would show as 9999 in a four-digit field.
    value = ClampToField(Hundredths(double(p.m_nAnalogGain[n]) * p.m_fAiValue[n] + p.m_nAnalogOffset[n]), q.digits);
    return TRUE;
}

BOOL CFBDSimulator::ValueOfTimer(const SourceQuery& q, int& value) const
{
    // The pin at the far end of the wire tells which of the timer's two times is meant: number 2
    // is the second, 0 and 1 the first.
    const auto pin = m_pinById.find(q.peerId);
    int output = pin == m_pinById.end() ? -1 : std::atoi(PinAt(pin->second).m_strPinNumber);
    // Through a split point the peer pin may name no output, so the split's own number less one is
    // used, at least 1: 3 selects the second time, 2 or 0 the first.
    if (q.split && output < 1)
        output = std::max(1, q.splitOutput - 1);
    if (output < 0 || output > 2)
        return FALSE;
    const CTimer& t = static_cast<const CTimer&>(q.source);
    const BOOL second = output == 2;
    const int unit = second ? t.m_nBase2 : t.m_nBase1;
    const double time = second ? t.m_fCurrent2 : t.m_fCurrent1;
    // Times are converted to counts of the timer's base: 1.25 gives 125 at 10 ms and 12 at 100 ms.
    // Other bases use the time as stored.
    value = int(time * (unit == TIMEBASE_10MS ? 100 : unit == TIMEBASE_100MS ? 10 : 1) + 0.1);
    return TRUE;
}

BOOL CFBDSimulator::ValueOfCounter(const SourceQuery& q, int& value) const
{
    value = ClampWide(static_cast<const CCounter&>(q.source).m_nCurrent, q.digits);
    return TRUE;
}

BOOL CFBDSimulator::ValueOfSplit(const SourceQuery& q, int& value) const
{
    // Also what ends the recursion: the call below sets split, so a split point feeding a split
    // point delivers nothing.
    if (q.split)
        return FALSE; // one level of split points only
    const CString& symbol = q.source.m_strSymbol;
    // The symbol names the feeding block and, after a slash, its output: B005/2 gives block B005
    // and output 2. Without a slash the output is 0.
    const int slash = symbol.Find('/');
    const CString name = slash < 0 ? symbol : symbol.Left(slash);
    const int output = slash < 0 ? 0 : std::atoi(symbol.Mid(slash + 1));
    const CItemBase* feeding = Element(name);
    return feeding && ValueOfSource(*feeding, q.peerId, q.digits, TRUE, output, value);
}

template <class Block>
BOOL CFBDSimulator::ValueOfCurrent(const SourceQuery& q, int& value) const
{
    value = static_cast<const Block&>(q.source).m_nCurrent;
    return TRUE;
}

BOOL CFBDSimulator::ValueOfAnalogOutput(const SourceQuery& q, int& value) const
{
    const int n = ChannelOf(q.source.m_strName, CFBDProgram::ANALOG_CHANNELS);
    if (n < 0)
        return FALSE;
    value = m_p.m_nAqValue[n];
    return TRUE;
}

BOOL CFBDSimulator::ValueOfPid(const SourceQuery& q, int& value) const
{
    value = static_cast<const CPID&>(q.source).m_nMV;
    return TRUE;
}

BOOL CFBDSimulator::ValueOfFilter(const SourceQuery& q, int& value) const
{
    const int filtered = static_cast<const CFilter&>(q.source).m_nCurrent;
    // A split point gets the filtered value unclamped, even for a four-digit field.
    value = q.split ? filtered : ClampWide(filtered, q.digits);
    return TRUE;
}

BOOL CFBDSimulator::ValueOfNetworkOutput(const SourceQuery& q, int& value) const
{
    const int k = ChannelOf(q.source.m_strName, CFBDProgram::NET_ANALOG_OUTPUTS);
    if (k < 0)
        return FALSE;
    value = m_p.m_nNaqValue[k];
    return TRUE;
}

// The operand of a PWM block's stage: its width (pin 5) and period, taken
// from the selected stage in modulation mode, from stage 0 exchanged in the
// pulse-train mode. Stages whose source delivers nothing pass to the next
// block of the same name.
BOOL CFBDSimulator::PwmOperand(const CString& element, int pin, int& value) const
{
    for (int i = ElementIndex(element); i >= 0; i = m_nextSameName[size_t(i)]) {
        const CItemBase* e = &ElementAt(i);
        if (e->m_nType != ELEM_PWM)
            continue;
        const CPWM& pwm = static_cast<const CPWM&>(*e);
        const BOOL pair = pwm.IsPairMode();
        // The stage number is held within the arrays. The pulse train must use stage 0, since
        // EvaluatePulseTrain keeps a pulse count in m_nSelPair.
        const int k = pair ? std::max(0, std::min(PWM_PAIRS - 1, pwm.m_nSelPair)) : 0;
        // Pin 5 reads the width in modulation mode and the period field in the pulse train; pin 6
        // reads the other one. In RefreshPwm the train's period field therefore becomes the pulse
        // limit and its width field the pulses per second.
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
    // The channel arrays are indexed from 1, so a v outside the range must not reach them; those
    // cases break out to the not-found return.
    const BOOL channel = v >= 1 && v <= CFBDProgram::ANALOG_CHANNELS;
    found = TRUE;
    switch (kind) {
    // Kind 0 is a constant: v itself is the operand. For kinds 2 to 5 v is a channel, and for kind
    // 6 a block number.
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
        // Block names carry three digits: 7 becomes B007.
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
    // With every, the write follows the chain of elements that share the name; otherwise it stops
    // after the first.
    for (int i = ElementIndex(name); i >= 0; i = every ? m_nextSameName[size_t(i)] : -1) {
        CItemBase& e = ElementAt(i);
        e.m_nPrevValue = e.m_nValue;
        e.m_nValue = value;
        // An element already evaluated in this scan is answered from m_value, so the copy must
        // follow the write or later readers would get the old result.
        if (m_done[size_t(i)])
            m_value[size_t(i)] = value;
        // Makes EvaluateAt keep this value instead of running the element's own rule over it.
        if (imposed)
            m_linkWritten[size_t(i)] = 1;
    }
}

void CFBDSimulator::SimulateShiftRegister()
{
    const std::vector<int>& shifts = OfType(ELEM_SHIFT);
    if (shifts.empty())
        return;
    // One block drives the coils: the first of its kind in the list, together with the single
    // m_nShiftPosition.
    const CShift* shift = static_cast<const CShift*>(&ElementAt(shifts.front()));
    if (shift->m_nValue == 0)
        return;
    const int kind = shift->m_nCoilKind;
    const ImageRow& row = kRows[kind == SHIFT_COIL_Q ? 2 : kind == SHIFT_COIL_Y ? 3 : kind == SHIFT_COIL_M ? 4 : 5];
    // With first coil 3, four coils and position 2, coil 4 is on and coils 3, 5 and 6 are written
    // 0.
    const int first = shift->m_nFirstCoil, on = first + m_run.m_nShiftPosition - 1;
    for (int j = first; j < first + shift->m_nCoilCount; ++j) {
        // Coils beyond the row are skipped one by one; writing them would reach into a
        // neighbouring row of the image.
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
        const CItemBase* e = &ElementAt(i);
        if (e->m_nValue == 0)
            continue;
        const CLink& link = static_cast<const CLink&>(*e);
        const BOOL send = link.m_nDirection == LINK_SEND;
        // While monitoring, receiving links write nothing, since the values come from the
        // controller; sending links still pass theirs on. The kind must be 0 to 5 to index kRows.
        if ((!send && m_p.m_bMonitoring) || link.m_nOperandKind < 0 || link.m_nOperandKind > 5)
            continue;
        const ImageRow& row = kRows[link.m_nOperandKind];
        for (int k = 0; k < link.m_nPointCount; ++k) {
            // Operand and bit advance together: first operand 5 and first word 20 pair 6 with 21.
            // A pair with either side out of range is left out, and the rest go on.
            const int operand = link.m_nFirstOperand + k, bit = link.m_nFirstWord + k;
            if (operand < 1 || operand > row.count || bit < 1 || bit > CLinkBitTable::LINK_BIT_COUNT)
                continue;
            int& entry = m_p.m_StatusImage[row.first + operand - 1];
            if (send) {
                bits->SetBit(bit, entry);
            } else {
                // Element and status image hold separate copies, so a received bit is written to
                // both. Imposing it keeps the element's rule from replacing it.
                WriteValue(CString(row.letter) + FormatBlockNumber(operand), bits->GetBit(bit), TRUE, FALSE);
                entry = bits->GetBit(bit);
            }
        }
    }
}
