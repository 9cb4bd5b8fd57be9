// The channel control group that the expansion analog and AT temperature
// tools share: per channel an edit (ids given per tool), a spin and a slider
// whose position is value x scale + offset.
#pragma once

#include "platform/CString.h"

// The edit ids of channels 0..3 (A5..A8, AT1..AT4).
extern const int kChannelEditIds[4];
// The channel of an edit, spin or slider id; -1 for another control.
int ChannelOfEdit(int id);
// A value formatted for an edit ("%4.2f", "%4.1f" ...).
CString FormatChannelValue(const char* format, double value);
