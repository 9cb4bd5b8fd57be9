// What a controller of the older series cannot run, by its firmware
// version: the message of the first element it would refuse.
#pragma once

#include "platform/Types.h"

class CFBDProgram;

// The string id telling the first element the firmware cannot run (block
// modes whose record code is 0 below version 1.9; numbers, kinds and modes
// added with version 3.0 below it), 0 when the program fits. A station of
// the newer series counts its versions anew and is never refused here.
UINT OldFirmwareRefusal(const CFBDProgram& program);
