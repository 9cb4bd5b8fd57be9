// A push button that draws itself: a face in a state colour, a raised or
// sunken frame, its caption centred and a focus rectangle. In its flat
// style it tracks whether the mouse is over it and colours itself by that;
// the analog input tool window turns the flat style off for its buttons.
#pragma once

#include "platform/CButton.h"
#include "platform/CDC.h"

enum : int {
    HB_BACK_ACTIVE = 0,  // mouse over or pressed
    HB_FORE_ACTIVE = 1,
    HB_BACK_NORMAL = 2,
    HB_FORE_NORMAL = 3,
    HB_BACK_FOCUS = 4,
    HB_FORE_FOCUS = 5,
    HB_COLOR_COUNT = 6,
};

class CHoverButton : public CButton {
public:
    CHoverButton();

    int SetFlat(BOOL bFlat, BOOL bRepaint = TRUE);
    BOOL IsFlat() const { return m_bFlat; }
    BOOL IsHover() const { return m_bHover; }
    BOOL IsDefault() const { return m_bDefault; }
    // Holds the button drawn pushed in whatever the mouse does, so that a
    // pair of buttons can show a switch position; repaints on a change.
    void SetPressedLook(BOOL bPressed);
    BOOL IsPressedLook() const { return m_bPressedLook; }
    void SetColor(int nIndex, COLORREF color, BOOL bRepaint = TRUE);
    COLORREF GetColor(int nIndex) const { return m_colors[nIndex]; }
    // The dialog keyboard codes: a default push button or not.
    UINT OnGetDlgCode() const;

    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    virtual void DrawBackground(CDC* pDC, const CRect& rect);
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnKillFocus(CWnd* pNewWnd) override;

private:
    void DrawFrame(CDC* pDC, const CRect& rect);
    void DrawCaption(CDC* pDC, const CRect& rect);
    void CancelHover();
    void OnEnable(BOOL bEnable);

    BOOL m_bFlat = TRUE;
    BOOL m_bHover = FALSE;
    BOOL m_bPressed = FALSE;
    BOOL m_bFocused = FALSE;
    BOOL m_bDefault = FALSE;
    BOOL m_bPressedLook = FALSE;
    COLORREF m_colors[HB_COLOR_COUNT];
};
