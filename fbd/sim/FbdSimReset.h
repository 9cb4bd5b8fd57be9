// What a stop of the FBD simulation leaves behind: every simulated value
// cleared except what the controller itself keeps through a stop (data
// registers 201-240, retentive counters, analog outputs set to hold).
// Model code: no window.
#pragma once

class CFBDProgram;

void ResetAfterSimulation(CFBDProgram& program);
