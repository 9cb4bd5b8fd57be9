// The dialogs the ladder view opens, installed once at start-up: the
// instruction editors, the print title and the printout, and the FBD
// view's page format window.
#pragma once

void InstallLadderViewDialogs();
