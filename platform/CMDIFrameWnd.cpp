// The main frame kind: a centre area where child frames are shown maximised,
// the active child first in routing and idle updates.
#include "platform/CMDIFrameWnd.h"

#include "platform/CMDIChildWnd.h"
#include "platform/CWinApp.h"
#include "platform/qt/WndImpl.h"

#include <algorithm>
#include <QMainWindow>
#include <QResizeEvent>

// Hosts child frames in an area set as the main window's central widget and keeps them in
// activation order. The last entry of m_children is the active child, and command routing, idle
// updates and the caption all derive from it. Children register through ChildCreated, move to the
// end through MDIActivate and leave through ChildDestroyed. The list does not own them.
IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

// Keeps every child frame filling the area: children are always maximised.
struct CMDIFrameWnd::MdiArea : public QWidget {
    MdiArea() { setAutoFillBackground(true); }
    void resizeEvent(QResizeEvent*) override
    {
        for (QObject* child : children())
            if (child->isWidgetType())
                static_cast<QWidget*>(child)->setGeometry(rect());
    }
};

BOOL CMDIFrameWnd::CreateFrameWindow(DWORD dwStyle, CWnd* pParentWnd)
{
    // The base call comes first because it makes the main window that receives the area below.
    if (!CFrameWnd::CreateFrameWindow(dwStyle, pParentWnd))
        return FALSE;
    m_pArea = new MdiArea;
    m_pArea->setBackgroundRole(QPalette::Dark);
    // The main window takes ownership of the area, so m_pArea is not deleted here.
    static_cast<QMainWindow*>(GetImpl()->widget.data())->setCentralWidget(m_pArea);
    return TRUE;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    // Reports maximised whenever there is a child at all.
    if (pbMaximized)
        *pbMaximized = !m_children.empty();
    return m_children.empty() ? nullptr : m_children.back();
}

// Moves the child to the end of the list: [A, B, C] with A activated becomes [B, C, A]. A window
// that is not in the list is ignored.
void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    auto it = std::find(m_children.begin(), m_children.end(), pWndActivate);
    if (it == m_children.end())
        return;
    // Copied out first, since erase invalidates the iterator.
    CMDIChildWnd* child = *it;
    m_children.erase(it);
    m_children.push_back(child);
    if (QWidget* w = Impl::WidgetOf(child))
        w->raise();
    OnUpdateFrameTitle(TRUE);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

CView* CMDIFrameWnd::GetActiveView() const
{
    return nullptr;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra)
{
    CMDIChildWnd* child = MDIGetActive();
    if (child && child->OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra);
}

void CMDIFrameWnd::OnIdleUpdateCmdUI()
{
    CFrameWnd::OnIdleUpdateCmdUI();
    if (CMDIChildWnd* child = MDIGetActive())
        child->OnIdleUpdateCmdUI();
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CString caption = m_strTitle;
    CMDIChildWnd* child = MDIGetActive();
    // With title "Main" and child title "Plan" the caption is "Main - [Plan]"; an untitled child
    // adds nothing.
    if (bAddToTitle && child && (GetStyle() & FWS_ADDTOTITLE) && !child->GetTitle().IsEmpty())
        caption += " - [" + child->GetTitle() + "]";
    SetWindowText(caption);
}

void CMDIFrameWnd::ChildCreated(CMDIChildWnd* pChild)
{
    m_children.push_back(pChild);
    OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::ChildDestroyed(CMDIChildWnd* pChild)
{
    // If the active child goes, the one activated before it is now last and so becomes active.
    m_children.erase(std::remove(m_children.begin(), m_children.end(), pChild), m_children.end());
    OnUpdateFrameTitle(TRUE);
}
