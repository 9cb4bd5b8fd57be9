// Toolkit events to the window handlers: mouse with MK_ flags and client
// points, keys as virtual-key codes and GBK characters, focus, sizing,
// closing, timers, and painting from the retained client surface.
#include "platform/CDC.h"
#include "platform/CFrameWnd.h"
#include "platform/CWnd.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimerEvent>
#include <QWheelEvent>

namespace {

Qt::KeyboardModifiers g_modifiers;
Qt::MouseButtons g_buttons;
CWnd* g_pLastFocus = nullptr;

UINT MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (mods & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

}  // namespace

void FocusWindowGone(CWnd* owner)
{
    if (g_pLastFocus == owner)
        g_pLastFocus = nullptr;
}

short GetKeyState(int nVirtKey)
{
    bool down = false;
    switch (nVirtKey) {
    case VK_SHIFT: down = g_modifiers & Qt::ShiftModifier; break;
    case VK_CONTROL: down = g_modifiers & Qt::ControlModifier; break;
    case VK_MENU: down = g_modifiers & Qt::AltModifier; break;
    case VK_LBUTTON: down = g_buttons & Qt::LeftButton; break;
    case VK_RBUTTON: down = g_buttons & Qt::RightButton; break;
    default: break;
    }
    return down ? short(0x8000) : 0;
}

// Which mouse handler an event goes to.
enum class MouseCall { None, LButtonDown, RButtonDown, LButtonUp, RButtonUp, LButtonDblClk, Move };

static MouseCall MouseCallOf(const QMouseEvent* me)
{
    const bool left = me->button() == Qt::LeftButton;
    const bool right = me->button() == Qt::RightButton;
    switch (me->type()) {
    case QEvent::MouseButtonPress:
        return left ? MouseCall::LButtonDown : right ? MouseCall::RButtonDown : MouseCall::None;
    case QEvent::MouseButtonRelease:
        return left ? MouseCall::LButtonUp : right ? MouseCall::RButtonUp : MouseCall::None;
    case QEvent::MouseButtonDblClick:
        // A right double click is a second right press.
        return left ? MouseCall::LButtonDblClk : right ? MouseCall::RButtonDown : MouseCall::None;
    case QEvent::MouseMove: return MouseCall::Move;
    default: return MouseCall::None;
    }
}

// The mouse handlers, with the buttons as they are after the event.
bool WndBridge::DispatchMouse(CWnd* w, QMouseEvent* me)
{
    g_modifiers = me->modifiers();
    g_buttons = me->buttons();
    const CPoint pt = FromQPoint(me->position().toPoint());
    const UINT flags = MouseFlags(me->buttons(), me->modifiers());
    switch (MouseCallOf(me)) {
    case MouseCall::None: return false;
    case MouseCall::LButtonDown: w->OnLButtonDown(flags, pt); break;
    case MouseCall::RButtonDown: w->OnRButtonDown(flags, pt); break;
    case MouseCall::LButtonUp: w->OnLButtonUp(flags, pt); break;
    case MouseCall::RButtonUp: w->OnRButtonUp(flags, pt); break;
    case MouseCall::LButtonDblClk: w->OnLButtonDblClk(flags, pt); break;
    case MouseCall::Move: w->OnMouseMove(flags, pt); break;
    }
    return true;
}

// Local files only: a drag of anything else is not taken.
static std::vector<CString> DroppedFiles(const QMimeData* data)
{
    std::vector<CString> paths;
    if (data && data->hasUrls()) {
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                paths.push_back(FromQString(url.toLocalFile()));
    }
    return paths;
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    if (QWidget* widget = m_pImpl->widget.data())
        widget->setAcceptDrops(bAccept);
}

void CWnd::OnDropFiles(const std::vector<CString>&) {}

bool WndBridge::DispatchDrop(CWnd* w, QDropEvent* de)
{
    QWidget* widget = w->m_pImpl->widget.data();
    const std::vector<CString> paths = DroppedFiles(de->mimeData());
    if (!widget || !widget->acceptDrops() || paths.empty())
        return false;
    de->acceptProposedAction();
    if (de->type() == QEvent::Drop)
        w->OnDropFiles(paths);
    return true;
}

namespace {

// A frame's ticks drive the link, the simulation and the questions they ask:
// none runs while blocking work only lets the windows paint. A window's own
// ticks (a progress or tool window following that work) go on.
bool TickHeldBack(CWnd* w)
{
    return WorkHeldBack() && dynamic_cast<CFrameWnd*>(w);
}

} // namespace

bool WndBridge::Dispatch(CWnd* w, QEvent* e)
{
    CWnd::Impl* impl = w->m_pImpl;
    impl->defaultRequested = false;
    switch (e->type()) {
    case QEvent::Timer: {
        int qtId = static_cast<QTimerEvent*>(e)->timerId();
        for (auto it = impl->timers.cbegin(); it != impl->timers.cend(); ++it)
            if (it.value() == qtId) {
                if (!TickHeldBack(w))
                    w->OnTimer(it.key());
                return true;
            }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const bool handled = DispatchMouse(w, static_cast<QMouseEvent*>(e));
        return handled && !impl->defaultRequested;
    }
    case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(e);
        g_modifiers = we->modifiers();
        CPoint screen = FromQPoint(we->globalPosition().toPoint());
        w->OnMouseWheel(MouseFlags(we->buttons(), we->modifiers()),
                        short(we->angleDelta().y()), screen);
        return !impl->defaultRequested;
    }
    case QEvent::ShortcutOverride:
        return PreTranslateShortcut(w, static_cast<QKeyEvent*>(e));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return DispatchKey(w, static_cast<QKeyEvent*>(e));
    case QEvent::FocusIn:
        w->OnSetFocus(g_pLastFocus != w ? g_pLastFocus : nullptr);
        return false;
    case QEvent::FocusOut:
        // A drop-down list or menu opening keeps the focus where it is.
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason)
            return false;
        g_pLastFocus = w;
        w->OnKillFocus(nullptr);
        return false;
    case QEvent::Resize: {
        auto* re = static_cast<QResizeEvent*>(e);
        QWidget* widget = impl->widget.data();
        UINT type = widget && widget->isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
        w->OnSize(type, re->size().width(), re->size().height());
        return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return DispatchDrop(w, static_cast<QDropEvent*>(e));
    case QEvent::Close:
        // The window goes only when OnClose destroys it.
        e->ignore();
        w->OnClose();
        return true;
    default:
        return false;
    }
}

