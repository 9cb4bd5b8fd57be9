// List boxes over the toolkit's list; programmatic changes do not notify.
#include "platform/CListBox.h"

#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QListWidget>

// Keeps rows, selection and per-row data in the QListWidget behind the window; nothing is cached
// here. The methods fetch that widget through ListOf first, so a control without one gives LB_ERR,
// an empty text or no action instead of a crash.
IMPLEMENT_DYNAMIC(CListBox, CWnd)

static QListWidget* ListOf(const CWnd* w)
{
    return qobject_cast<QListWidget*>(CWnd::Impl::WidgetOf(w));
}

int CListBox::AddString(const char* lpszItem)
{
    return InsertString(-1, lpszItem);
}

// A negative index appends, and so does one equal to the count. With 3 rows, -1 and 3 both insert
// at 3, while 4 is refused.
int CListBox::InsertString(int nIndex, const char* lpszItem)
{
    QListWidget* l = ListOf(this);
    if (!l || nIndex > l->count())
        return LB_ERR;
    int at = nIndex < 0 ? l->count() : nIndex;
    l->insertItem(at, ToQString(lpszItem));
    return at;
}

int CListBox::DeleteString(UINT nIndex)
{
    QListWidget* l = ListOf(this);
    if (!l || int(nIndex) >= l->count())
        return LB_ERR;
    // takeItem hands the row over to the caller, so it must be deleted here or it leaks.
    delete l->takeItem(int(nIndex));
    return l->count();
}

void CListBox::ResetContent()
{
    if (QListWidget* l = ListOf(this))
        l->clear();
}

int CListBox::GetCount() const
{
    QListWidget* l = ListOf(this);
    return l ? l->count() : LB_ERR;
}

int CListBox::GetCurSel() const
{
    QListWidget* l = ListOf(this);
    // Qt keeps the current row apart from the selection; a current row that is not selected counts
    // as none.
    return l && l->currentItem() && l->currentItem()->isSelected() ? l->currentRow() : LB_ERR;
}

int CListBox::SetCurSel(int nSelect)
{
    QListWidget* l = ListOf(this);
    if (!l || nSelect >= l->count())
        return LB_ERR;
    l->setCurrentRow(nSelect);
    // A negative index clears the selection and still returns LB_ERR, so that result alone is no
    // sign of failure.
    return nSelect < 0 ? LB_ERR : nSelect;
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    QListWidget* l = ListOf(this);
    rString = l && nIndex >= 0 && nIndex < l->count() ? FromQString(l->item(nIndex)->text()) : CString();
}

int CListBox::SetItemData(int nIndex, DWORD dwItemData)
{
    QListWidget* l = ListOf(this);
    if (!l || nIndex < 0 || nIndex >= l->count())
        return LB_ERR;
    l->item(nIndex)->setData(Qt::UserRole, uint(dwItemData));
    return 0;
}

DWORD CListBox::GetItemData(int nIndex) const
{
    QListWidget* l = ListOf(this);
    if (!l || nIndex < 0 || nIndex >= l->count())
        return DWORD(LB_ERR);
    // A row whose data was not set reads as 0.
    return DWORD(l->item(nIndex)->data(Qt::UserRole).toUInt());
}
