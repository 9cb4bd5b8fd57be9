// The steps the ladder and FBD simulations share where their blocks work
// alike: the incremental PID controller, the analog ramp that steps
// towards a selected level and the filter's averages. Each kind keeps its own record layout; the
// kernels work on references to its fields.
#pragma once

#include "platform/Types.h"

#include <vector>

// One PID controller's parameters (as stored: Kp in %, Ts in 1/100 s and as
// plain milliseconds for the sampling test, Ti and Td in 1/10 s), its
// process value and its memory between steps. Single-precision arithmetic;
// every part is limited to -32768 ... 32767.
struct PidLoop {
    int kp;
    int ts;
    int ti;
    int td;
    int pv;
    int& errorPrev;
    int& pvPrev1;
    int& pvPrev2;
    float& accum; // the unrounded output the increments add to

    // The enable edge: the memory primed, the accumulated output set; the
    // output itself is not changed.
    void Start(int e);
    // One sampling step for the error e; returns the new output (the
    // accumulated output truncated towards zero).
    int Step(int e);
};

// The analog ramp towards the level the two selects choose (level1 to level4
// for off/off, off/on, on/off, on/on), at most `rate`, moving
// rate / gain / 10 per call from 100 ms after the enable edge on. Returns the
// error flag: 1 when enabled with a gain not above 0.
struct RampToLevel {
    int enable;
    int enablePrev;
    int select1;
    int select2;
    int levels[4];
    int rate;
    float gain;
    LONGLONG now;
    int& output;
    LONGLONG& stamp;

    int Run();
};

// The cascaded averaging filter: each call takes one sample; every stage
// keeps its newest five values and the next stage takes the trimmed mean of
// five of them. `sub` (1, 2 or 3) names the stage shown: its step returns 1
// and sets `output`.
struct FilterStages {
    int input;
    int& steps1; // stage-2 samples since its last mean
    int& steps2; // stage-3 samples since its last mean
    int& mean1;
    int& mean2;
    int& mean3;
    std::vector<int>& samples1;
    std::vector<int>& samples2;
    std::vector<int>& samples3;
    int& output;

    int Run(int sub);
};

// The average over a time window of `period` units of the time base (1:
// 10 ms, 2: 100 ms, 3: 1 s, else 1 min), sampled once a 400 ms scan: 1 and
// `output` set when the window is full. A rising enable starts a new window.
struct FilterAverage {
    int input;
    int enablePrev;
    int period;
    int timeBase;
    std::vector<int>& samples;
    int& output;

    int Run();
};
