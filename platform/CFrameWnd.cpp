// Frame windows over a main-window widget: creation from a resource id
// (title, menu, accelerators), the view of the create context, bars and
// docking, menus updated through routing, and the routing order itself.
#include "platform/CFrameWnd.h"

#include "platform/CCmdUI.h"
#include "platform/CControlBar.h"
#include "platform/CDocument.h"
#include "platform/CMenu.h"
#include "platform/CView.h"
#include "platform/CWinApp.h"
#include "platform/Resources.h"
#include "platform/qt/MenuBridge.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <algorithm>
#include <QAction>
#include <QDockWidget>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

// Builds a frame in a fixed order: LoadFrame creates the main window, sets title, menu,
// accelerators and icon on it, then calls OnCreate, which creates the view named by the context.
// That first view becomes m_pViewActive, where OnCmdMsg starts each command before trying the
// frame and the application. Menu popups and idle bar updates pass the frame as their target. Bars
// are held as raw pointers in two places: m_bars for idle updates and m_docked for the rows on the
// four sides. Closing runs through OnClose, OnDestroy and PostNcDestroy, which deletes the object.
IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;
// Defined here, where CMenu is a complete type: the header only forward-declares it, and m_pMenu's
// unique_ptr needs the full class to delete it.
CFrameWnd::~CFrameWnd() = default;

// Null when the window has no widget yet or its widget is not a QMainWindow, so callers test the
// result before using it.
static QMainWindow* MainWindowOf(const CWnd* w)
{
    return qobject_cast<QMainWindow*>(CWnd::Impl::WidgetOf(w));
}

BOOL CFrameWnd::CreateFrameWindow(DWORD dwStyle, CWnd* pParentWnd)
{
    QWidget* parent = Impl::WidgetOf(pParentWnd);
    // A QWidget with a parent is normally embedded in it; Qt::Window keeps an owned frame a window
    // of its own.
    auto* w = new QMainWindow(parent, parent ? Qt::Window : Qt::WindowFlags());
    w->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);
    GetImpl()->Attach(w);
    GetImpl()->style = dwStyle;
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext)
{
    // The window has to exist before the steps below, since the caption, menu bar, shortcuts and
    // icon are all set on its widget. A second call on a live frame is refused here.
    if (IsWindow() || !CreateFrameWindow(dwDefaultStyle, pParentWnd))
        return FALSE;
    m_nIDResource = nIDResource;
    CString title;
    if (title.LoadString(nIDResource)) {
        // The resource string can hold several parts separated by line feeds, and the first is the
        // frame's title: "Editor\nText" gives "Editor". Without a line feed the whole string is
        // used.
        int nl = title.Find('\n');
        SetTitle(nl >= 0 ? title.Left(nl) : title);
    }
    if (!GetParentFrame() && m_strTitle.IsEmpty())
        SetTitle(AfxGetAppTitle());
    if (!GetParentFrame()) {
        CMenu menu;
        if (menu.LoadMenu(nIDResource)) {
            SetMenu(&menu);
            // SetMenu has given the frame its own share of the data by now, so the local menu lets
            // go of it before its destructor runs.
            menu.Detach();
        }
        LoadAccelerators(nIDResource);
        LoadIcon(nIDResource);
    }
    CREATESTRUCT cs;
    cs.pParent = pParentWnd;
    cs.style = dwDefaultStyle;
    cs.id = nIDResource;
    cs.name = m_strTitle;
    cs.lpCreateParams = pContext;
    // OnCreate is called directly with a hand-filled CREATESTRUCT. On -1 no member may be touched
    // after DestroyWindow, because PostNcDestroy deletes this object.
    if (OnCreate(&cs) == -1) {
        DestroyWindow();
        return FALSE;
    }
    if (dwDefaultStyle & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The cast from void* relies on LoadFrame having stored a CCreateContext* here; an override
    // that fills lpCreateParams with another type would break it. Null is allowed and means no
    // context.
    auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    return OnCreateClient(lpCreateStruct, context) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // A missing context or view class counts as success and leaves a frame without a view; -1 from
    // OnCreate comes only from a view that was asked for and failed.
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(object);
    // The runtime class may produce an object that is not a window. It has no window to delete it,
    // so it is deleted here; a null object passes through the same branch harmlessly.
    if (!view) {
        delete object;
        return nullptr;
    }
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(), this, nID, pContext))
        return nullptr;  // a failed view deletes itself with its window
    // QMainWindow takes ownership of its central widget and stretches it over the area the bars
    // leave free.
    if (QMainWindow* mw = MainWindowOf(this))
        mw->setCentralWidget(Impl::WidgetOf(view));
    // The first view created becomes the active one and later ones do not displace it. A window
    // that is not a CView gives null, which leaves the place open.
    if (!m_pViewActive)
        SetActiveView(dynamic_cast<CView*>(view));
    return view;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    // The initial update is sent even when the frame stays hidden, and before ShowWindow, so that
    // the view is filled before it is first shown.
    if (m_pViewActive)
        m_pViewActive->SendMessage(WM_INITIALUPDATE);
    if (!bMakeVisible)
        return;
    if (!IsWindowVisible())
        ShowWindow(SW_SHOW);
    // A frame made visible is the active one: its view takes the keyboard
    // when the program's window is the active one.
    CWnd* top = GetTopLevelParent();
    if (m_pViewActive && top && top == CWnd::GetActiveWindow())
        m_pViewActive->SetFocus();
}

