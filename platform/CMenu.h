// Menus as data: items with ids, texts, states and popups, loaded from menu
// resources by id or built in code. Frames show them and update each popup's
// items through routing just before it opens.
#pragma once

#include "platform/CRect.h"
#include "platform/CString.h"

#include <memory>

class CCmdUI;
class CRecentFileList;
class CWnd;

enum : UINT {
    MF_BYCOMMAND = 0x0000,
    MF_STRING = 0x0000,
    MF_ENABLED = 0x0000,
    MF_UNCHECKED = 0x0000,
    MF_GRAYED = 0x0001,
    MF_DISABLED = 0x0002,
    MF_CHECKED = 0x0008,
    MF_POPUP = 0x0010,
    MF_BYPOSITION = 0x0400,
    MF_SEPARATOR = 0x0800,
};

enum : UINT {
    TPM_LEFTALIGN = 0x0000,
    TPM_LEFTBUTTON = 0x0000,
    TPM_RIGHTBUTTON = 0x0002,
    TPM_RETURNCMD = 0x0100,
};

struct MenuData;

class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL LoadMenu(UINT nIDResource);
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();
    // Gives the menu up to whoever else holds it (a window it was set on).
    void Detach();
    BOOL IsMenu() const { return m_data != nullptr; }

    UINT GetMenuItemCount() const;
    // The command id at a position: 0 for a separator, (UINT)-1 for a popup or none.
    UINT GetMenuItemID(int nPos) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    // The popup at a position; the object lives as long as this menu.
    CMenu* GetSubMenu(int nPos) const;

    BOOL AppendMenu(UINT nFlags, UINT nIDNewItem = 0, const char* lpszNewItem = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem = 0,
                    const char* lpszNewItem = nullptr);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem = 0,
                    const char* lpszNewItem = nullptr);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags) { return DeleteMenu(nPosition, nFlags); }
    // Return the previous state (MF_GRAYED / MF_CHECKED), (UINT)-1 when absent.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    UINT GetMenuState(UINT nID, UINT nFlags) const;

    // Shows the popup at a screen point through the modal host. With
    // TPM_RETURNCMD returns the chosen id; otherwise sends it to pWnd as a
    // command and returns whether one was chosen.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, const CRect* lpRect = nullptr);

    // The platform's own access to the shared data.
    const std::shared_ptr<MenuData>& Data() const { return m_data; }
    void SetData(std::shared_ptr<MenuData> data);

private:
    std::shared_ptr<MenuData> m_data;
};

// Fills a File menu's recent-file items at the update request's place:
// "&1 name" ... with the list's command ids, or the placeholder item disabled
// when the list is empty.
void UpdateRecentFileMenu(CCmdUI* pCmdUI, const CRecentFileList& list);
