// The window base: creation and destruction, state, geometry, painting
// requests, timers, focus, capture, cursors and messages over a widget.
#include "platform/CWnd.h"
#include "platform/SimulatedScreen.h"

#include "platform/CFrameWnd.h"
#include "platform/CodePage.h"
#include "platform/CWinApp.h"
#include "platform/ModalHost.h"
#include "platform/CGdiObject.h"
#include "platform/Resources.h"
#include "platform/qt/ControlFactory.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>


// Ties window objects to Qt widgets: an Impl holds the widget, and a shared map leads from the
// widget back to its CWnd. Create and AttachImpl make the tie, Impl::Detach cuts it, and
// DestroyWindow calls the handlers around that cut. Methods that need a widget do little or
// nothing without one, while the style, control id and text live in the Impl and can be read
// without it. Painting collects a dirty region and draws it into an image surface. Show and
// repaint requests from other threads are posted to the GUI thread, and the mouse capture is one
// pointer shared by all windows.
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

QHash<const QWidget*, CWnd*>& WidgetMap()
{
    // Built on first use, so it is ready whatever the order in which static objects are
    // constructed.
    static QHash<const QWidget*, CWnd*> map;
    return map;
}

CWnd* g_pCapture = nullptr;

}  // namespace

// ---- Impl ----

void CWnd::Impl::Attach(QWidget* w)
{
    widget = w;
    // Inserting replaces an earlier owner of the same widget, so a widget leads to one CWnd at a
    // time.
    WidgetMap().insert(w, owner);
    WndBeginGeneration(owner);
    w->installEventFilter(WndEventFilter::Instance());
    CWnd* self = owner;
    QObject::connect(w, &QObject::destroyed, [self, w]() {
        // The map is asked first on purpose: a CWnd that has gone removed its entry in Detach, so
        // self is dereferenced only while it is still registered for this widget.
        if (WidgetMap().value(w) == self && self->m_pImpl->widget.isNull())
            WidgetMap().remove(w);
    });
}

// Cuts the tie without deleting the widget, which is left to the caller. It tolerates a missing
// widget, because it runs again in the destructor after DestroyWindow has already called it.
void CWnd::Impl::Detach()
{
    QWidget* w = widget.data();
    if (w) {
        for (int qtId : timers)
            w->killTimer(qtId);
        w->removeEventFilter(WndEventFilter::Instance());
        // Another CWnd may have taken the widget over in the map; its entry must stay.
        if (WidgetMap().value(w) == owner)
            WidgetMap().remove(w);
    }
    WndEndGeneration(owner);
    timers.clear();
    widget = nullptr;
    surface = QImage();
    // Without this, ReleaseCapture could later follow a pointer to a destroyed window.
    if (g_pCapture == owner)
        g_pCapture = nullptr;
    CaretWindowGone(owner);
    FocusWindowGone(owner);
}

CWnd* CWnd::Impl::FromWidget(const QWidget* w)
{
    return WidgetMap().value(w, nullptr);
}

// Climbs the parents, so a widget without a CWnd of its own, such as an inner part of a control,
// counts as part of the nearest window that has one.
CWnd* CWnd::Impl::FromWidgetOrAncestor(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (CWnd* wnd = FromWidget(w))
            return wnd;
    return nullptr;
}

// Compares addresses and never dereferences wnd, so a pointer to an already deleted window may be
// asked about. A CWnd that has no widget attached is not live.
bool CWnd::Impl::IsLive(const CWnd* wnd)
{
    for (auto it = WidgetMap().cbegin(); it != WidgetMap().cend(); ++it)
        if (it.value() == wnd)
            return true;
    return false;
}

void CWnd::Impl::PaintDirty()
{
    // Comes before the test for an empty region, because a new surface marks the whole window
    // dirty.
    EnsureSurface();
    // A client DC still drawing on the surface: paint when it is done.
    if (dirty.isEmpty() || !owner || painting || surface.paintingActive())
        return;
    // The region is moved out before painting starts, so an area invalidated by the paint code
    // gathers in the emptied region for the next round instead of being lost. The painting flag
    // keeps a nested call from starting a second paint.
    paintRegion = dirty;
    dirty = QRegion();
    painting = true;
    WndBridge::Paint(owner);
    painting = false;
    paintRegion = QRegion();
}

