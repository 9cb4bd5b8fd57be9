// The simulator's input reads that every rule makes several times a scan,
// kept inline for the files that evaluate elements.
#pragma once

#include "fbd/CItemBase.h"
#include "fbd/CItemPin.h"
#include "fbd/sim/CFBDSimulator.h"

#include <algorithm>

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

// Most parameter pins are fed from kinds that hand no value: those end at
// the first check, without the full pin query.
template <class T>
inline void CFBDSimulator::TakePin(const CItemBase& e, int pin, int digits, int low, int high, T& field,
                                   double scale)
{
    const int index = PreparingIndex(e);
    const int k = InputPinIndex(index, pin);
    if (k < 0 || Link(k).source < 0 || !m_readers[size_t(Link(k).source)])
        return;
    int v = 0;
    if (PinValueAt(index, pin, digits, v) != PIN_VALUE_FOUND)
        return;
    v = std::max(low, std::min(high, v));
    field = T(double(v) * scale);
}