// Offers a key message to the window and its parents, nearest first; true
// when one of them took it.
static bool PreTranslated(CWnd* w, UINT message, UINT code, UINT flags)
{
    MSG msg{ w, message, WPARAM(code), LPARAM(MAKELONG(1, WORD(flags))) };
    for (CWnd* p = w; p && CWnd::Impl::IsLive(p);) {
        CWnd* parent = p->GetParent();
        if (p->PreTranslateMessage(&msg))
            return true;
        p = parent;
    }
    return false;
}

// The key a window took in pre-translation before the toolkit's shortcuts
// saw it: its press that follows is not handled again.
static int g_keyTakenEarly = 0;
// The key offered to pre-translation before the toolkit's shortcuts and not
// taken: its press that follows is not offered a second time.
static int g_keyOfferedEarly = 0;
static const CWnd* g_keyOfferedTo = nullptr;

bool WndBridge::OfferKeyDown(CWnd* w, QKeyEvent* ke)
{
    const UINT vk = VirtualKeyFromQt(ke->key(), ke->modifiers());
    g_modifiers = ke->modifiers();
    return vk && PreTranslated(w, WM_KEYDOWN, vk, ke->isAutoRepeat() ? 0x4000 : 0);
}

bool WndBridge::PreTranslateShortcut(CWnd* w, QKeyEvent* ke)
{
    UINT vk = VirtualKeyFromQt(ke->key(), ke->modifiers());
    g_modifiers = ke->modifiers();
    if (!vk)
        return false;
    if (!PreTranslated(w, WM_KEYDOWN, vk, ke->isAutoRepeat() ? 0x4000 : 0)) {
        // The override climbs to the parents; the press goes to the first.
        if (g_keyOfferedEarly != ke->key()) {
            g_keyOfferedEarly = ke->key();
            g_keyOfferedTo = w;
        }
        return false;
    }
    g_keyTakenEarly = ke->key();
    ke->accept();
    return true;
}