void CWnd::Impl::EnsureSurface()
{
    QWidget* w = widget.data();
    if (!w)
        return;
    qreal dpr = w->devicePixelRatioF();
    // The surface is measured in device pixels: a widget of 200 by 100 at a ratio of 1.5 needs 300
    // by 150.
    QSize want = w->size() * dpr;
    if (surface.size() == want && !surface.isNull())
        return;
    surface = QImage(want.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    surface.setDevicePixelRatio(dpr);
    surface.fill(background);
    // A new surface holds nothing but background, so everything must be painted again; the region
    // is in widget coordinates, not device pixels.
    dirty = QRegion(w->rect());
}

CWnd::Impl* WndBridge::NewImpl(CWnd* owner)
{
    auto* impl = new CWnd::Impl;
    impl->owner = owner;
    return impl;
}

// ---- life cycle ----

CWnd::CWnd() : m_pImpl(WndBridge::NewImpl(this)) {}

CWnd::~CWnd()
{
    // Read before Detach, which clears the pointer. The widget is deleted later because this
    // destructor may be running inside one of its own events. OnDestroy and PostNcDestroy are not
    // called from here.
    QWidget* w = m_pImpl->widget.data();
    m_pImpl->Detach();
    if (w)
        w->deleteLater();
    delete m_pImpl;
}

BOOL CWnd::Create(const char*, const char* lpszWindowName, DWORD dwStyle, const CRect& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // An object holds one window at a time; a second Create fails and leaves the first untouched.
    if (IsWindow())
        return FALSE;
    QWidget* parent = Impl::WidgetOf(pParentWnd);
    Qt::WindowFlags flags;
    // A child style without a parent widget also ends up as a top-level window.
    if (!(dwStyle & WS_CHILD) || !parent)
        flags = Qt::Window;
    auto* w = new HostWidget(m_pImpl, parent, flags);
    m_pImpl->Attach(w);
    m_pImpl->ctrlId = int(nID);
    m_pImpl->style = dwStyle;
    m_pImpl->text = lpszWindowName ? lpszWindowName : "";
    if (!(dwStyle & WS_CHILD))
        w->setWindowTitle(ToQString(m_pImpl->text));
    if (!rect.IsRectNull())
        w->setGeometry(ToQRect(rect));
    if (dwStyle & WS_DISABLED)
        w->setEnabled(false);
    if (dwStyle & WS_HSCROLL)
        m_pImpl->ScrollBar(SB_HORZ);
    if (dwStyle & WS_VSCROLL)
        m_pImpl->ScrollBar(SB_VERT);
    CREATESTRUCT cs;
    cs.pParent = pParentWnd;
    cs.style = dwStyle;
    cs.rect = rect;
    cs.id = nID;
    cs.name = m_pImpl->text;
    cs.lpCreateParams = pContext;
    // The handler sees the window with its style, id, text and place set, but not yet shown by
    // this function. A result of -1 undoes the creation through DestroyWindow, so OnDestroy and
    // PostNcDestroy run in that case too.
    if (OnCreate(&cs) == -1) {
        DestroyWindow();
        return FALSE;
    }
    if (dwStyle & WS_VISIBLE)
        w->show();
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    QWidget* w = m_pImpl->widget.data();
    if (!w)
        return FALSE;
    // Called while the widget is still attached, so a handler can still reach the window and its
    // children.
    OnDestroy();
    // Children first go through their own destruction, innermost last.
    const QList<QWidget*> children = w->findChildren<QWidget*>();
    // The list holds descendants at all depths. Destroying a child detaches its own descendants
    // first, so their later entries find no CWnd and are skipped; deleteLater keeps those widgets
    // in memory meanwhile.
    for (QWidget* child : children) {
        CWnd* cw = Impl::FromWidget(child);
        if (cw && cw != this && cw->IsWindow())
            cw->DestroyWindow();
    }
    m_pImpl->Detach();
    w->hide();
    w->deleteLater();
    // An override may delete this object, so no member may be used after this call.
    PostNcDestroy();
    return TRUE;
}

void WndBridge::Destroyed(CWnd* w)
{
    w->m_pImpl->Detach();
}

BOOL CWnd::IsWindow() const
{
    return !m_pImpl->widget.isNull();
}

void CWnd::AttachImpl(Impl* pOther)
{
    QWidget* w = pOther->widget.data();
    if (!w)
        return;
    int id = pOther->ctrlId;
    DWORD style = pOther->style;
    // The window text of a control without a text widget (buttons, statics)
    // goes with the control.
    CString text = pOther->text;
    // The old owner must let go before the new one attaches: done the other way round, its Detach
    // would remove the event filter that Attach had just installed. Its timers are killed and not
    // carried over.
    pOther->Detach();
    m_pImpl->Detach();
    m_pImpl->Attach(w);
    m_pImpl->ctrlId = id;
    m_pImpl->style = style;
    m_pImpl->text = text;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pCtl, BOOL bPrevious) const
{
    QWidget* self = m_pImpl->widget.data();
    QWidget* start = Impl::WidgetOf(pCtl);
    if (!self || !start)
        return nullptr;
    // Qt's focus chain is a ring through the whole top-level window, so widgets outside this
    // dialog turn up and are filtered out. Coming back to the start means no other control
    // qualifies, and the result is null.
    for (QWidget* w = start;;) {
        w = bPrevious ? w->previousInFocusChain() : w->nextInFocusChain();
        if (!w || w == start)
            return nullptr;
        CWnd* cw = Impl::FromWidget(w);
        if (cw && cw != this && self->isAncestorOf(w) && w->isEnabled() && w->isVisible() &&
            (w->focusPolicy() & Qt::TabFocus))
            return cw;
    }
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    QWidget* w = m_pImpl->widget.data();
    if (!w)
        return nullptr;
    // Searches all depths, so a control inside a nested panel is found as well. When an id occurs
    // twice, the first match in the list wins.
    const QList<QWidget*> children = w->findChildren<QWidget*>();
    for (QWidget* child : children) {
        CWnd* cw = Impl::FromWidget(child);
        if (cw && cw != this && cw->m_pImpl->ctrlId == nID)
            return cw;
    }
    return nullptr;
}

int CWnd::GetDlgCtrlID() const { return m_pImpl->ctrlId; }
void CWnd::SetDlgCtrlID(int nID) { m_pImpl->ctrlId = nID; }

CWnd* CWnd::GetParent() const
{
    QWidget* w = m_pImpl->widget.data();
    // Widgets without a CWnd are skipped on the way up. A top-level window created with a parent
    // returns that parent.
    return w ? Impl::FromWidgetOrAncestor(w->parentWidget()) : nullptr;
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    // The walk starts at the parent, so a window is not its own child.
    for (CWnd* p = pWnd ? pWnd->GetParent() : nullptr; p; p = p->GetParent())
        if (p == this)
            return TRUE;
    return FALSE;
}

CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* p = GetParent(); p; p = p->GetParent())
        if (CFrameWnd* frame = DYNAMIC_DOWNCAST(CFrameWnd, p))
            return frame;
    return nullptr;
}

