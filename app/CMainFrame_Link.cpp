// The Link command: each station frame runs its own Link, both the one
// Link sequence of the link layer.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "fbd/CFBDFrame.h"
#include "link/CFrameLinkUi.h"
#include "link/CProgramBase.h"
#include "link/StationTimers.h"
#include "resource.h"

void CMainFrame::OnLink()
{
    RouteToStationFrame(ID_LINK);
}
