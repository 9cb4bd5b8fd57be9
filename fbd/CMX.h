// The multiplexer MX: passes one of four values to its output, chosen by
// two select inputs. A tall block (60 x 120).
#pragma once

#include "fbd/CItemOf.h"

class CMX : public CItemOf<CMX> {
public:
    CMX();
    void ImageLayout(CFbdRecord& record) override;
    int SettingInputPin(const char* key, int index) const override;
    void Fields(CElementFields& io);
    CPoint PinOffset(int number, int direction) const override;
    int* NumberField() override;

    void CopyOwnFrom(const CMX& src);
    bool SameOwnData(const CMX& other) const;
    // Screen lines label the presets V0 to V3, printed lines 1 to 4.
    CString BuildText(BOOL bPrint) const;

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    int m_nNumber;     // 1-based MX number
    int m_nSpare;      // copied and stored; 0 when new
    int m_nCurrent;    // the value passed on
    int m_nPreset[4];  // V0: no select input on, V1: the second alone, V2: the first alone, V3: both
    int m_nDecimals;   // the block dialog's hidden decimal digits, 0 to 3
};
