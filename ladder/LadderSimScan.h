// One simulation scan of a ladder program and the simulated clocks that
// advance between scans: what the ladder frame's simulation timers run,
// kept in the model so that it is tested and measured without windows.
#pragma once

#include "platform/Types.h"

class CLadderProgram;

// Timer 1: the power of every line's coil from its contacts and links, the
// coils in line order, then the sequencer and analog outputs and the clock.
// Counters are skipped in the first scan after the simulator starts.
void RunSimulationScan(CLadderProgram& p, BOOL firstScan);
// Timer 2 (400 ms): 0.4 s more for every running timer.
void AdvanceSimClock(CLadderProgram& p);
// Timer 5 (500 ms): the counters' frequency gate.
void AdvanceFrequencyGate(CLadderProgram& p);
// Timers 14 (block 0) and 19 (block 1), 400 ms: the PWM phase time.
void AdvancePwmPhase(CLadderProgram& p, int block);
// Works out the power into every cell of every line from the cell states
// (and sets the states of edge contacts); the scan and the monitor use it.
void WorkOutPowerFlow(CLadderProgram& p);
// The power that reached the coil of a line in the last pass.
int CoilPower(const CLadderProgram& p, int line);
