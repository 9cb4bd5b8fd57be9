// A report list of hits (compare differences, find results) that the user
// clicks to jump to a place in the ladder diagram. It takes no keyboard or
// mouse action of its own beyond selecting the clicked row: keys and clicks
// go to its host first, and the selected row is painted in its own style so
// that it stays visible without the focus.
#pragma once

#include "platform/CListCtrl.h"

class CSelectListCtrl : public CListCtrl {
public:
    // The row under a point of the list, -1 when none; *pColumn the column.
    int HitTestCell(CPoint pt, int* pColumn = nullptr) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PreSubclassWindow() override;
    void PaintOverItems(CDC* pDC) override;

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;

private:
    // Sends a message to the owner of the host window, then to the host.
    void SendToHosts(UINT message, WPARAM wParam, LPARAM lParam, bool bOwnerToo);
};
