// The high-resolution counter the FBD simulation steps (analog ramp, PID)
// time themselves by. The platform's counter by default; tests install a
// fake clock.
#pragma once

#include "platform/Types.h"

class CFBDSimClock {
public:
    virtual ~CFBDSimClock() = default;
    virtual LONGLONG Counter();
    virtual LONGLONG Frequency();
};

// The clock in use: the installed one, else the platform's.
CFBDSimClock& FBDSimClock();
// Installs a clock (not owned); null restores the platform's.
void SetFBDSimClock(CFBDSimClock* clock);

// Milliseconds from `since` to `now` on the clock in use.
double ElapsedMilliseconds(LONGLONG since, LONGLONG now);
