// The truth-table block BL: four inputs, one output, the output of each of
// the 16 input combinations as one bit (input 1 is bit 0 of the index).
#pragma once

#include "fbd/CItemOf.h"

class CBL : public CItemOf<CBL> {
public:
    CBL();
    void ImageLayout(CFbdRecord& record) override;
    void Fields(CElementFields& io);

    void CopyOwnFrom(const CBL& src) { m_nTruthTable = src.m_nTruthTable; }
    bool SameOwnData(const CBL& other) const { return m_nTruthTable == other.m_nTruthTable; }
    // The output for inputs 1 to 4 given as bits 0 to 3 of `inputs`.
    BOOL OutputFor(int inputs) const { return (m_nTruthTable >> (inputs & 15)) & 1; }

    int m_nTruthTable; // 16 significant bits, 0 when new
    CString m_strText; // neither stored nor copied
};
