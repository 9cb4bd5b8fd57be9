// The tab control over the toolkit's tab widget.
#include "platform/CCoolTabCtrl.h"

#include "platform/Resources.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QDockWidget>
#include <QTabWidget>

// Wraps a QTabWidget whose pages are the widgets of other windows. Create must succeed first:
// TabsOf casts the attached widget again on each call, and without a tab widget the methods do
// nothing or return FALSE, 0 or an empty string.
IMPLEMENT_DYNAMIC(CCoolTabCtrl, CWnd)

static QTabWidget* TabsOf(const CWnd* w)
{
    return qobject_cast<QTabWidget*>(CWnd::Impl::WidgetOf(w));
}

BOOL CCoolTabCtrl::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    QWidget* parent = Impl::WidgetOf(pParentWnd);
    if (IsWindow() || !parent)
        return FALSE;
    auto* tabs = new QTabWidget(parent);
    tabs->setTabPosition(QTabWidget::South);
    tabs->setDocumentMode(true);
    // A dock sizes its content itself, so rect matters only under another kind of parent.
    if (auto* dock = qobject_cast<QDockWidget*>(parent))
        dock->setWidget(tabs);
    else
        tabs->setGeometry(ToQRect(rect));
    GetImpl()->Attach(tabs);
    GetImpl()->style = dwStyle;
    SetDlgCtrlID(int(nID));
    return TRUE;
}

BOOL CCoolTabCtrl::AddPage(CWnd* pWnd, const char* lpszTitle, UINT nIconId)
{
    QTabWidget* tabs = TabsOf(this);
    QWidget* page = Impl::WidgetOf(pWnd);
    if (!tabs || !page)
        return FALSE;
    // Id 0, or an id with no icon behind it, gives a tab with text alone.
    const PixelImage* icon = nIconId ? ResourceLoadIcon(nIconId) : nullptr;
    if (icon)
        tabs->addTab(page, QIcon(QPixmap::fromImage(ToQImage(*icon))), ToQString(lpszTitle));
    else
        tabs->addTab(page, ToQString(lpszTitle));
    page->show();
    return TRUE;
}

int CCoolTabCtrl::GetPageCount() const
{
    QTabWidget* tabs = TabsOf(this);
    return tabs ? tabs->count() : 0;
}

CString CCoolTabCtrl::GetPageTitle(int nIndex) const
{
    QTabWidget* tabs = TabsOf(this);
    // The index is checked here, while SetActivePage leaves that to Qt, which ignores an index out
    // of range.
    return tabs && nIndex >= 0 && nIndex < tabs->count() ? FromQString(tabs->tabText(nIndex)) : CString();
}

void CCoolTabCtrl::SetActivePage(int nIndex)
{
    if (QTabWidget* tabs = TabsOf(this))
        tabs->setCurrentIndex(nIndex);
}
