// The FBD benchmarks' wiring: the pin of an element, made when missing.
#pragma once

#include "fbd/CFBDProgram.h"

inline CItemPin& BenchPinOf(CFBDProgram& p, const CString& element, int number, int direction)
{
    int index = p.FindPin(element, number, direction);
    if (index < 0) {
        CItemPin pin;
        pin.m_nId = p.m_PinList.GetMaxId() + 1;
        pin.m_strElemName = element;
        pin.m_strPinNumber.Format("%d", number);
        pin.m_nDirection = direction;
        p.m_PinList.Add(pin);
        index = p.m_PinList.GetCount() - 1;
    }
    return p.m_PinList.GetAt(index);
}
