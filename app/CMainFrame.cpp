// Creation of the main frame: the main, station and FBD toolbars, the status
// bar with the standard indicators, and the docking bar on the left whose
// "Project" tab holds the station tree. No station frame exists yet.
#include "app/CMainFrame.h"

#include "platform/CCmdUI.h"
#include "platform/CWinApp.h"
#include "resource.h"

namespace {

// Builds the main window's bars, then keeps their visibility and the status text up to date.
// OnCreate makes every bar before DockBars places them, and a failed step returns -1, which stops
// the window from being created. The station and FBD toolbars end up docked but hidden. The view
// commands flip a bar's visibility and their update handlers read that same visibility back for
// the check mark, so there is no separate flag to keep in step.
const DWORD kToolBarCtrlStyle = TBSTYLE_FLAT;
const DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS |
                            CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
const DWORD kStatusBarStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM;
const UINT kDockBarId = 123;
const UINT kTabCtrlId = 125;
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
const char kProjectPage[] = "Project";

} // namespace

// Minus one stands for no kind shown and no station selected; zero would not do for the kind,
// because it already means a ladder station.
CMainFrame::CMainFrame()
    : m_bOpening(0), m_bImporting(0), m_pLadderFrame(nullptr), m_pFbdFrame(nullptr),
      m_nShownKind(-1), m_nCurStation(-1), m_strStationName("Station"), m_bPrintAll(0),
      m_bPrintCancelled(0)
{
}

CMainFrame::~CMainFrame() = default;

CMainFrame* CMainFrame::Get()
{
    return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd());
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The chain stops at the first step that fails, so DockBars below can count on every bar
    // having a window.
    if (!CreateToolBar(m_wndToolBar, IDR_MAINFRAME) || !CreateStatusBar() ||
        !CreateToolBar(m_wndStationBar, IDR_STATION_BAR) || !CreateToolBar(m_wndFbdBar, IDR_FBD_BAR) ||
        !CreateStationTree())
        return -1;
    DockBars();
    // Hiding comes after docking, so both bars already have their place when they are shown later.
    ShowControlBar(&m_wndFbdBar, FALSE, FALSE);
    ShowControlBar(&m_wndStationBar, FALSE, FALSE);
    return 0;
}

BOOL CMainFrame::CreateToolBar(CToolBar& bar, UINT nIDResource)
{
    return bar.CreateEx(this, kToolBarCtrlStyle, kToolBarStyle, CRect(), AFX_IDW_TOOLBAR) &&
           bar.LoadToolBar(nIDResource);
}

BOOL CMainFrame::CreateStatusBar()
{
    return m_wndStatusBar.Create(this, kStatusBarStyle, AFX_IDW_STATUS_BAR) &&
           m_wndStatusBar.SetIndicators(kIndicators, int(sizeof(kIndicators) / sizeof(kIndicators[0])));
}

BOOL CMainFrame::CreateStationTree()
{
    CString caption;
    caption.LoadString(IDS_DOCK_CAPTION);
    // Each window is the parent of the next, docking bar, tab control, tree, so the three must be
    // created in this order.
    if (!m_wndDockBar.Create(caption, this, CSize(200, 260), TRUE, kDockBarId,
                             WS_CHILD | WS_VISIBLE | CBRS_TOP))
        return FALSE;
    if (!m_wndTabCtrl.Create(WS_CHILD | WS_VISIBLE | 0x0002, CRect(0, 0, 100, 100), &m_wndDockBar,
                             kTabCtrlId))
        return FALSE;
    m_wndDockBar.SetBarStyle(m_wndDockBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY |
                             CBRS_SIZE_DYNAMIC);
    const DWORD treeStyle = WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
    if (!m_wndStationTree.Create(treeStyle, CRect(0, 0, 50, 50), &m_wndTabCtrl, 0))
        return FALSE;
    // The frame's message map ties the same two messages to OnTreeSelChanged and OnTreeRightClick;
    // change both places together.
    m_wndStationTree.SetClickMessages(WM_TREE_SELECT, WM_TREE_CONTEXT);
    m_wndTabCtrl.AddPage(&m_wndStationTree, kProjectPage);
    m_wndTabCtrl.UpdateWindow();
    return TRUE;
}

void CMainFrame::DockBars()
{
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    // The frame has to accept docking before the first DockControlBar call.
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    m_wndDockBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndDockBar, AFX_IDW_DOCKBAR_LEFT);
    m_wndStationBar.EnableDocking(CBRS_ALIGN_ANY);
    // Placed relative to the main toolbar, which therefore must be docked first.
    DockBarBeside(&m_wndStationBar, &m_wndToolBar);
    m_wndFbdBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndFbdBar);
}

void CMainFrame::DockBarBeside(CControlBar* pBar, CControlBar* pLeftOf)
{
    DockControlBarBeside(pBar, pLeftOf);
}

void CMainFrame::SetPaneText(int nPane, const CString& value)
{
    // Indexed by pane, one entry for each of the four indicators; 0 marks the pane that shows its
    // value without a label.
    static const UINT kLabels[] = {IDS_PANE_VERSION, IDS_PANE_STATUS, 0, IDS_PANE_MODEL};
    if (nPane < 0 || nPane > 3)
        return;
    CString text(" ");
    if (kLabels[nPane]) {
        CString label;
        label.LoadString(kLabels[nPane]);
        // Only the part up to the last colon is kept: a label "Status: none" with the value "Run"
        // gives " Status:Run". A label without a colon is used whole.
        const int colon = label.ReverseFind(':');
        text += colon >= 0 ? label.Left(colon + 1) : label;
    }
    m_wndStatusBar.SetPaneText(nPane, text + value);
}

void CMainFrame::OnViewToolBar()
{
    ShowControlBar(&m_wndToolBar, !m_wndToolBar.IsVisible(), FALSE);
}

void CMainFrame::OnViewStatusBar()
{
    ShowControlBar(&m_wndStatusBar, !m_wndStatusBar.IsVisible(), FALSE);
}

void CMainFrame::OnUpdateViewToolBar(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_wndToolBar.IsVisible());
}

void CMainFrame::OnUpdateViewStatusBar(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_wndStatusBar.IsVisible());
}
