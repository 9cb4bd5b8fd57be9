// Synthesised mouse and key events for headless tests.
#include "platform/GuiInput.h"

#include "platform/CWnd.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

namespace {

// Just MK_SHIFT and MK_CONTROL are translated. Button bits are dropped here and read by
// SimulateMouse itself for moves, and no flag yields Alt.
Qt::KeyboardModifiers ModifiersOf(UINT nFlags)
{
    Qt::KeyboardModifiers mods;
    if (nFlags & MK_SHIFT)
        mods |= Qt::ShiftModifier;
    if (nFlags & MK_CONTROL)
        mods |= Qt::ControlModifier;
    return mods;
}

// Inverts VirtualKeyFromQt by trying candidate codes until one maps back to vk, so both directions
// rest on one table. The printable range goes first, then Escape to F24, and the first match wins.
// 0 means no code maps to vk, which callers treat as a key they cannot send.
int QtKeyOf(UINT vk)
{
    for (int k = Qt::Key_Space; k <= Qt::Key_ydiaeresis; k++)
        if (VirtualKeyFromQt(k) == vk)
            return k;
    for (int k = Qt::Key_Escape; k <= Qt::Key_F24; k++)
        if (VirtualKeyFromQt(k) == vk)
            return k;
    return 0;
}

// The toolkit key of a keypad key (sent with the keypad modifier), 0 for others.
int KeypadKeyOf(UINT vk)
{
    // VK_NUMPAD7 gives Key_0 + 7, which is Key_7, the same code as the top row. The keypad
    // modifier added by SendKeyTo is what tells them apart.
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return Qt::Key_0 + int(vk - VK_NUMPAD0);
    switch (vk) {
    case VK_MULTIPLY: return Qt::Key_Asterisk;
    case VK_ADD: return Qt::Key_Plus;
    case VK_SUBTRACT: return Qt::Key_Minus;
    case VK_DECIMAL: return Qt::Key_Period;
    case VK_DIVIDE: return Qt::Key_Slash;
    default: return 0;
    }
}

// Shift changes letters only: a digit keeps its own character. An empty result stands for a key
// that types nothing, such as an arrow.
QString TextOf(UINT vk, Qt::KeyboardModifiers mods)
{
    // Virtual key codes of letters are the upper-case ASCII codes, so without Shift 'A' (65) plus
    // 32 gives 'a' (97).
    if (vk >= 'A' && vk <= 'Z')
        return QString(QChar((mods & Qt::ShiftModifier) ? vk : vk + 32));
    if ((vk >= '0' && vk <= '9') || vk == VK_SPACE)
        return QString(QChar(vk));
    if (vk == VK_RETURN)
        return QStringLiteral("\r");
    if (vk == VK_BACK)
        return QStringLiteral("\b");
    if (vk == VK_ESCAPE)
        return QStringLiteral("\x1b");
    if (vk == 0xBE)
        return QStringLiteral(".");
    if (vk == 0xBD)
        return QStringLiteral("-");
    return QString();
}

}  // namespace

// The event is sent, not posted, so its handlers have run by the time this returns. TRUE says that
// it was sent, not that a handler accepted it.
BOOL SimulateMouse(CWnd* pWnd, UINT message, CPoint point, UINT nFlags)
{
    QWidget* w = CWnd::Impl::WidgetOf(pWnd);
    if (!w)
        return FALSE;
    QEvent::Type type;
    Qt::MouseButton button = Qt::NoButton;
    // Holds the buttons down after the event, as the toolkit defines it: a press includes its own
    // button, a release leaves this empty.
    Qt::MouseButtons buttons;
    switch (message) {
    case WM_LBUTTONDOWN: type = QEvent::MouseButtonPress; button = Qt::LeftButton; buttons = button; break;
    case WM_LBUTTONUP: type = QEvent::MouseButtonRelease; button = Qt::LeftButton; break;
    case WM_LBUTTONDBLCLK: type = QEvent::MouseButtonDblClick; button = Qt::LeftButton; buttons = button; break;
    case WM_RBUTTONDOWN: type = QEvent::MouseButtonPress; button = Qt::RightButton; buttons = button; break;
    case WM_RBUTTONUP: type = QEvent::MouseButtonRelease; button = Qt::RightButton; break;
    // A move has no button of its own. A drag is recognised only by the held buttons, so the
    // caller must pass MK_LBUTTON or MK_RBUTTON in nFlags for each move of a drag.
    case WM_MOUSEMOVE:
        type = QEvent::MouseMove;
        if (nFlags & MK_LBUTTON)
            buttons |= Qt::LeftButton;
        if (nFlags & MK_RBUTTON)
            buttons |= Qt::RightButton;
        break;
    default: return FALSE;
    }
    QPoint at = ToQPoint(point);
    // Null when no child lies under the point; the window's own widget then receives the event.
    QWidget* target = w->childAt(at);
    if (!target || CWnd::Impl::FromWidget(target))
        target = target ? target : w;
    // Handlers expect positions relative to the receiving widget: for a child placed at (10, 20),
    // the point (15, 25) becomes (5, 5).
    QPoint local = target->mapFrom(w, at);
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons,
                      ModifiersOf(nFlags));
    QApplication::sendEvent(target, &event);
    return TRUE;
}

