// Edit controls; text is GBK, lines of a multi-line edit end in "\r\n".
#pragma once

#include "platform/CWnd.h"

// Styles of edits made by the program.
enum : DWORD {
    ES_LEFT = 0x0000,
    ES_CENTER = 0x0001,
    ES_RIGHT = 0x0002,
    ES_AUTOHSCROLL = 0x0080,
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    using CWnd::Create;
    // An edit made by the program (a list's cell editor): WS_ and ES_ styles.
    BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);
    // Byte positions in the GBK text; -1 as the end selects to the end.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    void ReplaceSel(const char* lpszNewText, BOOL bCanUndo = FALSE);
    void SetLimitText(UINT nMax);
    void LimitText(int nChars = 0) { SetLimitText(UINT(nChars)); }
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    // The selection as anchor and caret (the caret is where Shift+arrows move).
    void GetSelAnchor(int& nAnchor, int& nCaret) const;

    // WM_CUT, WM_COPY, WM_PASTE and WM_CLEAR (also sent by the control's
    // context menu) reach the control here; the base does the edit's own.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
