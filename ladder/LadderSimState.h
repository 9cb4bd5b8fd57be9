// The run-time records of the simulated and monitored function blocks, one
// set per block kind, kept by the ladder program beside its parameter
// tables. The simulation writes them each scan, the monitor from the
// controller's replies, and the view paints whichever filled them last.
#pragma once

#include "platform/Time.h"
#include "platform/Types.h"

#include <vector>

enum : int {
    SIM_TIMER_COUNT = 31,
    SIM_COUNTER_COUNT = 31,
    SIM_COMPARE_COUNT = 31,
    SIM_CLOCK_COUNT = 31,
    SIM_ARITH_COUNT = 31,
    SIM_FILTER_COUNT = 31,
    SIM_SMALL_COUNT = 15, // PI, MX, AR, MU and LG blocks
    SIM_PWM_COUNT = 2,
    SIM_LINK_COUNT = 8,
    SIM_REGISTER_COUNT = 240,
    SIM_ANALOG_COUNT = 15,
    SIM_AQ_COUNT = 4,
    SIM_CHANNEL_COUNT = 8, // AT1-AT4 then AQ1-AQ4
    SIM_CELLS_PER_LINE = 6,
    SIM_LINES = 600,
};

// The readings of the PC's clocks a scan takes as it starts: every block
// step of the scan reads these, in place of a reading of its own.
struct SimScanClock {
    LocalTime now;
    LONGLONG counter; // the performance counter
};

struct SimTimerState {
    int current = 0;
    int preset = 0;
    int running = 0;
    int reserved1 = 0;
    int enable = 0;
    int enablePrev = 0;
    float elapsed = 0; // tenths of a second
    float presetUnits = 0;
    int reserved2 = 0;
};

struct SimCounterState {
    int current = 0;
    int preset = 0;
    int gate = 0;
    int gateShown = 0;
    int onLevel = 0;
    int offLevel = 0;
    int reserved = 0;
    int enable = 0;
    int enablePrev = 0;
    int hsInputPrev = 0;
};

struct SimCompareState {
    int enable = 0;
    int a = 0;
    int b = 0;
    int c = 0;
};

struct SimArithState {
    int output = 0;
    int a = 0;
    int b = 0;
    int c = 0;
    int outputPrev = 0;
    int enable = 0;
    int enablePrev = 0;
};

struct SimPidState {
    int output = 0;
    int enable = 0;
    int enablePrev = 0;
    int sv = 0;
    int pv = 0;
    int ts = 0;
    int kp = 0;
    int ti = 0;
    int td = 0;
    int reserved1[2] = {};
    int errorPrev = 0;
    int pvPrev1 = 0;
    int pvPrev2 = 0;
    LONGLONG stamp = 0;
    float outputF = 0;
    int reserved2 = 0;
};

struct SimMuxState {
    int output = 0;
    int enable = 0;
    int enablePrev = 0;
    int reserved = 0;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
};

struct SimRampState {
    int output = 0;
    int level1 = 0;
    int level2 = 0;
    int level3 = 0;
    int level4 = 0;
    int rate = 0;
    float gain = 0;
    int offset = 0;
    int reserved = 0;
    int select1 = 0;
    int select1Prev = 0;
    int select2 = 0;
    int select2Prev = 0;
    int enable = 0;
    int enablePrev = 0;
    int holding = 0;
    LONGLONG stamp = 0;
    int stopping = 0;
    float levelF = 0;
};

struct SimMuState {
    int enable = 0;
    int enablePrev = 0;
    int number = 0;
    int p1 = 0;
    int p2 = 0;
};

struct SimFilterState {
    int output = 0;
    int input = 0;
    int period = 0;
    int reserved1[2] = {};
    int enable = 0;
    int enablePrev = 0;
    int reserved2[2] = {};
    int outputPrev = 0;
    int count1 = 0;
    int count2 = 0;
    int stage1 = 0;
    int stage2 = 0;
    int stage3 = 0;
    // Sample windows; vectors, as a program holds 93 of them and an empty
    // vector costs no allocation where an empty deque costs two.
    std::vector<int> queue1;
    std::vector<int> queue2;
    std::vector<int> queue3;
};

struct SimPwmState {
    int enable = 0;
    int enablePrev = 0;
    int period = 0;
    int width = 0;
    int selection = 0;
    int pulsesPrev = 0;
    int pulses = 0;
};

// A data register or log block; its `value` is the program's retained
// register value of the same index (m_RegisterValues), which the station
// file stores.
struct SimRegisterState {
    int preset = 0;
    int enable = 0;
    int enablePrev = 0;
};

struct SimSequencerState {
    int enable = 0;
    int enablePrev = 0;
    int trigger = 0;
    int triggerPrev = 0;
    int position = 0;
};

// One analog channel record: AT1-AT4, then AQ1-AQ4.
struct SimAnalogChannel {
    int value = 0;
    int reserved[2] = {};
};

// Power flow into one cell: 1 powered, -1 not, 0 not yet worked out.
struct SimPowerFlow {
    int current = 0;
    int previous = 0;
};
