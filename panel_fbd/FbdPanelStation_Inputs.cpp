// The inputs an FBD station's panel switches: the status image entry (the
// analog table) and the diagram's element of the same name, which the
// simulation scan reads.
#include "panel_fbd/FbdPanelStation.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "link/StatusImage.h"

namespace {

// The operand an input slot of the status image stands for, "" for none.
CString InputNameOfSlot(int slot)
{
    struct Range {
        char letter;
        int first, count;
    };
    static const Range ranges[] = {{'I', STATUS_I, 12}, {'X', STATUS_X, 12}, {'Z', STATUS_Z, 4}};
    CString name;
    for (const Range& r : ranges)
        if (slot >= r.first && slot < r.first + r.count)
            name.Format("%c%.2X", r.letter, unsigned(slot - r.first + 1));
    return name;
}

} // namespace

void FbdPanelStation::SetStatusBit(int slot, int value)
{
    ProgramPanelStation::SetStatusBit(slot, value);
    const CString name = InputNameOfSlot(slot);
    if (name.IsEmpty())
        return;
    if (CItemBase* e = m_p.m_ItemList.FindByName(name)) {
        e->m_nPrevValue = e->m_nValue;
        e->m_nValue = value;
    }
}

void FbdPanelStation::SetAnalogInput(int n, float volts)
{
    ProgramPanelStation::SetAnalogInput(n, volts);
    if (n < 0 || n >= 4)
        return;
    m_p.m_fAiValue[n + 1] = volts;
    CString name;
    name.Format("Ai%.2d", n + 1);
    if (CItemBase* ai = m_p.m_ItemList.FindByName(name))
        ai->SetSimulatedInput(volts);
}
