// The About box of the Help menu: the application icon, the version line and
// an OK button, all from dialog 100.
#pragma once

#include "platform/CDialog.h"

class CAboutDlg : public CDialog {
    DECLARE_DYNAMIC(CAboutDlg)
public:
    explicit CAboutDlg(CWnd* pParentWnd = nullptr);
};
