// Print-all walks the project's stations, each printing through its own
// print dialog. A cancelled FBD station's dialog ends the walk there; a
// cancelled ladder station's dialog skips that station alone.
#pragma once

void ClearPrintAllStop();
void StopPrintAll();
bool PrintAllStopped();
