// The PID control block: the loop's parameters, its output and the state
// the PC simulation keeps between scans. A tall block (60 x 120).
#pragma once

#include "fbd/CItemOf.h"
#include "link/SimKernels.h"

class CPID : public CItemOf<CPID> {
    DECLARE_DYNCREATE(CPID)
public:
    CPID();
    void ImageLayout(CFbdRecord& record) override;
    int SettingInputPin(const char* key, int index) const override;
    void Fields(CElementFields& io);
    CPoint PinOffset(int number, int direction) const override;
    int* NumberField() override;

    void CopyOwnFrom(const CPID& src);
    bool SameOwnData(const CPID& other) const;
    CString BuildText() const;

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    // ---- simulation step (CPID_Simulate.cpp) ----
    // One incremental step while enabled, timed by the simulation clock.
    // `error` becomes 1 when the block is enabled with a zero sampling time
    // or gain (its digital output), else 0.
    void Simulate(int enable, int enablePrev, int& error);

    int m_nNumber;      // 1-based PI number
    int m_nSV;          // target value
    int m_nPV;          // measured value
    int m_nTs;          // sampling time, hundredths of a second
    int m_nKp;          // proportional gain, percent
    int m_nTi;          // integral time, tenths of a second; 0: no integral part
    int m_nTd;          // derivative time, tenths of a second
    int m_nDecimals;    // decimal digits chosen in the block dialog
    int m_nSpare;       // copied, not stored
    int m_nMV;          // output value
    // Controller state: memory only, not copied.
    int m_nPrevError;
    int m_nPrevPV;
    int m_nPrevPV2;
    LONGLONG m_llLastStep;
    float m_fAccum;     // the unrounded output the increments add to

private:
    // The shared PID kernel over this block's fields.
    PidLoop Loop();
};
