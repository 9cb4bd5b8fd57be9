// The dialogs the ladder view opens, installed once at start-up: the
// instruction editors and the print title.
#pragma once

void InstallLadderViewDialogs();
