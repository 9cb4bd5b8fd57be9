// The instruction editors the ladder view opens, installed once at start-up.
#pragma once

// Makes the coil, contact and row comment dialogs the ladder view's editors.
void InstallLadderElementEditors();
