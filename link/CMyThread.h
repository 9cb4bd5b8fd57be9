// The monitor worker: a short-lived thread that runs one read cycle of the
// active station and ends, so that the GUI thread keeps painting while the
// exchanges wait for the controller. It touches no window; the station
// frame that started it waits for its end and deletes it.
#pragma once

#include "platform/Sync.h"
#include "platform/Types.h"

class CProgramBase;

class CMyThread {
public:
    // The worker reads this station only: it is bound when the worker is
    // made, so a station switch before the thread runs changes nothing.
    explicit CMyThread(CProgramBase* station);
    // Waits for the thread's end: the object outlives its thread.
    ~CMyThread();
    CMyThread(const CMyThread&) = delete;
    CMyThread& operator=(const CMyThread&) = delete;

    // Starts the thread: InitInstance, then Run when it returned TRUE,
    // else ExitInstance. FALSE when the thread could not start.
    BOOL CreateThread();
    // One read cycle; TRUE when it completed or was skipped, FALSE when
    // the first read failed.
    BOOL InitInstance();
    // No message loop: the thread ends at once with exit code 0.
    int Run();
    int ExitInstance();
    // STILL_ACTIVE while the thread runs, then its exit code.
    DWORD GetExitCode() const;

private:
    CProgramBase* m_pStation;
    CWorkerThread m_thread;
};

// The station frame's link timer while monitoring: skips the tick while the
// station's previous worker runs (FALSE), else deletes a finished worker,
// starts a new one and keeps it in m_pMonitorThread (TRUE).
BOOL StartMonitorCycle(CProgramBase& station);
// Monitoring ended: waits until the station's worker has ended, deletes it
// and clears m_pMonitorThread.
void EndMonitorWorker(CProgramBase& station);