CWnd* CWnd::GetTopLevelParent() const
{
    QWidget* w = m_pImpl->widget.data();
    // May return this window itself, when it is already top-level.
    return w ? Impl::FromWidgetOrAncestor(w->window()) : nullptr;
}

DWORD CWnd::GetStyle() const
{
    // The visible and disabled bits are read from the widget, since the stored ones are not kept
    // up to date by ShowWindow and EnableWindow.
    DWORD style = m_pImpl->style & ~(WS_VISIBLE | WS_DISABLED);
    if (IsWindowVisible())
        style |= WS_VISIBLE;
    if (IsWindow() && !IsWindowEnabled())
        style |= WS_DISABLED;
    return style;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd)
{
    // Removal comes first, so a bit named in both masks ends up set. For example, 5 with 4 removed
    // and 2 added gives 3. The widget itself is not changed: adding WS_VISIBLE here shows nothing.
    m_pImpl->style = (m_pImpl->style & ~dwRemove) | dwAdd;
    return IsWindow();
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd)
{
    m_pImpl->exStyle = (m_pImpl->exStyle & ~dwRemove) | dwAdd;
    return IsWindow();
}

DWORD CWnd::GetExStyle() const { return m_pImpl->exStyle; }

// ---- state ----

BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget* w = m_pImpl->widget.data();
    if (!w)
        return FALSE;
    if (!OnGuiThread()) {
        // A worker asks (a link layer hiding its progress window): the GUI
        // thread does it, since widgets belong to that thread alone.
        PostToGuiThread(this, kShowWindowMessage, WPARAM(nCmdShow), 0);
        // The request is merely posted at this point, so the worker does not learn whether the
        // window was visible.
        return FALSE;
    }
    BOOL wasVisible = w->isVisible();
    switch (nCmdShow) {
    case SW_HIDE: w->hide(); break;
    case SW_SHOWMAXIMIZED:
        if (w->isWindow()) {
            // Fill the work area even where no window manager maximises.
            if (QScreen* screen = w->screen())
                w->setGeometry(screen->availableGeometry());
            w->showMaximized();
        } else {
            w->show();
        }
        break;
    case SW_SHOWMINIMIZED: w->showMinimized(); break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
        w->setAttribute(Qt::WA_ShowWithoutActivating);
        w->show();
        break;
    case SW_RESTORE: w->showNormal(); break;
    default: w->show(); break;
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    QWidget* w = m_pImpl->widget.data();
    return w && w->isVisible();
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    QWidget* w = m_pImpl->widget.data();
    if (!w)
        return FALSE;
    // The result tells whether the window was disabled before the call. Qt also reports a widget
    // as disabled when its parent is.
    BOOL wasDisabled = !w->isEnabled();
    w->setEnabled(bEnable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    QWidget* w = m_pImpl->widget.data();
    return w && w->isEnabled();
}

void CWnd::SetWindowText(const char* lpszString)
{
    // An override that returns TRUE has dealt with the text itself, and the default, including the
    // stored copy, is skipped. It can call DefSetWindowText without coming back here.
    if (!OnSetText(lpszString ? lpszString : ""))
        DefSetWindowText(lpszString);
}

BOOL CWnd::OnSetText(const char*)
{
    return FALSE;
}

void CWnd::DefSetWindowText(const char* lpszString)
{
    CString text(lpszString ? lpszString : "");
    // Kept even without a widget, and it is what GetWindowText returns for widgets whose text is
    // not read live.
    m_pImpl->text = text;
    QWidget* w = m_pImpl->widget.data();
    if (!w)
        return;
    QString q = ToQTextLines(text);
    if (IpAddressSetWindowText(w, text))
        return;
    // The widget's type decides where the text goes. Labels lose their ampersands, so "&Name"
    // shows as "Name"; buttons and group boxes keep them as shortcut marks.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(q);
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
        pe->setPlainText(q);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(q);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(q);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(q.remove(QLatin1Char('&')));
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // The text of a fixed list is its selection, so setting it has no effect on what such a
        // box shows.
        if (c->isEditable())
            c->setEditText(q);
    } else if (w->isWindow())
        w->setWindowTitle(q);
}