CView* CFrameWnd::GetActiveView() const { return m_pViewActive; }

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL)
{
    // The pointer is not owned. It must be changed or set to null before the view is deleted,
    // because command routing and InitialUpdateFrame call through it.
    m_pViewActive = pViewNew;
}

CDocument* CFrameWnd::GetActiveDocument()
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

CFrameWnd* CFrameWnd::GetActiveFrame() { return this; }

void CFrameWnd::SetTitle(const char* lpszTitle)
{
    m_strTitle = lpszTitle ? lpszTitle : "";
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL)
{
    SetWindowText(m_strTitle);
}

// ---- routing ----

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra)
{
    // The first target to return TRUE ends the route, so a command that both view and application
    // handle reaches the view alone. Code and extra data are passed on unchanged.
    CView* view = GetActiveView();
    if (view && view->OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra);
}

// The lock states are not known to the program: the indicators show off.
void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    // The loop iterates m_bars itself, so an update handler must not add or remove bars while it
    // runs. Bars registered before their window exists are skipped.
    for (CControlBar* bar : m_bars)
        if (bar->IsWindow())
            bar->OnUpdateCmdUI(this, TRUE);
}

// ---- bars ----

void CFrameWnd::AddControlBar(CControlBar* pBar) { m_bars.push_back(pBar); }

// Takes the bar out of both lists. A bar must pass through here before it is deleted, or the next
// idle update would call through a dangling pointer.
void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    m_bars.erase(std::remove(m_bars.begin(), m_bars.end(), pBar), m_bars.end());
    for (auto& row : m_docked)
        row.erase(std::remove(row.begin(), row.end(), pBar), row.end());
}

void CFrameWnd::EnableDocking(DWORD) {}

