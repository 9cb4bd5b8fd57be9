// Control bars: owned by their frame, which updates them at idle time.
#include "platform/CControlBar.h"

#include "platform/CFrameWnd.h"
#include "platform/qt/WndImpl.h"

#include <QDockWidget>
#include <QToolBar>

// Ties a bar to its frame: InitBar registers it there, and OnDestroy or the destructor takes it
// out again. m_pDockSite holds the frame and stays null when the parent is not a CFrameWnd, in
// which case the bar is never registered. The derived bar must attach its widget before calling
// InitBar.
IMPLEMENT_DYNAMIC(CControlBar, CWnd)

CControlBar::~CControlBar()
{
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
}

BOOL CControlBar::InitBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    m_pDockSite = dynamic_cast<CFrameWnd*>(pParentWnd);
    m_dwBarStyle = dwStyle & 0xFFFF;
    // The gripper bit lies above the 16 bits kept, so it is added back: 0x10402200 gives 0x2200,
    // then 0x402200.
    m_dwBarStyle |= dwStyle & CBRS_GRIPPER;
    GetImpl()->style = dwStyle;
    SetDlgCtrlID(int(nID));
    if (m_pDockSite)
        m_pDockSite->AddControlBar(this);
    if (!(dwStyle & WS_VISIBLE))
        ShowWindow(SW_HIDE);
    return TRUE;
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle;
    QWidget* w = GetImpl()->widget.data();
    Qt::ToolBarAreas areas;
    if (dwDockStyle & CBRS_ALIGN_TOP)
        areas |= Qt::TopToolBarArea;
    if (dwDockStyle & CBRS_ALIGN_BOTTOM)
        areas |= Qt::BottomToolBarArea;
    if (dwDockStyle & CBRS_ALIGN_LEFT)
        areas |= Qt::LeftToolBarArea;
    if (dwDockStyle & CBRS_ALIGN_RIGHT)
        areas |= Qt::RightToolBarArea;
    if (auto* tb = qobject_cast<QToolBar*>(w)) {
        tb->setAllowedAreas(areas);
        // With no side allowed, a toolbar is fixed in place.
        tb->setMovable(areas != Qt::ToolBarAreas());
    } else if (auto* dw = qobject_cast<QDockWidget*>(w)) {
        // Qt gives tool bar areas and dock widget areas the same bit values, so the set converts
        // directly.
        dw->setAllowedAreas(Qt::DockWidgetAreas(int(areas)));
    }
}

BOOL CControlBar::IsFloating() const
{
    QWidget* w = GetImpl()->widget.data();
    if (auto* tb = qobject_cast<QToolBar*>(w))
        return tb->isFloating();
    if (auto* dw = qobject_cast<QDockWidget*>(w))
        return dw->isFloating();
    return FALSE;
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

void CControlBar::OnDestroy()
{
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
    // Cleared so that the destructor does not remove the bar a second time.
    m_pDockSite = nullptr;
}