void CWnd::GetWindowText(CString& rString) const
{
    QWidget* w = m_pImpl->widget.data();
    QString q;
    bool fromWidget = true;
    // Edits and combo boxes are read live, because the user may have changed them since the text
    // was set. Multi-line text gets its line ends back as carriage return and line feed.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        q = e->text();
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
        q = pe->toPlainText().replace(QLatin1String("\n"), QLatin1String("\r\n"));
    else if (auto* c = qobject_cast<QComboBox*>(w))
        q = c->currentText();
    else
        fromWidget = false;
    if (w && !fromWidget && IpAddressWindowText(w, rString))
        return;
    rString = fromWidget ? FromQString(q) : m_pImpl->text;
}

BOOL WindowTextFitsCodePage(const CWnd* pWnd)
{
    QWidget* w = CWnd::Impl::WidgetOf(pWnd);
    QString shown;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        shown = e->text();
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
        shown = pe->toPlainText();
    else
        return TRUE;
    // Converts the text to the program's encoding and back; a character that does not survive the
    // trip makes the two differ.
    return ToQString(FromQString(shown)) == shown;
}

int CWnd::GetWindowTextLength() const
{
    // Counts the text as GetWindowText returns it, so "a" and "b" on two lines of a multi-line
    // edit have length 4.
    CString text;
    GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetFont(CFont* pFont, BOOL)
{
    m_pImpl->font = pFont;
    // A null font leaves the widget with the font it has.
    if (QWidget* w = m_pImpl->widget.data())
        if (pFont)
            w->setFont(ToQFont(*pFont));
}

// ---- geometry ----

// A window of fixed size (a dialog) still takes the sizes the program gives it.
static void ResizeWidget(QWidget* w, int cx, int cy)
{
    // Negative sizes are raised to zero. Equal minimum and maximum sizes are how Qt holds a fixed
    // size, and a plain resize would be clamped to them, so both limits move along: a dialog fixed
    // at 300 by 200 can become 400 by 250 and stays fixed.
    QSize size(qMax(0, cx), qMax(0, cy));
    if (w->minimumSize() == w->maximumSize())
        w->setFixedSize(size);
    else
        w->resize(size);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL)
{
    if (QWidget* w = m_pImpl->widget.data()) {
        w->move(x, y);
        ResizeWidget(w, nWidth, nHeight);
    }
}

void CWnd::MoveWindow(const CRect& rect, BOOL bRepaint)
{
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    QWidget* w = m_pImpl->widget.data();
    if (!w)
        return FALSE;
    if (!(nFlags & SWP_NOMOVE))
        w->move(x, y);
    if (!(nFlags & SWP_NOSIZE))
        ResizeWidget(w, cx, cy);
    // A null pWndInsertAfter means the top. A window that is not a sibling gives FALSE; by then
    // the move and resize have been done, while the show and hide flags below are not reached.
    if (!(nFlags & SWP_NOZORDER)) {
        // Only the top of the stack or a place under a sibling can be had.
        QWidget* below = Impl::WidgetOf(pWndInsertAfter);
        if (!pWndInsertAfter)
            w->raise();
        else if (below && below->parentWidget() == w->parentWidget())
            w->stackUnder(below);
        else
            return FALSE;
    }
    if (nFlags & SWP_SHOWWINDOW)
        w->show();
    if (nFlags & SWP_HIDEWINDOW)
        w->hide();
    return TRUE;
}

namespace {
// A work area headless tests give in place of the screen's; empty when none.
CRect g_simulatedWorkArea;
} // namespace

void SimulateWorkArea(const CRect& area)
{
    g_simulatedWorkArea = area;
}

void CWnd::GetWorkArea(CRect* lpRect) const
{
    if (!g_simulatedWorkArea.IsRectEmpty()) {
        *lpRect = g_simulatedWorkArea;
        return;
    }
    QWidget* w = m_pImpl->widget.data();
    // Without a widget the primary screen serves, and without any screen a fixed size does.
    QScreen* screen = w ? w->screen() : QGuiApplication::primaryScreen();
    *lpRect = FromQRect(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768));
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    QWidget* w = m_pImpl->widget.data();
    if (!w)
        return;
    QWidget* over = Impl::WidgetOf(pAlternateOwner);
    // With no alternate owner given, the parent is used, and without a parent the screen's free
    // area.
    if (!over)
        over = w->parentWidget();
    QRect area = over ? QRect(over->mapToGlobal(QPoint(0, 0)), over->size())
                      : (w->screen() ? w->screen()->availableGeometry() : QRect(0, 0, 1024, 768));
    // Worked out in screen coordinates. A parent at (100, 100) of 400 by 300 has its centre at
    // (299, 249), as QRect's right and bottom edges lie one pixel inside; a window of 200 by 100
    // then goes to (199, 199).
    QPoint topLeft = area.center() - QPoint(w->width() / 2, w->height() / 2);
    // move takes parent coordinates for a child. The parent exists here, since a widget without
    // one is always a window in Qt.
    if (!w->isWindow())
        topLeft = w->parentWidget()->mapFromGlobal(topLeft);
    w->move(topLeft);
}

