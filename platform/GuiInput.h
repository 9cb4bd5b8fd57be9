// Input made as the toolkit would deliver it, for headless tests: a mouse
// message at a client point or a key, sent through the whole event path to
// the window (or the child widget under the point) and its handlers.
#pragma once

#include "platform/CRect.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

class CWnd;

// WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,
// WM_RBUTTONUP or WM_MOUSEMOVE at a client point; nFlags MK_SHIFT and
// MK_CONTROL add the modifiers. FALSE for another message or no window.
BOOL SimulateMouse(CWnd* pWnd, UINT message, CPoint point, UINT nFlags = 0);
// A key press and release with its text (an ASCII character for letters,
// digits, space, Enter, Back, Escape, the point 0xBE and the minus 0xBD); nFlags MK_SHIFT and MK_CONTROL.
BOOL SimulateKey(CWnd* pWnd, UINT nVirtKey, UINT nFlags = 0);
// The window as it shows now, written as a PNG file; FALSE when it cannot be.
BOOL SaveWindowImage(CWnd* pWnd, const char* lpszPath);
// The mouse leaving the window, as the toolkit reports it.
BOOL SimulateMouseLeave(CWnd* pWnd);
// A wheel turn over a client point; zDelta 120 a notch away from the user.
BOOL SimulateWheel(CWnd* pWnd, CPoint point, short zDelta);
// Local files dragged over the window and dropped at its centre. FALSE when
// the window did not take the drop.
BOOL SimulateDropFiles(CWnd* pWnd, const std::vector<CString>& paths);
