// Typing an operand number into a number list with two hexadecimal keys:
// the first key picks its one-digit item and opens the list, the second
// completes the number. Shared by the contact editor and the coil pages.
#pragma once

// The value of a typed key: '0'-'9' and keypad 0-9 give 0-9, 'A'-'F' give
// 10-15, every other key -1. Only the low byte of the key counts.
int KeyToHexDigit(int key);

// The zero-based item the first key selects, or -1 when the key is left to
// the list itself (the main-keyboard '0' and keys that are no digit).
int FirstDigitItem(int key);

// The zero-based item the second key selects after `firstKey`, never past
// `highest` numbers: too high a number falls back to the second digit alone.
int SecondDigitItem(int firstKey, int key, int highest);
