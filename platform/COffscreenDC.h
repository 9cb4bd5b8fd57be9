// Off-screen drawing for one paint: a memory DC with a bitmap the size of the
// target's clip box, addressed with the same logical coordinates as the
// target, copied onto the target in one step when it goes (no flicker). On a
// printer it draws straight into the target.
#pragma once

#include "platform/CDC.h"

class COffscreenDC {
public:
    explicit COffscreenDC(CDC* pTarget);
    ~COffscreenDC();
    COffscreenDC(const COffscreenDC&) = delete;
    COffscreenDC& operator=(const COffscreenDC&) = delete;

    // The context to draw into: the memory DC, or the target when printing.
    CDC* GetDC() { return m_bInUse ? &m_memDC : m_pTarget; }
    const CRect& ClipBox() const { return m_rcClip; }

private:
    CDC* m_pTarget;
    CDC m_memDC;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    CRect m_rcClip;
    BOOL m_bInUse = FALSE;
};
