// Frame windows: a window with a client view, control bars, a menu and
// accelerators (top-level frames), and the routing of commands from the
// active view (and its document) through the frame to the application.
#pragma once

#include "platform/CWnd.h"

#include <memory>
#include <vector>

class CControlBar;
class CDocTemplate;
class CDocument;
class CView;
class CMenu;

// What creating a frame passes down to its view.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    class CFrameWnd* m_pCurrentFrame = nullptr;
};

// Frame style: the document title is added to the caption.
enum : DWORD { FWS_ADDTOTITLE = 0x00008000 };

// Framework ids of bars, dock rows and the first view.
enum : UINT {
    AFX_IDW_TOOLBAR = 0xE800,
    AFX_IDW_STATUS_BAR = 0xE801,
    AFX_IDW_DOCKBAR_TOP = 0xE81B,
    AFX_IDW_DOCKBAR_LEFT = 0xE81C,
    AFX_IDW_DOCKBAR_RIGHT = 0xE81D,
    AFX_IDW_DOCKBAR_BOTTOM = 0xE81E,
    AFX_IDW_PANE_FIRST = 0xE900,
    ID_SEPARATOR = 0,
    ID_INDICATOR_CAPS = 0xE701,
    ID_INDICATOR_NUM = 0xE702,
    ID_INDICATOR_SCRL = 0xE703,
};

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // ---- life cycle ----
    // Creates the frame with the title, menu and accelerators of resource
    // nIDResource (top-level frames), then OnCreate, which makes the view of
    // the context. FALSE when the window or OnCreate fails.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    // Sends the views their initial update and shows the frame.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);

    // ---- views and documents ----
    virtual CView* GetActiveView() const;
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The frame whose view is active: this, or the active child of an MDI frame.
    virtual CFrameWnd* GetActiveFrame();

    // ---- bars ----
    void EnableDocking(DWORD dwDockStyle);
    // Docks at a dock row id (0: the bar's own side). With a rectangle the
    // bar joins the row's last bar on the same line; without, it opens a line.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, const CRect* lpRect = nullptr);
    // Docks a bar on the line of another, right of it, on that bar's side.
    void DockControlBarBeside(CControlBar* pBar, CControlBar* pBeside);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);

    // ---- menu (top-level frames) ----
    // The window shares the menu's data; a null menu removes the menu bar.
    BOOL SetMenu(CMenu* pMenu);
    CMenu* GetMenu() const override;
    // The shortcuts a menu shows beyond the frame's own: the accelerator
    // table of the same id (none when there is none) replaces the last one.
    void LoadMenuAccelerators(UINT nIDResource);
    void DrawMenuBar();
    // Runs the update handlers of a popup's items (as before it opens).
    virtual void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    // Items without an update handler are enabled exactly when some target handles them.
    BOOL m_bAutoMenuEnable = TRUE;

    // ---- routing and idle ----
    // Active view (then its document), this frame, then the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;
    // Brings toolbar buttons and status panes up to date (idle time).
    virtual void OnIdleUpdateCmdUI();

    // The frame's own title; the caption shown may add to it (OnUpdateFrameTitle).
    void SetTitle(const char* lpszTitle);
    CString GetTitle() const { return m_strTitle; }
    // Shows the caption: the title (MDI frames add their active child's).
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    void OnClose() override;
    // Opens the first dropped file through the application.
    void OnDropFiles(const std::vector<CString>& paths) override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    // Creates the toolkit window of the frame (MDI children differ).
    virtual BOOL CreateFrameWindow(DWORD dwStyle, CWnd* pParentWnd);
    afx_msg void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

    CString m_strTitle;
    CView* m_pViewActive = nullptr;
    UINT m_nIDResource = 0;

private:
    void LoadAccelerators(UINT nIDResource);
    void LoadIcon(UINT nIDResource);
    std::vector<CControlBar*> m_bars;
    std::vector<CControlBar*> m_docked[4];
    std::unique_ptr<CMenu> m_pMenu;

    DECLARE_MESSAGE_MAP()
};
