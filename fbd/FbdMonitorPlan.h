// The monitor cycle of an FBD station as model code: the requests of one
// cycle (the run state, the operand areas, the block outputs, then the
// values of the analog, timer, counter and arithmetic blocks, one row per
// element kind) and the steps that put the replies into the program's
// areas, status image, value tables, elements, pins and wires. Planned and
// applied on the GUI thread; only the frames cross to the worker
// (docs/THREADS.md).
#pragma once

#include "platform/Types.h"

// The groups of a cycle: a failed state read ends the whole cycle, a failed
// value read ends the values, and the preset refresh follows whatever the
// values did. A cycle that reached its end is told to the window
// (m_onMonitorApplied).
enum EFbdMonitorGroup : int {
    FBD_MONITOR_STATES = 0,
    FBD_MONITOR_VALUES = 1,
    FBD_MONITOR_PRESETS = 2,
};

// The block output table: indexed by block number, entry 0 unused; the
// "CRBFF" reply fills entries 1 to 260.
enum : int { FBD_BLOCK_TABLE = 1000, FBD_BLOCK_OUTPUTS = 260 };

// Writes exactly `width` characters: the last `width` upper-case
// hexadecimal digits of value (two's complement below 0), padded with '0'
// in front; no terminator.
void FormatHexField(int value, char* buffer, int width);

// The decimal number in reply bytes first..last, read as a leading-digit
// conversion: blanks, a sign, then digits up to the first other character.
int ReplyNumber(const BYTE* reply, int first, int last);
// The block reads take a field only when it is wholly a number: blanks, a
// sign, then digits to its last byte. FALSE, value untouched, otherwise.
BOOL ReplyDecimal(const BYTE* reply, int first, int last, int* value);

// The block output table from a "CRBFF" reply: its 65 hexadecimal digits
// (bytes 7-71), four blocks each, least significant bit first; any other
// character is skipped. Every other entry is 0.
void DecodeBlockOutputs(const BYTE* reply, int table[FBD_BLOCK_TABLE]);

// A PWM block's status from its "BRP" reply: the active pair (0-7), the
// period T and the pulse width t.
struct FbdPwmStatus {
    int pair = 0;
    int period = 0;
    int width = 0;
};
FbdPwmStatus DecodePwmStatus(const BYTE* reply);
