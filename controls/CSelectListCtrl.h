// The list view of the compare result dialog: it hands its mouse buttons to
// its parent window first (same parameters, the point in the list's client
// coordinates), so the dialog can act on the difference clicked.
#pragma once

#include "platform/CListCtrl.h"

class CSelectListCtrl : public CListCtrl {
public:
    // The item under a point of the list, -1 when none; *pColumn the column.
    int HitTestCell(CPoint pt, int* pColumn = nullptr) const;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;

private:
    void ForwardToParent(UINT message, UINT nFlags, CPoint point);
};