namespace {

// Common end of the key functions. The events go straight to the widget, so the toolkit's shortcut
// map is not consulted; SimulateTypedChord does that beforehand. A missing widget or unmapped key
// returns FALSE before anything is sent.
BOOL SendKeyTo(QWidget* w, UINT nVirtKey, UINT nFlags)
{
    Qt::KeyboardModifiers mods = ModifiersOf(nFlags);
    // Keypad keys are tried first because they need the extra modifier; other keys go through the
    // search in QtKeyOf.
    int key = KeypadKeyOf(nVirtKey);
    if (key)
        mods |= Qt::KeypadModifier;
    else
        key = QtKeyOf(nVirtKey);
    if (!w || !key)
        return FALSE;
    // A Ctrl chord carries no text, so an edit control does not insert the letter.
    QString text = (mods & Qt::ControlModifier) ? QString() : TextOf(nVirtKey, mods);
    // The codes from KeypadKeyOf equal the ASCII characters, so the key is its own text: VK_ADD
    // gives Key_Plus and "+".
    if (mods & Qt::KeypadModifier)
        text = QString(QChar(key));
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
    return TRUE;
}

}  // namespace

// Focus plays no part here: the key goes to this window's widget even when a child holds the
// focus.
BOOL SimulateKey(CWnd* pWnd, UINT nVirtKey, UINT nFlags)
{
    return SendKeyTo(CWnd::Impl::WidgetOf(pWnd), nVirtKey, nFlags);
}

// The toolkit's own entry to its shortcut map (the one its test library
// uses): offers a key press to the window's focused widget as a shortcut
// override and, when nothing claims it, to the shortcuts; true when one of
// them took the key.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

BOOL SimulateTypedChord(CWnd* pWnd, UINT nVirtKey, UINT nFlags)
{
    QWidget* w = CWnd::Impl::WidgetOf(pWnd);
    const int key = QtKeyOf(nVirtKey);
    // The shortcut map works on the active window and its focus, so the result would mean nothing
    // if the keyboard were elsewhere.
    if (!w || !key || QApplication::focusWidget() != w || QApplication::activeWindow() != w->window())
        return FALSE;
    const Qt::KeyboardModifiers mods = ModifiersOf(nFlags);
    // False covers both an override claimed by the widget and a key without a shortcut. In either
    // case the normal press and release follow.
    if (!qt_sendShortcutOverrideEvent(w->window()->windowHandle(), 0, key, mods, QString(), false, 1))
        return SendKeyTo(w, nVirtKey, nFlags);
    // The shortcut consumed the press, so only the release is left to deliver.
    QKeyEvent release(QEvent::KeyRelease, key, mods, QString());
    QApplication::sendEvent(w, &release);
    return TRUE;
}

namespace {

// An open popup (a dropped list) takes the keyboard from every window.
QWidget* FocusWithin(CWnd* pWnd)
{
    // pWnd is not looked at while a popup is open, so even a null window then yields a target.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    QWidget* w = CWnd::Impl::WidgetOf(pWnd);
    QWidget* focus = w ? w->window()->focusWidget() : nullptr;
    // A focused widget elsewhere in the same top-level window does not count; the key then goes to
    // w itself.
    return focus && w->isAncestorOf(focus) ? focus : w;
}

}  // namespace

BOOL SimulateKeyToFocus(CWnd* pWnd, UINT nVirtKey, UINT nFlags)
{
    return SendKeyTo(FocusWithin(pWnd), nVirtKey, nFlags);
}

