// The pulse-width block P: eight pairs of pulse width and period, each a
// constant or taken from an operand, its mode and output, and the live
// values shown while the station runs. Its number is carried by its name.
#pragma once

#include "fbd/CItemOf.h"

// The source of one width or period: the block dialog lists "N", "V", "A",
// "AT", "AQ", "B".
enum EPwmSourceKind : int {
    PWM_SOURCE_N = 0,
    PWM_SOURCE_V = 2,
    PWM_SOURCE_A = 3,
    PWM_SOURCE_AT = 4,
    PWM_SOURCE_AQ = 5,
    PWM_SOURCE_B = 6,
};

enum : int { PWM_PAIRS = 8 };

class CPWM : public CItemOf<CPWM> {
    DECLARE_DYNCREATE(CPWM)
public:
    CPWM();
    void Fields(CElementFields& io);
    CPoint PinOffset(int number, int direction) const override;
    int BlockMode() const override { return m_nMode; }
    int ModePinCount() const override;
    void TallyFit(CFitTally& tally) const override;
    CString ModeChangeSteps(int oldMode) const override;
    BOOL HoldsWholeKind() const override { return IsSharedMode(m_nMode); }
    void ImageLayout(CFbdRecord& record) override;

    void CopyOwnFrom(const CPWM& src);
    bool SameOwnData(const CPWM& other) const;
    // Modes 1 and 3 modulate with the eight pairs; 2, 4 and 5 are PN/PF.
    BOOL IsPairMode() const { return m_nMode == 1 || m_nMode == 3; }
    // Modes 3-5 drive both outputs: no second PWM block may be placed.
    static BOOL IsSharedMode(int mode) { return mode >= 3 && mode <= 5; }
    // The lines drawn while live (empty otherwise).
    CString LiveText(const CFBDProgram* program) const;

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    // The EPwmSourceKind of an uploaded source code and its number.
    static int ParseSourceText(const CString& text, int& number);

    int m_nWidth[PWM_PAIRS];      // t in ms, or the operand number
    int m_nPeriod[PWM_PAIRS];     // T in ms, or the operand number; 1 when new
    int m_nWidthSrc[PWM_PAIRS];   // EPwmSourceKind
    int m_nPeriodSrc[PWM_PAIRS];
    int m_nLivePeriod;  // T in effect, or PF; live only
    int m_nLivePulse;   // t in effect, or PN; live only
    int m_nSpare;
    int m_nSelPair;     // 0 to 7; live only
    int m_nConst16;
    int m_nMode;        // 1 when new
    int m_nOutput;      // Q1 or Q2
    int m_nSpareSetting; // stored and copied
};
