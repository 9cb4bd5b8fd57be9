// Combo boxes over the toolkit's combo; programmatic changes do not notify.
#include "platform/CComboBox.h"

#include "platform/qt/ControlFactory.h"

#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QAbstractItemView>
#include <QComboBox>

// Gives a Qt combo box the Windows calling conventions: 0-based indexes, CB_ERR for failure and
// searches that wrap round. The items, selection and item data live in the QComboBox, which each
// method looks up again through ComboOf. Without one, methods that return an index or count give
// CB_ERR.
IMPLEMENT_DYNAMIC(CComboBox, CWnd)

BOOL CComboBox::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    // The low two bits choose the kind: 2 gives an editable combo, and 3, like 0 or 1, a plain
    // list.
    const DWORD resStyle = (dwStyle & 0x3) == CBS_DROPDOWN ? ResStyle::DropDown : ResStyle::DropDownList;
    return CreateControlWindow(this, ControlKind::ComboBox, dwStyle, resStyle, rect, pParentWnd, nID);
}

static QComboBox* ComboOf(const CWnd* w)
{
    return qobject_cast<QComboBox*>(CWnd::Impl::WidgetOf(w));
}

int CComboBox::AddString(const char* lpszString)
{
    QComboBox* c = ComboOf(this);
    if (!c)
        return CB_ERR;
    int keep = c->currentIndex();
    c->addItem(ToQString(lpszString));
    // Qt selects the first item added to an empty combo by itself; restoring the old index, -1
    // included, undoes that.
    c->setCurrentIndex(keep);
    return c->count() - 1;
}

// A negative index appends, as does one equal to the count; a larger one fails.
int CComboBox::InsertString(int nIndex, const char* lpszString)
{
    QComboBox* c = ComboOf(this);
    if (!c || nIndex > c->count())
        return CB_ERR;
    int at = nIndex < 0 ? c->count() : nIndex;
    QString keepText = c->currentText();
    int keep = c->currentIndex();
    c->insertItem(at, ToQString(lpszString));
    // The selection follows its item: with item 2 selected, inserting at 1 makes it 3, while
    // inserting at 3 leaves it at 2.
    c->setCurrentIndex(keep < 0 ? -1 : (keep >= at ? keep + 1 : keep));
    if (c->isEditable())
        c->setEditText(keepText);
    return at;
}

int CComboBox::DeleteString(UINT nIndex)
{
    QComboBox* c = ComboOf(this);
    if (!c || int(nIndex) >= c->count())
        return CB_ERR;
    c->removeItem(int(nIndex));
    // Returns the number of items left, so 0 after the last one goes.
    return c->count();
}

void CComboBox::ResetContent()
{
    if (QComboBox* c = ComboOf(this))
        c->clear();
}

int CComboBox::GetCount() const
{
    QComboBox* c = ComboOf(this);
    return c ? c->count() : CB_ERR;
}

int CComboBox::GetCurSel() const
{
    QComboBox* c = ComboOf(this);
    // Qt's own -1 for no selection equals CB_ERR, so callers cannot tell the two cases apart.
    return c ? c->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int nSelect)
{
    QComboBox* c = ComboOf(this);
    // An index past the end also clears the selection: with 3 items, 3 does so and returns CB_ERR.
    // Passing -1 clears it too and returns -1.
    if (!c || nSelect >= c->count()) {
        if (c)
            c->setCurrentIndex(-1);
        return CB_ERR;
    }
    c->setCurrentIndex(nSelect);
    return nSelect;
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    QComboBox* c = ComboOf(this);
    rString = c && nIndex >= 0 && nIndex < c->count() ? FromQString(c->itemText(nIndex)) : CString();
}

// A bad index gives 0 rather than CB_ERR, because GetLBText yields an empty string for it.
int CComboBox::GetLBTextLen(int nIndex) const
{
    CString text;
    GetLBText(nIndex, text);
    return text.GetLength();
}

// Compares whole texts, ignoring case, from the item after nIndexStart and wrapping so that the
// start item comes last. With 4 items and a start of 2 the order is 3, 0, 1, 2; a negative start
// goes from 0 to the end. An empty list skips the loop, so the remainder by n is never taken with
// n zero.
int CComboBox::FindStringExact(int nIndexStart, const char* lpszFind) const
{
    QComboBox* c = ComboOf(this);
    if (!c)
        return CB_ERR;
    QString find = ToQString(lpszFind);
    int n = c->count();
    for (int k = 1; k <= n; k++) {
        int i = (nIndexStart + k) % n;
        if (nIndexStart < 0)
            i = k - 1;
        if (c->itemText(i).compare(find, Qt::CaseInsensitive) == 0)
            return i;
    }
    return CB_ERR;
}

// Searches in the same order as FindStringExact but matches the beginning of an item. The
// selection moves only when a match is found.
int CComboBox::SelectString(int nStartAfter, const char* lpszString)
{
    QComboBox* c = ComboOf(this);
    if (!c)
        return CB_ERR;
    QString prefix = ToQString(lpszString);
    int n = c->count();
    for (int k = 1; k <= n; k++) {
        int i = nStartAfter < 0 ? k - 1 : (nStartAfter + k) % n;
        if (c->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
            c->setCurrentIndex(i);
            return i;
        }
    }
    return CB_ERR;
}

int CComboBox::SetItemData(int nIndex, DWORD dwItemData)
{
    QComboBox* c = ComboOf(this);
    if (!c || nIndex < 0 || nIndex >= c->count())
        return CB_ERR;
    c->setItemData(nIndex, uint(dwItemData));
    return 0;
}

DWORD CComboBox::GetItemData(int nIndex) const
{
    QComboBox* c = ComboOf(this);
    if (!c || nIndex < 0 || nIndex >= c->count())
        return DWORD(CB_ERR);
    // An item that was never given data reads as 0.
    return DWORD(c->itemData(nIndex).toUInt());
}

void CComboBox::ShowDropDown(BOOL bShowIt)
{
    QComboBox* c = ComboOf(this);
    if (!c)
        return;
    if (bShowIt)
        c->showPopup();
    else
        c->hidePopup();
}

BOOL CComboBox::GetDroppedState() const
{
    QComboBox* c = ComboOf(this);
    // The list view is visible only while the popup is open.
    return c && c->view() && c->view()->isVisible();
}
