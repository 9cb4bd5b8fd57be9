// The controller settings a ladder Write sends before the image (system
// digits, blocks M and N, the time zone and the extended settings), the
// language rule for older firmware, and the decoding of the extended
// settings that Read adopts.
#pragma once

#include "platform/Types.h"

class CLadderProgram;
class CProgramBase;
class CRelayLink;

// The menu language a ladder station's "SW" carries: 0 in place of languages older HX4
// firmware lacks (the conversion to ladder mode always sends it).
int SystemFrameLanguage(const CProgramBase& program, BOOL conversion);
// The menu language of a ladder station's extended settings.
int ExtendedFrameLanguage(const CProgramBase& program, BOOL conversion);
// The extended settings go out to the HX5 series and firmware above 3.099.
BOOL HasExtendedSettings(const CProgramBase& program);

// The command indices the settings frames go out with: the two station
// kinds send the same frames under their own indices. An FBD station sends
// the extended settings right after "SW", a ladder station last. Each kind
// has its own language rules for "SW" and "SW" + 'U' (`conversion`: the
// settings that switch the controller's edit mode).
struct CSettingsCommands {
    int sw, swm, swn, swr, swExt, cl, xw;
    BOOL extendedAfterSystem;
    int (*systemLanguage)(const CProgramBase&, BOOL conversion);
    int (*extendedLanguage)(const CProgramBase&, BOOL conversion);
};
extern const CSettingsCommands kLadderSettingsCommands;
extern const CSettingsCommands kFbdSettingsCommands;

// "SW", "SWM", "SWN", "SWR" (HX5) and "SW" + 'U' in this order (the FBD
// commands: "SW" + 'U' second); FALSE at
// the first failed exchange. The final settings first raise the summer and
// winter months and the summer hour of the user rule from 0 to 1.
BOOL SendLadderSettings(CProgramBase& program, CRelayLink& link, BOOL conversion,
                        const CSettingsCommands& commands = kLadderSettingsCommands);

// Clears the controller's program ("CL"); FALSE when it failed.
BOOL ClearRelayProgram(CProgramBase& program, CRelayLink& link,
                       const CSettingsCommands& commands = kLadderSettingsCommands);
// The expansion settings ("XW"): the unit count and the digit of the I/O
// alarm and panel-key checks, recomputed here; the result of the exchange.
BOOL SendExpansionSettings(CProgramBase& program, CRelayLink& link,
                           const CSettingsCommands& commands = kLadderSettingsCommands);

// Adopts language, character set and state memory from the extended
// settings reply. The fields were written as decimal digits and are read
// the same way.
void DecodeExtendedSettings(CProgramBase& program, const BYTE* reply);

// Bytes of the system settings reply ("SR") that both station kinds read.
enum ESettingsReplyByte : int {
    SR_LANGUAGE = 7,
    SR_EDIT_MODE = 8,
    SR_M_KEEP = 9,
};

// The menu language (a hexadecimal digit) and the M-keep digit of a
// settings reply ("SR"), both kept when the reply has a foreign character
// where a digit is read; then, for controllers that have
// them, the extended settings read with "SR" + 'U' over the link; FALSE
// when that read failed.
BOOL AdoptSystemSettings(CProgramBase& program, CRelayLink& link, const BYTE* settings);
// The controller a Read takes the program from: its model code (the model
// it names) and its settings reply taken into the station, as above.
BOOL AdoptReadController(CProgramBase& program, CRelayLink& link, int modelCode, const BYTE* settings);
