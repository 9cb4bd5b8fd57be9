// The cells of a report list for hit tests and in-place editors.
// The cell under a point of a report list, walked row by row through the
// visible rows and column by column from the left; a pixel on the boundary
// of two columns belongs to the left one. Shared by the cell list and the
// select list.
#pragma once

#include "platform/CListCtrl.h"

// The row under a client point, -1 when none; *pColumn the column (0 first).
int HitTestListCell(const CListCtrl& list, CPoint pt, int* pColumn);
// The left edge of a column in a row whose rectangle starts at rowLeft.
int ListColumnLeft(const CListCtrl& list, int rowLeft, int nColumn);
// The rectangle an in-place editor takes over a cell, cut at the client
// area's right edge, with the column's format; the row is scrolled into
// view first. FALSE for a missing row or column or one under 5 pixels.
BOOL ListCellEditRect(CListCtrl& list, int nRow, int nColumn, CRect& rect, int& nFormat);
