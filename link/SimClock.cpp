// The simulation's clocks and their test hook.
#include "link/SimClock.h"

#include "platform/Sync.h"

namespace {
CSimClock* g_pInstalled = nullptr;
}

LocalTime CSimClock::Now() { return GetLocalTime(); }
LONGLONG CSimClock::Counter() { return QueryPerformanceCounter(); }
LONGLONG CSimClock::Frequency() { return QueryPerformanceFrequency(); }

CSimClock& SimClock()
{
    static CSimClock platform;
    return g_pInstalled ? *g_pInstalled : platform;
}

void SetSimClock(CSimClock* clock)
{
    g_pInstalled = clock;
}

double ElapsedMilliseconds(LONGLONG since, LONGLONG now)
{
    const LONGLONG frequency = SimClock().Frequency();
    return frequency > 0 ? double(now - since) / double(frequency) * 1000.0 : 0.0;
}
