// Menus as data shared between CMenu objects and the window that shows them,
// loaded from menu resources, and the recent-file items of a File menu.
#include "platform/CMenu.h"

#include "platform/CCmdUI.h"
#include "platform/ModalHost.h"
#include "platform/RecentFileList.h"
#include "platform/CWnd.h"
#include "platform/Resources.h"
#include "platform/qt/MenuBridge.h"

#include <algorithm>

namespace {

// Holds a menu as a tree of MenuData shared by pointer, so a change made through one CMenu shows
// in every other holder of the same data. FromTemplate builds that tree from a resource, calling
// itself for each popup. FindItem resolves a position or command for the methods that look up,
// change or delete an item, and also returns which MenuData holds it, because a command may sit
// inside a popup. UpdateRecentFileMenu uses the same public calls to refill a menu's recent-file
// items.
std::shared_ptr<MenuData> FromTemplate(const std::vector<MenuItemTemplate>& items)
{
    auto data = std::make_shared<MenuData>();
    for (const MenuItemTemplate& t : items) {
        MenuItem item;
        item.id = t.id;
        item.text = t.text;
        item.separator = t.IsSeparator();
        if (t.flags & ResMenu::Grayed)
            item.state |= MF_GRAYED;
        if (t.flags & ResMenu::Checked)
            item.state |= MF_CHECKED;
        if (t.IsPopup())
            item.popup = FromTemplate(t.children);
        data->items.push_back(std::move(item));
    }
    return data;
}

// The index of an item by position or by command (searching popups too);
// the data that holds it is returned through `owner`.
int FindItem(MenuData* data, UINT nPosition, UINT nFlags, MenuData** owner)
{
    if (!data)
        return -1;
    if (nFlags & MF_BYPOSITION) {
        *owner = data;
        // Positions count within this menu only; popups are not entered.
        return nPosition < data->items.size() ? int(nPosition) : -1;
    }
    for (size_t i = 0; i < data->items.size(); i++) {
        MenuItem& item = data->items[i];
        // Popups and separators do not match by command, so the id 0 that MakeItem gives
        // separators cannot be found by mistake.
        if (!item.popup && !item.separator && item.id == nPosition) {
            *owner = data;
            return int(i);
        }
        if (item.popup) {
            // Goes into a popup before the items after it, so the first match in display order
            // wins when an id occurs twice.
            int found = FindItem(item.popup.get(), nPosition, nFlags, owner);
            if (found >= 0)
                return found;
        }
    }
    return -1;
}

MenuItem MakeItem(UINT nFlags, UINT nIDNewItem, const char* lpszNewItem)
{
    MenuItem item;
    item.separator = (nFlags & MF_SEPARATOR) != 0;
    item.id = item.separator ? 0 : nIDNewItem;
    item.text = lpszNewItem ? lpszNewItem : "";
    // Only the state bits are kept; position and type flags arriving in the same argument must not
    // end up in the item's state.
    item.state = nFlags & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
    return item;
}

}  // namespace

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

// When the resource is not found, the menu already held stays as it was.
BOOL CMenu::LoadMenu(UINT nIDResource)
{
    const MenuTemplate* t = ResourceFindMenu(nIDResource);
    if (!t)
        return FALSE;
    m_data = FromTemplate(t->items);
    return TRUE;
}

BOOL CMenu::CreateMenu()
{
    m_data = std::make_shared<MenuData>();
    return TRUE;
}

BOOL CMenu::CreatePopupMenu() { return CreateMenu(); }

// Drops this object's share only; the items live on while another holder has them. FALSE means
// there was no menu.
BOOL CMenu::DestroyMenu()
{
    BOOL had = m_data != nullptr;
    m_data.reset();
    return had;
}

void CMenu::Detach() { m_data.reset(); }

void CMenu::SetData(std::shared_ptr<MenuData> data) { m_data = std::move(data); }

UINT CMenu::GetMenuItemCount() const
{
    // UINT(-1) tells a missing menu from an empty one, which gives 0.
    return m_data ? UINT(m_data->items.size()) : UINT(-1);
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    if (!m_data || nPos < 0 || size_t(nPos) >= m_data->items.size())
        return UINT(-1);
    const MenuItem& item = m_data->items[size_t(nPos)];
    return item.popup ? UINT(-1) : item.id;
}

// Returns the length, so 0 can mean either an item not found or one with an empty text.
int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    MenuData* owner = nullptr;
    int index = FindItem(m_data.get(), nIDItem, nFlags, &owner);
    rString = index >= 0 ? owner->items[size_t(index)].text : CString();
    return rString.GetLength();
}