void CWnd::GetClientRect(CRect* lpRect) const
{
    *lpRect = FromQRect(m_pImpl->ClientRect());
}

void CWnd::GetWindowRect(CRect* lpRect) const
{
    QWidget* w = m_pImpl->widget.data();
    if (!w) {
        *lpRect = CRect();
        return;
    }
    // For a top-level window the title bar and borders are included.
    QRect frame = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    *lpRect = FromQRect(frame);
}

void CWnd::ClientToScreen(CPoint* lpPoint) const
{
    if (QWidget* w = m_pImpl->widget.data())
        *lpPoint = FromQPoint(w->mapToGlobal(ToQPoint(*lpPoint)));
}

void CWnd::ClientToScreen(CRect* lpRect) const
{
    // Maps just the corner and shifts the rectangle, so its size cannot change. With the client
    // origin at (100, 200) on screen, (10, 20, 60, 50) becomes (110, 220, 160, 250).
    CPoint tl = lpRect->TopLeft();
    ClientToScreen(&tl);
    lpRect->OffsetRect(tl.x - lpRect->left, tl.y - lpRect->top);
}

void CWnd::ScreenToClient(CPoint* lpPoint) const
{
    if (QWidget* w = m_pImpl->widget.data())
        *lpPoint = FromQPoint(w->mapFromGlobal(ToQPoint(*lpPoint)));
}

