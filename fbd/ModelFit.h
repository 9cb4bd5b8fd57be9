// What one walk over an FBD program gathers to tell which controller models
// can hold it: per kind the element count and the highest number in use,
// whether a counter takes a high-speed input, and whether every setting
// stays within what the smaller series can hold.
#pragma once

#include "platform/Types.h"

#include <algorithm>
#include <map>

struct CFitTally {
    std::map<int, int> count;
    std::map<int, int> highest;
    BOOL highSpeed = FALSE;
    BOOL smallSeries = TRUE;

    void Raise(int key, int number) { highest[key] = std::max(highest[key], number); }
    int Count(int type) const { return count.count(type) ? count.at(type) : 0; }
    int Highest(int key) const { return highest.count(key) ? highest.at(key) : 0; }
};