// Gives the index shared by toolAreas, dockAreas and m_docked: 0 top, 1 left, 2 right, 3 bottom. A
// known dock row id wins over the style; id 0 with CBRS_ALIGN_LEFT gives 1, and with no alignment
// bit at all 0. The order here and in the three arrays must stay the same.
static int SideIndex(UINT nDockBarID, DWORD barStyle)
{
    switch (nDockBarID) {
    case AFX_IDW_DOCKBAR_TOP: return 0;
    case AFX_IDW_DOCKBAR_LEFT: return 1;
    case AFX_IDW_DOCKBAR_RIGHT: return 2;
    case AFX_IDW_DOCKBAR_BOTTOM: return 3;
    default: break;
    }
    if (barStyle & CBRS_ALIGN_TOP)
        return 0;
    if (barStyle & CBRS_ALIGN_LEFT)
        return 1;
    if (barStyle & CBRS_ALIGN_RIGHT)
        return 2;
    return (barStyle & CBRS_ALIGN_BOTTOM) ? 3 : 0;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, const CRect* lpRect)
{
    QMainWindow* mw = MainWindowOf(this);
    QWidget* w = Impl::WidgetOf(pBar);
    if (!mw || !w)
        return;
    int side = SideIndex(nDockBarID, pBar->GetBarStyle());
    static const Qt::ToolBarArea toolAreas[] = { Qt::TopToolBarArea, Qt::LeftToolBarArea,
                                                 Qt::RightToolBarArea, Qt::BottomToolBarArea };
    static const Qt::DockWidgetArea dockAreas[] = { Qt::TopDockWidgetArea, Qt::LeftDockWidgetArea,
                                                    Qt::RightDockWidgetArea, Qt::BottomDockWidgetArea };
    if (auto* tb = qobject_cast<QToolBar*>(w)) {
        // removeToolBar hides the bar, so its state is saved first and restored after. isHidden is
        // used because isVisible is also false for a shown bar whose frame is not on screen yet.
        bool visible = !tb->isHidden();
        mw->removeToolBar(tb);
        // The rectangle counts only as present or null; its coordinates are not read. Docking A,
        // then B, without one puts B on a second line, because the row is no longer empty; C with
        // a rectangle then joins B's line.
        if (!lpRect && !m_docked[side].empty())
            mw->addToolBarBreak(toolAreas[side]);
        mw->addToolBar(toolAreas[side], tb);
        tb->setVisible(visible);
    } else if (auto* dw = qobject_cast<QDockWidget*>(w)) {
        mw->addDockWidget(dockAreas[side], dw);
        dw->show();
    }
    // The bar leaves every row before it is appended, so it stands in one row, once, however often
    // it is docked again.
    for (auto& row : m_docked)
        row.erase(std::remove(row.begin(), row.end(), pBar), row.end());
    m_docked[side].push_back(pBar);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    if (pBar)
        pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (QWidget* w = GetImpl()->widget.data())
        w->updateGeometry();
}

// ---- menu ----

BOOL CFrameWnd::SetMenu(CMenu* pMenu)
{
    QMainWindow* mw = MainWindowOf(this);
    if (!mw)
        return FALSE;
    // Null and an object without a menu are treated alike: the frame forgets its menu and the bar
    // is emptied and hidden, which still counts as success.
    if (!pMenu || !pMenu->IsMenu()) {
        m_pMenu.reset();
        mw->menuBar()->clear();
        mw->menuBar()->hide();
        return TRUE;
    }
    // The frame keeps a CMenu of its own over the caller's data, so the caller's object need not
    // outlive the call. Pointers obtained earlier from GetMenu become invalid here.
    m_pMenu = std::make_unique<CMenu>();
    m_pMenu->SetData(pMenu->Data());
    DrawMenuBar();
    return TRUE;
}

CMenu* CFrameWnd::GetMenu() const { return m_pMenu.get(); }

void CFrameWnd::DrawMenuBar()
{
    QMainWindow* mw = MainWindowOf(this);
    if (!mw || !m_pMenu)
        return;
    FillMenuBar(mw->menuBar(), this, m_pMenu.get());
    mw->menuBar()->show();
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL)
{
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = pPopupMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        state.m_nID = pPopupMenu->GetMenuItemID(int(state.m_nIndex));
        // Separators have id 0 and submenus -1; neither is a command that could be routed.
        if (state.m_nID == 0 || state.m_nID == UINT(-1))
            continue;
        // One state object serves all items, so the change flags are cleared each time; otherwise
        // a change made for one item would be applied to the next.
        state.m_bEnableChanged = state.m_bCheckChanged = state.m_bTextChanged = FALSE;
        state.DoUpdate(this, m_bAutoMenuEnable);
        ApplyCmdUIToMenu(state);
        // A handler may insert or delete items, so the count is read again: if the handler for
        // index 2 of 5 items adds 3, the loop goes on to index 7.
        state.m_nIndexMax = pPopupMenu->GetMenuItemCount();
    }
}

