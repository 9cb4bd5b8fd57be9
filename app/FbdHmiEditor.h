// The FBD view's editors with the HMI/Text editor in front: an H block's
// double-click and the frame's HMI/Text command open it, every other
// element goes on to the block dialogs installed before.
#pragma once

// Wraps the installed FBD element editors; call after the block dialogs
// are installed.
void InstallFbdHmiEditor();
