// The analog comparator G: compares one or two analog inputs with a
// reference by its mode; shows its mode, number and values.
#pragma once

#include "fbd/CItemOf.h"

class CAnalogCompare : public CItemOf<CAnalogCompare> {
public:
    CAnalogCompare();
    void ImageLayout(CFbdRecord& record) override;
    int SettingInputPin(const char* key, int index) const override;
    const char* PresetLineSetting(int number, int selector) const override;
    int BlockMode() const override { return m_nMode; }
    void Fields(CElementFields& io);
    CPoint PinOffset(int number, int direction) const override;
    BOOL IsAnalogPin(int number, int direction) const override;
    BOOL TakesAnalogSource(int input) const override;
    BOOL IsBarredPin(int number, int direction) const override;
    int ModePinCount() const override;
    CString ModeChangeSteps(int oldMode) const override;
    int ModeInputCount() const override;
    int ModeProgramWords() const override;
    int* NumberField() override;
    void TallyFit(CFitTally& tally) const override;

    void CopyOwnFrom(const CAnalogCompare& src);
    bool SameOwnData(const CAnalogCompare& other) const;
    // The mode number the user sees: 0 for the coil mode 5, code + 1 for
    // codes 0 to 4, the code itself for 6 and 7.
    int GetShownMode() const;
    // Modes 0, 1, 2 and 5 compare Ax with Ay; the others Ax alone.
    BOOL HasSecondInput() const;
    CString BuildText() const;

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    int m_nMode;       // code 0 to 7
    float m_fAx;       // live values
    float m_fAy;
    float m_fRef;      // used when the reference pin is not wired
    float m_fPresetAx; // used when the pins are not wired
    float m_fPresetAy;
    int m_nHidden;     // kept by the block dialog; 1 when new, not copied
    int m_nSpare[3];   // 0; not copied, not stored
    int m_nNumber;     // 1-based G number
};
