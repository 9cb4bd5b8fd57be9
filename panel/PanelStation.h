// The station settings the panel pages read, under the names the panel
// gives them; one place to follow when the settings are renamed.
#pragma once

class CProgramBase;

// The arrow keys act as the key inputs Z01-Z04 on the status screen.
bool KeyInputsEnabled(const CProgramBase& station);
// The emulated relay runs: always while simulating, and as the controller
// reports while monitoring; offline it is stopped.
bool IsStationRunning(const CProgramBase& station);
// The expansion I/O groups attached (0-3).
int ExpansionGroupCount(const CProgramBase& station);
// The expansion groups the controller reported (0 while it has not).
int ReportedExpansionGroupCount(const CProgramBase& station);

// Counts the HMI screens whose H coil is on into m_nActiveHmiScreens and
// their set; when the set changed the last of them becomes the screen the
// status mode shows (none on: the status pages); TRUE when the set changed.
bool UpdateActiveHmiScreens(CProgramBase& station);
