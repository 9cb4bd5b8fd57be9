// Cell hit test over the rows in view.
#include "controls/ListCellHitTest.h"

#include <algorithm>

// Converts between points and cells of a report list by adding up column widths from a row's left
// edge. The hit test searches rows for the point first and then columns, while the editor
// rectangle starts from a known cell and works out its place. Both read the row's rectangle from
// the list as it is scrolled at that moment.
int ListColumnLeft(const CListCtrl& list, int rowLeft, int nColumn)
{
    int left = rowLeft;
    for (int i = 0; i < nColumn; i++)
        left += list.GetColumnWidth(i);
    return left;
}

int HitTestListCell(const CListCtrl& list, CPoint pt, int* pColumn)
{
    // Set before the search, so a miss returns -1 with column 0.
    if (pColumn)
        *pColumn = 0;
    const int top = list.GetTopIndex();
    const int bottom = std::min(top + list.GetCountPerPage(), list.GetItemCount());
    const int columns = list.GetColumnCount();
    // The row after the last full one is tried too, as it may show in part: with top 5 and 10 rows
    // per page, rows 5 to 15 are walked if they exist.
    for (int row = top; row <= bottom && row < list.GetItemCount(); row++) {
        CRect rect;
        if (!list.GetItemRect(row, &rect) || pt.y < rect.top || pt.y >= rect.bottom)
            continue;
        int left = rect.left;
        for (int col = 0; col < columns; col++) {
            const int width = list.GetColumnWidth(col);
            if (left <= pt.x && pt.x <= left + width) {
                if (pColumn)
                    *pColumn = col;
                return row;
            }
            left += width;
        }
    }
    return -1;
}

BOOL ListCellEditRect(CListCtrl& list, int nRow, int nColumn, CRect& rect, int& nFormat)
{
    if (nRow < 0 || nRow >= list.GetItemCount() || nColumn < 0 || nColumn >= list.GetColumnCount())
        return FALSE;
    // Scrolling must come before the rectangle is read, because it moves the rows.
    if (!list.EnsureVisible(nRow, TRUE) || list.GetColumnWidth(nColumn) < 5)
        return FALSE;
    CRect row;
    if (!list.GetItemRect(nRow, &row))
        return FALSE;
    const int left = ListColumnLeft(list, row.left, nColumn);
    CRect client;
    list.GetClientRect(&client);
    rect = CRect(left, row.top, std::min(left + list.GetColumnWidth(nColumn), client.right), row.bottom);
    nFormat = list.GetColumnFormat(nColumn);
    return TRUE;
}
