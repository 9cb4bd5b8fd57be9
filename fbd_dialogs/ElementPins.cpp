// Pins are numbered as the program's factory numbers them: "0" the output
// and "1" up the inputs, or "1" up for the input-only kinds.
#include "fbd_dialogs/ElementPins.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"

BOOL IsInputPinConnected(const CFBDProgram& program, const CItemBase& item, int number)
{
    const int index = program.FindPin(item.m_strName, number, PIN_INPUT);
    return index >= 0 && program.m_PinList.GetAt(index).m_bConnected != 0;
}

BOOL IsElementFed(const CFBDProgram& program, const CItemBase& item)
{
    for (int i = 0; i < program.m_PinList.GetCount(); ++i) {
        const CItemPin& pin = program.m_PinList.GetAt(i);
        if (pin.m_strElemName == item.m_strName && pin.m_bConnected)
            return TRUE;
    }
    return FALSE;
}
