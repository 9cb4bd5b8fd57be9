// The text of one comment box of the FBD diagram, edited in a dialog that
// opens with its top-left corner where the user clicked.
#pragma once

#include "platform/CDialog.h"

class CCommentDlg : public CDialog {
public:
    explicit CCommentDlg(CWnd* pParentWnd = nullptr);

    // The screen point of the dialog's top-left corner.
    void SetPosition(CPoint point) { m_ptPos = point; }

    CString m_strText;
    CPoint m_ptPos;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
