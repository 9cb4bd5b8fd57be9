// The routines of the simulated block kinds, one call per scan and coil,
// each returning the block's new state; a block the program's tables lack
// (a null record) does nothing and returns 0. SimulateLineCoil dispatches to
// them; they are free functions over the program so that each kind can
// live in a file of its own.
#pragma once

#include "ladder/LadderScanPlan.h"
#include "link/StationTimers.h"

class CLadderProgram;

// Timers and counters (LadderSimTimers.cpp, LadderSimCounters.cpp).
int SimulateTimer(CLadderProgram& p, const LadderBlockCall& block);
int SimulateCounter(CLadderProgram& p, const LadderBlockCall& block);
// Clock switches, comparators, data registers and log blocks
// (LadderSimClock.cpp, LadderSimRegisters.cpp).
int SimulateClockSwitch(CLadderProgram& p, const LadderBlockCall& block);
int SimulateComparator(CLadderProgram& p, const LadderBlockCall& block);
int SimulateDataRegister(CLadderProgram& p, const LadderBlockCall& block);
int SimulateLogBlock(CLadderProgram& p, const LadderBlockCall& block);
// Value blocks (LadderSimArith.cpp, LadderSimPid.cpp, LadderSimRamp.cpp,
// LadderSimFilter.cpp); the ramp is CLadderProgram::RunAnalogRamp.
int SimulateAddSub(CLadderProgram& p, const LadderBlockCall& block);
int SimulateMulDiv(CLadderProgram& p, const LadderBlockCall& block);
int SimulateMux(CLadderProgram& p, const LadderBlockCall& block);
int SimulateMu(CLadderProgram& p, const LadderBlockCall& block);
int SimulatePid(CLadderProgram& p, const LadderBlockCall& block);
int SimulateFilter(CLadderProgram& p, const LadderBlockCall& block);
// Bit blocks (LadderSimBits.cpp).
int SimulatePwm(CLadderProgram& p, const LadderBlockCall& block);
int SimulateSequencer(CLadderProgram& p);
int SimulateLinkBlock(CLadderProgram& p, const LadderBlockCall& block);

// Writes an error output {kind 1 M / 2 N, one-based number}; other kinds
// and numbers beyond the kind write nothing.
void SetErrorOutput(CLadderProgram& p, const unsigned char* output, int value);
