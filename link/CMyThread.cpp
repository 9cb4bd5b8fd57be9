// One monitor read cycle per worker thread: the active station's program
// reads its own cycle, ladder and FBD alike. The worker reports nothing
// itself: a lost link is reported by the exchange.
#include "link/CMyThread.h"

#include "link/CProgramBase.h"
#include "link/RelayExchangeHost.h"

namespace {

// The extra release at the end of every cycle; it does nothing when this
// thread does not hold the connection.
void ReleaseConnection()
{
    if (CProgramBase* active = g_pActiveProgram)
        active->m_serial.UnlockConnection();
}

} // namespace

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

BOOL CMyThread::InitInstance()
{
    CProgramBase* active = g_pActiveProgram;
    if (!active)
        return FALSE;
    const BOOL done = active->ReadMonitorCycle();
    ReleaseConnection();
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
    CMyThread* worker = new CMyThread;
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
