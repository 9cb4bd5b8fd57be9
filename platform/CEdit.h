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
};
