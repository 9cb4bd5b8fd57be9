// The frame vocabulary shared by every request and reply: the framing
// bytes, the digit encoding and the checksum. Kept free of the connection
// so that the relay emulator uses the very same definitions.
#pragma once

#include "platform/Types.h"

constexpr BYTE RELAY_STX = 0x02;
constexpr BYTE RELAY_ETX = 0x03;
constexpr BYTE RELAY_REQUEST = '?';
constexpr BYTE RELAY_ACK = '#';
constexpr BYTE RELAY_NAK = '%';
// Offsets of the frame header.
constexpr int RELAY_POS_STATUS = 1;
constexpr int RELAY_POS_STATION = 2;
constexpr int RELAY_POS_ID = 4;
constexpr int RELAY_POS_LETTERS = 5;
constexpr int RELAY_HEADER_LENGTH = 5;
// STX, status, two station digits, id, two checksum digits, ETX.
constexpr int RELAY_FRAME_OVERHEAD = 8;
// The id character of every request.
constexpr BYTE RELAY_FRAME_ID = '1';
// The longest frame of the command table.
constexpr int RELAY_MAX_FRAME = 137;

// Positions in the model read's reply ("MR"): the brand marker, '1' while
// the controller runs its program, the version digits, the model code and
// '1' when the controller holds a password.
enum : int {
    MR_BRAND = 4,
    MR_RUNNING = 7,
    MR_MAJOR = 8,
    MR_MINOR = 9,
    MR_CODE_HIGH = 10,
    MR_CODE_LOW = 11,
    MR_PASSWORD = 12,
};

// One character for 0-255: '0'-'9' below 10, then 'A' onward.
BYTE HexDigit(int value);
// Bytes 0-4 of a request: STX, '?', the station number as HexDigit of its
// tens and of its units (two decimal digits for 0-99), the frame id.
void WriteRequestHeader(BYTE* frame, int station);
// The 8-bit sum of bytes 0 to n - 4.
BYTE RelayChecksum(const BYTE* frame, int n);
// Writes the checksum digits at n - 3 and n - 2 and ETX at n - 1.
void RelayAppendChecksum(BYTE* frame, int n);
// TRUE when byte n - 1 is ETX and the digits at n - 3 and n - 2 are the
// checksum of bytes 0 to n - 4.
BOOL RelayChecksumMatches(const BYTE* frame, int n);
