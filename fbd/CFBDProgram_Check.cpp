// What the program image needs of the diagram: the check that it is
// complete enough to be written, and the operand code by which the image
// names the source of a block's analog input.
#include "fbd/CFBDProgram.h"

#include "fbd/CCounter.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindTable.h"

#include <cstdlib>

namespace {

// Elements that are ends of the signal flow: complete when driven.
BOOL IsOutputLike(int type)
{
    static const KindRow<BOOL> kEnds[] = {
        {ELEM_OUTPUT, TRUE}, {ELEM_YOUTPUT, TRUE}, {ELEM_MARKER, TRUE}, {ELEM_NMARKER, TRUE},
        {ELEM_HMI, TRUE},    {ELEM_PWM, TRUE},     {ELEM_SHIFT, TRUE},  {ELEM_LINK, TRUE},
        {ELEM_KOUTPUT, TRUE}, {ELEM_LG, TRUE},
    };
    static const KindTable<BOOL> kByType(kEnds);
    return kByType[type];
}

// Elements the check passes without a driven input: split halves and the
// analog outputs, which hold their set value.
BOOL IsExempt(int type)
{
    static const KindRow<BOOL> kExempt[] = {{ELEM_SPLIT, TRUE}, {ELEM_AQ, TRUE}, {ELEM_NAQ, TRUE}};
    static const KindTable<BOOL> kByType(kExempt);
    return kByType[type];
}

// The code prefix of an operand the image names by its own last two
// characters.
struct COperandPrefix {
    int type;
    const char* prefix;
};
const COperandPrefix kPrefixes[] = {
    {ELEM_AINPUT, " A"}, {ELEM_VINPUT, " V"}, {ELEM_AT, "AT"},      {ELEM_AQ, "AQ"},
    {ELEM_NAINPUT, "NI"}, {ELEM_NAQ, "NQ"},   {ELEM_FILTER, " F"},
};

// A split fed by these shows the feeder's operand code, not its name.
const KindRow<BOOL> kSplitOperandRows[] = {{ELEM_AINPUT, TRUE}, {ELEM_NAINPUT, TRUE}};
const KindTable<BOOL> kSplitShowsOperand(kSplitOperandRows);

} // namespace

// A block whose value leaves by its analog output (MX, AS, PID ...) drives
// something as much as one whose digital output 0 is wired; requiring output
// 0 alone would refuse every such block wired as the user means it.
BOOL CFBDProgram::DrivesSomething(const CItemBase& item) const
{
    if (IsOutputUsed(item.m_strName, 0))
        return TRUE;
    for (int k = 0; k < m_PinList.GetCount(); ++k) {
        const CItemPin& pin = m_PinList.GetAt(k);
        const int number = std::atoi(pin.m_strPinNumber.GetString());
        if (pin.m_strElemName == item.m_strName && pin.m_nDirection == PIN_OUTPUT && number != 0 &&
            item.IsAnalogPin(number, PIN_OUTPUT) && IsOutputUsed(item.m_strName, number))
            return TRUE;
    }
    return FALSE;
}

int CFBDProgram::CheckComplete() const
{
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        const CItemBase& item = *m_ItemList.GetAt(i);
        const BOOL outputUsed = DrivesSomething(item);
        BOOL inputWired = FALSE;
        for (int k = 0; k < m_PinList.GetCount(); ++k) {
            const CItemPin& pin = m_PinList.GetAt(k);
            if (pin.m_strElemName != item.m_strName)
                continue;
            if (pin.m_bConnected)
                inputWired = TRUE;
            else if (IsHighSpeedCounter(&item) && pin.m_nDirection == PIN_INPUT &&
                     pin.m_strPinNumber == "1")
                return 0;
        }
        if (outputUsed || IsExempt(item.m_nType))
            continue;
        if (!IsOutputLike(item.m_nType) || !inputWired)
            return 0;
    }
    return 1;
}

CString CFBDProgram::SourceNameOf(const CItemPin& input) const
{
    const CString& source = input.m_strSource;
    if (!source.IsEmpty() && source[0] >= '1' && source[0] <= '9') {
        const CItemBase* split = m_ItemList.FindByName(source);
        return split ? split->m_strSymbol : CString();
    }
    return source;
}

CString CFBDProgram::GetOperandCode(const CItemBase& block, int number) const
{
    const CString none(" ");
    const int index = FindPin(block.m_strName, number, PIN_INPUT);
    if (index < 0 || m_PinList.GetAt(index).m_strSource.IsEmpty())
        return none;
    const CItemPin& pin = m_PinList.GetAt(index);
    int s = -1;
    for (int i = 0; i < m_PinList.GetCount() && s < 0; ++i)
        if (m_PinList.GetAt(i).m_nId == pin.m_nPeerId)
            s = i;
    if (s < 0)
        return none;
    const int sourcePin = std::atoi(m_PinList.GetAt(s).m_strPinNumber.GetString());
    const CString& name = pin.m_strSource;
    const CItemBase* source = m_ItemList.FindByName(name);
    if (!name.IsEmpty() && name[0] == 'B') {
        if (!source || !KindHasFlag(*source, KIND_B_SECOND_OUTPUT))
            return name;
        return sourcePin == 2 ? "b" + name.Mid(1) : name;
    }
    if (!source)
        return none;
    if (IsSplitPoint(*source))
        return SplitSourceCode(source->m_strSymbol);
    return OperandCodeOf(*source);
}

CString CFBDProgram::OperandCodeOf(const CItemBase& source)
{
    for (const COperandPrefix& row : kPrefixes)
        if (row.type == source.m_nType)
            return row.prefix + source.m_strName.Right(2);
    const CString code = source.OperandCode();
    return code.IsEmpty() ? CString(" ") : code;
}

// A split symbol names the feeding element, "/" and its pin number plus one
// when that pin is 2 or more (a timer's second output).
CString CFBDProgram::SplitSourceCode(const CString& symbol) const
{
    const int slash = symbol.Find('/');
    const CString head = slash < 0 ? symbol : symbol.Left(slash);
    const CItemBase* feeder = m_ItemList.FindByName(head);
    const BOOL secondOutput = slash >= 0 && std::atoi(symbol.Mid(slash + 1).GetString()) - 1 == 2;
    if (feeder && KindHasFlag(*feeder, KIND_B_SECOND_OUTPUT) && secondOutput)
        return "b" + head.Mid(1);
    if (feeder && kSplitShowsOperand[feeder->m_nType])
        return OperandCodeOf(*feeder);
    return head;
}
