// The station frames' tool bars and status panes.
#include "link/StationFrameBars.h"

#include "platform/CFrameWnd.h"
#include "platform/CStatusBar.h"
#include "platform/CToolBar.h"

namespace {
// Sets up a station frame's bottom bars, stopping with FALSE at the first failed step; each
// indicator ID names both a pane and its string resource, which StatusPaneLabel loads again to cut
// out the label.
const DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY |
                        CBRS_SIZE_DYNAMIC;
} // namespace

BOOL CreateStationBar(CFrameWnd* frame, CToolBar& bar, UINT nIDResource, BOOL bShow)
{
    if (!bar.CreateEx(frame, TBSTYLE_FLAT, kBarStyle, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
        !bar.LoadToolBar(nIDResource))
        return FALSE;
    // kBarStyle creates the bar visible, so hiding it takes this extra call; the last FALSE makes
    // it immediate, not delayed.
    if (!bShow)
        frame->ShowControlBar(&bar, FALSE, FALSE);
    return TRUE;
}

BOOL CreateStationStatusBar(CFrameWnd* frame, CStatusBar& bar, const UINT* indicators, int count,
                            CString* texts)
{
    if (!bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !bar.SetIndicators(indicators, count))
        return FALSE;
    for (int pane = 0; pane < count; ++pane) {
        CString text;
        text.LoadString(indicators[pane]);
        // A text of 8 characters gives a pane 80 pixels wide.
        bar.SetPaneInfo(pane, indicators[pane], SBPS_NORMAL, 10 * text.GetLength());
        texts[pane] = text;
    }
    return TRUE;
}

CString StatusPaneLabel(UINT indicator)
{
    CString text;
    text.LoadString(indicator);
    // Without a colon ReverseFind gives -1, so Left(0) is empty; "Time 1: Run" gives 6 and keeps
    // "Time 1:".
    return text.Left(text.ReverseFind(':') + 1);
}
