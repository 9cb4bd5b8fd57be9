// The monitor worker: a short-lived thread that exchanges the frames of one
// planned read cycle and ends, so that the GUI thread keeps painting while
// the exchanges wait for the controller. It touches no window and nothing
// of the station: the GUI thread plans the cycle, and applies its replies
// when the worker has ended (see docs/THREADS.md).
#pragma once

#include "platform/Sync.h"
#include "platform/Types.h"

#include <memory>

class CMonitorCycle;
class CProgramBase;

class CMyThread {
public:
    // The worker exchanges this cycle only; null gives a worker that ends
    // at once with nothing done. With notify, its last act posts its end to
    // the GUI thread, which then applies the cycle.
    explicit CMyThread(std::unique_ptr<CMonitorCycle> cycle, BOOL notify = FALSE);
    // Waits for the thread's end: the object outlives its thread.
    ~CMyThread();
    CMyThread(const CMyThread&) = delete;
    CMyThread& operator=(const CMyThread&) = delete;

    // Starts the thread: InitInstance, then Run when it returned TRUE,
    // else ExitInstance. FALSE when the thread could not start.
    BOOL CreateThread();
    // Exchanges the cycle; TRUE when it completed, FALSE when a state read
    // failed or the controller was in STOP.
    BOOL InitInstance();
    // No message loop: the thread ends at once with exit code 0.
    int Run();
    int ExitInstance();
    // STILL_ACTIVE while the thread runs, then its exit code.
    DWORD GetExitCode() const;
    // Waits up to timeoutMs, pumping on the GUI thread; TRUE once ended.
    BOOL WaitForEnd(DWORD timeoutMs);
    // Waits up to timeoutMs without pumping; TRUE once ended.
    BOOL HasEnded(DWORD timeoutMs);

    // GUI thread, after the end: the exchanged cycle (null when there was
    // none or it was taken already).
    std::unique_ptr<CMonitorCycle> TakeCycle();
    // Unique per worker made in this process.
    unsigned Number() const { return m_nNumber; }

private:
    std::unique_ptr<CMonitorCycle> m_cycle;
    unsigned m_nNumber;
    BOOL m_bNotify;
    CWorkerThread m_thread;
};

// The station frame's link timer while monitoring, on the GUI thread: skips
// the tick while the station's previous worker runs (FALSE); else applies
// the finished worker's cycle, deletes it, plans the next cycle and starts
// a worker on it, kept in m_pMonitorThread (TRUE).
BOOL StartMonitorCycle(CProgramBase& station);
// The worker's end as the GUI thread learns of it (its posted notice or
// the next tick): the cycle's link outcome and, while the station is
// monitored, its replies are applied once. Nothing for a worker gone.
void ApplyFinishedMonitorCycle(CProgramBase& station);
// Monitoring ends (GUI thread): waits for the station's worker with a
// bounded pump, applies the last cycle's link outcome (not its values),
// deletes the worker and clears m_pMonitorThread. FALSE when the worker
// did not end in time: it is then left to end on its own and deleted later.
BOOL EndMonitorWorker(CProgramBase& station);
