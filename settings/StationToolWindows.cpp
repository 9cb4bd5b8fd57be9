// The show, hide and create pattern that every tool command of the main
// frame follows, kept in one place.
#include "settings/StationToolWindows.h"

int ToggleToolWindow(CDialog& dlg, ToolWindowPlace& place, CWnd* pParent)
{
    if (dlg.IsWindow() && dlg.IsWindowVisible()) {
        dlg.GetWindowRect(&place.rect);
        dlg.DestroyWindow();
        return TOOL_CLOSED;
    }
    if (dlg.IsWindow()) {
        dlg.ShowWindow(SW_SHOW);
        return TOOL_SHOWN;
    }
    return dlg.Create(dlg.GetTemplateId(), pParent) ? TOOL_CREATED : TOOL_FAILED;
}

void PlaceToolWindow(CDialog& dlg, ToolWindowPlace& place, CPoint defaultPos)
{
    if (place.bPlaced) {
        dlg.MoveWindow(place.rect);
    } else {
        CRect rect;
        dlg.GetWindowRect(&rect);
        dlg.MoveWindow(defaultPos.x, defaultPos.y, rect.Width(), rect.Height());
    }
    place.bPlaced = TRUE;
    dlg.ShowWindow(SW_SHOW);
}