namespace {

// Looks through the actions attached to the top-level window, where AddAcceleratorAction puts the
// accelerators. Disabled ones are passed over, so they cannot make a match ambiguous.
QAction* ShortcutFor(CWnd* pWnd, UINT nVirtKey, UINT nFlags)
{
    QWidget* w = CWnd::Impl::WidgetOf(pWnd);
    const int key = QtKeyOf(nVirtKey);
    if (!w || !key)
        return nullptr;
    // Compared as a whole sequence: 'S' with MK_CONTROL matches Ctrl+S but not Ctrl+Shift+S.
    const QKeySequence pressed(key | int(ModifiersOf(nFlags)));
    QAction* match = nullptr;
    for (QAction* action : w->window()->actions()) {
        if (!action->isEnabled() || !action->shortcuts().contains(pressed))
            continue;
        if (match)
            return nullptr;
        match = action;
    }
    return match;
}

}  // namespace

BOOL SimulateShortcut(CWnd* pWnd, UINT nVirtKey, UINT nFlags)
{
    QAction* action = ShortcutFor(pWnd, nVirtKey, nFlags);
    if (!action)
        return FALSE;
    action->trigger();
    return TRUE;
}

UINT ShortcutCommandOf(CWnd* pWnd, UINT nVirtKey, UINT nFlags)
{
    QAction* action = ShortcutFor(pWnd, nVirtKey, nFlags);
    // AddAcceleratorAction stored the command as the action's data. An action without data also
    // gives 0.
    return action ? action->data().toUInt() : 0;
}

BOOL SimulateTextInput(CWnd* pWnd, const char* lpszUtf8)
{
    QWidget* w = FocusWithin(pWnd);
    if (!w)
        return FALSE;
    // Only a commit string is sent, with no composition text and no key events, so key handlers do
    // not see this input.
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8(lpszUtf8));
    QApplication::sendEvent(w, &event);
    return TRUE;
}

// Must be called before the modal window opens, since its exec blocks the caller. The timer then
// fires inside that nested loop. There is no time limit: it goes on polling until a modal window
// shows.
void InspectNextModalWindow(const std::function<void(const CString& title, int width)>& inspect)
{
    auto* timer = new QTimer(QApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before inspect runs, so an event loop started there cannot enter this handler
        // again. Deletion is deferred because the timer is still emitting its signal.
        timer->stop();
        timer->deleteLater();
        inspect(FromQString(modal->windowTitle()), modal->frameGeometry().width());
        modal->close();
    });
    timer->start(10);
}

BOOL PostCloseRequest(CWnd* pWnd)
{
    QWidget* w = CWnd::Impl::WidgetOf(pWnd);
    if (!w)
        return FALSE;
    // The queue takes ownership of the event, hence the heap allocation. Nothing happens until the
    // message loop runs, so a test has to pump messages afterwards.
    QCoreApplication::postEvent(w->window(), new QCloseEvent);
    return TRUE;
}

BOOL SimulateMouseLeave(CWnd* pWnd)
{
    QWidget* w = CWnd::Impl::WidgetOf(pWnd);
    if (!w)
        return FALSE;
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
    return TRUE;
}

BOOL SimulateWheel(CWnd* pWnd, CPoint point, short zDelta)
{
    QWidget* w = CWnd::Impl::WidgetOf(pWnd);
    if (!w)
        return FALSE;
    QPointF at(ToQPoint(point));
    // The angle is in eighths of a degree, so one notch of 120 is 15 degrees, the same unit as
    // zDelta. The pixel delta stays empty.
    QWheelEvent event(at, QPointF(w->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, zDelta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
    return TRUE;
}

UINT WindowCursorId(CWnd* pWnd)
{
    return pWnd && pWnd->GetImpl() ? pWnd->GetImpl()->cursorId : 0;
}

BOOL SaveWindowImage(CWnd* pWnd, const char* lpszPath)
{
    QWidget* w = CWnd::Impl::WidgetOf(pWnd);
    if (!w || !lpszPath)
        return FALSE;
    // grab renders the widget with its children into a pixmap. Unlike WriteImageFile, this does
    // not create the folder.
    return w->grab().save(QString::fromLocal8Bit(lpszPath), "PNG") ? TRUE : FALSE;
}

BOOL SimulateDropFiles(CWnd* pWnd, const std::vector<CString>& paths)
{
    QWidget* w = CWnd::Impl::WidgetOf(pWnd);
    if (!w)
        return FALSE;
    // The events only point to this data, so it must outlive both of them.
    QMimeData data;
    QList<QUrl> urls;
    for (const CString& path : paths)
        urls.push_back(QUrl::fromLocalFile(ToQString(path)));
    data.setUrls(urls);
    const QPointF at(w->width() / 2, w->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    // As in a real drag, a window that refuses the enter event gets no drop.
    if (!enter.isAccepted())
        return FALSE;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
    return drop.isAccepted();
}
