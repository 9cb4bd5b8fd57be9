// Synchronisation on the standard library. The recursive mutex is built on
// a plain mutex and a condition so that it can tell who owns it: a release
// by another thread is refused instead of being undefined behaviour.
#include "platform/Sync.h"

#include <chrono>

namespace {

// Waits on the condition until the predicate holds or the time-out passes.
template <typename Predicate>
BOOL WaitFor(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
             DWORD timeoutMs, Predicate ready)
{
    // INFINITE is split off because as a millisecond count it would be an ordinary finite
    // time-out. Otherwise the predicate's last value decides, so a time-out of 0 still succeeds
    // when the condition already holds.
    if (timeoutMs == INFINITE) {
        condition.wait(lock, ready);
        return TRUE;
    }
    return condition.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
}

} // namespace

BOOL CRecursiveMutex::Lock(DWORD timeoutMs)
{
    std::thread::id me = std::this_thread::get_id();
    std::unique_lock<std::mutex> lock(m_guard);
    // The owner only goes one level deeper: two Lock calls need two Unlock calls before another
    // thread gets in.
    if (m_count > 0 && m_owner == me) {
        ++m_count;
        return TRUE;
    }
    // Waiting releases m_guard, which protects only the owner and the count, so the owner can
    // still enter Unlock.
    if (!WaitFor(m_released, lock, timeoutMs, [this] { return m_count == 0; }))
        return FALSE;
    m_owner = me;
    m_count = 1;
    return TRUE;
}

BOOL CRecursiveMutex::Unlock()
{
    std::unique_lock<std::mutex> lock(m_guard);
    if (m_count == 0 || m_owner != std::this_thread::get_id())
        return FALSE;
    if (--m_count == 0) {
        m_owner = std::thread::id();
        // The guard is released first so that the woken thread need not block on it; one waiter is
        // enough, as only one can take the mutex.
        lock.unlock();
        m_released.notify_one();
    }
    return TRUE;
}

BOOL CRecursiveMutex::IsOwnedByCurrentThread() const
{
    std::lock_guard<std::mutex> lock(m_guard);
    return m_count > 0 && m_owner == std::this_thread::get_id();
}

CSingleLock::CSingleLock(CRecursiveMutex* mutex, BOOL initialLock) : m_mutex(mutex)
{
    if (initialLock)
        Lock();
}

CSingleLock::~CSingleLock()
{
    Unlock();
}

BOOL CSingleLock::Lock(DWORD timeoutMs)
{
    // A lock already held is not taken again, so this object adds at most one level and the single
    // Unlock in the destructor balances it. With a null mutex m_locked stays FALSE.
    if (!m_locked && m_mutex)
        m_locked = m_mutex->Lock(timeoutMs);
    return m_locked;
}

BOOL CSingleLock::Unlock()
{
    if (!m_locked)
        return FALSE;
    m_locked = FALSE;
    return m_mutex->Unlock();
}

CEvent::CEvent(BOOL initiallySignalled, BOOL manualReset)
    : m_signalled(initiallySignalled), m_manualReset(manualReset)
{
}

BOOL CEvent::SetEvent()
{
    {
        std::lock_guard<std::mutex> lock(m_guard);
        m_signalled = TRUE;
    }
    if (m_manualReset)
        m_changed.notify_all();
    else
        m_changed.notify_one();
    return TRUE;
}

BOOL CEvent::ResetEvent()
{
    std::lock_guard<std::mutex> lock(m_guard);
    m_signalled = FALSE;
    return TRUE;
}

DWORD CEvent::Wait(DWORD timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_guard);
    if (!WaitFor(m_changed, lock, timeoutMs, [this] { return m_signalled != FALSE; }))
        return WAIT_TIMEOUT;
    // Taking the signal under the same guard lets one waiter through per signal; two SetEvent
    // calls before a Wait still release just one.
    if (!m_manualReset)
        m_signalled = FALSE;
    return WAIT_OBJECT_0;
}

// Shared with the running thread, which may outlive a moved-from handle.
struct CWorkerThread::State {
    std::mutex guard;
    std::condition_variable ended;
    BOOL active = TRUE;
    DWORD exitCode = STILL_ACTIVE;
};

CWorkerThread::~CWorkerThread()
{
    // Destroying a joinable std::thread terminates the program, so this blocks until the function
    // has returned.
    WaitForEnd(INFINITE);
}

BOOL CWorkerThread::Begin(Function function)
{
    if (!function || IsActive())
        return FALSE;
    // A finished thread stays joinable until joined, and assigning over it would terminate the
    // program.
    if (m_thread.joinable())
        m_thread.join();
    std::shared_ptr<State> state = std::make_shared<State>();
    try {
        // The lambda holds its own reference to the state and never uses this, so the handle may
        // be moved while it runs.
        m_thread = std::thread([state, function] {
            DWORD code = function();
            std::lock_guard<std::mutex> lock(state->guard);
            state->exitCode = code;
            state->active = FALSE;
            state->ended.notify_all();
        });
    } catch (const std::system_error&) {
        return FALSE;
    }
    // Set only after a successful start: a failed one leaves the previous run's state and exit
    // code in place.
    m_state = state;
    return TRUE;
}

BOOL CWorkerThread::Begin(ThreadProc proc, void* param)
{
    if (!proc)
        return FALSE;
    return Begin([proc, param] { return DWORD(proc(param)); });
}

BOOL CWorkerThread::IsActive() const
{
    if (!m_state)
        return FALSE;
    std::lock_guard<std::mutex> lock(m_state->guard);
    return m_state->active;
}

DWORD CWorkerThread::GetExitCode() const
{
    if (!m_state)
        return 0;
    std::lock_guard<std::mutex> lock(m_state->guard);
    return m_state->exitCode;
}

DWORD CWorkerThread::WaitForEnd(DWORD timeoutMs)
{
    if (!m_state)
        return WAIT_OBJECT_0;
    {
        std::unique_lock<std::mutex> lock(m_state->guard);
        if (!WaitFor(m_state->ended, lock, timeoutMs, [this] { return !m_state->active; }))
            return WAIT_TIMEOUT;
    }
    if (m_thread.joinable())
        m_thread.join();
    return WAIT_OBJECT_0;
}

void Sleep(DWORD ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

DWORD GetTickCount()
{
    using namespace std::chrono;
    // The cast keeps the low bits, so the count wraps; unsigned subtraction of two readings still
    // gives the time between them across one wrap.
    return DWORD(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

LONGLONG QueryPerformanceCounter()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

LONGLONG QueryPerformanceFrequency()
{
    // Matches the nanosecond counter: a difference of 2,500,000 counts is 2.5 ms.
    return 1000000000LL;
}
