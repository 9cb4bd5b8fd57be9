// The fields the add/subtract (AS = V1 + V2 - V3) and multiply/divide
// (MD = V1 x V2 / V3) blocks share, and the lines both draw.
#pragma once

#include "platform/CString.h"

struct CArithmeticFields {
    int m_nV1;       // operands, used for inputs whose pins are not wired
    int m_nV2;
    int m_nV3;       // subtrahend of AS, divisor of MD
    int m_nCurrent;  // the result
    int m_nSpare;    // copied, not stored; 0 when new
    int m_nNumber;   // 1-based AS or MD number

    explicit CArithmeticFields(int operand)
        : m_nV1(operand), m_nV2(operand), m_nV3(operand), m_nCurrent(0), m_nSpare(0),
          m_nNumber(0)
    {
    }
    bool operator==(const CArithmeticFields& other) const;
    // The block label with the number, the current value and the operands.
    CString BuildText(UINT labelId) const;
};
