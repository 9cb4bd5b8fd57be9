// The analog output AQ and the network analog output NAQ: each shows its
// output table's entry, in hundredths, under its picture.
#pragma once

#include "fbd/CItemOf.h"

class CAQ : public CItemOf<CAQ> {
    DECLARE_DYNCREATE(CAQ)
public:
    CAQ();
    void Fields(CElementFields& io);
    void ImageLayout(CFbdRecord& record) override;
    CString BuildText() const;
    void Draw(CDC* pDC, int xOffset, int yOffset, int scrollX, int scrollY, float zoom) override;
    void PrintDraw(CDC* pDC, int xOffset, int yOffset, int scrollX, int scrollY,
                   float zoom) override;

    int m_nPreset; // stored, not copied
};

class CNAQ : public CItemOf<CNAQ> {
    DECLARE_DYNCREATE(CNAQ)
public:
    CNAQ();
    void Fields(CElementFields& io);
    void ImageLayout(CFbdRecord& record) override;
    CString BuildText() const;
    void Draw(CDC* pDC, int xOffset, int yOffset, int scrollX, int scrollY, float zoom) override;
    void PrintDraw(CDC* pDC, int xOffset, int yOffset, int scrollX, int scrollY,
                   float zoom) override;

    int m_nPreset; // stored, not copied
};
