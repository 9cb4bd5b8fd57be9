// The analog ramp AR: moves its analog output towards a level chosen by its
// inputs at a limited speed. Mode 1 ramps between a start/stop level and
// two levels with gain and offset; mode 2 (every other value) steps from 0
// towards one of four levels limited by a maximum. A tall block (60 x 120).
#pragma once

#include "fbd/CItemOf.h"

class CAR : public CItemOf<CAR> {
public:
    CAR();
    void ImageLayout(CFbdRecord& record) override;
    int SettingInputPin(const char* key, int index) const override;
    int BlockMode() const override { return m_nMode; }
    void Fields(CElementFields& io);
    CPoint PinOffset(int number, int direction) const override;
    int ModePinCount() const override;
    CString ModeChangeSteps(int oldMode) const override;
    int* NumberField() override;

    void CopyOwnFrom(const CAR& src);
    bool SameOwnData(const CAR& other) const;
    CString BuildText() const;

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    // ---- simulation step (CAR_Simulate.cpp) ----
    // En, Sel, St: inputs 1 to 3 in this scan; EnPrev, StPrev: inputs 1 and
    // 3 in the previous scan. Writes the current value, the state value
    // (the digital output: 1 on a zero gain or ramp time) and the working
    // values.
    void Simulate(int en, int sel, int st, int enPrev, int stPrev);

    int m_nMode;       // 1, or mode 2 for every other value
    int m_nNumber;     // 1-based AR number
    int m_nCurrent;    // the output value
    int m_nLevel[4];   // mode 1: Level1, Level2, MaxL, StSp; mode 2: Level0 to Level3
    int m_nRate;       // mode 1: Rate per second; mode 2: MaxL
    float m_fGain;     // mode 1: Gain; mode 2: Ta, the ramp time
    int m_nOffset;     // mode 1 only
    int m_nDecimals;   // the block dialog's hidden decimal digits
    float m_fRamp;     // working value of mode 1; not copied
    LONGLONG m_llStamp; // counter reading the step measures from; 0 when new
    int m_bStartPhase;
    int m_bStop;

private:
    void SimulateLevels(int en, int sel, int st, int enPrev, int stPrev);
    void SimulateSteps(int en, int sel, int st, int enPrev);
    void StartHold(LONGLONG now);
};
