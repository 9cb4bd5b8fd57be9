// The list view as a toolkit tree widget without branches, built inside the
// template's placeholder widget. Its viewport's mouse buttons are offered to
// the control's handlers first, in the control's client coordinates.
#include "platform/CListCtrl.h"

#include "platform/CDC.h"
#include "platform/qt/DCImpl.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

// Serves a report list's columns, rows, selection and hit tests from a QTreeWidget that ListOf
// finds or builds under the control's placeholder widget. The control keeps no pointer to the
// tree; methods look it up again, so headings, texts and selection live in the tree alone. Row
// calls rely on ItemAt for the index check. Viewport coordinates differ from client coordinates,
// which are the placeholder's, so painting, mouse events, GetItemRect and HitTest convert between
// them. Columns must exist before rows are filled, because SetItemText refuses a column that is
// not there.
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

// ListOf recognises the tree it built earlier by this object name; without it a second tree would
// be built.
const char kListName[] = "hx5ListView";

// Mouse buttons on the list go to the control's handlers before the list's own.
class ListMouseFilter : public QObject {
public:
    ListMouseFilter(QWidget* placeholder, QObject* parent) : QObject(parent), m_placeholder(placeholder) {}

    // Returning true keeps the event from the list, so the list sees a button event only when
    // Dispatch reports it as not handled. The wheel differs: the control is told, but false is
    // returned whatever it did, and the list still scrolls.
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        CWnd* owner = CWnd::Impl::FromWidget(m_placeholder);
        if (e->type() == QEvent::Wheel && owner) {
            WndBridge::Dispatch(owner, e);
            return false;
        }
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease
            && e->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* source = qobject_cast<QWidget*>(obj);
        if (!owner || !source)
            return false;
        auto* me = static_cast<QMouseEvent*>(e);
        // The event arrives in viewport coordinates. With the viewport at (1, 24) in the
        // placeholder, a click at (10, 5) becomes (11, 29), the same system HitTest expects.
        QPointF local = source->mapTo(m_placeholder, me->position().toPoint());
        QMouseEvent mapped(me->type(), local, me->globalPosition(), me->button(), me->buttons(),
                           me->modifiers());
        return WndBridge::Dispatch(owner, &mapped);
    }

private:
    // Not owned. The filter is a child of the tree and the tree a child of the placeholder, so the
    // filter goes no later than the widget it points to.
    QWidget* m_placeholder;
};

// Keys on the list go to the control's pre-translation and handlers first
// when the control asked for them; what the handlers leave, the list does.
class ListKeyFilter : public QObject {
public:
    ListKeyFilter(QWidget* placeholder, QObject* parent) : QObject(parent), m_placeholder(placeholder) {}

    // A key the control handles is swallowed by returning true; without an owner, or when the
    // control leaves it, the key goes on to the list.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        CWnd* owner = CWnd::Impl::FromWidget(m_placeholder);
        return owner && WndBridge::Dispatch(owner, e);
    }

private:
    QWidget* m_placeholder;
};

// The list paints its rows, then the control paints over them.
class ListView : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // The rows must be painted first, or they would cover what PaintOverItems draws.
        QTreeWidget::paintEvent(e);
        auto* owner = dynamic_cast<CListCtrl*>(CWnd::Impl::FromWidget(parentWidget()));
        if (!owner)
            return;
        CDC dc;
        dc.GetImpl()->qfont = font();
        dc.GetImpl()->BeginDevice(viewport());
        // Shifting the origin by the viewport's offset lets PaintOverItems draw in client
        // coordinates. With the viewport at (1, 24), client point (11, 29) lands on viewport pixel
        // (10, 5).
        const QPoint at = viewport()->mapTo(parentWidget(), QPoint(0, 0));
        dc.SetWindowOrg(at.x(), at.y());
        owner->PaintOverItems(&dc);
        // Painting on a widget has to finish before its paint event returns.
        dc.GetImpl()->End();
    }
};

