// The row comment dialog: four lines of at most 51 bytes each (a Chinese
// character counts two), which the caller fills before it opens and reads
// after OK.
#pragma once

#include "platform/CDialog.h"

class CRowCommentDlg : public CDialog {
public:
    enum { LINE_CHARS = 51, LINES = 4 };
    explicit CRowCommentDlg(CWnd* pParentWnd = nullptr);

    CString m_strLine[LINES];
    CString m_strLinePrev[LINES];

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnChangeLine1() { OnChangeLine(0); }
    void OnChangeLine2() { OnChangeLine(1); }
    void OnChangeLine3() { OnChangeLine(2); }
    void OnChangeLine4() { OnChangeLine(3); }
    void OnChangeLine(int line);

    DECLARE_MESSAGE_MAP()
};