void CWnd::ScreenToClient(CRect* lpRect) const
{
    CPoint tl = lpRect->TopLeft();
    ScreenToClient(&tl);
    lpRect->OffsetRect(tl.x - lpRect->left, tl.y - lpRect->top);
}

// ---- painting ----

void CWnd::Invalidate(BOOL bErase)
{
    InvalidateRect(nullptr, bErase);
}

void CWnd::InvalidateRect(const CRect* lpRect, BOOL)
{
    if (!OnGuiThread()) {
        // Another thread asks: the GUI thread does it when it gets there.
        PostToGuiThread(this, kInvalidateMessage, 0, 0);
        // The rectangle is not sent along with the posted message.
        return;
    }
    QWidget* w = m_pImpl->widget.data();
    if (!w)
        return;
    QRect r = lpRect ? ToQRect(*lpRect) : w->rect();
    // Recorded twice: in our own region, which says what to draw into the surface, and with Qt,
    // which later shows it.
    m_pImpl->dirty += r;
    w->update(r);
}

void CWnd::UpdateWindow()
{
    QWidget* w = m_pImpl->widget.data();
    // Windows without a retained surface wait for the toolkit's normal repaint.
    if (!w || !m_pImpl->retained || m_pImpl->dirty.isEmpty())
        return;
    // Painted into the surface now, shown when the toolkit next shows it;
    // so a hidden or off-screen window is brought up to date as well.
    m_pImpl->PaintDirty();
    w->update();
}

void CWnd::RedrawWindow()
{
    Invalidate();
    UpdateWindow();
}

// ---- input ----

CWnd* CWnd::SetFocus()
{
    // Read before the focus moves, since the previous holder is the result.
    CWnd* old = GetFocus();
    if (QWidget* w = m_pImpl->widget.data()) {
        // The wider policy stays, so Tab and clicks reach the window from now on, and
        // GetNextDlgTabItem can return it.
        if (w->focusPolicy() == Qt::NoFocus)
            w->setFocusPolicy(Qt::StrongFocus);
        w->setFocus(Qt::OtherFocusReason);
    }
    return old;
}

CWnd* CWnd::GetFocus()
{
    return Impl::FromWidgetOrAncestor(QApplication::focusWidget());
}

// Remembers the active window, or the fallback's top-level window when none is active, for the
// destructor to activate again if it is still visible.
ActiveWindowKeeper::ActiveWindowKeeper(QWidget* fallback) : m_owner(QApplication::activeWindow())
{
    if (!m_owner && fallback)
        m_owner = fallback->window();
}

ActiveWindowKeeper::~ActiveWindowKeeper()
{
    if (m_owner && m_owner->isVisible())
        m_owner->activateWindow();
}

