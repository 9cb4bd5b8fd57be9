// The upload of a controller's ladder program into a station, as the
// frame's upload tick runs it: settings block M, the lines, every block
// table the new text uses, the screens, analog, register, network, mail
// and glyph settings, then the remaining settings. Model code: the frame
// supplies the link object and the progress window.
#pragma once

#include "platform/Types.h"

class CImageProgress;
class CLadderProgram;
class CRelayLink;

// TRUE when every read succeeded and decoded. On a failed exchange or a
// reply that names another record the station is put back as it was
// before the upload, byte for byte: no half-read program is left behind.
BOOL ReadLadderImage(CLadderProgram& program, CRelayLink& link, CImageProgress* progress);
