// The blocks the HMI/Text editor offers for fields: the timers, counters,
// clocks and comparators whose coils stand in the ladder text and whose mode
// lets the panel show them. The lists grow with the program.
#pragma once

#include <vector>

class CLadderProgram;

struct HmiBlockItem {
    int number = 0;
    int mode = 0; // counters: the high nibble of the mode byte
};

// The used blocks of letter 'T', 'C', 'R' or 'G', in line order, one entry
// per coil (a pulse timer coil Pn lists n and n + 1).
std::vector<HmiBlockItem> CollectUsedBlocks(const CLadderProgram& program, char letter);
