// List view controls in report view: columns with headings, rows of texts,
// single selection and hit tests in the control's client coordinates. The
// template's list view item holds the place; the list is built inside it on
// first use. Mouse buttons reach the control's own handlers first.
#pragma once

#include "platform/CWnd.h"

enum : int {
    LVCFMT_LEFT = 0,
    LVCFMT_RIGHT = 1,
    LVCFMT_CENTER = 2,
};

enum : UINT {
    LVIS_FOCUSED = 0x0001,
    LVIS_SELECTED = 0x0002,
    LVHT_NOWHERE = 0x0001,
    LVHT_ONITEM = 0x000E,
};

class CDC;

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    // ---- columns ----
    int InsertColumn(int nCol, const char* lpszHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1);
    BOOL DeleteColumn(int nCol);
    int GetColumnCount() const;
    BOOL SetColumnWidth(int nCol, int cx);
    int GetColumnWidth(int nCol) const;
    CString GetColumnHeading(int nCol) const;
    // The width in pixels of a text in the list's font.
    int GetStringWidth(const char* lpsz) const;

    // ---- items ----
    int InsertItem(int nItem, const char* lpszItem);
    BOOL SetItemText(int nItem, int nSubItem, const char* lpszText);
    CString GetItemText(int nItem, int nSubItem) const;
    int GetItemCount() const;
    BOOL DeleteAllItems();
    // LVIS_SELECTED in nMask and nState selects the item (the only one).
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    UINT GetItemState(int nItem, UINT nMask) const;
    // The selected item, -1 when none.
    int GetSelectionMark() const;
    // The item's row rectangle in client coordinates; FALSE when it has none.
    BOOL GetItemRect(int nItem, CRect* lpRect) const;

    // The format (LVCFMT_) a column was inserted with.
    int GetColumnFormat(int nCol) const;
    // Scrolls the item into view; FALSE when it does not exist.
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    // The first visible item and how many whole items fit the view.
    int GetTopIndex() const;
    int GetCountPerPage() const;

    // The item under a point of the client area, -1 when none; *pFlags gets
    // LVHT_ONITEM or LVHT_NOWHERE, *pColumn the column under the point.
    int HitTest(CPoint pt, UINT* pFlags = nullptr, int* pColumn = nullptr) const;

    // From now on keys on the list reach pre-translation and OnKeyDown first;
    // the list moves its selection only when the handler asks the default.
    void SendKeysToHandlers();
    // Paints over the rows the list has painted, at client coordinates.
    virtual void PaintOverItems(CDC* pDC);
};