// The icon of the frame's resource id marks its window (title bar, task list).
void CFrameWnd::LoadIcon(UINT nIDResource)
{
    const PixelImage* icon = ResourceLoadIcon(nIDResource);
    if (QWidget* w = GetImpl()->widget.data())
        if (icon)
            w->setWindowIcon(QIcon(QPixmap::fromImage(ToQImage(*icon))));
}

void CFrameWnd::LoadAccelerators(UINT nIDResource)
{
    const AcceleratorTable* table = ResourceFindAccelerators(nIDResource);
    QWidget* w = GetImpl()->widget.data();
    if (!table || !w)
        return;
    for (const AccelEntry& entry : table->entries)
        AddAcceleratorAction(w, this, entry.key, entry.modifiers, entry.command);
}

void CFrameWnd::LoadMenuAccelerators(UINT nIDResource)
{
    QWidget* w = GetImpl()->widget.data();
    if (!w)
        return;
    // The old shortcuts go before the table is looked up, so an id without a table ends with none.
    // The final true below sets these entries apart from those LoadAccelerators adds.
    RemoveMenuAccelerators(w);
    const AcceleratorTable* table = ResourceFindAccelerators(nIDResource);
    if (!table)
        return;
    for (const AccelEntry& entry : table->entries)
        AddAcceleratorAction(w, this, entry.key, entry.modifiers, entry.command, true);
}

// ---- life cycle ----

void CFrameWnd::OnClose()
{
    CWinApp* app = AfxGetApp();
    // Read before DestroyWindow, since OnDestroy clears m_pMainWnd and the comparison would then
    // fail and no quit message be posted. After that call only locals are used, as the frame may
    // be deleted.
    bool isMain = app && app->m_pMainWnd == this;
    DestroyWindow();
    if (isMain)
        AfxPostQuitMessage(0);
}

void CFrameWnd::OnDropFiles(const std::vector<CString>& paths)
{
    CWinApp* app = AfxGetApp();
    if (app && !paths.empty())
        app->OpenDocumentFile(paths.front());
}

void CFrameWnd::OnDestroy()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

// The frame owns itself, so it must be created with new and never deleted again by its creator.
void CFrameWnd::PostNcDestroy()
{
    delete this;
}

void CFrameWnd::DockControlBarBeside(CControlBar* pBar, CControlBar* pBeside)
{
    RecalcLayout(TRUE);
    CRect rect;
    pBeside->GetWindowRect(&rect);
    rect.OffsetRect(1, 0);
    const DWORD style = pBeside->GetBarStyle();
    // The side comes from the other bar's style; if that has no alignment bit, 0 is passed on and
    // DockControlBar falls back to pBar's own style. The rectangle's role is to be non-null, which
    // suppresses the line break.
    UINT dockBar = 0;
    if (style & CBRS_ALIGN_TOP)
        dockBar = AFX_IDW_DOCKBAR_TOP;
    else if (style & CBRS_ALIGN_BOTTOM)
        dockBar = AFX_IDW_DOCKBAR_BOTTOM;
    else if (style & CBRS_ALIGN_LEFT)
        dockBar = AFX_IDW_DOCKBAR_LEFT;
    else if (style & CBRS_ALIGN_RIGHT)
        dockBar = AFX_IDW_DOCKBAR_RIGHT;
    DockControlBar(pBar, dockBar, &rect);
}
