// Translations between the station's ladder text and the controller's program
// image: vertical links travel as one hexadecimal digit per group of four
// lines and contact column, network mapping entries as four-character
// operand texts.
#pragma once

#include "platform/CString.h"

// Expands one vertical-link code into text and attribute buffers of
// textBytes bytes laid out like the station's (lines of lineWidth bytes).
// offset is the text offset of the third byte of the contact cell in the
// group's line 0. A code other than '0'-'9', 'A'-'F', or an offset whose
// group does not fit the buffers, changes nothing.
void ExpandVerticalLinkCode(char code, int offset, char* text, char* attributes,
                            int lineWidth, int textBytes);

// "I%.2X0", "Q%.2X0", "M%.2X0", "T%.2X0", "C%.2X0", "N%.2X0", "DR%.2X",
// "LG%.2X" by EOperandKind; "0000" for any other kind.
CString FormatOperandAddress(int kind, int number);

// The number of a received operand text: its last two hexadecimal digits.
int HexPairToByte(char c0, char c1, char c2, char c3);

// The EOperandKind of a received two-character operand prefix.
int OperandKindFromPrefix(char c0, char c1);
