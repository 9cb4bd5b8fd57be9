// The show, hide and create pattern that every tool command of the main
// frame follows, kept in one place.
#include "settings/StationToolWindows.h"

#include "resource.h"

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

void SwitchAnalogToolChannel(StationToolWindows& tools, int channel, int state)
{
    CAnalogInputToolDlg& tool = tools.analog;
    if (!tool.IsWindow() || channel < 0 || channel >= ANALOG_TOOL_CHANNELS)
        return;
    tool.m_bitState[channel] = state ? 0 : 1;
    const int button = (state ? IDC_ANALOG_ON_FIRST : IDC_ANALOG_OFF_FIRST) + 2 * channel;
    tool.SendMessage(WM_COMMAND, WPARAM(button), 0);
}
