// The clocks the simulation of both station kinds reads: the PC's local time
// and the high-resolution counter the PID and ramp steps time themselves by.
// The platform's by default; tests install a fake.
#pragma once

#include "platform/Time.h"
#include "platform/Types.h"

class CSimClock {
public:
    virtual ~CSimClock() = default;
    virtual LocalTime Now();
    virtual LONGLONG Counter();
    virtual LONGLONG Frequency();
};

// The clock in use: the installed one, else the platform's.
CSimClock& SimClock();
// Installs a clock (not owned); null restores the platform's.
void SetSimClock(CSimClock* clock);

// Milliseconds from `since` to `now` on the clock in use, in double precision.
double ElapsedMilliseconds(LONGLONG since, LONGLONG now);