// Any value other than centre or right falls back to left, including the 0 read from a column with
// no stored format.
Qt::Alignment ColumnAlignment(int nFormat)
{
    if (nFormat == LVCFMT_CENTER)
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if (nFormat == LVCFMT_RIGHT)
        return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Gives the control's tree, building it on the first call, even when that call comes from a const
// getter such as GetItemCount. Null means only that the control has no widget yet, so callers must
// check for it.
QTreeWidget* ListOf(const CWnd* wnd)
{
    QWidget* placeholder = CWnd::Impl::WidgetOf(wnd);
    if (!placeholder)
        return nullptr;
    if (auto* list = placeholder->findChild<QTreeWidget*>(kListName, Qt::FindDirectChildrenOnly))
        return list;
    auto* list = new ListView(placeholder);
    list->setObjectName(kListName);
    list->setRootIsDecorated(false);
    // GetCountPerPage measures the first row and takes its height for all of them, which holds
    // only while rows are equally high.
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // A new QTreeWidget starts with one column; setting 0 makes GetColumnCount start at 0 and the
    // first InsertColumn land at index 0.
    list->setColumnCount(0);
    // A stretched last section would ignore the width asked for it.
    list->header()->setStretchLastSection(false);
    // Hidden columns are 0 pixels wide, narrow ones as narrow as asked.
    list->header()->setMinimumSectionSize(0);
    // An item view receives its mouse events on the viewport, so a filter on the tree itself would
    // miss them.
    list->viewport()->installEventFilter(new ListMouseFilter(placeholder, list));
    auto* layout = new QVBoxLayout(placeholder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
    list->show();
    return list;
}

// Null for a control without a widget and for an index below 0 or past the last row. A non-null
// result also tells the caller that ListOf succeeds.
QTreeWidgetItem* ItemAt(const CWnd* wnd, int nItem)
{
    QTreeWidget* list = ListOf(wnd);
    return list && nItem >= 0 && nItem < list->topLevelItemCount() ? list->topLevelItem(nItem) : nullptr;
}

} // namespace

int CListCtrl::InsertColumn(int nCol, const char* lpszHeading, int nFormat, int nWidth)
{
    QTreeWidget* list = ListOf(this);
    if (!list || nCol < 0)
        return -1;
    QTreeWidgetItem* header = list->headerItem();
    int count = GetColumnCount();
    // An index past the end appends: with 3 columns, 10 becomes 3.
    nCol = std::min(nCol, count);
    list->setColumnCount(count + 1);
    // Runs from the end so that each column is read before it is overwritten. Inserting at 1 among
    // 3 columns, 3 takes from 2, then 2 from 1, and column 1 is free for the new heading.
    for (int c = count; c > nCol; --c) {
        header->setText(c, header->text(c - 1));
        header->setData(c, Qt::TextAlignmentRole, header->data(c - 1, Qt::TextAlignmentRole));
        list->setColumnWidth(c, list->columnWidth(c - 1));
    }
    header->setText(nCol, ToQString(lpszHeading ? lpszHeading : ""));
    header->setData(nCol, Qt::TextAlignmentRole, int(ColumnAlignment(nFormat)));
    // The LVCFMT_ value is kept beside the alignment because GetColumnFormat returns it and
    // SetItemText derives a cell's alignment from it.
    header->setData(nCol, Qt::UserRole, nFormat);
    // The default of -1 leaves the width as it is; 0 is a real width and hides the column.
    if (nWidth >= 0)
        list->setColumnWidth(nCol, nWidth);
    return nCol;
}

BOOL CListCtrl::DeleteColumn(int nCol)
{
    QTreeWidget* list = ListOf(this);
    int count = GetColumnCount();
    if (!list || nCol < 0 || nCol >= count)
        return FALSE;
    QTreeWidgetItem* header = list->headerItem();
    // Runs upwards, the reverse of InsertColumn, for the same reason. Deleting column 1 of 4, 1
    // takes from 2 and 2 from 3, then the last column is dropped.
    for (int c = nCol; c + 1 < count; ++c) {
        header->setText(c, header->text(c + 1));
        header->setData(c, Qt::TextAlignmentRole, header->data(c + 1, Qt::TextAlignmentRole));
        header->setData(c, Qt::UserRole, header->data(c + 1, Qt::UserRole));
        list->setColumnWidth(c, list->columnWidth(c + 1));
    }
    list->setColumnCount(count - 1);
    return TRUE;
}

int CListCtrl::GetColumnCount() const
{
    QTreeWidget* list = ListOf(this);
    return list ? list->columnCount() : 0;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    QTreeWidget* list = ListOf(this);
    if (!list || nCol < 0 || nCol >= list->columnCount())
        return FALSE;
    list->setColumnWidth(nCol, cx);
    return TRUE;
}

// A bad index gives 0, which is also the width of a hidden column.
int CListCtrl::GetColumnWidth(int nCol) const
{
    QTreeWidget* list = ListOf(this);
    return list && nCol >= 0 && nCol < list->columnCount() ? list->columnWidth(nCol) : 0;
}

// Measures the text alone; a column that should show it whole needs extra room for the cell's
// padding.
int CListCtrl::GetStringWidth(const char* lpsz) const
{
    QTreeWidget* list = ListOf(this);
    return list ? QFontMetrics(list->font()).horizontalAdvance(ToQString(lpsz ? lpsz : "")) : 0;
}

CString CListCtrl::GetColumnHeading(int nCol) const
{
    QTreeWidget* list = ListOf(this);
    if (!list || nCol < 0 || nCol >= list->columnCount())
        return CString();
    return FromQString(list->headerItem()->text(nCol));
}

int CListCtrl::InsertItem(int nItem, const char* lpszItem)
{
    QTreeWidget* list = ListOf(this);
    if (!list)
        return -1;
    // Indexes are clamped, not refused: with 5 rows, 99 becomes 5 and -3 becomes 0. Callers should
    // go on with the returned index.
    nItem = std::max(0, std::min(nItem, list->topLevelItemCount()));
    auto* item = new QTreeWidgetItem;
    // The tree takes ownership of the item. It has to be inserted before SetItemText, which finds
    // the row by its index.
    list->insertTopLevelItem(nItem, item);
    SetItemText(nItem, 0, lpszItem);
    return nItem;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const char* lpszText)
{
    QTreeWidgetItem* item = ItemAt(this, nItem);
    if (!item || nSubItem < 0 || nSubItem >= GetColumnCount())
        return FALSE;
    QTreeWidget* list = ListOf(this);
    item->setText(nSubItem, ToQString(lpszText ? lpszText : ""));
    // Alignment belongs to each cell in Qt, so it is taken from the column's format whenever a
    // text is written.
    item->setTextAlignment(nSubItem, ColumnAlignment(list->headerItem()->data(nSubItem, Qt::UserRole).toInt()));
    return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    QTreeWidgetItem* item = ItemAt(this, nItem);
    // No upper check is needed: Qt returns an empty text for a column the item does not have.
    return item && nSubItem >= 0 ? FromQString(item->text(nSubItem)) : CString();
}

int CListCtrl::GetItemCount() const
{
    QTreeWidget* list = ListOf(this);
    return list ? list->topLevelItemCount() : 0;
}

BOOL CListCtrl::DeleteAllItems()
{
    QTreeWidget* list = ListOf(this);
    if (!list)
        return FALSE;
    // Removes the rows only; headings and columns stay.
    list->clear();
    return TRUE;
}

// Only the bits in nMask are looked at. With both bits in nMask and only LVIS_FOCUSED in nState,
// the row is deselected and becomes the current one. Masking LVIS_FOCUSED without setting it
// changes nothing.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    QTreeWidgetItem* item = ItemAt(this, nItem);
    if (!item)
        return FALSE;
    QTreeWidget* list = ListOf(this);
    if (nMask & LVIS_SELECTED) {
        if (nState & LVIS_SELECTED)
            list->clearSelection();
        item->setSelected((nState & LVIS_SELECTED) != 0);
    }
    // NoUpdate moves the current row without touching the selection, which the step above has
    // already settled.
    if ((nMask & LVIS_FOCUSED) && (nState & LVIS_FOCUSED))
        list->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    return TRUE;
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    QTreeWidgetItem* item = ItemAt(this, nItem);
    if (!item)
        return 0;
    UINT state = 0;
    if (item->isSelected())
        state |= LVIS_SELECTED;
    if (ListOf(this)->currentItem() == item)
        state |= LVIS_FOCUSED;
    // A row both selected and current has state 3; asked with LVIS_SELECTED it gives 3 & 2 = 2.
    return state & nMask;
}

