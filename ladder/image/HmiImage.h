// HMI/Text screens in the program image: "FWH" with the screen's mode and
// its 64 codes, read back with "FRH" in the same layout.
#pragma once

#include "platform/Types.h"

class CLadderProgram;

enum : int { HMI_IMAGE_SCREENS = 31 };

// Screen n (from 1) is sent when its mode is not the default or a code is
// neither 0 nor a blank.
BOOL IsHmiScreenSent(const CLadderProgram& program, int n);
// A zero code after any code but the glyph escape 0xFF goes out as a blank,
// and the screen keeps that blank.
int EncodeHmiScreen(CLadderProgram& program, int n, int station, BYTE* frame);
int BuildHmiScreenRead(int n, int station, BYTE* frame);
BOOL DecodeHmiScreen(CLadderProgram& program, int n, const BYTE* reply);
