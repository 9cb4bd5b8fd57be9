// The routines of the simulated block kinds, one call per scan and coil,
// each returning the block's new state. SimulateLineCoil dispatches to
// them; they are free functions over the program so that each kind can
// live in a file of its own.
#pragma once

#include "link/StationTimers.h"

class CLadderProgram;

// Timers and counters (LadderSimTimers.cpp, LadderSimCounters.cpp).
int SimulateTimer(CLadderProgram& p, int index);
int SimulateCounter(CLadderProgram& p, int index);
// Clock switches, comparators, data registers and log blocks
// (LadderSimClock.cpp, LadderSimRegisters.cpp).
int SimulateClockSwitch(CLadderProgram& p, int index);
int SimulateComparator(CLadderProgram& p, int index);
int SimulateDataRegister(CLadderProgram& p, int index);
int SimulateLogBlock(CLadderProgram& p, int index);
// Value blocks (LadderSimArith.cpp, LadderSimPid.cpp, LadderSimRamp.cpp,
// LadderSimFilter.cpp); the ramp is CLadderProgram::RunAnalogRamp.
int SimulateAddSub(CLadderProgram& p, int index);
int SimulateMulDiv(CLadderProgram& p, int index);
int SimulateMux(CLadderProgram& p, int index);
int SimulateMu(CLadderProgram& p, int index);
int SimulatePid(CLadderProgram& p, int index);
int SimulateFilter(CLadderProgram& p, int index);
// Bit blocks (LadderSimBits.cpp).
int SimulatePwm(CLadderProgram& p, int index);
int SimulateSequencer(CLadderProgram& p);
int SimulateLinkBlock(CLadderProgram& p, int index);

// Writes an error output {kind 1 M / 2 N, one-based number}; other kinds
// and numbers beyond the kind write nothing.
void SetErrorOutput(CLadderProgram& p, const unsigned char* output, int value);
