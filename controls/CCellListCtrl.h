// A report list whose cells from column 2 on are edited in place by one text
// editor. It keeps no tables: an edit ends by writing its text into the
// cell, and the host reads the cells back. In the fixed-font mode column 2
// is painted in a fixed-pitch font and editors use it. The BL block's truth
// table and the ladder symbol list are its hosts.
#pragma once

#include "platform/CEdit.h"
#include "platform/CGdiObject.h"
#include "platform/CListCtrl.h"
#include "resources/WindowMessages.h"

class CListCellTextEdit;

// WM_CELLLIST_CELLEMPTY goes to the host when a committed cell is empty:
// wParam the row, lParam the column.
enum : int { CELLLIST_EDIT_ID = 1001, CELLLIST_NORMAL = 0, CELLLIST_FIXED_FONT = 2 };

class CCellListCtrl : public CListCtrl {
public:
    CCellListCtrl();

    // Opens the editor over a cell; null for columns 0 and 1, a missing row
    // or column, or a column under 5 pixels.
    CListCellTextEdit* EditCell(int nRow, int nColumn);
    // The row under a point of the client area, -1 for none; *pColumn the column.
    int HitTestCell(CPoint pt, int* pColumn = nullptr) const;
    // The end of an edit: a text sets the cell (an empty one is reported to
    // the host); null, a cancelled edit, changes nothing.
    void OnEndLabelEdit(int nItem, int nSubItem, const char* pszText);
    CFont* GetFixedFont() { return &m_fontFixed; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PreSubclassWindow() override;
    void PaintOverItems(CDC* pDC) override;

    int m_nCellMode = CELLLIST_NORMAL;

protected:
    // The editor's text changes come here: its byte limit is kept.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;

private:
    CFont m_fontFixed;
};

// The in-place editor: Enter writes the text into the cell and keeps editing,
// Esc cancels, the arrow, page and Tab keys move to another cell, and the
// loss of the focus ends the edit.
class CListCellTextEdit : public CEdit {
public:
    CListCellTextEdit(CCellListCtrl* pList, int nItem, int nSubItem, const CString& strInitText);
    BOOL CreateOver(const CRect& rect, int nFormat);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A limit in bytes of the system's text (a Chinese character counts
    // two), however the text comes in; 0 for none. Text beyond it is cut
    // after its last whole character.
    void LimitBytes(int nBytes) { m_nByteLimit = nBytes; }
    void KeepByteLimit();

    CCellListCtrl* m_pList;
    int m_nItem;
    int m_nSubItem;
    CString m_strInitText;
    BOOL m_bCancel = FALSE;

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void PostNcDestroy() override;

private:
    void NotifyEndEdit();
    void MoveByTab(bool bBack);
    // Widens the editor to its text, at most to the list's right edge.
    void WidenToText();
    bool m_bEnded = false;
    int m_nByteLimit = 0;
};
