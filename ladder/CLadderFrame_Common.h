// What the ladder frame's command files share: the reply bytes they read
// (model read "MR", system settings read "SR", password answer "PA") and
// the yes/no question box.
#pragma once

#include "platform/Types.h"

enum ELadderReplyByte : int {
    MR_BRAND = 4,
    MR_RUNNING = 7,
    MR_MAJOR = 8,
    MR_MINOR = 9,
    MR_CODE_HIGH = 10,
    MR_CODE_LOW = 11,
    MR_PASSWORD = 12,
    SR_LANGUAGE = 7,
    SR_EDIT_MODE = 8,
    SR_M_KEEP = 9,
    PA_REFUSED = 7,
    REPLY_FIRST_DATA = 7,
};

// The question of a string in the yes/no box; TRUE for Yes.
BOOL AskFrameYesNo(UINT textId);
