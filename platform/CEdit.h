// Edit controls; text is GBK, lines of a multi-line edit end in "\r\n".
#pragma once

#include "platform/CWnd.h"

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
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
