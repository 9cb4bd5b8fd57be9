// The data register block DR: a register number with its preset and current
// value, drawn under its picture. Its state value is part of its data.
#pragma once

#include "fbd/CItemOf.h"

class CDR : public CItemOf<CDR> {
    DECLARE_DYNCREATE(CDR)
public:
    CDR();
    void ImageLayout(CFbdRecord& record) override;
    int SettingInputPin(const char* key, int index) const override;
    const char* PresetLineSetting(int number, int selector) const override;
    void Fields(CElementFields& io);
    CPoint PinOffset(int number, int direction) const override;
    int* NumberField() override;
    CString OperandCode() const override;
    int DataRegister() const override { return m_nRegister; }

    void CopyOwnFrom(const CDR& src);
    bool SameOwnData(const CDR& other) const;
    // The lines drawn under the picture.
    CString BuildText() const;

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    int m_nPreset;
    int m_nCurrent;
    int m_nSpare;    // copied, not stored; 0 when new
    int m_nRegister; // 1-based DR number, 0 when new
};
