// The docking bar over the toolkit's dock widget; its first child window
// becomes the bar's content.
#include "platform/CCoolBar.h"

#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QDockWidget>
#include <QMainWindow>

// Builds a QDockWidget inside a Qt main window, attaches it as this bar's own widget and leaves
// the remaining set-up to InitBar.
IMPLEMENT_DYNAMIC(CCoolBar, CControlBar)

BOOL CCoolBar::Create(const char* lpszWindowName, CWnd* pParentWnd, CSize sizeDefault,
                      BOOL bHasGripper, UINT nID, DWORD dwStyle)
{
    // A parent whose widget is not a QMainWindow casts to null, so the call fails before anything
    // is created.
    auto* mw = qobject_cast<QMainWindow*>(Impl::WidgetOf(pParentWnd));
    if (IsWindow() || !mw)
        return FALSE;
    auto* dock = new QDockWidget(ToQString(lpszWindowName), mw);
    // QMainWindow finds docks by object name when it saves or restores a layout, so nID must
    // differ between bars.
    dock->setObjectName(QStringLiteral("dock%1").arg(nID));
    QDockWidget::DockWidgetFeatures features = QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable;
    dock->setFeatures(bHasGripper ? features : QDockWidget::NoDockWidgetFeatures);
    dock->resize(sizeDefault.cx, sizeDefault.cy);
    m_sizeDefault = sizeDefault;
    mw->addDockWidget(Qt::LeftDockWidgetArea, dock);
    mw->resizeDocks({ dock }, { sizeDefault.cx }, Qt::Horizontal);
    GetImpl()->Attach(dock);
    SetWindowText(lpszWindowName);
    return InitBar(pParentWnd, dwStyle, nID);
}
