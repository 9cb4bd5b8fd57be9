// The row comment dialog: four lines of at most 51 characters each, which
// the caller fills before it opens and reads after OK.
#pragma once

#include "platform/CDialog.h"

class CRowCommentDlg : public CDialog {
public:
    enum { LINE_CHARS = 51 };
    explicit CRowCommentDlg(CWnd* pParentWnd = nullptr);

    CString m_strLine1;
    CString m_strLine2;
    CString m_strLine3;
    CString m_strLine4;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
