// Buttons: check state (radio groups stay exclusive) and clicks.
#include "platform/CButton.h"

#include "platform/qt/WndImpl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>

IMPLEMENT_DYNAMIC(CButton, CWnd)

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
