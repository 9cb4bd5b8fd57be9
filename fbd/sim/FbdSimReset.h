// What a stop of the FBD simulation leaves behind: every simulated value
// cleared except what the controller itself keeps through a stop (data
// registers 201-240, retentive counters, analog outputs set to hold).
// Model code: no window.
#pragma once

class CFBDProgram;
class CItemBase;

void ResetAfterSimulation(CFBDProgram& program);
// One element of the program as a stop leaves it: its live state and the
// values its block keeps while running, except what the controller keeps.
void ResetElementAfterSimulation(CItemBase& e, const CFBDProgram& program);