// Searches from the top for a selected row and does not consult the current one, which may be
// unselected.
int CListCtrl::GetSelectionMark() const
{
    QTreeWidget* list = ListOf(this);
    if (!list)
        return -1;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->isSelected())
            return i;
    return -1;
}

BOOL CListCtrl::GetItemRect(int nItem, CRect* lpRect) const
{
    QTreeWidgetItem* item = ItemAt(this, nItem);
    QWidget* placeholder = CWnd::Impl::WidgetOf(this);
    if (!item || !placeholder || !lpRect)
        return FALSE;
    QTreeWidget* list = ListOf(this);
    QRect row = list->visualItemRect(item);
    if (row.isEmpty())
        return FALSE;
    // visualItemRect answers in viewport coordinates. With the viewport 24 pixels down, a row at y
    // 36 and 18 high gets top 60 and bottom 78, the bottom being one past its last pixel. On
    // FALSE, *lpRect is left untouched.
    QPoint topLeft = list->viewport()->mapTo(placeholder, row.topLeft());
    *lpRect = CRect(topLeft.x(), topLeft.y(), topLeft.x() + row.width(), topLeft.y() + row.height());
    return TRUE;
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags, int* pColumn) const
{
    QTreeWidget* list = ListOf(this);
    QWidget* placeholder = CWnd::Impl::WidgetOf(this);
    int index = -1;
    int column = -1;
    if (list && placeholder) {
        QPoint vp = list->viewport()->mapFrom(placeholder, QPoint(pt.x, pt.y));
        // The heading row and the scroll bars lie outside the viewport, so points there count as
        // LVHT_NOWHERE.
        if (list->viewport()->rect().contains(vp)) {
            QTreeWidgetItem* item = list->itemAt(vp);
            index = item ? list->indexOfTopLevelItem(item) : -1;
            column = list->header()->logicalIndexAt(vp.x());
        }
    }
    if (pFlags)
        *pFlags = index >= 0 ? LVHT_ONITEM : LVHT_NOWHERE;
    // A column is reported only together with a row; below the last row it is -1 even under a
    // heading.
    if (pColumn)
        *pColumn = index >= 0 ? column : -1;
    return index;
}

