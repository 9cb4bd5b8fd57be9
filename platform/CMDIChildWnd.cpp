// Child frames live in the main frame's centre area, filling it.
#include "platform/CMDIChildWnd.h"

#include "platform/CMDIFrameWnd.h"
#include "platform/qt/WndImpl.h"

#include <QMainWindow>

IMPLEMENT_DYNAMIC(CMDIChildWnd, CFrameWnd)

BOOL CMDIChildWnd::CreateFrameWindow(DWORD dwStyle, CWnd* pParentWnd)
{
    auto* mdi = dynamic_cast<CMDIFrameWnd*>(pParentWnd);
    if (!mdi || !mdi->GetMdiArea())
        return FALSE;
    QWidget* area = reinterpret_cast<QWidget*>(mdi->GetMdiArea());
    // A main-window widget is always made a window of its own: put it back
    // inside the area, or it shows as a separate window over the frame.
    auto* w = new QMainWindow(area);
    w->setWindowFlags(Qt::Widget);
    w->setGeometry(area->rect());
    w->hide();
    GetImpl()->Attach(w);
    GetImpl()->style = dwStyle;
    m_pMDIFrame = mdi;
    mdi->ChildCreated(this);
    return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const { return m_pMDIFrame; }

void CMDIChildWnd::MDIActivate()
{
    if (m_pMDIFrame)
        m_pMDIFrame->MDIActivate(this);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
    if (m_pMDIFrame)
        m_pMDIFrame->OnUpdateFrameTitle(TRUE);
}

void CMDIChildWnd::MDIMaximize()
{
    ShowWindow(SW_SHOWMAXIMIZED);
}

void CMDIChildWnd::OnDestroy()
{
    if (m_pMDIFrame)
        m_pMDIFrame->ChildDestroyed(this);
    m_pMDIFrame = nullptr;
    CFrameWnd::OnDestroy();
}
