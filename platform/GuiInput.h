// For headless tests only: input made as the toolkit would deliver it (a
// mouse message at a client point or a key, sent through the whole event
// path to the window or the child widget under the point and its handlers),
// and running the message loop for a while or until a condition holds.
#pragma once

#include "platform/CRect.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <functional>
#include <vector>

class CWnd;

// Runs queued messages, timers and paints (for up to nMilliseconds).
void AfxPumpMessages(UINT nMilliseconds = 0);
// Runs the loop until done() holds or the time is up; returns done().
BOOL AfxPumpUntil(const std::function<BOOL()>& done, UINT nTimeoutMs);

// WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,
// WM_RBUTTONUP or WM_MOUSEMOVE at a client point; nFlags MK_SHIFT and
// MK_CONTROL add the modifiers. FALSE for another message or no window.
BOOL SimulateMouse(CWnd* pWnd, UINT message, CPoint point, UINT nFlags = 0);
// A key press and release with its text (an ASCII character for letters,
// digits, space, Enter, Back, Escape, the point 0xBE and the minus 0xBD); nFlags MK_SHIFT and MK_CONTROL.
BOOL SimulateKey(CWnd* pWnd, UINT nVirtKey, UINT nFlags = 0);
// A Ctrl or Alt chord typed while the window holds the keyboard (the focused
// widget of the active window), as the toolkit delivers it: the window's
// shortcuts (the frames' accelerators) take it unless the window claims it
// first; then it goes on as SimulateKey's. FALSE when the window does not
// hold the keyboard.
BOOL SimulateTypedChord(CWnd* pWnd, UINT nVirtKey, UINT nFlags);
// The same key delivered where the toolkit sends typed keys: to the child
// of the window that holds the focus (the window itself when none does).
BOOL SimulateKeyToFocus(CWnd* pWnd, UINT nVirtKey, UINT nFlags = 0);
// A key no control takes first, as the toolkit's shortcut map meets it: the
// one enabled shortcut of the window's top-level window for it runs. FALSE
// when none matches, or more than one (the toolkit then runs none).
BOOL SimulateShortcut(CWnd* pWnd, UINT nVirtKey, UINT nFlags = 0);
// The command that key would send there without running it; 0 likewise.
UINT ShortcutCommandOf(CWnd* pWnd, UINT nVirtKey, UINT nFlags = 0);
// Characters typed as an input method commits them (UTF-8: any character,
// also ones no key of the keyboard has), to the window's focused child.
BOOL SimulateTextInput(CWnd* pWnd, const char* lpszUtf8);
// The window as it shows now, written as a PNG file; FALSE when it cannot be.
BOOL SaveWindowImage(CWnd* pWnd, const char* lpszPath);
// Once the next toolkit modal window (a message box, a file dialog) is up:
// calls inspect with its title and its frame's width, then closes it.
void InspectNextModalWindow(const std::function<void(const CString& title, int width)>& inspect);
// The window manager asking a top-level window to close (its close box),
// queued as the toolkit queues it.
BOOL PostCloseRequest(CWnd* pWnd);
// The mouse leaving the window, as the toolkit reports it.
BOOL SimulateMouseLeave(CWnd* pWnd);
// A wheel turn over a client point; zDelta 120 a notch away from the user.
BOOL SimulateWheel(CWnd* pWnd, CPoint point, short zDelta);
// The cursor (a standard IDC_ or a resource id) the window set last; 0 none.
UINT WindowCursorId(CWnd* pWnd);
// Local files dragged over the window and dropped at its centre. FALSE when
// the window did not take the drop.
BOOL SimulateDropFiles(CWnd* pWnd, const std::vector<CString>& paths);
