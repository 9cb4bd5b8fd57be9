// Push buttons, check boxes, radio buttons and group boxes.
#pragma once

#include "platform/CWnd.h"

enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2 };

// Button types (the low five style bits) and BM_SETSTYLE, which sets them.
enum : UINT { BS_PUSHBUTTON = 0x0, BS_DEFPUSHBUTTON = 0x1, BS_OWNERDRAW = 0xB, BS_TYPEMASK = 0x1F };
enum : UINT { BM_SETSTYLE = 0x00F4 };
// What a control asks of the dialog's keyboard handling.
enum : UINT { DLGC_DEFPUSHBUTTON = 0x0010, DLGC_UNDEFPUSHBUTTON = 0x0020, DLGC_BUTTON = 0x2000 };
// Messages an owner-drawn button receives from the platform.
enum : UINT { WM_ACTIVATE = 0x0006, WM_ENABLE = 0x000A, WM_MOUSELEAVE = 0x02A3 };
enum : UINT { WA_INACTIVE = 0, WA_ACTIVE = 1 };

// The state of one owner-drawn paint.
enum : UINT { ODS_SELECTED = 0x0001, ODS_DISABLED = 0x0004, ODS_FOCUS = 0x0010 };
struct DRAWITEMSTRUCT {
    UINT itemState = 0;   // ODS_ flags
    CWnd* pWnd = nullptr; // the button
    CDC* pDC = nullptr;
    CRect rcItem;         // the button's client rectangle
};
typedef DRAWITEMSTRUCT* LPDRAWITEMSTRUCT;

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    // A push button child of any window (hidden unless WS_VISIBLE is given);
    // its clicks reach the parent as WM_COMMAND with the button's id.
    BOOL Create(const char* lpszCaption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);
    int GetCheck() const;
    // Checking a radio button unchecks the others of its group.
    void SetCheck(int nCheck);
    // Clicks the button as the user would: its notification reaches the dialog.
    void Click();
    // Whether the dialog's Enter goes to this push button now.
    BOOL IsDefaultButton() const;

    // ---- owner drawing ----
    // An owner-drawn button is painted by DrawItem alone and sees every
    // mouse move over it; WM_ENABLE reaches WindowProc when it is enabled or
    // disabled, WM_ACTIVATE when its window is activated or deactivated.
    void SetOwnerDraw(BOOL bOwnerDraw);
    BOOL IsOwnerDraw() const { return m_bOwnerDraw; }
    // The next time the mouse leaves the button, WM_MOUSELEAVE reaches WindowProc.
    void TrackMouseLeave() { m_bTrackLeave = TRUE; }
    // Paints the button as its window would, onto a DC at client coordinates.
    void DrawOwnerDrawn(CDC* pDC);
    // Called by the platform when the mouse leaves the window.
    void MouseLeft();

protected:
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

private:
    BOOL m_bOwnerDraw = FALSE;
    BOOL m_bTrackLeave = FALSE;
};
