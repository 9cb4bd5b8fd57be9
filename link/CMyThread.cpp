// One monitor read cycle per worker thread. The ladder cycle reads the bit
// states, then the presets and values of the visible blocks; a failed
// state read ends the cycle. The worker reports nothing itself: a lost link
// is reported by the exchange.
#include "link/CMyThread.h"

#include "ladder/CLadderProgram.h"
#include "ladder/LadderMonitorRead.h"
#include "link/CProgramBase.h"
#include "link/RelayExchangeHost.h"

namespace {

int (*g_pfnFbdMonitorPoll)() = nullptr;

BOOL LadderCycle()
{
    if (g_bLinkLostPosted)
        return TRUE;
    CLadderProgram* program = g_pCurLadProgram;
    if (!program || !ReadRealtimeStates(*program))
        return FALSE;
    program->ResolveBlockPresets();
    program->ReadBlockValues();
    return TRUE;
}

// The extra release at the end of every cycle; it does nothing when this
// thread does not hold the connection.
void ReleaseConnection()
{
    if (CProgramBase* active = g_pActiveProgram)
        active->m_serial.UnlockConnection();
}

} // namespace

void SetFbdMonitorPoll(int (*poll)())
{
    g_pfnFbdMonitorPoll = poll;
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

BOOL CMyThread::InitInstance()
{
    CProgramBase* active = g_pActiveProgram;
    if (!active)
        return FALSE;
    BOOL done;
    if (active->m_nKind == STATION_LADDER)
        done = LadderCycle();
    else
        done = g_pfnFbdMonitorPoll && g_pfnFbdMonitorPoll();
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
