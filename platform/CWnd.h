// The window base of every frame, view, dialog and control: a toolkit widget
// behind a private implementation, driven through the framework's calls and
// reporting input, painting, sizing and timers to virtual handlers with the
// Windows meanings (client coordinates, MK_ flags, virtual-key codes).
#pragma once

#include "platform/CCmdTarget.h"
#include "platform/CRect.h"
#include "platform/CString.h"

#include <cstdint>
#include <vector>

class CDC;
class CFrameWnd;
class CMenu;
class CWnd;
class CFont;
struct CCreateContext;

typedef uintptr_t UINT_PTR;

// Window styles the system passes (values as stored in templates).
enum : DWORD {
    WS_OVERLAPPED = 0x00000000,
    WS_TABSTOP = 0x00010000,
    WS_GROUP = 0x00020000,
    WS_THICKFRAME = 0x00040000,
    WS_SYSMENU = 0x00080000,
    WS_HSCROLL = 0x00100000,
    WS_VSCROLL = 0x00200000,
    WS_BORDER = 0x00800000,
    WS_CAPTION = 0x00C00000,
    WS_MAXIMIZE = 0x01000000,
    WS_DISABLED = 0x08000000,
    WS_VISIBLE = 0x10000000,
    WS_MINIMIZE = 0x20000000,
    WS_CHILD = 0x40000000,
    WS_POPUP = 0x80000000,
    WS_OVERLAPPEDWINDOW = 0x00CF0000,
    WS_EX_CLIENTEDGE = 0x00000200,
};

// ShowWindow commands.
enum : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOWNOACTIVATE = 4,
    SW_SHOW = 5,
    SW_SHOWNA = 8,
    SW_RESTORE = 9,
};

// SetWindowPos flags.
enum : UINT {
    SWP_NOSIZE = 0x0001,
    SWP_NOMOVE = 0x0002,
    SWP_NOZORDER = 0x0004,
    SWP_NOACTIVATE = 0x0010,
    SWP_SHOWWINDOW = 0x0040,
    SWP_HIDEWINDOW = 0x0080,
};

// Mouse handler flags.
enum : UINT {
    MK_LBUTTON = 0x0001,
    MK_RBUTTON = 0x0002,
    MK_SHIFT = 0x0004,
    MK_CONTROL = 0x0008,
    MK_MBUTTON = 0x0010,
};

// OnSize types.
enum : UINT { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };

// Standard cursors for SetCursor; any other value is a cursor resource id.
enum : UINT {
    IDC_ARROW = 32512,
    IDC_IBEAM = 32513,
    IDC_WAIT = 32514,
    IDC_CROSS = 32515,
    IDC_SIZEALL = 32646,
    IDC_SIZENWSE = 32642,
    IDC_SIZENESW = 32643,
    IDC_SIZEWE = 32644,
    IDC_SIZENS = 32645,
    IDC_NO = 32648,
    IDC_HAND = 32649,
};

// Scroll bars of a window (created with WS_HSCROLL / WS_VSCROLL) and the
// codes OnHScroll / OnVScroll receive.
enum : int { SB_HORZ = 0, SB_VERT = 1 };
enum : UINT {
    SB_LINEUP = 0,
    SB_LINELEFT = 0,
    SB_LINEDOWN = 1,
    SB_LINERIGHT = 1,
    SB_PAGEUP = 2,
    SB_PAGELEFT = 2,
    SB_PAGEDOWN = 3,
    SB_PAGERIGHT = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_BOTTOM = 7,
    SB_ENDSCROLL = 8,
};
class CScrollBar;

// A key message on its way to a window, offered to PreTranslateMessage
// before the window handles it.
struct MSG {
    CWnd* hwnd;      // the window object the message is for
    UINT message;    // WM_KEYDOWN, WM_KEYUP or WM_CHAR
    WPARAM wParam;   // the virtual key (the character for WM_CHAR)
    LPARAM lParam;   // repeat count 1; bit 30: the key was already down
};

