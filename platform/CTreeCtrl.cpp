// Tree controls over the toolkit's tree widget; items keep a data value and
// clicks are reported to the frame once the item under the pointer is selected.
#include "platform/CTreeCtrl.h"
#include "platform/qt/ControlFactory.h"

#include "platform/CFrameWnd.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>

// Implements the tree control on a QTreeWidget. An HTREEITEM is the QTreeWidgetItem pointer
// itself, cast by ItemOf and HandleOf, so it is valid only until its item is deleted. The TVI_
// values are markers and not pointers, which is why handles are checked for null and with IsPlace
// before use. Mouse presses reach TreeWidget, which settles the selection and then sends the
// message set by SetClickMessages to the parent frame.
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(intptr_t(-0x10000));
HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFF));
HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(intptr_t(-0x0FFFE));

namespace {

// Lies in the range Qt leaves to applications, so the data value does not mix with the item's text
// or other built-in roles.
const int kDataRole = Qt::UserRole + 1;

class TreeWidget : public QTreeWidget {
public:
    explicit TreeWidget(QWidget* parent) : QTreeWidget(parent)
    {
        setHeaderHidden(true);
        setColumnCount(1);
        setRootIsDecorated(true);
    }
    // 0 sends nothing, the state until SetClickMessages is called.
    UINT leftMsg = 0;
    UINT rightMsg = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        QTreeWidget::mousePressEvent(e);
        QTreeWidgetItem* item = itemAt(e->position().toPoint());
        bool right = e->button() == Qt::RightButton;
        // Makes the item under a right click current before the message goes out, so
        // GetSelectedItem already returns it in the frame's handler. A press on empty space still
        // sends the message.
        if (right && item)
            setCurrentItem(item);
        UINT msg = right ? rightMsg : e->button() == Qt::LeftButton ? leftMsg : 0;
        CWnd* tree = CWnd::Impl::FromWidget(this);
        CFrameWnd* frame = tree ? tree->GetParentFrame() : nullptr;
        // Sent last: the handler may delete the item, and nothing here uses it afterwards.
        if (msg && frame)
            frame->SendMessage(msg, 0, 0);
    }
};

QTreeWidgetItem* ItemOf(HTREEITEM h) { return reinterpret_cast<QTreeWidgetItem*>(h); }
HTREEITEM HandleOf(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }

bool IsPlace(HTREEITEM h) { return h == TVI_ROOT || h == TVI_FIRST || h == TVI_LAST; }

}  // namespace

// Trees created outside Create must come from here, since TreeOf does not accept a plain
// QTreeWidget.
QWidget* NewTreeWidget(QWidget* parent)
{
    return new TreeWidget(parent);
}

static TreeWidget* TreeOf(const CWnd* w)
{
    return dynamic_cast<TreeWidget*>(CWnd::Impl::WidgetOf(w));
}

BOOL CTreeCtrl::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    QWidget* parent = Impl::WidgetOf(pParentWnd);
    if (IsWindow() || !parent)
        return FALSE;
    auto* tree = new TreeWidget(parent);
    tree->setGeometry(ToQRect(rect));
    // Overrides the constructor's default: without TVS_LINESATROOT the top-level items get no
    // expand marks.
    tree->setRootIsDecorated(dwStyle & TVS_LINESATROOT);
    GetImpl()->Attach(tree);
    GetImpl()->style = dwStyle;
    SetDlgCtrlID(int(nID));
    tree->setVisible(dwStyle & WS_VISIBLE);
    return TRUE;
}

HTREEITEM CTreeCtrl::InsertItem(const char* lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return nullptr;
    auto* item = new QTreeWidgetItem(QStringList(ToQString(lpszItem)));
    item->setData(0, kDataRole, 0u);
    // A null parent means the top level, as TVI_ROOT does.
    QTreeWidgetItem* parent = IsPlace(hParent) || !hParent ? nullptr : ItemOf(hParent);
    int count = parent ? parent->childCount() : tree->topLevelItemCount();
    int at = count;
    if (hInsertAfter == TVI_FIRST)
        at = 0;
    else if (!IsPlace(hInsertAfter) && hInsertAfter) {
        QTreeWidgetItem* after = ItemOf(hInsertAfter);
        // With three siblings and the given item at index 1, the new one goes to 2. An item that
        // is not under this parent is found at -1, which makes 0, and the new item goes to the end
        // at 3.
        at = (parent ? parent->indexOfChild(after) : tree->indexOfTopLevelItem(after)) + 1;
        if (at <= 0)
            at = count;
    }
    if (parent)
        parent->insertChild(at, item);
    else
        tree->insertTopLevelItem(at, item);
    return HandleOf(item);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    if (!TreeOf(this) || !hItem || IsPlace(hItem))
        return FALSE;
    // Deleting the item takes it out of the tree along with its children, so the handles of the
    // whole branch become invalid.
    delete ItemOf(hItem);
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return FALSE;
    tree->clear();
    return TRUE;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD dwData)
{
    if (!hItem || IsPlace(hItem))
        return FALSE;
    ItemOf(hItem)->setData(0, kDataRole, uint(dwData));
    return TRUE;
}

