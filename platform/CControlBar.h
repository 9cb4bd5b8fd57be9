// The base of toolbars, status bars and the docking bar: a bar owned by a
// frame, with its side and docking styles, updated at idle time.
#pragma once

#include "platform/CWnd.h"

class CFrameWnd;

// Bar styles (the side and behaviour bits of a bar's style).
enum : DWORD {
    CBRS_ALIGN_LEFT = 0x1000,
    CBRS_ALIGN_TOP = 0x2000,
    CBRS_ALIGN_RIGHT = 0x4000,
    CBRS_ALIGN_BOTTOM = 0x8000,
    CBRS_ALIGN_ANY = 0xF000,
    CBRS_LEFT = 0x1000 | 0x0100,
    CBRS_TOP = 0x2000 | 0x0200,
    CBRS_RIGHT = 0x4000 | 0x0400,
    CBRS_BOTTOM = 0x8000 | 0x0800,
    CBRS_TOOLTIPS = 0x0010,
    CBRS_FLYBY = 0x0020,
    CBRS_SIZE_DYNAMIC = 0x0004,
    CBRS_GRIPPER = 0x00400000,
};

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    ~CControlBar() override;

    void EnableDocking(DWORD dwDockStyle);
    DWORD GetBarStyle() const { return m_dwBarStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwBarStyle = dwStyle; }
    BOOL IsVisible() const { return IsWindowVisible(); }
    BOOL IsFloating() const;
    CFrameWnd* GetDockingFrame() const { return m_pDockSite; }
    // Updates the bar's items through the frame's routing.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler);

protected:
    // After the bar's widget is attached: owner frame, style, id, registration.
    BOOL InitBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    void OnDestroy() override;

    CFrameWnd* m_pDockSite = nullptr;
    DWORD m_dwBarStyle = 0;
    DWORD m_dwDockStyle = 0;
};
