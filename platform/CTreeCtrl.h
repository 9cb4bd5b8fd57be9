// Tree controls: items with text and a data value under a root, selection,
// expansion, and clicks reported to the frame as messages of the owner's
// choosing (sent after the clicked item is selected).
#pragma once

#include "platform/CWnd.h"

class CTreeItem;
typedef CTreeItem* HTREEITEM;

// Places for InsertItem.
extern HTREEITEM const TVI_ROOT;
extern HTREEITEM const TVI_FIRST;
extern HTREEITEM const TVI_LAST;

enum : DWORD {
    TVS_HASBUTTONS = 0x0001,
    TVS_HASLINES = 0x0002,
    TVS_LINESATROOT = 0x0004,
    TVS_SHOWSELALWAYS = 0x0020,
};
enum : UINT { TVE_COLLAPSE = 1, TVE_EXPAND = 2, TVE_TOGGLE = 3 };

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    HTREEITEM InsertItem(const char* lpszItem, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST);
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();
    BOOL SetItemData(HTREEITEM hItem, DWORD dwData);
    DWORD GetItemData(HTREEITEM hItem) const;
    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, const char* lpszItem);
    BOOL SelectItem(HTREEITEM hItem);
    HTREEITEM GetSelectedItem() const;
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    BOOL IsExpanded(HTREEITEM hItem) const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    UINT GetCount() const;
    // The item's rectangle in client coordinates; FALSE when it is not shown.
    BOOL GetItemRect(HTREEITEM hItem, CRect* lpRect, BOOL bTextOnly) const;

    // Left clicks send nLeftClickMsg, right clicks nRightClickMsg (0: none)
    // to the frame around the tree, after the clicked item is selected.
    void SetClickMessages(UINT nLeftClickMsg, UINT nRightClickMsg);
};
