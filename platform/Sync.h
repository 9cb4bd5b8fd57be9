// Threads and their synchronisation, with the framework's semantics: a
// recursive mutex owned per thread, events with time-outs, a worker thread
// whose exit code reads STILL_ACTIVE while it runs, and the clocks.
#pragma once

#include "platform/Types.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD STILL_ACTIVE = 259;

// Lock counts recursion; only the owning thread can release. An Unlock by a
// thread that does not own the mutex changes nothing and returns FALSE.
class CRecursiveMutex {
public:
    // TRUE once owned; FALSE when the time-out (ms) passed first.
    BOOL Lock(DWORD timeoutMs = INFINITE);
    BOOL TryLock(DWORD timeoutMs = 0) { return Lock(timeoutMs); }
    BOOL Unlock();
    BOOL IsOwnedByCurrentThread() const;

private:
    mutable std::mutex m_guard;
    std::condition_variable m_released;
    std::thread::id m_owner;
    int m_count = 0;
};

// Holds a CRecursiveMutex for a scope.
class CSingleLock {
public:
    explicit CSingleLock(CRecursiveMutex* mutex, BOOL initialLock = FALSE);
    ~CSingleLock();
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;
    BOOL Lock(DWORD timeoutMs = INFINITE);
    BOOL Unlock();
    BOOL IsLocked() const { return m_locked; }

private:
    CRecursiveMutex* m_mutex;
    BOOL m_locked = FALSE;
};

// An auto-reset event lets one waiter through per SetEvent and resets
// itself; a manual-reset event stays signalled until ResetEvent.
class CEvent {
public:
    explicit CEvent(BOOL initiallySignalled = FALSE, BOOL manualReset = FALSE);
    BOOL SetEvent();
    BOOL ResetEvent();
    // WAIT_OBJECT_0 when signalled, WAIT_TIMEOUT when the time-out passed.
    DWORD Wait(DWORD timeoutMs = INFINITE);
    // TRUE when signalled within the time-out.
    BOOL Lock(DWORD timeoutMs = INFINITE) { return Wait(timeoutMs) == WAIT_OBJECT_0; }

private:
    std::mutex m_guard;
    std::condition_variable m_changed;
    BOOL m_signalled;
    BOOL m_manualReset;
};

// A thread running one function. GetExitCode gives STILL_ACTIVE until the
// function returns, then its result. Destroying the object waits for the
// end, so the function must be made to return (for example by an event).
class CWorkerThread {
public:
    typedef std::function<DWORD()> Function;
    typedef UINT (*ThreadProc)(void* param);

    CWorkerThread() = default;
    ~CWorkerThread();
    CWorkerThread(const CWorkerThread&) = delete;
    CWorkerThread& operator=(const CWorkerThread&) = delete;

    // FALSE when a thread of this object is still running or cannot start.
    BOOL Begin(Function function);
    BOOL Begin(ThreadProc proc, void* param);
    BOOL IsActive() const;
    DWORD GetExitCode() const;
    // WAIT_OBJECT_0 when the thread has ended (or never began), else WAIT_TIMEOUT.
    DWORD WaitForEnd(DWORD timeoutMs = INFINITE);

private:
    struct State;
    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

// Runs task on the GUI thread from any thread, queued behind what is posted
// already; FALSE (task dropped) when no GUI thread runs a message loop.
BOOL PostTaskToGuiThread(std::function<void()> task);
// Waits until done() holds or timeoutMs passed; on the GUI thread it keeps
// running queued messages, timers and paints meanwhile. Returns done().
BOOL WaitWhilePumping(const std::function<BOOL()>& done, DWORD timeoutMs);

// During long blocking work on the GUI thread: lets windows shown or changed
// meanwhile (a progress window) reach the screen, with timers and queued
// messages; the user's keys and clicks wait until the work has ended, and a
// request to close a window is refused meanwhile.
void LetWindowsPaint();

void Sleep(DWORD ms);
// Milliseconds on a monotonic clock; wraps after 49.7 days like the original.
DWORD GetTickCount();
// A monotonic counter and its ticks per second.
LONGLONG QueryPerformanceCounter();
LONGLONG QueryPerformanceFrequency();