// What Create receives and OnCreate sees.
struct CREATESTRUCT {
    CWnd* pParent = nullptr;
    DWORD style = 0;
    CRect rect;
    UINT id = 0;
    CString name;
    void* lpCreateParams = nullptr;  // the CCreateContext of frames and views
};
typedef CREATESTRUCT* LPCREATESTRUCT;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // ---- life cycle ----
    // A plain window (class name ignored); OnCreate runs before it returns.
    virtual BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                        const CRect& rect, CWnd* pParentWnd, UINT nID,
                        CCreateContext* pContext = nullptr);
    virtual BOOL DestroyWindow();
    // TRUE while the object has a window.
    BOOL IsWindow() const;
    // The window object of a child control or window by id, or null.
    CWnd* GetDlgItem(int nID) const;
    // The control after (or before) pCtl in this window's tab order that can
    // take the focus: enabled, visible and a tab stop; null when none.
    CWnd* GetNextDlgTabItem(CWnd* pCtl, BOOL bPrevious = FALSE) const;
    int GetDlgCtrlID() const;
    void SetDlgCtrlID(int nID);
    CWnd* GetParent() const;
    // Whether pWnd lies inside this window (a child or a child's child).
    BOOL IsChild(const CWnd* pWnd) const;
    // The nearest frame window around this one, or null.
    CFrameWnd* GetParentFrame() const;
    CWnd* GetTopLevelParent() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // Styles are kept as given; visibility and enabling follow the window.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd);

    // Files dropped on the window from the desktop reach OnDropFiles.
    void DragAcceptFiles(BOOL bAccept = TRUE);

    // ---- state ----
    // Returns whether the window was visible before.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    // Returns whether the window was disabled before.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    void SetWindowText(const char* lpszString);
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);

    // ---- geometry (client coordinates of the parent for children) ----
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(const CRect& rect, BOOL bRepaint = TRUE);
    // FALSE when there is no window or the asked place in the stack (under a
    // window that is not a sibling) cannot be had.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    void GetClientRect(CRect* lpRect) const;
    // Screen coordinates.
    void GetWindowRect(CRect* lpRect) const;
    void ClientToScreen(CPoint* lpPoint) const;
    void ClientToScreen(CRect* lpRect) const;
    void ScreenToClient(CPoint* lpPoint) const;
    void ScreenToClient(CRect* lpRect) const;
    // The part of the window's screen that windows may take (the desktop
    // less its panels), in screen coordinates.
    void GetWorkArea(CRect* lpRect) const;

    // ---- painting (Invalidate is safe from any thread) ----
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(const CRect* lpRect, BOOL bErase = TRUE);
    // Paints the invalid part now instead of at the next loop turn.
    void UpdateWindow();
    void RedrawWindow();
    // A client DC (see CClientDC) to give back with ReleaseDC.
    CDC* GetDC();
    int ReleaseDC(CDC* pDC);

    // ---- timers: per window and id, delivered to OnTimer on the GUI thread ----
    // Setting an id again restarts it with the new period. Returns the id, 0 on failure.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // ---- scroll bars: the position moves only when the program sets it ----
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, int* lpMinPos, int* lpMaxPos) const;
    // Returns the previous position; the position is kept within the range.
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos(int nBar) const;
    void SetScrollPage(int nBar, int nPage);
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);

    // ---- input ----
    CWnd* SetFocus();
    static CWnd* GetFocus();
    // The window object of the active top-level window (the one keys go to), or null.
    static CWnd* GetActiveWindow();
    CWnd* SetCapture();
    static BOOL ReleaseCapture();
    static CWnd* GetCapture();
    // A standard cursor (IDC_ARROW...) or a cursor resource id over this window.
    void SetCursor(UINT nCursor);
    // The one blinking caret of the program, an inverted block in this window.
    void CreateSolidCaret(int nWidth, int nHeight);
    void ShowCaret();
    void HideCaret();
    static void DestroyCaret();
    static void SetCaretPos(CPoint point);
    static CPoint GetCaretPos();

    // ---- messages ----
    // Runs the window procedure now, on the calling (GUI) thread.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queues the message for the GUI thread and returns at once; safe from any
    // thread. A message for a window destroyed meanwhile is dropped.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Standard messages to their handlers, WM_COMMAND to OnCommand, others to the map.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Key messages are offered here first, from the window they are for up
    // through its parents; TRUE takes the message, so neither the window nor
    // the frame's accelerators see it. The base takes nothing.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // WM_COMMAND: a command or a control notification, offered to OnCmdMsg.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // A notification code of this control on its way to the parent; TRUE
    // when the control handled it and the parent is not to see it.
    virtual BOOL OnReflectedNotify(UINT nCode) { (void)nCode; return FALSE; }

    // A message box through the modal host (see Shell.h); caption null: the application's title.
    int MessageBox(const char* lpszText, const char* lpszCaption = nullptr, UINT nType = 0);

    // Called when a dialog binds the object to its template's control, after
    // the object has taken the control's window.
    virtual void PreSubclassWindow() {}

    // ---- the window's menu (top-level frames) ----
    virtual CMenu* GetMenu() const;

    // The window object of the toolkit widget behind a window, for the platform's own use.
    struct Impl;
    Impl* GetImpl() const { return m_pImpl; }

protected:
    // ---- handlers: call the base class to get the default behaviour ----
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnDestroy();
    // Called after the window is gone; frames and views delete themselves here.
    virtual void PostNcDestroy();
    virtual void OnPaint();
    // The paint's first step: fills the part to paint with the window's
    // background; nonzero when the background was erased. A window whose
    // painting covers its whole client area may skip it.
    virtual BOOL OnEraseBkgnd(CDC* pDC);
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnTimer(UINT_PTR nIDEvent);
    virtual void OnClose();
    // The local files dropped on a window that accepts them, in order.
    virtual void OnDropFiles(const std::vector<CString>& paths);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    // nFlags bit 14: the key was already down (auto-repeat).
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    // Text input in GBK bytes: a Chinese character arrives as two calls, lead byte first.
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // pScrollBar is null for the window's own scroll bars.
    virtual void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    virtual void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnKillFocus(CWnd* pNewWnd);
    // A text set by SetWindowText (WM_SETTEXT): TRUE when the window took it
    // through its own handling; the base lets DefSetWindowText show it.
    virtual BOOL OnSetText(const char* lpszText);
    // Shows a window text as given, bypassing OnSetText.
    void DefSetWindowText(const char* lpszString);
    // Deletes the window object once the message being handled is done: the
    // end of a window that deletes itself (in PostNcDestroy).
    void DeleteObjectLater();
    // Asks the toolkit's own handling of the event being handled (a base handler calls it).
    void Default();

    // Makes this object the window object of an existing widget (controls of templates).
    void AttachImpl(Impl* pImpl);

private:
    friend struct Impl;
    friend class WndBridge;
    Impl* m_pImpl;
};

// State of a key at the time of the last input: negative when down.
short GetKeyState(int nVirtKey);
// The pointer's position in screen coordinates; SetCursorPos moves it, FALSE
// when the display server keeps it where it was.
BOOL GetCursorPos(CPoint* lpPoint);
BOOL SetCursorPos(int x, int y);
