// Menus as the toolkit shows them: the menu bar and popups built from menu
// data, refreshed through the frame's update handlers as they open, and
// accelerators as window shortcuts. Private to platform/.
#pragma once

#include "platform/CCmdUI.h"
#include "platform/CMenu.h"
#include "platform/CString.h"
#include "platform/ResourceTypes.h"

#include <memory>
#include <vector>

class CFrameWnd;
class CWnd;
class QMenu;
class QMenuBar;
class QWidget;

struct MenuItem {
    UINT id = 0;
    CString text;
    UINT state = 0;  // MF_GRAYED, MF_CHECKED
    bool separator = false;
    std::shared_ptr<MenuData> popup;
};

struct MenuData {
    std::vector<MenuItem> items;
    // The CMenu objects handed out by GetSubMenu, one per popup.
    mutable std::vector<std::pair<MenuData*, std::unique_ptr<CMenu>>> subMenus;
};

void FillMenuBar(QMenuBar* bar, CFrameWnd* frame, CMenu* menu);
// Fills a toolkit popup from menu data; chosen commands go to `target`
// unless `chosen` is given (then the id is stored there).
void FillPopup(QMenu* qmenu, CFrameWnd* frame, CMenu* popup, CWnd* target, UINT* chosen);
void ApplyCmdUIToMenu(const CCmdUI& state);
// A window shortcut sending `command`; a menu's own ones (bMenuOwned) go
// again with RemoveMenuAccelerators when another menu takes its place.
void AddAcceleratorAction(QWidget* window, CWnd* target, UINT key, BYTE modifiers, UINT command,
                          bool bMenuOwned = false);
void RemoveMenuAccelerators(QWidget* window);
