// Buttons: check state (radio groups stay exclusive) and clicks.
#include "platform/CButton.h"

#include "platform/qt/ControlFactory.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>

IMPLEMENT_DYNAMIC(CButton, CWnd)

BOOL CButton::Create(const char* lpszCaption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    QWidget* parent = Impl::WidgetOf(pParentWnd);
    if (!parent || IsWindow())
        return FALSE;
    auto* button = new QPushButton(ToQString(CString(lpszCaption)), parent);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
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
    auto* b = qobject_cast<QAbstractButton*>(w);
    return b && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck)
{
    QWidget* w = Impl::WidgetOf(this);
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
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
    if (exclusive && !nCheck)
        group->setExclusive(true);
}

void CButton::Click()
{
    if (auto* b = qobject_cast<QAbstractButton*>(Impl::WidgetOf(this)))
        if (b->isEnabled())
            b->click();
}
