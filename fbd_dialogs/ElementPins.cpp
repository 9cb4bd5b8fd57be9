// Pins are numbered as the program's factory numbers them: "0" the output
// and "1" up the inputs, or "1" up for the input-only kinds.
#include "fbd_dialogs/ElementPins.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"

#include <cstdlib>

namespace {

BOOL HasPinsInProgram(const CFBDProgram& p, const CItemBase& item)
{
    for (int i = 0; i < p.m_PinList.GetCount(); ++i)
        if (p.m_PinList.GetAt(i).m_strElemName == item.m_strName)
            return TRUE;
    return FALSE;
}

BOOL InputsOnly(const CItemBase& item)
{
    const CElementKind* kind = FindElementKind(item.m_nType);
    return kind && (kind->flags & KIND_INPUTS_ONLY);
}

} // namespace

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

void ReshapePinsForMode(CFBDProgram& program, CItemBase& item)
{
    const int count = item.ModePinCount();
    if (count == item.m_nPinCount)
        return;
    const BOOL inPlace = HasPinsInProgram(program, item);
    const int first = InputsOnly(item) ? 1 : 0;
    const int last = first + count - 1;  // the highest pin number of the mode
    if (inPlace) {
        for (int n = first + item.m_nPinCount - 1; n > last; --n) {
            program.DisconnectPin(item, n, PIN_INPUT);
            const int index = program.FindPin(item.m_strName, n, PIN_INPUT);
            if (index >= 0)
                program.m_PinList.RemoveAt(index);
        }
        for (int n = first + item.m_nPinCount; n <= last; ++n) {
            CItemPin pin;
            pin.m_nId = program.m_PinList.GetMaxId() + 1;
            pin.m_strElemName = item.m_strName;
            pin.m_nDirection = PIN_INPUT;
            pin.m_strPinNumber.Format("%d", n);
            program.m_PinList.Add(pin);
        }
    }
    item.m_nPinCount = count;
    if (inPlace)
        program.PlacePins(item);
}
