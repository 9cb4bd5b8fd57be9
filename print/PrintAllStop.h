// Print-all walks the project's stations, each printing through its own
// print dialog; a dialog the user cancels ends the walk there.
#pragma once

void ClearPrintAllStop();
void StopPrintAll();
bool PrintAllStopped();
