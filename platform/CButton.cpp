// Buttons: check state (radio groups stay exclusive) and clicks.
#include "platform/CButton.h"

#include "platform/CDC.h"
#include "platform/qt/ControlFactory.h"
#include "platform/qt/DCImpl.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QPushButton>

// Wraps a Qt button as a CButton: creates it, reads and sets its check state, and reports its
// clicks to the parent window. An owner-drawn button also has a shared event filter on its widget,
// which turns Qt paint, leave, enable and activation events into DrawItem calls and window
// messages. SetOwnerDraw needs an existing widget, so the button must be created or attached
// first.
IMPLEMENT_DYNAMIC(CButton, CWnd)

BOOL CButton::Create(const char* lpszCaption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    // Fails without a parent widget, or when this object already has a window, so a live widget is
    // never replaced.
    QWidget* parent = Impl::WidgetOf(pParentWnd);
    if (!parent || IsWindow())
        return FALSE;
    auto* button = new QPushButton(ToQString(CString(lpszCaption)), parent);
    // An auto-default button in a Qt dialog becomes the default, and so takes Enter, when it gets
    // the focus.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    // With the button as context object, Qt drops the connection when the widget is destroyed.
    QObject::connect(button, &QAbstractButton::clicked, button, [button]() { NotifyParent(button, BN_CLICKED); });
    button->setGeometry(ToQRect(rect));
    button->setVisible((dwStyle & WS_VISIBLE) != 0);
    GetImpl()->Attach(button);
    GetImpl()->ctrlId = int(nID);
    return TRUE;
}

int CButton::GetCheck() const
{
    QWidget* w = Impl::WidgetOf(this);
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return c->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                                                       : c->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    // A widget that is missing or is no button reads as BST_UNCHECKED, the same as a cleared one.
    auto* b = qobject_cast<QAbstractButton*>(w);
    return b && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck)
{
    QWidget* w = Impl::WidgetOf(this);
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
        // Tristate is switched on when needed and never off here: after BST_INDETERMINATE, a later
        // SetCheck(BST_UNCHECKED) leaves the user able to reach the partial state.
        c->setTristate(nCheck == BST_INDETERMINATE || c->isTristate());
        c->setCheckState(nCheck == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                     : nCheck ? Qt::Checked : Qt::Unchecked);
        return;
    }
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b || !b->isCheckable())
        return;
    // An exclusive group will not let its checked button go by itself.
    QButtonGroup* group = b->group();
    bool exclusive = group && group->exclusive();
    if (exclusive && !nCheck)
        group->setExclusive(false);
    b->setChecked(nCheck != 0);
    // Exclusivity returns once the button is cleared, which leaves the group with none checked
    // until the next choice.
    if (exclusive && !nCheck)
        group->setExclusive(true);
}

void CButton::Click()
{
    if (auto* b = qobject_cast<QAbstractButton*>(Impl::WidgetOf(this)))
        if (b->isEnabled())
            b->click();
}

BOOL CButton::IsDefaultButton() const
{
    auto* b = qobject_cast<QPushButton*>(Impl::WidgetOf(this));
    return b && b->isDefault() ? TRUE : FALSE;
}

// ---- owner drawing ----

namespace {

// Paints owner-drawn buttons through DrawItem and tells them of the mouse
// leaving and of enabling; every other event takes its usual way.
class OwnerDrawFilter : public QObject {
public:
    // One filter serves all owner-drawn buttons and is never deleted; removeEventFilter must be
    // given the same object that was installed.
    static OwnerDrawFilter* Instance()
    {
        static OwnerDrawFilter* filter = new OwnerDrawFilter;
        return filter;
    }

    bool eventFilter(QObject* obj, QEvent* e) override
    {
        auto* widget = qobject_cast<QWidget*>(obj);
        auto* button = dynamic_cast<CButton*>(CWnd::Impl::FromWidget(widget));
        // Returning false hands the event on to the widget's normal handling.
        if (!button || !button->IsOwnerDraw())
            return false;
        switch (e->type()) {
        case QEvent::Paint: {
            // Drawing goes to an off-screen image first, so the widget receives the finished
            // picture in one step. A new QImage has undefined pixels, hence the white fill;
            // whatever DrawItem leaves untouched stays white.
            QImage image(widget->size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            CDC dc;
            dc.GetImpl()->Begin(&image);
            button->DrawOwnerDrawn(&dc);
            dc.GetImpl()->End();
            QPainter(widget).drawImage(0, 0, image);
            // Consuming the paint event keeps Qt from drawing its own button over the image.
            return true;
        }
        case QEvent::Leave: button->MouseLeft(); return false;
        case QEvent::EnabledChange:
            button->SendMessage(WM_ENABLE, widget->isEnabled() ? TRUE : FALSE);
            return false;
        case QEvent::ActivationChange:
            button->SendMessage(WM_ACTIVATE, widget->isActiveWindow() ? WA_ACTIVE : WA_INACTIVE);
            return false;
        default: return false;
        }
    }
};

}  // namespace

// Does nothing without a widget, leaving the flag unchanged, or when the mode is already set.
void CButton::SetOwnerDraw(BOOL bOwnerDraw)
{
    QWidget* w = Impl::WidgetOf(this);
    if (!w || bOwnerDraw == m_bOwnerDraw)
        return;
    m_bOwnerDraw = bOwnerDraw;
    if (bOwnerDraw)
        w->installEventFilter(OwnerDrawFilter::Instance());
    else
        w->removeEventFilter(OwnerDrawFilter::Instance());
    // Without tracking, Qt reports mouse moves only while a mouse button is held.
    w->setMouseTracking(bOwnerDraw != FALSE);
    w->update();
}

void CButton::DrawOwnerDrawn(CDC* pDC)
{
    auto* b = qobject_cast<QAbstractButton*>(Impl::WidgetOf(this));
    if (!b || !pDC)
        return;
    DRAWITEMSTRUCT dis;
    // A checked push button is drawn held down, as one its program presses.
    const UINT none = 0;
    // A checked, focused and enabled button gives 0x0001 | 0x0010 = 0x0011; a disabled one with
    // neither gives 0x0004.
    dis.itemState = (b->isDown() || b->isChecked() ? UINT(ODS_SELECTED) : none) | (b->hasFocus() ? UINT(ODS_FOCUS) : none) |
                    (b->isEnabled() ? none : UINT(ODS_DISABLED));
    dis.pWnd = this;
    dis.pDC = pDC;
    GetClientRect(&dis.rcItem);
    DrawItem(&dis);
}

void CButton::MouseLeft()
{
    if (!m_bTrackLeave)
        return;
    // Cleared before sending, so the WM_MOUSELEAVE handler can ask for the next leave with
    // TrackMouseLeave. Each request yields one message.
    m_bTrackLeave = FALSE;
    SendMessage(WM_MOUSELEAVE);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}
