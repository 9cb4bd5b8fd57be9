// The 1 kHz high-speed input HS-I: its set value (1 to 1000), shown under
// the picture.
#pragma once

#include "fbd/CItemOf.h"

class CHSInput : public CItemOf<CHSInput> {
    DECLARE_DYNCREATE(CHSInput)
public:
    CHSInput();
    void Fields(CElementFields& io);
    void AfterLoad(CFBDProgram& program) override;
    void SetSimulatedInput(double hz) override { m_nSetValue = int(hz); }

    void CopyOwnFrom(const CHSInput& src) { m_nSetValue = src.m_nSetValue; }
    bool SameOwnData(const CHSInput& other) const { return m_nSetValue == other.m_nSetValue; }

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    int m_nSetValue; // 1 when new; the frequency (Hz) the simulation reads
};
