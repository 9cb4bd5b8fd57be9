// A list of the HMI/Text editor (blocks, parameters): a click selects the
// row under the mouse and tells the dialog, even when the row was selected
// already, so a second click on a parameter writes its field again.
#pragma once

#include "platform/CListCtrl.h"

// The notification code the dialog receives in WM_COMMAND.
enum : UINT { HMI_LIST_CLICKED = 1 };

class CHmiItemList : public CListCtrl {
public:
    // Selects a row (-1: none) and scrolls it into view, without notifying.
    void SelectRow(int row);
    // The row under a point of the list (its whole width), -1 for none.
    int RowAt(CPoint point) const;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point) override;
};
