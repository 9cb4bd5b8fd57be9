// The simulation steps' clock and its test hook.
#include "fbd/FBDSimClock.h"

#include "platform/Sync.h"

namespace {
CFBDSimClock* g_pInstalled = nullptr;
}

LONGLONG CFBDSimClock::Counter() { return QueryPerformanceCounter(); }
LONGLONG CFBDSimClock::Frequency() { return QueryPerformanceFrequency(); }

CFBDSimClock& FBDSimClock()
{
    static CFBDSimClock platform;
    return g_pInstalled ? *g_pInstalled : platform;
}

void SetFBDSimClock(CFBDSimClock* clock)
{
    // The pointer is borrowed: restore null before the installed clock is destroyed.
    g_pInstalled = clock;
}

double ElapsedMilliseconds(LONGLONG since, LONGLONG now)
{
    const LONGLONG frequency = FBDSimClock().Frequency();
    // A frequency of zero or less gives 0.0 instead of dividing. At 1,000,000 counts a second,
    // 5,000 counts make 5 ms.
    return frequency > 0 ? double(now - since) / double(frequency) * 1000.0 : 0.0;
}