DWORD CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    // 0 is also the value of a new item, so it does not tell a bad handle from unset data.
    return hItem && !IsPlace(hItem) ? DWORD(ItemOf(hItem)->data(0, kDataRole).toUInt()) : 0;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    return hItem && !IsPlace(hItem) ? FromQString(ItemOf(hItem)->text(0)) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, const char* lpszItem)
{
    if (!hItem || IsPlace(hItem))
        return FALSE;
    ItemOf(hItem)->setText(0, ToQString(lpszItem));
    return TRUE;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    TreeWidget* tree = TreeOf(this);
    if (!tree)
        return FALSE;
    // A null handle or a place marker clears the current item.
    tree->setCurrentItem(hItem && !IsPlace(hItem) ? ItemOf(hItem) : nullptr);
    return TRUE;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    TreeWidget* tree = TreeOf(this);
    return tree ? HandleOf(tree->currentItem()) : nullptr;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    if (!hItem || IsPlace(hItem))
        return FALSE;
    QTreeWidgetItem* item = ItemOf(hItem);
    // Any code other than TVE_EXPAND collapses the item, except TVE_TOGGLE on a collapsed one.
    bool expand = nCode == TVE_EXPAND || (nCode == TVE_TOGGLE && !item->isExpanded());
    item->setExpanded(expand);
    return TRUE;
}

BOOL CTreeCtrl::IsExpanded(HTREEITEM hItem) const
{
    return hItem && !IsPlace(hItem) && ItemOf(hItem)->isExpanded();
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    TreeWidget* tree = TreeOf(this);
    return tree && tree->topLevelItemCount() ? HandleOf(tree->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    // Null or a place marker stands for the invisible root, so a walk can start with TVI_ROOT and
    // get the first top-level item.
    if (!hItem || IsPlace(hItem))
        return GetRootItem();
    QTreeWidgetItem* item = ItemOf(hItem);
    return item->childCount() ? HandleOf(item->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
    TreeWidget* tree = TreeOf(this);
    if (!tree || !hItem || IsPlace(hItem))
        return nullptr;
    QTreeWidgetItem* item = ItemOf(hItem);
    // Top-level items have no parent item, so the tree widget itself is asked for their index,
    // count and neighbour.
    QTreeWidgetItem* parent = item->parent();
    int index = parent ? parent->indexOfChild(item) : tree->indexOfTopLevelItem(item);
    int count = parent ? parent->childCount() : tree->topLevelItemCount();
    // The last item has no next: at index 2 of 3, 2 + 1 reaches the count.
    if (index < 0 || index + 1 >= count)
        return nullptr;
    return HandleOf(parent ? parent->child(index + 1) : tree->topLevelItem(index + 1));
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const
{
    return hItem && !IsPlace(hItem) ? HandleOf(ItemOf(hItem)->parent()) : nullptr;
}

// Counts the item itself and everything below it, collapsed or not: an item with two children, one
// of which has a child, gives 4.
static UINT CountItems(QTreeWidgetItem* item)
{
    UINT n = 1;
    for (int i = 0; i < item->childCount(); i++)
        n += CountItems(item->child(i));
    return n;
}

UINT CTreeCtrl::GetCount() const
{
    TreeWidget* tree = TreeOf(this);
    UINT n = 0;
    for (int i = 0; tree && i < tree->topLevelItemCount(); i++)
        n += CountItems(tree->topLevelItem(i));
    return n;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, CRect* lpRect, BOOL) const
{
    TreeWidget* tree = TreeOf(this);
    if (!tree || !hItem || IsPlace(hItem) || !lpRect)
        return FALSE;
    QRect r = tree->visualItemRect(ItemOf(hItem));
    // Qt gives an empty rectangle for an item that is not laid out, such as one under a collapsed
    // parent.
    if (r.isEmpty())
        return FALSE;
    // visualItemRect is relative to the viewport; this shifts it to the tree widget's own
    // coordinates, which differ by the frame around the viewport.
    r.translate(tree->viewport()->mapTo(tree, QPoint(0, 0)));
    *lpRect = FromQRect(r);
    return TRUE;
}

// The messages are stored in the widget, so a call before it exists has no effect.
void CTreeCtrl::SetClickMessages(UINT nLeftClickMsg, UINT nRightClickMsg)
{
    if (TreeWidget* tree = TreeOf(this)) {
        tree->leftMsg = nLeftClickMsg;
        tree->rightMsg = nRightClickMsg;
    }
}
