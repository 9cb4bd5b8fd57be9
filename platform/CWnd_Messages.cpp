// Messages and timers of windows: sent messages run the window procedure,
// posted ones queue to the GUI thread from any thread (a message for a window
// gone meanwhile, or re-created at the same address, is dropped), timers
// deliver OnTimer by id on the GUI thread.
#include "platform/CCmdUI.h"
#include "platform/CWinApp.h"
#include "platform/CWnd.h"
#include "platform/Sync.h"
#include "platform/qt/WndImpl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace {

// Every window with a widget has a generation, new at each creation: a
// posted message carries the one it was posted to, so a window destroyed
// and made again at the same address never receives it. Any thread reads.
std::mutex g_generationMutex;
std::unordered_map<const CWnd*, quint64> g_generations;
quint64 g_nextGeneration = 0;

quint64 GenerationOf(const CWnd* wnd)
{
    std::lock_guard<std::mutex> lock(g_generationMutex);
    auto it = g_generations.find(wnd);
    return it == g_generations.end() ? 0 : it->second;
}

// A message posted to a window, delivered on the GUI thread.
class PostedMessage : public QEvent {
public:
    static QEvent::Type Kind()
    {
        static int kind = QEvent::registerEventType();
        return QEvent::Type(kind);
    }
    PostedMessage(CWnd* w, quint64 g, UINT m, WPARAM wp, LPARAM lp)
        : QEvent(Kind()), wnd(w), generation(g), message(m), wParam(wp), lParam(lp) {}
    CWnd* wnd;
    quint64 generation;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Qt's event queue hands a posted event from the worker to the GUI thread
// under its own lock, which the thread sanitizer cannot see inside the
// uninstrumented library; these two marks tell it the hand-off happened.
void MarkPosted(QEvent* e)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(e);
#else
    (void)e;
#endif
}

void MarkReceived(QEvent* e)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(e);
#else
    (void)e;
#endif
}

// Posts an event made on any thread to the GUI thread's pump.
void PostToPump(QObject* pump, QEvent* e)
{
    MarkPosted(e);
    QCoreApplication::postEvent(pump, e);
}

// A function posted to run on the GUI thread.
class PostedTask : public QEvent {
public:
    static QEvent::Type Kind()
    {
        static int kind = QEvent::registerEventType();
        return QEvent::Type(kind);
    }
    explicit PostedTask(std::function<void()> t) : QEvent(Kind()), task(std::move(t)) {}
    std::function<void()> task;
};

// Posted messages and tasks that arrive while blocking work only lets the
// windows paint: each would run a command or a handler in the middle of that
// work. They are posted again, in their order, once it has ended.
int g_paintOnlyDepth = 0;
std::vector<QEvent*> g_heldBack;

bool HoldBack(QEvent* e)
{
    if (e->type() == PostedTask::Kind()) {
        g_heldBack.push_back(new PostedTask(static_cast<PostedTask*>(e)->task));
        return true;
    }
    if (e->type() != PostedMessage::Kind())
        return false;
    auto* pm = static_cast<PostedMessage*>(e);
    g_heldBack.push_back(new PostedMessage(pm->wnd, pm->generation, pm->message, pm->wParam, pm->lParam));
    return true;
}

// Lives on the GUI thread; posted messages go through it so a worker never
// touches a widget, and a message for a window gone meanwhile is dropped.
class MessagePump : public QObject {
public:
    bool event(QEvent* e) override
    {
        MarkReceived(e);
        if (WorkHeldBack() && HoldBack(e))
            return true;
        if (e->type() == PostedTask::Kind()) {
            static_cast<PostedTask*>(e)->task();
            return true;
        }
        if (e->type() != PostedMessage::Kind())
            return QObject::event(e);
        auto* pm = static_cast<PostedMessage*>(e);
        if (GenerationOf(pm->wnd) == pm->generation && CWnd::Impl::IsLive(pm->wnd))
            pm->wnd->SendMessage(pm->message, pm->wParam, pm->lParam);
        return true;
    }
};

std::atomic<MessagePump*> g_pump{ nullptr };

MessagePump* Pump()
{
    return g_pump.load();
}

}  // namespace

// Made on the GUI thread when the toolkit starts, before any worker posts.
void WndInitMessagePump()
{
    if (!g_pump.load() && QCoreApplication::instance())
        g_pump.store(new MessagePump);
}

