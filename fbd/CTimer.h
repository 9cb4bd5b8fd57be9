// The timer block T: mode, one or two time bases, presets and current
// values, and the one or two timer numbers it occupies (two in mode 6).
#pragma once

#include "fbd/CItemOf.h"

// Time bases of presets and current values.
enum ETimeBase : int { TIMEBASE_10MS = 0, TIMEBASE_100MS = 1, TIMEBASE_1S = 2, TIMEBASE_1MIN = 3 };
// Mode codes with a meaning of their own: 6 has two timers, 7 is the coil
// mode (no preset), 8 the stopwatch.
enum : int { TIMER_MODE_FLASH2 = 6, TIMER_MODE_COIL = 7, TIMER_MODE_STOPWATCH = 8 };

// A timer in the two-times mode: its pin 2 is an output (Off Time).
bool IsTwoTimeTimer(const CItemBase& item);

class CTimer : public CItemOf<CTimer> {
    DECLARE_DYNCREATE(CTimer)
public:
    CTimer();
    void ImageLayout(CFbdRecord& record) override;
    int SettingInputPin(const char* key, int index) const override;
    const char* PresetLineSetting(int number, int selector) const override;
    int BlockMode() const override { return m_nMode; }
    void Fields(CElementFields& io);
    CPoint PinOffset(int number, int direction) const override;
    BOOL IsAnalogPin(int number, int direction) const override;
    BOOL TakesAnalogSource(int input) const override;
    BOOL IsBarredPin(int number, int direction) const override;
    int ModeLoopInputs() const override;
    int ModePinCount() const override;
    CString ModeChangeSteps(int oldMode) const override;
    int ModeInputCount() const override;
    int ModeProgramWords() const override;
    int* NumberField() override;
    int SecondNumber() const override;
    void TallyFit(CFitTally& tally) const override;

    void CopyOwnFrom(const CTimer& src);
    bool SameOwnData(const CTimer& other) const;
    // 0 for the coil mode, 8 for the stopwatch, code + 1 otherwise.
    int GetShownMode() const;
    CString BuildText(BOOL bPrint) const;

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    int m_nMode;       // code 0 to 8
    int m_nBase1;      // ETimeBase of preset 1 and current value 1
    int m_nBase2;      // ETimeBase of preset 2 and current value 2 (mode 6)
    float m_fCurrent1;
    float m_fCurrent2;
    int m_nWork[6];    // kept by the simulation between scans
    float m_fPreset1;  // On time
    float m_fPreset2;  // Off time (mode 6)
    int m_nConst16;    // 16; not copied, not stored
    int m_nNumber;     // 1-based T number
    int m_nNumber2;    // second T number of mode 6

private:
    UINT PickPicture() const;
};