// Returns the same CMenu for the same popup on repeated calls. It is owned by the subMenus list of
// the parent's data, so callers must not delete it or keep it after that data is gone. It shares
// the popup's items, so edits through it change the parent's menu.
CMenu* CMenu::GetSubMenu(int nPos) const
{
    if (!m_data || nPos < 0 || size_t(nPos) >= m_data->items.size())
        return nullptr;
    MenuData* popup = m_data->items[size_t(nPos)].popup.get();
    if (!popup)
        return nullptr;
    for (auto& entry : m_data->subMenus)
        if (entry.first == popup)
            return entry.second.get();
    auto sub = std::make_unique<CMenu>();
    sub->SetData(m_data->items[size_t(nPos)].popup);
    m_data->subMenus.emplace_back(popup, std::move(sub));
    return m_data->subMenus.back().second.get();
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, const char* lpszNewItem)
{
    // UINT(-1) is past any position, and InsertMenu clamps it to the end.
    return InsertMenu(UINT(-1), nFlags | MF_BYPOSITION, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, const char* lpszNewItem)
{
    if (!m_data)
        return FALSE;
    MenuItem item = MakeItem(nFlags, nIDNewItem, lpszNewItem);
    MenuData* owner = m_data.get();
    // A command is looked up in popups too, and the new item goes before it in the menu where it
    // was found. If it is not found, owner still points at the top menu and the item is appended
    // there.
    int index = (nFlags & MF_BYPOSITION) ? -1 : FindItem(m_data.get(), nPosition, nFlags, &owner);
    size_t at = owner->items.size();
    if (nFlags & MF_BYPOSITION)
        at = std::min<size_t>(nPosition, owner->items.size());
    else if (index >= 0)
        at = size_t(index);
    owner->items.insert(owner->items.begin() + long(at), std::move(item));
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, const char* lpszNewItem)
{
    MenuData* owner = nullptr;
    int index = FindItem(m_data.get(), nPosition, nFlags, &owner);
    if (index < 0)
        return FALSE;
    MenuItem& item = owner->items[size_t(index)];
    // MakeItem returns an item without a popup, so the old one is held here before the assignment
    // drops it. It is put back only when MF_POPUP is given.
    std::shared_ptr<MenuData> popup = item.popup;
    item = MakeItem(nFlags, nIDNewItem, lpszNewItem);
    item.popup = (nFlags & MF_POPUP) ? popup : nullptr;
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    MenuData* owner = nullptr;
    int index = FindItem(m_data.get(), nPosition, nFlags, &owner);
    if (index < 0)
        return FALSE;
    owner->items.erase(owner->items.begin() + index);
    return TRUE;
}

// Replaces just the bits in mask and returns their old values, or UINT(-1) when the item is not
// found. nFlags carries both the lookup mode and the new bits. For an item that is grayed and
// checked, CheckMenuItem with 0 returns MF_CHECKED and leaves it grayed.
static UINT SetState(CMenu* menu, UINT nID, UINT nFlags, UINT mask)
{
    MenuData* owner = nullptr;
    int index = FindItem(menu->Data().get(), nID, nFlags, &owner);
    if (index < 0)
        return UINT(-1);
    MenuItem& item = owner->items[size_t(index)];
    UINT old = item.state & mask;
    item.state = (item.state & ~mask) | (nFlags & mask);
    return old;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    // Both bits are in the mask, so enabling an item clears grayed and disabled together.
    return SetState(this, nIDEnableItem, nEnable, MF_GRAYED | MF_DISABLED);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    return SetState(this, nIDCheckItem, nCheck, MF_CHECKED);
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    MenuData* owner = nullptr;
    int index = FindItem(m_data.get(), nID, nFlags, &owner);
    return index < 0 ? UINT(-1) : owner->items[size_t(index)].state;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, const CRect*)
{
    if (!m_data)
        return FALSE;
    UINT chosen = ModalHost::Current()->TrackPopupMenu(this, CPoint(x, y), pWnd);
    // With TPM_RETURNCMD the command is only returned; otherwise it is sent to pWnd and handled
    // before this call returns.
    if (nFlags & TPM_RETURNCMD)
        return BOOL(chosen);
    if (chosen && pWnd)
        pWnd->SendMessage(WM_COMMAND, chosen, 0);
    return chosen != 0;
}

void UpdateRecentFileMenu(CCmdUI* pCmdUI, const CRecentFileList& list)
{
    CMenu* menu = pCmdUI->m_pMenu;
    if (!menu)
        return;
    UINT first = list.GetFirstCommandId();
    // Drop the items of the previous fill, keeping the placeholder's place.
    CString placeholder;
    // Read before the deletions below, which may remove the item at this position.
    menu->GetMenuString(pCmdUI->m_nIndex, placeholder, MF_BYPOSITION);
    for (int i = 0; i < list.GetSize(); i++)
        menu->DeleteMenu(first + UINT(i), MF_BYCOMMAND);
    int added = 0;
    // The number and command follow the list index, the position follows added. If entry 1 of 3
    // has no display name, "&1" and "&3" stand side by side with commands first and first + 2.
    for (int i = 0; i < list.GetSize(); i++) {
        CString name;
        if (!list.GetDisplayName(name, i))
            continue;
        CString text;
        text.Format("&%d %s", i + 1, name.GetString());
        menu->InsertMenu(pCmdUI->m_nIndex + UINT(added), MF_STRING | MF_BYPOSITION, first + UINT(i), text);
        added++;
    }
    // With no name to show, one grayed item keeps the place and the first command id for the next
    // fill.
    if (added == 0) {
        menu->InsertMenu(pCmdUI->m_nIndex, MF_STRING | MF_BYPOSITION | MF_GRAYED, first,
                         placeholder.IsEmpty() ? "Recent File" : placeholder.GetString());
        added = 1;
    }
    // Leaves the index on the last item inserted: 3 items added at 5 give 7.
    pCmdUI->m_nIndex += UINT(added - 1);
    // Counted again because the deletions and insertions changed the menu's length.
    pCmdUI->m_nIndexMax = menu->GetMenuItemCount();
    pCmdUI->m_bEnableChanged = FALSE;
}
