// The envelope every frame of the ladder program image shares: STX, '?',
// the two station digits, the frame id, the letters, then the data of the
// frame kind, the checksum and ETX at the request length of its command.
#pragma once

#include "platform/Types.h"

// Writes the header and the letters; returns the offset after the letters.
int BeginImageFrame(BYTE* frame, int station, const char* letters);
// Two characters "%02X" of value (0-255).
void PutImageNumber(BYTE* at, int value);
// Checksum and ETX for the request length of command; returns that length.
int FinishImageFrame(BYTE* frame, int command);
// A read request: letters, an optional selector text, checksum and ETX.
int BuildImageRead(BYTE* frame, int station, const char* letters, const char* selector,
                   int command);
// A reply of command's length: ETX there and nowhere before. (A write
// frame and the reply of its read twin share their positions.)
BOOL IsImageReply(const BYTE* reply, int command);
// The two hexadecimal digits of a reply (the inverse of PutImageNumber).
int ImageNumberAt(const BYTE* at);
