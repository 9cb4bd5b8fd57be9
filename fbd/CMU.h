// The Modbus block MU: one Modbus request to a slave, its address taken
// from a register or given as a constant, its data in data registers.
#pragma once

#include "fbd/CItemOf.h"

class CMU : public CItemOf<CMU> {
public:
    CMU();
    void ImageLayout(CFbdRecord& record) override;
    void Fields(CElementFields& io);
    int* NumberField() override;

    void CopyOwnFrom(const CMU& src);
    bool SameOwnData(const CMU& other) const;
    // The Modbus mode 1 to 6 (low four bits of the mode word).
    int GetMode() const { return m_nModeWord % 16; }
    CString BuildText() const;

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    int m_nBlock;        // 1-based MU number, 0 until the block dialog sets it
    int m_nSlaveId;      // 0 to 7F
    int m_nModeWord;     // mode in bits 0-3, the dialog's second option x 16
    int m_nAddrRegister; // DR of the address; 0: the constant address
    int m_nConstAddr;    // 0 to FFFF
    int m_nDataRegister; // first DR of the data
};
