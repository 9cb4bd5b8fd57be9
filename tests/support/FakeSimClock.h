// A simulation clock the test moves by hand, at 1000 counts a second,
// installed for the object's lifetime.
#pragma once

#include "link/SimClock.h"

class CFakeClock : public CSimClock {
public:
    CFakeClock() { SetSimClock(this); }
    ~CFakeClock() override { SetSimClock(nullptr); }
    CFakeClock(const CFakeClock&) = delete;
    CFakeClock& operator=(const CFakeClock&) = delete;
    LONGLONG Counter() override { return m_now; }
    LONGLONG Frequency() override { return 1000; }
    void Advance(int ms) { m_now += ms; }

private:
    LONGLONG m_now = 1000000;
};
