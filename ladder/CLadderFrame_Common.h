// What the ladder frame's command files share: the reply bytes they read
// (system settings read "SR", password answer "PA") and
// the yes/no question box and the station's progress window as the
// progress of a program transfer.
#pragma once

#include "ladder/image/ImageProgress.h"
#include "ladder/image/LadderSettingsFrames.h"
#include "link/ProgramBaseUi.h"
#include "platform/Types.h"

// The question of a string in the yes/no box; TRUE for Yes.
BOOL AskFrameYesNo(UINT textId);
