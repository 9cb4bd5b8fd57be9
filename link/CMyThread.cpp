// One monitor read cycle per worker thread: the monitored station's program
// reads its own cycle, ladder and FBD alike. The worker reports nothing
// itself: a lost link is reported by the exchange.
#include "link/CMyThread.h"

#include "link/CProgramBase.h"

CMyThread::CMyThread(CProgramBase* station) : m_pStation(station)
{
}

CMyThread::~CMyThread()
{
    m_thread.WaitForEnd();
}

BOOL CMyThread::CreateThread()
{
    return m_thread.Begin([this]() -> DWORD {
        if (InitInstance())
            return DWORD(Run());
        return DWORD(ExitInstance());
    });
}

// The cycle's exchanges go to the worker's own station; the extra release
// at the end does nothing when this thread does not hold the connection.
BOOL CMyThread::InitInstance()
{
    if (!m_pStation)
        return FALSE;
    const BOOL done = m_pStation->ReadMonitorCycle();
    m_pStation->m_serial.UnlockConnection();
    return done;
}

int CMyThread::Run()
{
    return 0;
}

int CMyThread::ExitInstance()
{
    return 1;
}

DWORD CMyThread::GetExitCode() const
{
    return m_thread.GetExitCode();
}

BOOL StartMonitorCycle(CProgramBase& station)
{
    if (station.m_pMonitorThread) {
        if (station.m_pMonitorThread->GetExitCode() == STILL_ACTIVE)
            return FALSE;
        delete station.m_pMonitorThread;
        station.m_pMonitorThread = nullptr;
    }
    CMyThread* worker = new CMyThread(&station);
    if (!worker->CreateThread()) {
        delete worker;
        return FALSE;
    }
    station.m_pMonitorThread = worker;
    return TRUE;
}

void EndMonitorWorker(CProgramBase& station)
{
    if (!station.m_pMonitorThread)
        return;
    while (station.m_pMonitorThread->GetExitCode() == STILL_ACTIVE)
        Sleep(1);
    delete station.m_pMonitorThread;
    station.m_pMonitorThread = nullptr;
}
