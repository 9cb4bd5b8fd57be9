// Drawing and hover tracking of the owner-drawn push button.
#include "controls/CHoverButton.h"

#include "platform/CGdiObject.h"

#include <utility>

namespace {

// One path of two lines, as the frame is drawn.
void Path(CDC* pDC, COLORREF color, CPoint a, CPoint b, CPoint c)
{
    CPen pen(PS_SOLID, 1, color);
    CPen* old = pDC->SelectObject(&pen);
    pDC->MoveTo(a);
    pDC->LineTo(b);
    pDC->LineTo(c);
    pDC->SelectObject(old);
}

}  // namespace

CHoverButton::CHoverButton()
{
    for (int i = 0; i < HB_COLOR_COUNT; i++)
        m_colors[i] = GetSysColor(i % 2 == 0 ? COLOR_BTNFACE : COLOR_BTNTEXT);
}

int CHoverButton::SetFlat(BOOL bFlat, BOOL bRepaint)
{
    m_bFlat = bFlat;
    if (bRepaint && IsWindow())
        Invalidate();
    return 0;
}

void CHoverButton::SetPressedLook(BOOL bPressed)
{
    if (m_bPressedLook == bPressed)
        return;
    m_bPressedLook = bPressed;
    if (IsWindow())
        Invalidate();
}

void CHoverButton::SetColor(int nIndex, COLORREF color, BOOL bRepaint)
{
    if (nIndex < 0 || nIndex >= HB_COLOR_COUNT)
        return;
    m_colors[nIndex] = color;
    if (bRepaint && IsWindow())
        Invalidate();
}

UINT CHoverButton::OnGetDlgCode() const
{
    return DLGC_BUTTON | (m_bDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

void CHoverButton::PreSubclassWindow()
{
    m_bDefault = IsDefaultButton();
    SetOwnerDraw(TRUE);
    CButton::PreSubclassWindow();
}

LRESULT CHoverButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case BM_SETSTYLE: {
        // The dialog moves the default; the button stays owner-drawn.
        const UINT type = UINT(wParam) & BS_TYPEMASK;
        if (type == BS_DEFPUSHBUTTON)
            m_bDefault = TRUE;
        else if (type == BS_PUSHBUTTON)
            m_bDefault = FALSE;
        return CButton::WindowProc(message, (wParam & ~WPARAM(BS_TYPEMASK)) | BS_OWNERDRAW, lParam);
    }
    case WM_MOUSELEAVE: CancelHover(); return 0;
    case WM_ACTIVATE:
        // The window going inactive takes the hover with it.
        if (LOWORD(DWORD(wParam)) == WA_INACTIVE)
            CancelHover();
        return 0;
    case WM_ENABLE: OnEnable(BOOL(wParam)); return 0;
    case WM_LBUTTONDBLCLK: return CButton::WindowProc(WM_LBUTTONDOWN, wParam, lParam);
    default: return CButton::WindowProc(message, wParam, lParam);
    }
}

// ---- drawing ----

void CHoverButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = lpDrawItemStruct->pDC;
    const CRect rect = lpDrawItemStruct->rcItem;
    m_bPressed = m_bPressedLook || (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    m_bFocused = (lpDrawItemStruct->itemState & ODS_FOCUS) != 0;
    pDC->SetBkMode(TRANSPARENT);
    DrawBackground(pDC, rect);
    DrawFrame(pDC, rect);
    DrawCaption(pDC, rect);
    if (m_bFocused && !m_bFlat) {
        CRect focus = rect;
        focus.DeflateRect(3, 3);
        pDC->DrawFocusRect(&focus);
    }
}

void CHoverButton::DrawBackground(CDC* pDC, const CRect& rect)
{
    COLORREF back = m_colors[HB_BACK_NORMAL];
    if (m_bHover || m_bPressed)
        back = m_colors[HB_BACK_ACTIVE];
    else if (m_bFocused)
        back = m_colors[HB_BACK_FOCUS];
    CBrush brush(back);
    pDC->FillRect(&rect, &brush);
}

// Raised: light edges top and left, dark bottom and right; pressed the reverse.
void CHoverButton::DrawFrame(CDC* pDC, const CRect& r)
{
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    COLORREF c1 = GetSysColor(COLOR_BTNHIGHLIGHT), c2 = GetSysColor(COLOR_3DLIGHT);
    COLORREF c3 = GetSysColor(COLOR_3DDKSHADOW), c4 = GetSysColor(COLOR_BTNSHADOW);
    if (m_bPressed) {
        CBrush shadow(GetSysColor(COLOR_BTNSHADOW));
        pDC->FrameRect(&r, &shadow);
        std::swap(c1, c3);
        std::swap(c2, c4);
    }
    Path(pDC, c1, CPoint(L, B - 1), CPoint(L, T), CPoint(R, T));
    Path(pDC, c2, CPoint(L + 1, B - 1), CPoint(L + 1, T + 1), CPoint(R, T + 1));
    Path(pDC, c3, CPoint(L, B - 1), CPoint(R - 1, B - 1), CPoint(R - 1, T - 1));
    Path(pDC, c4, CPoint(L + 1, B - 2), CPoint(R - 2, B - 2), CPoint(R - 2, T));
}

void CHoverButton::DrawCaption(CDC* pDC, const CRect& rect)
{
    CString caption;
    GetWindowText(caption);
    if (caption.IsEmpty())
        return;
    CRect text = rect;
    if (m_bPressed)
        text.OffsetRect(1, 1);
    CRect measured = text;
    pDC->DrawText(caption, &measured, DT_WORDBREAK | DT_CENTER | DT_CALCRECT);
    measured.OffsetRect((text.Width() - measured.Width()) / 2 + text.left - measured.left,
                        (text.Height() - measured.Height()) / 2 + text.top - measured.top);
    const bool bActive = m_bHover || m_bPressed;
    pDC->SetTextColor(m_colors[bActive ? HB_FORE_ACTIVE : HB_FORE_NORMAL]);
    pDC->SetBkColor(m_colors[bActive ? HB_BACK_ACTIVE : HB_BACK_NORMAL]);
    pDC->DrawText(caption, &measured, DT_WORDBREAK | DT_CENTER);
}

// ---- hover tracking ----

void CHoverButton::OnMouseMove(UINT nFlags, CPoint point)
{
    CButton::OnMouseMove(nFlags, point);
    if (!m_bFlat || ((nFlags & MK_LBUTTON) && !m_bHover))
        return;
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point) && GetActiveWindow()) {
        if (!m_bHover) {
            m_bHover = TRUE;
            Invalidate();
            TrackMouseLeave();
        }
        return;
    }
    CancelHover();
}

void CHoverButton::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A fast second click presses the button again.
    CButton::OnLButtonDown(nFlags, point);
}

void CHoverButton::OnKillFocus(CWnd* pNewWnd)
{
    CButton::OnKillFocus(pNewWnd);
    CancelHover();
}

void CHoverButton::CancelHover()
{
    if (!m_bFlat || !m_bHover)
        return;
    m_bHover = FALSE;
    Invalidate();
}

void CHoverButton::OnEnable(BOOL bEnable)
{
    if (!bEnable) {
        CWnd* parent = GetParent();
        CWnd* next = parent ? parent->GetNextDlgTabItem(this) : nullptr;
        if (next)
            next->SetFocus();
        else if (parent)
            parent->SetFocus();
    }
    CancelHover();
}
