// The tab control of the docking bar: pages are child windows with a title.
// Created inside a docking bar it becomes the bar's content.
#pragma once

#include "platform/CWnd.h"

class CCoolTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CCoolTabCtrl)
public:
    BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);
    // Adds a child window created with this control as its parent.
    BOOL AddPage(CWnd* pWnd, const char* lpszTitle, UINT nIconId = 0);
    int GetPageCount() const;
    CString GetPageTitle(int nIndex) const;
    void SetActivePage(int nIndex);
};
