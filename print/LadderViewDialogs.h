// The dialogs the ladder view opens, installed once at start-up: the
// instruction editors, the print title and the printout.
#pragma once

void InstallLadderViewDialogs();
