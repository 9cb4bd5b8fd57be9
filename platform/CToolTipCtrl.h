// Tooltips of controls: a text shown while the mouse rests over a tool
// window. One control object serves a dialog; deactivated, it shows none.
#pragma once

#include "platform/CString.h"

#include <map>

class CWnd;

class CToolTipCtrl {
public:
    CToolTipCtrl() = default;
    CToolTipCtrl(const CToolTipCtrl&) = delete;
    CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;

    BOOL Create(CWnd* pParentWnd);
    BOOL AddTool(CWnd* pWnd, const char* lpszText);
    void UpdateTipText(const char* lpszText, CWnd* pWnd);
    void DelTool(CWnd* pWnd);
    void Activate(BOOL bActivate);
    // The text a tool shows now; empty when none or deactivated.
    CString GetToolText(const CWnd* pWnd) const;
    BOOL IsCreated() const { return m_pParent != nullptr; }

private:
    void Apply(CWnd* pWnd) const;

    CWnd* m_pParent = nullptr;
    BOOL m_bActive = TRUE;
    std::map<CWnd*, CString> m_tools;
};
