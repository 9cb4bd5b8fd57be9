// The analog channels' calibration of an FBD station as the controller
// takes and gives it: the "AW" request of one channel, the sending of all
// eight and the "AR" reply of one. The Analog Set window and the panel's
// analog page both send through here; the panel's page and the Read both
// read through here.
#pragma once

#include "platform/Types.h"

class CFBDProgram;
class CRelayLink;

// The "AW" request of channel n (1-8) from the station's integers: gain
// digits, the offset's sign from its flag and its magnitude's two digits.
void BuildFbdAnalogRequest(CRelayLink& link, BYTE* frame, int n, const CFBDProgram& program);
// All eight channels, channel 1 first; the first failed exchange ends the
// sending. The count of channels the controller took.
int SendFbdAnalogChannels(CRelayLink& link, CFBDProgram& program);
// The gain and signed offset of one channel's "AR" reply: three gain
// digits, the offset's sign ('+' or '-') and its two digits. FALSE, nothing
// written, for a reply of another length or with anything else there.
BOOL DecodeFbdAnalogReply(const BYTE* reply, int* gain, int* offset);
