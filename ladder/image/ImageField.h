// Field codecs of the ladder program image. A field kind knows how to write
// its characters from record bytes and how to read the same characters back
// into those bytes, so every frame layout names a field once for both the
// download and the upload and the two directions cannot disagree.
#pragma once

#include "platform/Types.h"

enum EImageField : BYTE {
    IF_END,        // closes a layout
    IF_TEXT,       // fixed characters; nothing read back
    IF_DIGIT_HI,   // the high nibble as '0' + x
    IF_DIGIT_LO,   // the low nibble as '0' + x
    IF_DIGIT,      // the low nibble as '0' + x; read back as the whole byte
    IF_HEX_HI,     // the high nibble as a hexadecimal digit
    IF_HEX_LO,     // the low nibble as a hexadecimal digit
    IF_BCD,        // both nibbles as '0' + x
    IF_HEX,        // both nibbles as hexadecimal digits
    IF_CHAR,       // the byte itself
    IF_WEEKDAY,    // a weekday 0-6, 7 for none, sent as 0
    IF_OPERAND,    // letter and number; "Lo" or two blanks as three blanks
    IF_OPERAND_Z,  // as IF_OPERAND; a letter 0 or blank is unset too
    IF_P4,         // flag, reference text or four digits of the first two bytes
    IF_P4L,        // as IF_P4 with the digits of the last two bytes
    IF_P5,         // flag, reference text and pad, or five digits
    IF_P6,         // flag, reference text and "00", or six digits
    IF_S7,         // flag, source text and "00", or sign and five digits
    IF_U6,         // flag, source text and pad, or five digits
    IF_SOURCE,     // comparator input: flag, source text or four digits
    IF_ERROR_COIL, // blank, or 'M' / 'N' and the number
    IF_MU_ADDRESS, // Modbus register: '1' and four hex digits, or "000" and a DR
    IF_RAMP_MODE,  // the high nibble less one (ramp modes are stored one higher)
    IF_SIGN,       // '-' for 0x10 (negative), '+' otherwise
    IF_MODE,       // the high nibble as '0' + x; read back with the low nibble 0
};

// One field: where it sits in the frame and which record bytes it carries
// (bytes counted from b0, the mode or kind byte of the record).
struct ImageField {
    BYTE offset;
    EImageField kind;
    BYTE b[3];
    char pad;             // the pad character of IF_P5 and IF_U6
    const char* text;     // the characters of IF_TEXT
};

// Characters a field takes in a frame.
int ImageFieldWidth(const ImageField& field);
void EncodeImageField(const ImageField& field, const BYTE* record, BYTE* frame);
void DecodeImageField(const ImageField& field, const BYTE* frame, BYTE* record);

// Every field of a layout (closed by IF_END), in order.
void EncodeImageFields(const ImageField* fields, const BYTE* record, BYTE* frame);
void DecodeImageFields(const ImageField* fields, const BYTE* frame, BYTE* record);

// The value of one received digit: '0'-'9' and the nibble characters ':' to
// '?' give 0-15 (the inverse of '0' + x), 'A'-'F' and 'a'-'f' 10-15 (the
// inverse of a hexadecimal digit); any other character 0.
int ImageNibble(BYTE c);
// Two received digits as one byte, high digit first.
BYTE ImagePair(const BYTE* chars);

// Checks of count received characters before a decoder takes them: all
// hexadecimal digits (either case), all decimal digits, all characters
// ImageNibble reads, or text (no control character, so no early ETX).
BOOL AreHexChars(const BYTE* at, int count);
BOOL AreDecimalChars(const BYTE* at, int count);
BOOL AreNibbleChars(const BYTE* at, int count);
BOOL AreTextChars(const BYTE* at, int count);
// A value field (IF_S7, IF_U6) as a decoder can take it: flag '0' and its
// digits, or flag '1' and a reference text the converters read.
BOOL IsWideParamWellFormed(const ImageField& field, const BYTE* at);
