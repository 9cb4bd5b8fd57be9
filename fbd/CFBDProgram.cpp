// Construction of the FBD program object, its model-table services and the
// small name and number conversions that belong to no other group.
#include "fbd/CFBDProgram.h"

#include "fbd/CItemBase.h"
#include "fbd/BlockNumbers.h"
#include "fbd/ElementFactory.h"
#include "link/CBlockNameTable.h"

#include <cstdlib>
#include <vector>

CFBDProgram::CFBDProgram()
    : m_nUndoPosition(0), m_nUndoCount(0), m_nIODisplay(0), m_fZoom(0.8f), m_nPagesDown(1),
      m_nPagesAcross(1), m_bLiveDisplay(0), m_fAiValue(), m_nHsSetValue(), m_nAtValue(),
      m_nAqValue(), m_nNaqValue(), m_nAnalogOffset(), m_nAnalogSetFlag(), m_fVValue(), m_nAqMode(), m_nAqPreset(),
      m_MiscWords(), m_nCounterRetentive(0), m_nSysSetting1B(0), m_nSysSetting1C(0),
      m_nSysSetting1D(0), m_nSysSetting2A(0), m_nSysSetting2B(0), m_nSysSetting2D(0),
      m_nSysSetting3A(0), m_nSysSetting3B(0), m_nSysSetting3D(0)
{
    for (int& gain : m_nAnalogGain)
        gain = 10;
    m_nKind = 1;
    ResetUndoHistory();
}

CFBDProgram::~CFBDProgram()
{
    m_ItemList.DeleteAll();
}

int CFBDProgram::ImageRegister(int index) const
{
    if (index >= 0 && index < AQ_CHANNELS)
        return m_nAqMode[index];
    return index >= 0 && index < AQ_REGISTERS ? m_nAqRegisters[index] : 0;
}

void CFBDProgram::SetImageRegister(int index, int value)
{
    if (index >= 0 && index < AQ_CHANNELS)
        m_nAqMode[index] = value;
    else if (index >= 0 && index < AQ_REGISTERS)
        m_nAqRegisters[index] = value;
}

void CFBDProgram::SetHsInputValue(CItemBase& block, int hz)
{
    block.SetSimulatedInput(hz);
    const int n = ValueIndexOf(block.m_strName, 1, false, HS_INPUTS);
    if (n > 0)
        m_nHsSetValue[n] = hz;
}

void CFBDProgram::LoadModelTablesKeepingNumbers()
{
    const CBlockNameTable previous = *m_pBlockNames;
    LoadModelTables();
    m_pBlockNames->CarryUsedFrom(previous);
}

void CFBDProgram::RecountOperandUsage()
{
    if (!m_pBlockNames)
        return;
    for (CBlockKindEntry* entry : m_pBlockNames->Entries()) {
        entry->m_used.assign(entry->m_used.size(), 0);
        entry->m_freeCount = int(entry->m_used.size());
    }
    std::vector<CBlockKindEntry*> held;  // kinds a block holds whole (a PWM on both outputs)
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        CItemBase& item = *m_ItemList.GetAt(i);
        CBlockKindEntry* entry = BlockKindOf(*m_pBlockNames, item.m_nType);
        if (!entry)
            continue;
        // Blocks carry their number in a field; operands only in their name,
        // whose last two characters are the number in hexadecimal (I00A).
        if (!MarkBlockNumberUsed(*m_pBlockNames, item)) {
            const int* field = BlockNumberField(item);
            const int number = field ? *field : HexStringToInt(item.m_strName.Right(2));
            CBlockNameTable::MarkUsed(*entry, number);
        }
        if (const int second = item.SecondNumber())
            CBlockNameTable::MarkUsed(*entry, second);
        if (item.HoldsWholeKind())
            held.push_back(entry);
    }
    for (CBlockKindEntry* entry : held)
        entry->m_freeCount = 0;
}

int CFBDProgram::GetElementNumber(const CString& name)
{
    if (!name.IsEmpty() && name[0] == 'B')
        return std::atoi(name.Mid(1).GetString());
    return HexStringToInt(name.Right(2));
}

int CFBDProgram::HexCharToInt(char c)
{
    return HexDigitValue(c);
}

int CFBDProgram::HexStringToInt(const CString& text)
{
    return int(std::strtoul(text.GetString(), nullptr, 16));
}

CString CFBDProgram::WidenBlockName(const CString& name)
{
    if (name.GetLength() >= 3 && name[0] == 'B')
        return "B0" + name.Mid(1);
    return name;
}

void CFBDProgram::WidenBlockNames()
{
    for (int i = 0; i < m_WireList.GetCount(); ++i) {
        CWire& wire = m_WireList.GetAt(i);
        wire.m_strSourceName = WidenBlockName(wire.m_strSourceName);
        wire.m_strTargetName = WidenBlockName(wire.m_strTargetName);
    }
    for (int i = 0; i < m_ItemList.GetCount(); ++i) {
        CItemBase& item = *m_ItemList.GetAt(i);
        item.m_strName = WidenBlockName(item.m_strName);
        if (!IsSplitPoint(item))
            continue;
        // A split point's symbol names its feeding block, maybe "/pin".
        const int slash = item.m_strSymbol.Find('/');
        if (slash < 0)
            item.m_strSymbol = WidenBlockName(item.m_strSymbol);
        else
            item.m_strSymbol = WidenBlockName(item.m_strSymbol.Left(slash)) +
                               item.m_strSymbol.Mid(slash);
    }
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        CItemPin& pin = m_PinList.GetAt(i);
        pin.m_strElemName = WidenBlockName(pin.m_strElemName);
        pin.m_strSource = WidenBlockName(pin.m_strSource);
    }
}
