// The toolkit side of menus: menu bar and popups rebuilt from menu data each
// time a popup opens (after the frame's update handlers ran), and
// accelerators as window shortcuts that send commands to the frame.
#include "platform/qt/MenuBridge.h"

#include "platform/CFrameWnd.h"
#include "platform/Resources.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// The menu lambdas hold plain pointers and run later, so the target is checked for being live
// before the message is sent.
void SendCommand(CWnd* target, UINT id)
{
    if (target && CWnd::Impl::IsLive(target))
        target->SendMessage(WM_COMMAND, id, 0);
}

}  // namespace

// Replaces the whole content of qmenu from the menu data. With chosen set, a click only stores the
// command id there, which is how TrackPopupMenu returns it; with null, the click sends the command
// to target. Whatever chosen points to must last as long as the menu can be used.
void FillPopup(QMenu* qmenu, CFrameWnd* frame, CMenu* popup, CWnd* target, UINT* chosen)
{
    qmenu->clear();
    MenuData* data = popup->Data().get();
    for (size_t i = 0; i < data->items.size(); i++) {
        const MenuItem& item = data->items[i];
        if (item.separator) {
            qmenu->addSeparator();
            continue;
        }
        if (item.popup) {
            QMenu* sub = qmenu->addMenu(ToQString(item.text));
            // Separators count as items too, so index i means the same entry in the data and in
            // GetSubMenu.
            CMenu* subMenu = popup->GetSubMenu(int(i));
            // A submenu stays empty until it opens. Then the update handlers run first and the
            // fill after them, so the fill shows the states they have just set.
            QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, frame, subMenu, target, chosen]() {
                if (frame)
                    frame->OnInitMenuPopup(subMenu, 0, FALSE);
                FillPopup(sub, frame, subMenu, target, chosen);
            });
            continue;
        }
        QAction* action = qmenu->addAction(ToQString(item.text));
        action->setStatusTip(ToQString(ResourceCommandText(item.id, 0)));
        action->setEnabled(!(item.state & (MF_GRAYED | MF_DISABLED)));
        // The toolkit ignores setChecked on an action that is not checkable. A toggle made by the
        // click itself does not last, since the next opening rebuilds the action from the data.
        if (item.state & MF_CHECKED) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        // Copied because item refers into the menu data, which may have changed by the time the
        // lambda runs.
        UINT id = item.id;
        QObject::connect(action, &QAction::triggered, qmenu, [target, id, chosen]() {
            if (chosen)
                *chosen = id;
            else
                SendCommand(target, id);
        });
    }
}

void FillMenuBar(QMenuBar* bar, CFrameWnd* frame, CMenu* menu)
{
    bar->clear();
    MenuData* data = menu->Data().get();
    for (size_t i = 0; i < data->items.size(); i++) {
        const MenuItem& item = data->items[i];
        // An entry without a popup acts as a command directly on the bar.
        if (!item.popup) {
            QAction* action = bar->addAction(ToQString(item.text));
            UINT id = item.id;
            QObject::connect(action, &QAction::triggered, bar, [frame, id]() { SendCommand(frame, id); });
            continue;
        }
        QMenu* qmenu = bar->addMenu(ToQString(item.text));
        qmenu->menuAction()->setEnabled(!(item.state & (MF_GRAYED | MF_DISABLED)));
        CMenu* popup = menu->GetSubMenu(int(i));
        QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, [qmenu, frame, popup]() {
            frame->OnInitMenuPopup(popup, 0, FALSE);
            FillPopup(qmenu, frame, popup, frame, nullptr);
        });
        // Filled once now, without the update handlers, so the popup has content before its first
        // opening; aboutToShow refills it.
        FillPopup(qmenu, frame, popup, frame, nullptr);
    }
}

// Carries an update handler's result into the menu data, not into a toolkit action, so it shows at
// the next FillPopup. Only the aspects marked as changed are written, and an index past the end is
// ignored.
void ApplyCmdUIToMenu(const CCmdUI& state)
{
    CMenu* menu = state.m_pMenu;
    if (!menu || !menu->Data())
        return;
    MenuData* data = menu->Data().get();
    if (state.m_nIndex >= data->items.size())
        return;
    MenuItem& item = data->items[state.m_nIndex];
    // Enabling clears both flags, while disabling sets MF_GRAYED alone; FillPopup takes either one
    // as disabled.
    if (state.m_bEnableChanged)
        item.state = state.m_bEnabled ? (item.state & ~(MF_GRAYED | MF_DISABLED)) : (item.state | MF_GRAYED);
    if (state.m_bCheckChanged)
        item.state = state.m_nCheck ? (item.state | MF_CHECKED) : (item.state & ~MF_CHECKED);
    if (state.m_bTextChanged)
        item.text = state.m_strText;
}

// Letters and digits have the same codes on both sides, and function keys are offset: VK_F5 gives
// Key_F1 + 4, which is Key_F5. For 0, AddAcceleratorAction adds nothing.
static int QtKeyOf(UINT vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return int(vk);
    if (vk >= VK_F1 && vk <= VK_F1 + 23)
        return Qt::Key_F1 + int(vk - VK_F1);
    switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    default: return 0;
    }
}

namespace {
const char kMenuOwned[] = "hx5MenuOwned";
}  // namespace

// Deletes just the actions marked as menu-owned and leaves the window's other accelerators in
// place. actions() returns a copy of the list, so removing inside the loop does not disturb it.
void RemoveMenuAccelerators(QWidget* window)
{
    for (QAction* action : window->actions()) {
        if (!action->property(kMenuOwned).toBool())
            continue;
        window->removeAction(action);
        delete action;
    }
}

void AddAcceleratorAction(QWidget* window, CWnd* target, UINT key, BYTE modifiers, UINT command,
                          bool bMenuOwned)
{
    int qtKey = QtKeyOf(key);
    if (!qtKey)
        return;
    int combo = qtKey;
    if (modifiers & ResAccel::Ctrl)
        combo |= Qt::ControlModifier;
    if (modifiers & ResAccel::Shift)
        combo |= Qt::ShiftModifier;
    if (modifiers & ResAccel::Alt)
        combo |= Qt::AltModifier;
    auto* action = new QAction(window);
    action->setProperty(kMenuOwned, bMenuOwned);
    // ShortcutCommandOf reads the command back from here without triggering the action.
    action->setData(command);
    action->setShortcut(QKeySequence(combo));
    // The shortcut works while the focus is anywhere in the same top-level window, not just in
    // this widget.
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    QObject::connect(action, &QAction::triggered, window, [target, command]() { SendCommand(target, command); });
}
