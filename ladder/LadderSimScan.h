// One simulation scan of a ladder program, the simulate-control rules it
// evaluates and the simulated clocks that advance between scans: what the
// ladder frame's simulation timers run, kept in the model so that it is
// tested and measured without windows.
#pragma once

#include "link/SimRules.h"
#include "platform/Types.h"

class CLadderProgram;

// Timer 1: the system markers, the power of every line's coil from its
// contacts and links, the coils in line order, the sequencer and analog
// outputs, the clock, the tool windows and the rules. In the first scan
// (m_bFirstScan, cleared here) M31 is on and counters do not count.
void RunSimulationScan(CLadderProgram& p);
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

// ---- simulate-control rules (LadderSimRules.cpp) ----
// Arms the delay timer (TIMER_SIM_RULE_BASE + n) of every rule whose
// condition became true in this scan; one that fires again restarts it.
void RunSimRules(CLadderProgram& p, const SimRuleOutputs& before);
// The delay of rule n ended: its input takes the rule's state and the
// one-shot timer is killed. Nothing for a rule that no longer exists.
void ApplySimRuleAction(CLadderProgram& p, int n);