bool OnGuiThread()
{
    return QCoreApplication::instance() &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

void WndBeginGeneration(const CWnd* wnd)
{
    std::lock_guard<std::mutex> lock(g_generationMutex);
    g_generations[wnd] = ++g_nextGeneration;
}

void WndEndGeneration(const CWnd* wnd)
{
    std::lock_guard<std::mutex> lock(g_generationMutex);
    g_generations.erase(wnd);
}

BOOL PostToGuiThread(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MessagePump* pump = Pump();
    const quint64 generation = GenerationOf(wnd);
    if (!pump || generation == 0)
        return FALSE;
    PostToPump(pump, new PostedMessage(wnd, generation, message, wParam, lParam));
    return TRUE;
}

BOOL PostTaskToGuiThread(std::function<void()> task)
{
    MessagePump* pump = Pump();
    if (!pump || !task)
        return FALSE;
    PostToPump(pump, new PostedTask(std::move(task)));
    return TRUE;
}

BOOL WaitWhilePumping(const std::function<BOOL()>& done, DWORD timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    const bool pump = OnGuiThread();
    while (!done()) {
        if (clock.elapsed() >= qint64(timeoutMs))
            return FALSE;
        if (pump)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return TRUE;
}

namespace {

// A window closed while blocking work runs would take away what that work
// uses: the request is refused, and the user may close it afterwards.
class CloseHeldBack : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        return true;
    }
};

void PostHeldBackWork()
{
    std::vector<QEvent*> held;
    held.swap(g_heldBack);
    for (QEvent* e : held)
        PostToPump(Pump(), e);
}

} // namespace

bool WorkHeldBack()
{
    return g_paintOnlyDepth > 0;
}

void LetWindowsPaint()
{
    if (!OnGuiThread())
        return;
    CloseHeldBack filter;
    QCoreApplication::instance()->installEventFilter(&filter);
    ++g_paintOnlyDepth;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --g_paintOnlyDepth;
    QCoreApplication::instance()->removeEventFilter(&filter);
    if (g_paintOnlyDepth == 0)
        PostHeldBackWork();
}

// ---- timers ----

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*)
{
    QWidget* w = m_pImpl->widget.data();
    if (!w || !OnGuiThread())
        return 0;
    auto it = m_pImpl->timers.find(nIDEvent);
    if (it != m_pImpl->timers.end()) {
        w->killTimer(it.value());
        m_pImpl->timers.erase(it);
    }
    int qtId = w->startTimer(int(nElapse), Qt::PreciseTimer);
    if (qtId == 0)
        return 0;
    m_pImpl->timers.insert(nIDEvent, qtId);
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    QWidget* w = m_pImpl->widget.data();
    auto it = m_pImpl->timers.find(nIDEvent);
    if (!w || it == m_pImpl->timers.end())
        return FALSE;
    w->killTimer(it.value());
    m_pImpl->timers.erase(it);
    return TRUE;
}

// ---- messages ----

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kInvalidateMessage) {
        Invalidate();
        return 0;
    }
    if (message == kShowWindowMessage)
        return ShowWindow(int(wParam));
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (OnGuiThread() && !IsWindow())
        return FALSE;
    return PostToGuiThread(this, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: return OnCommand(wParam, lParam);
    case WM_TIMER: OnTimer(UINT_PTR(wParam)); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_SIZE: OnSize(UINT(wParam), LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam))); return 0;
    case WM_KEYDOWN: OnKeyDown(UINT(wParam), LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam))); return 0;
    case WM_KEYUP: OnKeyUp(UINT(wParam), LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam))); return 0;
    case WM_CHAR: OnChar(UINT(wParam), LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam))); return 0;
    default: break;
    }
    LRESULT result = 0;
    OnMapMessage(message, wParam, lParam, &result);
    return result;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(DWORD(wParam));
    int nCode = HIWORD(DWORD(wParam));
    if (nCode == CN_COMMAND && lParam == 0) {
        // A menu or accelerator command whose item is disabled does not run.
        CCmdUI state;
        state.m_nID = nID;
        if (OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state) && state.m_bEnableChanged &&
            !state.m_bEnabled)
            return TRUE;
    }
    // A control's notification is first offered back to the control, so a
    // control class can handle its own events before its parent sees them.
    if (nCode != CN_COMMAND || lParam != 0)
        if (CWnd* control = GetDlgItem(int(nID)))
            if (control->OnReflectedNotify(UINT(nCode)))
                return TRUE;
    return OnCmdMsg(nID, nCode, nullptr);
}

