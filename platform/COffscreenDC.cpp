// The one bitmap copy per paint behind flicker-free views.
#include "platform/COffscreenDC.h"

// Redirects one paint into a clip-sized bitmap that the destructor copies back, so the target DC
// must outlive this object.
COffscreenDC::COffscreenDC(CDC* pTarget) : m_pTarget(pTarget)
{
    pTarget->GetClipBox(&m_rcClip);
    if (pTarget->IsPrinting() || m_rcClip.IsRectEmpty())
        return;
    if (!m_memDC.CreateCompatibleDC(pTarget) ||
        !m_bitmap.CreateCompatibleBitmap(pTarget, m_rcClip.Width(), m_rcClip.Height()))
        return;
    m_pOldBitmap = m_memDC.SelectObject(&m_bitmap);
    // Puts the clip corner on the bitmap's first pixel: with a clip starting at (40, 30), drawing
    // at (40, 30) lands at its top left.
    m_memDC.SetWindowOrg(m_rcClip.left, m_rcClip.top);
    m_bInUse = TRUE;
}

COffscreenDC::~COffscreenDC()
{
    if (!m_bInUse)
        return;
    m_pTarget->BitBlt(m_rcClip.left, m_rcClip.top, m_rcClip.Width(), m_rcClip.Height(), &m_memDC,
                      m_rcClip.left, m_rcClip.top, SRCCOPY);
    m_memDC.SelectObject(m_pOldBitmap);
}
