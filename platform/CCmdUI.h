// One update request for a menu item, toolbar button or status pane: the
// update handler found by routing sets enable, check and text here, and the
// item's owner applies what was set.
#pragma once

#include "platform/CString.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    UINT m_nID = 0;
    // The menu being updated and the item's position in it (the handler may
    // insert or remove items and move m_nIndex and m_nIndexMax with them).
    CMenu* m_pMenu = nullptr;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    // The toolbar or status bar being updated, else null.
    CWnd* m_pOther = nullptr;

    void Enable(BOOL bOn = TRUE);
    void SetCheck(int nCheck = 1);
    void SetRadio(BOOL bOn = TRUE);
    void SetText(const char* lpszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Offers the request to a target's routing chain. When no update handler
    // takes it and bDisableIfNoHandler is set, the item is enabled exactly
    // when some target has a command handler for the id.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    // What the handler set, read by the owner of the item.
    BOOL m_bEnabled = TRUE;
    BOOL m_bEnableChanged = FALSE;
    int m_nCheck = 0;
    BOOL m_bCheckChanged = FALSE;
    BOOL m_bRadio = FALSE;
    CString m_strText;
    BOOL m_bTextChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
};
