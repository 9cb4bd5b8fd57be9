// The simulator's input reads that every rule makes several times a scan,
// kept inline for the files that evaluate elements.
#pragma once

#include "fbd/CItemBase.h"
#include "fbd/CItemPin.h"
#include "fbd/sim/CFBDSimulator.h"

inline float CFBDSimulator::SourceValueAt(int index)
{
    if (index < 0)
        return 0.0f;
    if (m_stored[size_t(index)])
        return float(ElementAt(index).m_nValue);
    return OperandValueAt(index);
}

inline int CFBDSimulator::In(int element, int number, int unconnected, BOOL record)
{
    const int k = InputPinIndex(element, number);
    if (k < 0 || !Link(k).connected)
        return unconnected;
    const int value = int(SourceValueAt(SourceOfPin(k)));
    if (record)
        Record(k, value);
    return value;
}

inline int CFBDSimulator::Prev(int element, int number, int unconnected) const
{
    const int k = InputPinIndex(element, number);
    return k >= 0 && Link(k).connected ? PinAt(k).m_nPrevValue : unconnected;
}
