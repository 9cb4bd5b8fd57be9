// The shift block S: shifts its input along a run of coils.
#pragma once

#include "fbd/CItemOf.h"

// The coil kinds of the block dialog's list "Q", "Y", "M", "N".
enum EShiftCoilKind : int { SHIFT_COIL_Q = 0, SHIFT_COIL_Y = 1, SHIFT_COIL_M = 2, SHIFT_COIL_N = 3 };

class CShift : public CItemOf<CShift> {
    DECLARE_DYNCREATE(CShift)
public:
    CShift();
    void Fields(CElementFields& io);
    void ImageLayout(CFbdRecord& record) override;
    void TallyFit(CFitTally& tally) const override;

    void CopyOwnFrom(const CShift& src);
    bool SameOwnData(const CShift& other) const;

    int m_nCoilKind;   // EShiftCoilKind, Q when new
    int m_nCoilCount;  // 1 to 8, 8 when new
    int m_nSpare1;     // 0; neither stored nor copied
    int m_nSpare2;     // 8; neither stored nor copied
    int m_nFirstCoil;  // number of the first coil driven, 1 when new
};
