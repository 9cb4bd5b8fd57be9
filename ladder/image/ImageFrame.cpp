// Envelope of the program image frames and of their read requests.
#include "ladder/image/ImageFrame.h"

#include "ladder/image/ImageField.h"
#include "link/CRelayLink.h"

#include <cstring>

int BeginImageFrame(BYTE* frame, int station, const char* letters)
{
    WriteRequestHeader(frame, station);
    // Only the characters are copied, not the closing zero, so the caller's data starts right at
    // the returned offset: three letters give RELAY_POS_LETTERS + 3.
    const int n = int(std::strlen(letters));
    std::memcpy(frame + RELAY_POS_LETTERS, letters, size_t(n));
    return RELAY_POS_LETTERS + n;
}

void PutImageNumber(BYTE* at, int value)
{
    // Bits above the low eight are dropped: 300 (0x12C) is written as "2C".
    at[0] = HexDigit((value >> 4) & 0x0F);
    at[1] = HexDigit(value & 0x0F);
}

int FinishImageFrame(BYTE* frame, int command)
{
    // The length follows from the command, not from what was written, so the data has to be in
    // place before this call.
    const int n = RelayRequestLength(command);
    RelayAppendChecksum(frame, n);
    return n;
}

int BuildImageRead(BYTE* frame, int station, const char* letters, const char* selector,
                   int command)
{
    int at = BeginImageFrame(frame, station, letters);
    const int n = int(std::strlen(selector));
    std::memcpy(frame + at, selector, size_t(n));
    return FinishImageFrame(frame, command);
}

int ImageNumberAt(const BYTE* at)
{
    return ImagePair(at);
}

BOOL IsImageReply(const BYTE* reply, int command)
{
    const int n = RelayReplyLength(command);
    // The length test comes first, so reply[n - 1] is read only for a command long enough to carry
    // letters.
    if (n <= RELAY_POS_LETTERS || reply[n - 1] != RELAY_ETX)
        return FALSE;
    return std::memchr(reply, RELAY_ETX, size_t(n - 1)) == nullptr;
}
