// The add/subtract block AS (V1 + V2 - V3) and the multiply/divide block MD
// (V1 x V2 / V3). The computation is the simulation's and the relay's; the
// blocks hold operands, result and number and draw them.
#pragma once

#include "fbd/CArithmeticFields.h"
#include "fbd/CItemOf.h"

class CAS : public CItemOf<CAS>, public CArithmeticFields {
    DECLARE_DYNCREATE(CAS)
public:
    CAS() : CArithmeticFields(0) {}
    void ImageLayout(CFbdRecord& record) override;
    int SettingInputPin(const char* key, int index) const override;
    void Fields(CElementFields& io);
    CPoint PinOffset(int number, int direction) const override;
    int* NumberField() override;

    void CopyOwnFrom(const CAS& src) { static_cast<CArithmeticFields&>(*this) = src; }
    bool SameOwnData(const CAS& other) const { return CArithmeticFields::operator==(other); }

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;
};

class CMD : public CItemOf<CMD>, public CArithmeticFields {
    DECLARE_DYNCREATE(CMD)
public:
    CMD() : CArithmeticFields(1) {}
    void ImageLayout(CFbdRecord& record) override;
    int SettingInputPin(const char* key, int index) const override;
    void Fields(CElementFields& io);
    CPoint PinOffset(int number, int direction) const override;
    int* NumberField() override;

    void CopyOwnFrom(const CMD& src) { static_cast<CArithmeticFields&>(*this) = src; }
    bool SameOwnData(const CMD& other) const { return CArithmeticFields::operator==(other); }
    // V1 x V2 / V3 in 32 bits; a divisor of 0 gives 0 instead of a fault.
    static int Compute(int v1, int v2, int v3);

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;
};
