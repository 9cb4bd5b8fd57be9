// The windows of the layers above fbd/ that the FBD view opens through its
// editors door, each put in front of the editors installed before it.
#pragma once

// Wraps the installed FBD element editors; call after the block dialogs
// are installed.
void InstallFbdHmiEditor();

// The parameter list for the view's Properties command.
void InstallFbdParamList();
