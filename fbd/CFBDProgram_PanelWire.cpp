// The panel's choice of a block input's source carried into the diagram: the
// source element made when missing, its output wired to the input.
#include "fbd/CFBDProgram.h"

#include "fbd/BlockNumbers.h"
#include "link/CBlockNameTable.h"
#include "fbd/CItemBase.h"
#include "fbd/EElemType.h"
#include "fbd/ElementFactory.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// The analog operands the panel names by number (A, V, AT, AQ).
bool IsAnalogOperand(int type)
{
    const CElementKind* kind = FindElementKind(type);
    return kind && kind->panelSource;
}

// The operand of that kind whose name ends in the number's digits.
CItemBase* OperandNumbered(const CFBDProgram& p, int type, int number)
{
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i) {
        CItemBase* e = p.m_ItemList.GetAt(i);
        const int kind = e->m_nType;
        if (kind == type && std::atoi(e->m_strName.Right(2)) == number)
            return e;
    }
    return nullptr;
}

} // namespace

void CFBDProgram::UnwireInput(const CItemBase& item, int pin)
{
    // The label goes first: the repair after the cut would wire it again.
    const int index = FindPin(item.m_strName, pin, PIN_INPUT);
    if (index >= 0) {
        CItemPin& p = m_PinList.GetAt(index);
        p.m_strSource.Empty();
        p.m_nPeerId = 0;
    }
    DisconnectPin(item, pin, PIN_INPUT);
}

BOOL CFBDProgram::IsPanelSourceAvailable(const CItemBase& target, int sourceType, int number, BOOL second) const
{
    if (number < 1)
        return FALSE;
    if (!IsAnalogOperand(sourceType)) {
        CString name;
        name.Format("B%.3d", number);
        return name != target.m_strName && FindPin(name, second ? 2 : 1, PIN_OUTPUT) >= 0;
    }
    if (OperandNumbered(*this, sourceType, number))
        return TRUE;
    const CBlockKindEntry* entry = m_pBlockNames ? BlockKindOf(*m_pBlockNames, sourceType) : nullptr;
    return entry && number <= int(entry->m_names.size());
}

// The name of the source, made and placed left of the target when the
// diagram has no analog operand of that number; empty for none.
CString CFBDProgram::PanelSourceName(const CItemBase& target, int sourceType, int number, BOOL& made)
{
    made = FALSE;
    CString name;
    if (!IsAnalogOperand(sourceType)) {
        name.Format("B%.3d", number);
        return m_ItemList.FindByName(name) && name != target.m_strName ? name : CString();
    }
    if (const CItemBase* source = OperandNumbered(*this, sourceType, number))
        return source->m_strName;
    CBlockKindEntry* entry = m_pBlockNames ? BlockKindOf(*m_pBlockNames, sourceType) : nullptr;
    std::unique_ptr<CItemBase> item(CreateElementOfType(sourceType));
    if (!item || !entry || number > int(entry->m_names.size()))
        return CString();
    item->m_nType = sourceType;
    item->m_nPinCount = DefaultPinCount(sourceType);
    item->SetName(entry->m_names[size_t(number - 1)]);
    item->m_ptPos = CPoint(std::max(10, int(target.m_ptPos.x) - 120), target.m_ptPos.y);
    MarkBlockNumberUsed(*m_pBlockNames, *item);
    AddPins(*item);
    name = item->m_strName;
    m_ItemList.Add(item.release());
    made = TRUE;
    return name;
}

BOOL CFBDProgram::WireInputToOperand(int index, int pin, int sourceType, int number, BOOL second)
{
    if (index < 0 || index >= m_ItemList.GetCount() || number < 1)
        return FALSE;
    const CItemBase& target = *m_ItemList.GetAt(index);
    if (FindPin(target.m_strName, pin, PIN_INPUT) < 0)
        return FALSE;
    // A refused join puts the old wire back: the input keeps its source.
    const std::unique_ptr<CFBDSnapshot> before = TakeSnapshot();
    const CString targetName = target.m_strName;
    BOOL made = FALSE;
    const CString sourceName = PanelSourceName(target, sourceType, number, made);
    const int sourcePin = IsAnalogOperand(sourceType) ? 0 : second ? 2 : 1;
    if (sourceName.IsEmpty() || FindPin(sourceName, sourcePin, PIN_OUTPUT) < 0) {
        RestoreSnapshot(*before);
        return FALSE;
    }
    UnwireInput(target, pin);
    Connect(CItemPin(m_PinList.GetAt(FindPin(sourceName, sourcePin, PIN_OUTPUT))),
            CItemPin(m_PinList.GetAt(FindPin(targetName, pin, PIN_INPUT))), 0);
    if (m_PinList.GetAt(FindPin(targetName, pin, PIN_INPUT)).m_strSource != sourceName) {
        RestoreSnapshot(*before);
        return FALSE;
    }
    CommitEdit();
    return TRUE;
}
