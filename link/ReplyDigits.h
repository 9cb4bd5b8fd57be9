// Digits of the controller's identification replies: the upper-case model
// code digits and the firmware version digits of the version read.
#pragma once

// '1'-'9' and 'A'-'F' give their value; anything else 0.
int UpperHexDigitValue(char c);
// The version of three reply digits (single precision, as the firmware
// gates compare it); a letter in the third place counts on after 9
// hundredths: 'A' is 0.091. Digits other than '0'-'9' and 'A'-'F' give 0.
float VersionDigitsToFloat(char d, char e, char f);
