// The download and the upload of an FBD station's program image, as the
// frame's transfer ticks run them: model code over the frame's link, the
// progress shown through the frame's progress window.
//
// The download sends the block records, the register presets, the analog
// output records, the coil and output records, the network tables, "EW",
// the user glyphs, the station ID, the analog calibration and the
// password. The upload reads the same back and only then rebuilds the
// diagram: a failed read leaves the station as it was.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CFBDProgram;
class CImageProgress;
class CRelayLink;

enum EFbdTransferResult : int {
    FBD_TRANSFER_DONE = 0,
    FBD_TRANSFER_LINK_FAILED = 1,  // an exchange failed; the link layer told it
    FBD_TRANSFER_UNSENT_BLOCK = 2, // an element no record can carry (an empty name)
    // A reply that names another record or no block kind, or a block map or
    // register reply with a character its field cannot hold.
    FBD_TRANSFER_BAD_DATA = 3,
};

// Elements the download could not send, joined by ", "; empty when every
// element has its record. Checked by the Write before the controller is
// cleared.
CString UnsentFbdElements(const CFBDProgram& program, int station);

EFbdTransferResult WriteFbdImage(CFBDProgram& program, CRelayLink& link,
                                 CImageProgress* progress);
EFbdTransferResult ReadFbdImage(CFBDProgram& program, CRelayLink& link,
                                CImageProgress* progress);

// The four analog output channels and fifteen network analog outputs the
// upload reads at most, whatever the model says.
enum : int { FBD_AQ_CHANNELS = 4, FBD_NQ_CHANNELS = 15, FBD_BLOCK_NUMBERS = 260 };
