// The monitor worker and its life on the GUI thread: one worker per station
// at a time, its cycle applied once after its end, and an end that waits
// with a bounded pump. The registries below are the GUI thread's own.
#include "link/CMyThread.h"

#include "link/CProgramBase.h"
#include "platform/CSerial.h"
#include "link/MonitorCycle.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

// Workers whose end may still be applied, by their number; a posted notice
// for a number not in here (worker deleted, or given up by an end) does
// nothing.
std::map<unsigned, CProgramBase*> g_liveWorkers;
unsigned g_nextWorkerNumber = 0;
// Stations whose monitoring is ending: no cycle starts or applies for them
// while the end pumps messages.
std::set<const CProgramBase*> g_endingStations;
// Workers an end gave up waiting for; deleted once they have ended.
std::vector<std::unique_ptr<CMyThread>> g_abandoned;
// The worker posts its notice just before its thread returns.
const DWORD WORKER_NOTICE_WAIT_MS = 1000;

void DeleteEndedAbandoned()
{
    g_abandoned.erase(std::remove_if(g_abandoned.begin(), g_abandoned.end(),
                                     [](const std::unique_ptr<CMyThread>& w) {
                                         return w->GetExitCode() != STILL_ACTIVE;
                                     }),
                      g_abandoned.end());
}

void DeleteWorker(CProgramBase& station)
{
    if (station.m_pMonitorThread)
        g_liveWorkers.erase(station.m_pMonitorThread->Number());
    delete station.m_pMonitorThread;
    station.m_pMonitorThread = nullptr;
}

// The notice a worker posts as its last act, run on the GUI thread.
void OnWorkerEnded(unsigned number)
{
    auto it = g_liveWorkers.find(number);
    if (it == g_liveWorkers.end())
        return;
    CProgramBase& station = *it->second;
    if (station.m_pMonitorThread && station.m_pMonitorThread->Number() == number)
        ApplyFinishedMonitorCycle(station);
}

} // namespace

CMyThread::CMyThread(std::unique_ptr<CMonitorCycle> cycle, BOOL notify)
    : m_cycle(std::move(cycle)), m_nNumber(++g_nextWorkerNumber), m_bNotify(notify)
{
}

CMyThread::~CMyThread()
{
    m_thread.WaitForEnd();
}

BOOL CMyThread::CreateThread()
{
    return m_thread.Begin([this]() -> DWORD {
        const DWORD code = InitInstance() ? DWORD(Run()) : DWORD(ExitInstance());
        if (m_bNotify) {
            const unsigned number = m_nNumber;
            PostTaskToGuiThread([number] { OnWorkerEnded(number); });
        }
        return code;
    });
}

BOOL CMyThread::InitInstance()
{
    if (!m_cycle)
        return TRUE;
    m_cycle->Exchange();
    return m_cycle->Completed();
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

BOOL CMyThread::WaitForEnd(DWORD timeoutMs)
{
    return WaitWhilePumping([this] { return GetExitCode() != STILL_ACTIVE; }, timeoutMs);
}

BOOL CMyThread::HasEnded(DWORD timeoutMs)
{
    return m_thread.WaitForEnd(timeoutMs) == WAIT_OBJECT_0;
}

std::unique_ptr<CMonitorCycle> CMyThread::TakeCycle()
{
    return std::move(m_cycle);
}

void ApplyFinishedMonitorCycle(CProgramBase& station)
{
    CMyThread* worker = station.m_pMonitorThread;
    if (!worker || !g_liveWorkers.count(worker->Number()) || g_endingStations.count(&station))
        return;
    // A posted notice may run a moment before the thread has returned.
    if (!worker->HasEnded(WORKER_NOTICE_WAIT_MS))
        return;
    std::unique_ptr<CMonitorCycle> cycle = worker->TakeCycle();
    if (!cycle)
        return;
    cycle->ApplyLinkOutcome(station);
    if (!station.m_bMonitoring)
        return;
    cycle->ApplyReplies();
    if (cycle->ReachedEnd() && station.m_onMonitorApplied)
        station.m_onMonitorApplied();
}

BOOL StartMonitorCycle(CProgramBase& station)
{
    DeleteEndedAbandoned();
    if (g_endingStations.count(&station))
        return FALSE;
    if (station.m_pMonitorThread) {
        if (station.m_pMonitorThread->GetExitCode() == STILL_ACTIVE)
            return FALSE;
        ApplyFinishedMonitorCycle(station);
        DeleteWorker(station);
    }
    auto* worker = new CMyThread(station.PlanMonitorCycle(), TRUE);
    g_liveWorkers[worker->Number()] = &station;
    station.m_pMonitorThread = worker;
    if (!worker->CreateThread()) {
        DeleteWorker(station);
        return FALSE;
    }
    return TRUE;
}

BOOL EndMonitorWorker(CProgramBase& station)
{
    DeleteEndedAbandoned();
    CMyThread* worker = station.m_pMonitorThread;
    if (!worker)
        return TRUE;
    // The wait below pumps messages, so a timer may ask again: the first
    // caller still waits for this worker and alone may delete it.
    if (g_endingStations.count(&station))
        return FALSE;
    g_endingStations.insert(&station);
    const BOOL ended = worker->WaitForEnd(GetLinkTimeouts().workerEndMs);
    g_endingStations.erase(&station);
    if (!ended) {
        g_liveWorkers.erase(worker->Number());
        g_abandoned.emplace_back(worker);
        station.m_pMonitorThread = nullptr;
        return FALSE;
    }
    if (std::unique_ptr<CMonitorCycle> cycle = worker->TakeCycle())
        cycle->ApplyLinkOutcome(station);
    DeleteWorker(station);
    return TRUE;
}
