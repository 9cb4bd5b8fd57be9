// The settings replies a Read takes, ladder and FBD (the FBD replies have the
// ladder ones' lengths). Each decoder refuses, taking nothing, a reply not of
// its command's length or with anything but a digit where it reads one.
#pragma once

#include "platform/Types.h"

class CLadderProgram;
class CProgramBase;

// Whether an "SR" reply has its length and digits where the system digits
// are read.
BOOL HasSystemDigits(const BYTE* reply);
// "SR": M markers kept, remote I/O mode, backlight, counters kept.
BOOL DecodeSystemDigits(CProgramBase& program, const BYTE* reply);
// "SRM", block M: RS-485 format and rate, watchdog, layout (0 or 1), scan
// time and register sign. The layout limits follow a changed layout, and
// always when final (the read at the end).
BOOL DecodeBlockM(CLadderProgram& program, const BYTE* reply, BOOL final);
// "SRM" of an FBD station: no line layout hangs on the layout digit, so any
// digit is kept as 0 or 1.
BOOL DecodeFbdBlockM(CProgramBase& program, const BYTE* reply);
// "SRN": the user's daylight-saving rule.
BOOL DecodeDaylightRule(CProgramBase& program, const BYTE* reply);
// "SRR": the time zone.
BOOL DecodeTimeZone(CProgramBase& program, const BYTE* reply);
// "XR": expansion units and the alarm and panel-key digit.
BOOL DecodeExpansionDigits(CProgramBase& program, const BYTE* reply);
// "ER": the error state.
BOOL DecodeErrorState(CLadderProgram& program, const BYTE* reply);
