// What the station frames of both kinds build alike: the flat tool bars at
// the bottom edge and a status bar whose panes are sized by the texts of
// their indicators.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CFrameWnd;
class CStatusBar;
class CToolBar;

// A flat bar at the bottom edge with tool tips and fly-by help, loaded from
// a toolbar resource; shown or hidden from the start.
BOOL CreateStationBar(CFrameWnd* frame, CToolBar& bar, UINT nIDResource, BOOL bShow = TRUE);
// The status bar with one pane per indicator, each 10 pixels per character
// of its indicator's text, which it shows first (into texts[i] as well).
BOOL CreateStationStatusBar(CFrameWnd* frame, CStatusBar& bar, const UINT* indicators, int count,
                            CString* texts);
// The label of a pane: the indicator's text up to and including its last
// ':' (empty when it has none).
CString StatusPaneLabel(UINT indicator);