// Key down, then the typed text as characters: GBK bytes, lead byte first.
// Each is offered to pre-translation first.
bool WndBridge::DispatchKey(CWnd* w, QKeyEvent* ke)
{
    CWnd::Impl* impl = w->m_pImpl;
    g_modifiers = ke->modifiers();
    UINT vk = VirtualKeyFromQt(ke->key(), ke->modifiers());
    UINT flags = ke->isAutoRepeat() ? 0x4000 : 0;
    if (ke->type() == QEvent::KeyRelease) {
        // A press a shortcut took leaves no offer behind.
        g_keyOfferedEarly = 0;
        g_keyOfferedTo = nullptr;
        if (vk && !PreTranslated(w, WM_KEYUP, vk, flags | 0xC000) && CWnd::Impl::IsLive(w))
            w->OnKeyUp(vk, 1, flags | 0xC000);
        return vk && !impl->defaultRequested;
    }
    if (g_keyTakenEarly && g_keyTakenEarly == ke->key()) {
        g_keyTakenEarly = 0;
        return true;
    }
    bool wantDefault = false;
    const bool offered = g_keyOfferedEarly && g_keyOfferedEarly == ke->key() && g_keyOfferedTo == w;
    g_keyOfferedEarly = 0;
    g_keyOfferedTo = nullptr;
    if (vk) {
        if (!offered && PreTranslated(w, WM_KEYDOWN, vk, flags))
            return true;
        if (!CWnd::Impl::IsLive(w))
            return true;
        w->OnKeyDown(vk, 1, flags);
        wantDefault = impl->defaultRequested;
    }
    CString text = FromQString(ke->text());
    bool control = (ke->modifiers() & Qt::ControlModifier) && !text.IsEmpty() && BYTE(text[0]) >= 0x20;
    if (!control) {
        for (int i = 0; i < text.GetLength(); i++) {
            impl->defaultRequested = false;
            w->OnChar(BYTE(text[i]), 1, flags);
            wantDefault = wantDefault || impl->defaultRequested;
        }
    }
    return (vk || !text.IsEmpty()) && !wantDefault;
}

WndEventFilter* WndEventFilter::Instance()
{
    static WndEventFilter* filter = new WndEventFilter;
    return filter;
}

bool WndEventFilter::eventFilter(QObject* obj, QEvent* e)
{
    if (!obj->isWidgetType())
        return false;
    CWnd* w = CWnd::Impl::FromWidget(static_cast<QWidget*>(obj));
    if (!w)
        return false;
    return WndBridge::Dispatch(w, e);
}

// ---- the retained client surface ----

HostWidget::HostWidget(CWnd::Impl* impl, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    impl->retained = true;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void HostWidget::paintEvent(QPaintEvent*)
{
    // A widget whose window object is gone (deletion pending) paints nothing.
    CWnd* owner = CWnd::Impl::FromWidget(this);
    if (!owner)
        return;
    CWnd::Impl* impl = owner->GetImpl();
    impl->PaintDirty();
    QPainter p(this);
    p.drawImage(0, 0, impl->surface);
    DrawCaret(owner, p);
}

// Keys a window does not take stay with it, as on Windows; nothing bubbles up.
void HostWidget::keyPressEvent(QKeyEvent* e)
{
    e->accept();
}

// Mouse input a window does not take is not passed to its parent either.
void HostWidget::mousePressEvent(QMouseEvent* e) { e->accept(); }
void HostWidget::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void HostWidget::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }
void HostWidget::mouseMoveEvent(QMouseEvent* e) { e->accept(); }

void CWnd::OnPaint()
{
    CPaintDC dc(this);
}

BOOL CWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect box;
    pDC->GetClipBox(&box);
    const QColor c = m_pImpl->background;
    pDC->FillSolidRect(box, RGB(c.red(), c.green(), c.blue()));
    return TRUE;
}
