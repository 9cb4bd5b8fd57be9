// Tab controls of dialogs: a row of tabs over a frame; the dialog's other
// controls lie over the frame's page area and the dialog shows the ones of
// the chosen tab. A tab chosen by the user notifies the parent with
// TCN_SELCHANGE; one set by the program does not.
#pragma once

#include "platform/CCmdTarget.h"
#include "platform/CWnd.h"

enum : UINT { TCN_SELCHANGE = 0xFDD9 };
#define ON_TCN_SELCHANGE(id, fn) ON_CONTROL(TCN_SELCHANGE, id, fn)

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    // Returns the index of the new tab, -1 on failure.
    int InsertItem(int nItem, const char* lpszItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;
    // Returns the previous selection, -1 when the index does not exist.
    int SetCurSel(int nItem);
    // The tab's rectangle in the control's client coordinates.
    BOOL GetItemRect(int nItem, CRect* lpRect) const;
    // bLarger FALSE: a window rectangle to the page area below the tabs.
    void AdjustRect(BOOL bLarger, CRect* lpRect) const;

};
