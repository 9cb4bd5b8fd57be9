// The download of a ladder station's program image into its controller,
// as the frame's download tick runs it: the version read, the frames of
// every stage in order, "EW", the user glyphs, the password and the ID.
// Model code: the frame supplies the link object and the progress window.
#pragma once

#include "platform/Types.h"

class CImageProgress;
class CLadderProgram;
class CRelayLink;

// Model feature bits that decide stages.
enum : int {
    MODEL_FLAG_PWM = 0x04,
    MODEL_FLAG_IO_LINK = 0x20,
};

// Sends the whole image; TRUE when every frame was acknowledged. Stops at
// the first failed exchange: nothing after it is sent and no success is
// reported. The HMI screens keep the blanks their zero bytes went out as.
BOOL WriteLadderImage(CLadderProgram& program, CRelayLink& link, CImageProgress* progress);
