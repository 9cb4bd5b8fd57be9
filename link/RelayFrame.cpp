// Digit encoding and checksum of relay frames: one definition for the
// builders, the exchange and the relay emulator.
#include "link/RelayFrame.h"

#include "platform/CString.h"

// Gives both ends of a relay exchange one encoding: the header first, then the caller's text, then
// a checksum over both. HexDigit makes the digits for writing and for checking, so the two cannot
// differ.
BYTE HexDigit(int value)
{
    return BYTE(HexDigitChar(value & 0xFF));
}

void WriteRequestHeader(BYTE* frame, int station)
{
    frame[0] = RELAY_STX;
    frame[RELAY_POS_STATUS] = RELAY_REQUEST;
    frame[RELAY_POS_STATION] = HexDigit(station / 10);
    frame[RELAY_POS_STATION + 1] = HexDigit(station % 10);
    frame[RELAY_POS_ID] = RELAY_FRAME_ID;
}

BYTE RelayChecksum(const BYTE* frame, int n)
{
    BYTE sum = 0;
    // Stops before the two checksum digits and ETX, so building and checking sum the same bytes.
    for (int i = 0; i < n - 3; ++i)
        sum = BYTE(sum + frame[i]);
    return sum;
}

void RelayAppendChecksum(BYTE* frame, int n)
{
    if (n < 4)
        return;
    BYTE sum = RelayChecksum(frame, n);
    // A sum of 0x5C is written as '5' then 'C'.
    frame[n - 3] = HexDigit(sum >> 4);
    frame[n - 2] = HexDigit(sum & 0x0F);
    frame[n - 1] = RELAY_ETX;
}

BOOL RelayChecksumMatches(const BYTE* frame, int n)
{
    if (n < 4 || frame[n - 1] != RELAY_ETX)
        return FALSE;
    BYTE sum = RelayChecksum(frame, n);
    return frame[n - 3] == HexDigit(sum >> 4) && frame[n - 2] == HexDigit(sum & 0x0F);
}
