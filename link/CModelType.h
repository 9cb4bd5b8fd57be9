// One controller model as the model type file describes it: its name and how
// many operands and blocks of each kind it offers. Every capacity limit of
// both program kinds is read from the station's current record.
#pragma once

#include "platform/CString.h"

#include <memory>

class CModelType {
public:
    CModelType() = default;
    CModelType(const CModelType& other) = default;
    CModelType& operator=(const CModelType& other) = default;
    virtual ~CModelType() = default;

    // A copy for a station's current record: always 4 front-panel keys, the
    // analog-input copy in step, m_nIndex left 0 for the caller to set.
    std::unique_ptr<CModelType> Clone() const;

    CString m_strName;
    int m_nInputs = 0;
    int m_nAnalogInputs = 0;
    int m_nAnalogInputsCopy = 0;
    int m_nOutputs = 0;
    int m_nX = 0;
    int m_nY = 0;
    int m_nZ = 0;
    int m_nL = 0;
    int m_nH = 0;
    int m_nMarkers = 0;
    int m_nNMarkers = 0;
    int m_nPWM = 0;
    int m_nShift = 0;
    int m_nRTC = 0;
    int m_nTimers = 0;
    int m_nCounters = 0;
    int m_nComparators = 0;
    int m_n1KHzInputs = 0;
    int m_nIndex = 0;
    int m_nAS = 0;
    int m_nMD = 0;
    int m_nPID = 0;
    int m_nMX = 0;
    int m_nMU = 0;
    int m_nAR = 0;
    int m_nAT = 0;
    int m_nAQ = 0;
    int m_nDR = 0;
    int m_nF = 0;
    int m_nJ = 0;
    int m_nK = 0;
    int m_nLG = 0;
    int m_nNI = 0;
    int m_nNQ = 0;
};
