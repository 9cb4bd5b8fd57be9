/*
 * Turns the stored gain and offset of a channel into a request frame, sends the frames in channel
 * order, and reads the same two values back out of a reply. Building and sending index the
 * program's arrays from 1. Decoding needs neither link nor program.
 */
#include "fbd/FbdAnalogRequest.h"

#include "fbd/CFBDProgram.h"
#include "ladder/image/ImageField.h"
#include "ladder/image/ImageFrame.h"
#include "link/CRelayLink.h"
#include "platform/CString.h"

namespace {

const int kAwRequestLength = 17;

} // namespace

void BuildFbdAnalogRequest(CRelayLink& link, BYTE* frame, int n, const CFBDProgram& program)
{
    const int gain = program.m_nAnalogGain[n];
    const int offset = program.m_nAnalogOffset[n];
    const int magnitude = offset < 0 ? -offset : offset;
    link.BuildAWHeader(frame);
    frame[7] = HexDigitChar(n);
    // Gain 125 is split into 1, 2 and 5. Offset -7 gives the digits 0 and 7, its sign coming from
    // m_nAnalogSetFlag.
    frame[8] = HexDigitChar(gain / 100);
    frame[9] = HexDigitChar(gain % 100 / 10);
    frame[10] = HexDigitChar(gain % 10);
    frame[11] = program.m_nAnalogSetFlag[n] ? '+' : '-';
    frame[12] = HexDigitChar(magnitude / 10);
    frame[13] = HexDigitChar(magnitude % 10);
    CRelayLink::AppendChecksum(frame, kAwRequestLength);
}

int SendFbdAnalogChannels(CRelayLink& link, CFBDProgram& program)
{
    BYTE frame[RELAY_BUFFER_SIZE];
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    for (int n = 1; n <= CFBDProgram::ANALOG_CHANNELS; ++n) {
        BuildFbdAnalogRequest(link, frame, n, program);
        // When channel 3 fails, channels 1 and 2 have been taken, so the result is 2.
        if (link.SendCommand(program, frame, CMD_AW, reply) == EXCHANGE_FAILED)
            return n - 1;
    }
    return CFBDProgram::ANALOG_CHANNELS;
}

BOOL DecodeFbdAnalogReply(const BYTE* reply, int* gain, int* offset)
{
    if (!IsImageReply(reply, CMD_AR) || !AreDecimalChars(reply + 7, 3) || (reply[10] != '+' && reply[10] != '-')
        || !AreDecimalChars(reply + 11, 2))
        return FALSE;
    *gain = 100 * (reply[7] - '0') + 10 * (reply[8] - '0') + (reply[9] - '0');
    const int magnitude = 10 * (reply[11] - '0') + (reply[12] - '0');
    *offset = reply[10] == '+' ? magnitude : -magnitude;
    return TRUE;
}
