// The station frames' timers, ladder and FBD alike: one id and one period
// each, in one place, for the frame that arms them, the simulation that
// arms its own, the generic device commands and the main frame's station
// switch. Periods that depend on a mode have two names.
#pragma once

#include "platform/Types.h"

enum EStationTimer : UINT {
    TIMER_SIM_SCAN = 1,
    TIMER_SIM_CLOCK = 2,
    TIMER_FREQUENCY_GATE = 5, // the counters' frequency gate in simulation
    TIMER_LINK_WATCH = 6,
    TIMER_RESTART_WATCH = 7,
    TIMER_PANEL_BLINK = 10, // the view's panel tick, both station kinds
    TIMER_UPLOAD = 11,
    TIMER_DOWNLOAD = 12,
    TIMER_RUN_AFTER_UPLOAD = 13,
    TIMER_SIM_ELAPSED_A = 14,
    TIMER_MONITOR_START = 15,
    TIMER_SIM_ELAPSED_B = 19,
    TIMER_MONITOR_REFRESH = 101,
    TIMER_SD_POLL = 102,
    // Rule n of the simulate-control list owns id TIMER_SIM_RULE_BASE + n.
    TIMER_SIM_RULE_BASE = 1000,
};

// Periods in milliseconds.
enum EStationTimerPeriod : UINT {
    PERIOD_SIM_SCAN = 400,
    PERIOD_SIM_CLOCK = 400,
    PERIOD_FREQUENCY_GATE = 500,
    PERIOD_LINK_WATCH = 400,
    PERIOD_LINK_WATCH_MONITOR = 100,
    PERIOD_RESTART_WATCH = 25,
    PERIOD_RESTART_WATCH_MONITOR = 20,
    PERIOD_UPLOAD = 200,
    PERIOD_DOWNLOAD = 400,
    PERIOD_RUN_AFTER_UPLOAD = 400,
    PERIOD_SIM_ELAPSED = 400,
    PERIOD_MONITOR_START = 1000,
    PERIOD_MONITOR_REFRESH = 800,
    PERIOD_SD_POLL = 500,
};

// The most rules a station keeps, so the rule timers stay below any other
// id range.
enum : int { SIM_RULE_LIMIT = 256 };

inline BOOL IsSimRuleTimer(ULONGLONG id)
{
    return id >= TIMER_SIM_RULE_BASE && id < ULONGLONG(TIMER_SIM_RULE_BASE) + SIM_RULE_LIMIT;
}
