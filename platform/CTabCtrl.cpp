// The tab control as a tab bar over a framed page area.
#include "platform/CTabCtrl.h"

#include "platform/qt/ControlFactory.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QFrame>
#include <QSignalBlocker>
#include <QTabBar>

// Presents a tab control as a TabFrame holding a QTabBar above a framed page area. The methods
// find the bar through the wrapper's widget and return a failure value or zero when there is none.
// A tab change by the user reaches the parent as TCN_SELCHANGE, while changes made through these
// methods block the bar's signals and stay silent.
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace {

QTabBar* BarOf(const CWnd* wnd)
{
    QWidget* w = CWnd::Impl::WidgetOf(wnd);
    return w ? w->findChild<QTabBar*>() : nullptr;
}

// The frame sits below the tabs and keeps the bar's width in step.
class TabFrame : public QFrame {
public:
    explicit TabFrame(QWidget* parent) : QFrame(parent), m_page(new QFrame(this)), m_bar(new QTabBar(this))
    {
        m_page->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        m_bar->setDrawBase(false);
        m_bar->setExpanding(false);
        QObject::connect(m_bar, &QTabBar::currentChanged, this, [this]() { NotifyParent(this, TCN_SELCHANGE); });
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const int barHeight = m_bar->sizeHint().height();
        m_bar->setGeometry(0, 0, width(), barHeight);
        // The page starts one pixel under the bar: with a bar of 30 in a height of 200 it lies at
        // 29 and is 171 high, ending at 200.
        m_page->setGeometry(0, barHeight - 1, width(), height() - barHeight + 1);
    }

private:
    // Declared before m_bar, so it is created first and the bar lies on top where they overlap.
    QFrame* m_page;
    QTabBar* m_bar;
};

}  // namespace

QWidget* NewTabWidget(QWidget* parent)
{
    return new TabFrame(parent);
}

int CTabCtrl::InsertItem(int nItem, const char* lpszItem)
{
    QTabBar* bar = BarOf(this);
    if (!bar)
        return -1;
    // Inserting the first tab selects it, which would otherwise notify the parent.
    const QSignalBlocker quiet(bar);
    return bar->insertTab(nItem, ToQString(lpszItem ? lpszItem : ""));
}

BOOL CTabCtrl::DeleteAllItems()
{
    QTabBar* bar = BarOf(this);
    if (!bar)
        return FALSE;
    // Each removal can move the selection and would notify the parent.
    const QSignalBlocker quiet(bar);
    while (bar->count() > 0)
        bar->removeTab(0);
    return TRUE;
}

int CTabCtrl::GetItemCount() const
{
    QTabBar* bar = BarOf(this);
    return bar ? bar->count() : 0;
}

int CTabCtrl::GetCurSel() const
{
    QTabBar* bar = BarOf(this);
    return bar ? bar->currentIndex() : -1;
}

int CTabCtrl::SetCurSel(int nItem)
{
    QTabBar* bar = BarOf(this);
    if (!bar || nItem < 0 || nItem >= bar->count())
        return -1;
    // Read before the change, since the caller gets the old selection back.
    const int previous = bar->currentIndex();
    const QSignalBlocker quiet(bar);
    bar->setCurrentIndex(nItem);
    return previous;
}

BOOL CTabCtrl::GetItemRect(int nItem, CRect* lpRect) const
{
    QTabBar* bar = BarOf(this);
    if (!bar || !lpRect || nItem < 0 || nItem >= bar->count())
        return FALSE;
    *lpRect = FromQRect(bar->tabRect(nItem));
    return TRUE;
}

void CTabCtrl::AdjustRect(BOOL bLarger, CRect* lpRect) const
{
    QTabBar* bar = BarOf(this);
    const int barHeight = bar ? bar->sizeHint().height() : 0;
    // Shrinks a control rectangle to its page area, or grows it back when bLarger is set. With a
    // bar of 30, (0, 0, 200, 100) becomes (2, 32, 198, 98).
    const int sign = bLarger ? -1 : 1;
    lpRect->top += sign * (barHeight + 2);
    lpRect->left += sign * 2;
    lpRect->right -= sign * 2;
    lpRect->bottom -= sign * 2;
}
