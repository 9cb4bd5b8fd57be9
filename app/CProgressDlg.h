// The caption-less progress window of long device operations; every program
// object owns one, created hidden. Callers set the text and the bar, run the
// data exchange towards the controls and show or hide the window themselves.
#pragma once

#include "platform/CDialog.h"
#include "platform/CProgressCtrl.h"

class CProgressDlg : public CDialog {
    DECLARE_DYNAMIC(CProgressDlg)
public:
    explicit CProgressDlg(CWnd* pParentWnd = nullptr);

    CString m_strText;
    CProgressCtrl m_progress;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