int CListCtrl::GetColumnFormat(int nCol) const
{
    QTreeWidget* list = ListOf(this);
    if (!list || nCol < 0 || nCol >= list->columnCount())
        return LVCFMT_LEFT;
    return list->headerItem()->data(nCol, Qt::UserRole).toInt();
}

// The second argument is ignored; scrolling is left to Qt's default for scrollToItem.
BOOL CListCtrl::EnsureVisible(int nItem, BOOL)
{
    QTreeWidgetItem* item = ItemAt(this, nItem);
    if (!item)
        return FALSE;
    ListOf(this)->scrollToItem(item);
    return TRUE;
}

int CListCtrl::GetTopIndex() const
{
    QTreeWidget* list = ListOf(this);
    if (!list)
        return 0;
    // Probes the viewport's top left corner, so a row partly scrolled off the top still counts as
    // the first. An empty list gives 0.
    QTreeWidgetItem* item = list->itemAt(QPoint(1, 1));
    return item ? list->indexOfTopLevelItem(item) : 0;
}

int CListCtrl::GetCountPerPage() const
{
    QTreeWidget* list = ListOf(this);
    if (!list || list->topLevelItemCount() == 0)
        return 0;
    // The lower bound of 1 guards the division below. A viewport 200 pixels high with rows of 18
    // gives 11, the cut-off twelfth row not counted.
    const int rowHeight = std::max(1, list->visualItemRect(list->topLevelItem(0)).height());
    return list->viewport()->height() / rowHeight;
}

void CListCtrl::SendKeysToHandlers()
{
    QTreeWidget* list = ListOf(this);
    if (list && !list->findChild<ListKeyFilter*>(QString(), Qt::FindDirectChildrenOnly))
        list->installEventFilter(new ListKeyFilter(Impl::WidgetOf(this), list));
}

// Does nothing by default; ListView::paintEvent calls it after painting the rows, and a derived
// control overrides it to draw there.
void CListCtrl::PaintOverItems(CDC*) {}
