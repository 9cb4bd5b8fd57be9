// The counter block C: mode, current and preset values, the fixed time and
// the upper and lower values of the 1 kHz comparison mode, and its number.
#pragma once

#include "fbd/CItemOf.h"

// Mode codes with a meaning of their own: 7 the 1 kHz comparison counter,
// 8 the coil mode (no values), 9 A/B phase counting.
enum : int { COUNTER_MODE_HS_COMPARE = 7, COUNTER_MODE_COIL = 8, COUNTER_MODE_AB = 9 };

// Modes 6 and 7 count a high-speed input, which feeds their input 1.
BOOL IsHighSpeedCounter(const CItemBase* item);

class CCounter : public CItemOf<CCounter> {
public:
    CCounter();
    void ImageLayout(CFbdRecord& record) override;
    int SettingInputPin(const char* key, int index) const override;
    const char* PresetLineSetting(int number, int selector) const override;
    int BlockMode() const override { return m_nMode; }
    void Fields(CElementFields& io);
    CPoint PinOffset(int number, int direction) const override;
    BOOL IsAnalogPin(int number, int direction) const override;
    BOOL IsBarredPin(int number, int direction) const override;
    int ModeLoopInputs() const override;
    int ModePinCount() const override;
    CString ModeChangeSteps(int oldMode) const override;
    int ModeInputCount() const override;
    int ModeProgramWords() const override;
    int* NumberField() override;
    void TallyFit(CFitTally& tally) const override;
    int HighSpeedChannels() const override { return HighSpeedChannelsOfMode(m_nMode); }
    CString OperandCode() const override;
    void ClampLiveToPreset() override;
    // The high-speed input units a counter of `mode` holds: two for A/B
    // phase counting, one for the modes that count a fast input.
    static int HighSpeedChannelsOfMode(int mode);

    void CopyOwnFrom(const CCounter& src);
    bool SameOwnData(const CCounter& other) const;
    // 0 for the coil mode, 9 for A/B phase, code + 1 otherwise.
    int GetShownMode() const;
    // The lines; in mode 7 while live a current fixed time that has nothing
    // to count (fixed time or itself not above 0) shows as 0.
    CString BuildText() const;

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    int m_nCurrent;
    int m_nPreset;
    int m_nMode;         // code 0 to 9
    int m_nWorkA;        // working values of the simulation; not copied
    float m_fFixedTime;  // seconds, mode 7
    int m_nWorkB;
    int m_nLower;        // mode 7
    int m_nWorkC;
    int m_nUpper;        // mode 7
    int m_nWorkD;
    int m_nSpare;        // copied, not stored
    float m_fCurFixedTime;
    int m_nOne;          // always 1, read by the simulation
    int m_nNumber;       // 1-based C number
};