CWnd* CWnd::GetActiveWindow()
{
    // No climbing to ancestors here: an active window without a CWnd gives null.
    return Impl::FromWidget(QApplication::activeWindow());
}

CWnd* CWnd::SetCapture()
{
    CWnd* old = g_pCapture;
    g_pCapture = this;
    if (QWidget* w = m_pImpl->widget.data())
        w->grabMouse();
    return old;
}

BOOL CWnd::ReleaseCapture()
{
    if (!g_pCapture)
        return TRUE;
    // Releases whichever window holds the capture, whatever object the call was made through.
    // Detach clears the pointer, so it does not outlive its window.
    if (QWidget* w = g_pCapture->m_pImpl->widget.data())
        w->releaseMouse();
    g_pCapture = nullptr;
    return TRUE;
}

CWnd* CWnd::GetCapture()
{
    return g_pCapture;
}

static QCursor CursorFor(UINT nCursor)
{
    switch (nCursor) {
    case IDC_ARROW: return QCursor(Qt::ArrowCursor);
    case IDC_IBEAM: return QCursor(Qt::IBeamCursor);
    case IDC_WAIT: return QCursor(Qt::WaitCursor);
    case IDC_CROSS: return QCursor(Qt::CrossCursor);
    case IDC_SIZEALL: return QCursor(Qt::SizeAllCursor);
    case IDC_SIZENWSE: return QCursor(Qt::SizeFDiagCursor);
    case IDC_SIZENESW: return QCursor(Qt::SizeBDiagCursor);
    case IDC_SIZEWE: return QCursor(Qt::SizeHorCursor);
    case IDC_SIZENS: return QCursor(Qt::SizeVerCursor);
    case IDC_NO: return QCursor(Qt::ForbiddenCursor);
    case IDC_HAND: return QCursor(Qt::PointingHandCursor);
    default: break;
    }
    // Other ids are looked up in the program's resources, and the hot spot goes along so that
    // clicks land where the picture points. An unknown id falls back to the arrow.
    const CursorImage* image = ResourceLoadCursor(nCursor);
    if (!image)
        return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(ToQImage(image->image)), image->hotSpot.x, image->hotSpot.y);
}

void CWnd::SetCursor(UINT nCursor)
{
    m_pImpl->cursorId = nCursor;
    if (QWidget* w = m_pImpl->widget.data())
        w->setCursor(CursorFor(nCursor));
}

BOOL GetCursorPos(CPoint* lpPoint)
{
    if (!lpPoint)
        return FALSE;
    *lpPoint = FromQPoint(QCursor::pos());
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    // Some display servers refuse to move the pointer: say so.
    QCursor::setPos(x, y);
    // Qt reports no failure, so the position is read back and compared.
    return QCursor::pos() == QPoint(x, y);
}

CMenu* CWnd::GetMenu() const
{
    return nullptr;
}

// ---- default handlers ----

int CWnd::OnCreate(LPCREATESTRUCT) { return 0; }
void CWnd::OnDestroy() {}
void CWnd::PostNcDestroy() {}
void CWnd::OnSize(UINT, int, int) {}
void CWnd::OnTimer(UINT_PTR) {}
// Closing destroys the window unless an override decides otherwise, which is the place to ask
// about unsaved work.
void CWnd::OnClose() { DestroyWindow(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { Default(); return FALSE; }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
// Handles nothing by itself, it just sets a flag. An input handler overridden without calling its
// base version or Default leaves the flag unset.
void CWnd::Default() { m_pImpl->defaultRequested = true; }

void CWnd::DeleteObjectLater()
{
    // Runs once control is back in the event loop, so a handler of this object can finish first.
    // The application is the context, not the widget, so the deletion still happens after the
    // widget has gone. The object must come from new.
    QTimer::singleShot(0, QCoreApplication::instance(), [this]() { delete this; });
}

int CWnd::MessageBox(const char* lpszText, const char* lpszCaption, UINT nType)
{
    // A null caption becomes the application's title; an empty one is passed on as it is.
    return ModalHost::Current()->MessageBox(lpszText ? lpszText : "",
                                            lpszCaption ? CString(lpszCaption) : AfxGetAppTitle(),
                                            nType);
}
