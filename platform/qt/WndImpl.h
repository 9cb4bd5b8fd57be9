// The private side of CWnd: the widget behind a window object, its timers and
// retained client surface, and the lookup from widgets back to window
// objects. Every windowing source that touches widgets includes this.
#pragma once

#include "platform/CWnd.h"

#include <QHash>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWidget>

class QEventLoop;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QScrollBar;

struct CWnd::Impl {
    CWnd* owner = nullptr;
    QPointer<QWidget> widget;
    QHash<UINT_PTR, int> timers;     // window timer id -> toolkit timer id
    int ctrlId = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    bool defaultRequested = false;
    CString text;                    // window text of windows without a text widget
    CFont* font = nullptr;

    // Windows created by Create get a host widget whose client surface is
    // retained: painting goes into it and the widget shows it.
    QPointer<QScrollBar> scrollBars[2];  // SB_HORZ, SB_VERT
    bool retained = false;
    QColor background = QColor(255, 255, 255);
    UINT cursorId = 0;  // the last SetCursor over the window, 0 none
    QImage surface;
    QRegion dirty;
    QRegion paintRegion;
    bool painting = false;

    // Attach and detach keep the widget-to-window map and the event filter.
    void Attach(QWidget* w);
    void Detach();
    static CWnd* FromWidget(const QWidget* w);
    // The window object of a widget or of its nearest ancestor that has one.
    static CWnd* FromWidgetOrAncestor(const QWidget* w);
    // Whether a window object is alive with a window (GUI thread only).
    static bool IsLive(const CWnd* wnd);
    static QWidget* WidgetOf(const CWnd* wnd) { return wnd && wnd->m_pImpl ? wnd->m_pImpl->widget.data() : nullptr; }

    // Paints the invalid part into the surface through OnPaint.
    void PaintDirty();
    // The scroll bar of a side, made when first asked for.
    QScrollBar* ScrollBar(int bar);
    void PlaceScrollBars();
    // The widget's area less its visible scroll bars.
    QRect ClientRect() const;
    // The surface sized to the widget; a new surface is wholly invalid.
    void EnsureSurface();
};

// A plain window: paints from the retained surface, asks the owner to paint
// what is invalid first.
class HostWidget : public QWidget {
public:
    HostWidget(CWnd::Impl* impl, QWidget* parent, Qt::WindowFlags flags = {});

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

// Gives the keyboard back to the window that was active when a modal
// interaction began (else the fallback's window) once it ends, as Windows
// does; without a window manager nothing else would.
class ActiveWindowKeeper {
public:
    explicit ActiveWindowKeeper(QWidget* fallback);
    ~ActiveWindowKeeper();
    ActiveWindowKeeper(const ActiveWindowKeeper&) = delete;
    ActiveWindowKeeper& operator=(const ActiveWindowKeeper&) = delete;

private:
    QPointer<QWidget> m_owner;
};

// Draws the caret over a window's surface when the window owns it.
void DrawCaret(CWnd* owner, QPainter& painter);
// The last window that lost the focus is forgotten with it.
void FocusWindowGone(CWnd* owner);
// The caret goes with its window.
void CaretWindowGone(CWnd* owner);

// Creates the receiver of posted messages on the GUI thread (toolkit start).
void WndInitMessagePump();
bool OnGuiThread();
// TRUE while blocking work only lets the windows paint: a frame's timers
// skip their ticks and posted messages wait until the work has ended.
bool WorkHeldBack();
// Queues a message for a window to the GUI thread; safe from any thread.
// Queues a message for a window on the GUI thread, from any thread; FALSE
// when the window has no widget or the toolkit is not running.
BOOL PostToGuiThread(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);
// A window's widget made and gone: posted messages belong to one generation.
void WndBeginGeneration(const CWnd* wnd);
void WndEndGeneration(const CWnd* wnd);
// The platform's own message: invalidate a window, asked from another thread.
constexpr UINT kInvalidateMessage = 0x7FFF0001;
// The same for showing or hiding a window (wParam: the show command).
constexpr UINT kShowWindowMessage = 0x7FFF0002;

// Gives the platform's window classes access to CWnd's protected handlers.
class WndBridge {
public:
    static int Create(CWnd* w, LPCREATESTRUCT cs) { return w->OnCreate(cs); }
    static void Paint(CWnd* w) { w->OnPaint(); }
    static BOOL EraseBackground(CWnd* w, CDC* dc) { return w->OnEraseBkgnd(dc); }
    static void Destroyed(CWnd* w);
    static bool Dispatch(CWnd* w, QEvent* e);
    static bool DispatchKey(CWnd* w, QKeyEvent* ke);
    // A mouse event to its handler; false for buttons the windows ignore.
    static bool DispatchMouse(CWnd* w, QMouseEvent* me);
    // A key the toolkit may take as a shortcut is offered to pre-translation
    // first; true (the event accepted) when a window took it.
    static bool PreTranslateShortcut(CWnd* w, QKeyEvent* ke);
    // A key pressed elsewhere (in a combo's dropped list) offered to the
    // window's pre-translation as its own key-down; true when taken.
    static bool OfferKeyDown(CWnd* w, QKeyEvent* ke);
    static bool DispatchDrop(CWnd* w, QDropEvent* de);
    static void Scroll(CWnd* w, int bar, UINT code, UINT pos);
    // A slider's thumb moved by the user: its parent hears a scroll report.
    static void SliderMoved(CWnd* parent, CWnd* slider, UINT pos)
    {
        parent->OnHScroll(SB_THUMBPOSITION, pos, reinterpret_cast<CScrollBar*>(slider));
    }
    static void AttachImpl(CWnd* w, CWnd::Impl* impl) { w->AttachImpl(impl); }
    static CWnd::Impl* NewImpl(CWnd* owner);
};

// Runs the toolkit's default for the event being filtered when the handler asked for it.
class WndEventFilter : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* e) override;
    static WndEventFilter* Instance();
};
