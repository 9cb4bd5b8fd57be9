// What the item pages send to a linked controller when a setting is
// committed on the panel, for both station kinds: the clock, and the one
// system settings write a settings line needs. A write that carries fields
// the panel does not edit reads them from the controller first; when that
// read fails, or answers with other than digits, nothing is sent, so no
// write is ever built from zeros.
#pragma once

#include "link/CRelayLink.h"

class CProgramBase;

// Sets the shared clock variables to `clock` and writes them ("BWR");
// FALSE when the exchange failed.
bool WriteRelayClock(CProgramBase& station, const RelayClock& clock);

// The system settings pages' lines: sub-page 1-3 and the cursor's cell.
enum SettingsCommitResult : int {
    SETTINGS_NOTHING_SENT,  // the line has no write of its own
    SETTINGS_SENT,
    SETTINGS_READ_FAILED,   // nothing was sent
    SETTINGS_WRITE_FAILED,
};

// How the station kinds differ in a settings commit.
struct SettingsCommitKind {
    int programKind;    // the "SW" frame's program-kind digit
    // Reads the module ID, "SR", "XR", "SRM" and 'U' before any write and
    // addresses the ID the controller answered; otherwise only the read
    // the line's write rests on goes out, to the station's ID.
    bool readAllFirst;
};
inline constexpr SettingsCommitKind LADDER_SETTINGS_COMMIT{0, false};
inline constexpr SettingsCommitKind FBD_SETTINGS_COMMIT{1, true};

// The write of the settings line under the cursor, its other fields read
// back first; the station's members hold the committed values. A new
// module ID is written to the old one, then becomes the station's.
int SendSystemSettingLine(CProgramBase& station, const SettingsCommitKind& kind, int subPage, int cursor,
                          int newModuleId);

// What the user is told of a line's result; nullptr when all went well.
const char* SettingsCommitMessage(int result);
