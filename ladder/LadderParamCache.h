// The parameters of the blocks whose cells hold constants only, as the
// scan resolved them: a later scan stores the kept values again in place
// of decoding the cells. An entry holds while the record's bytes and the
// register type are the ones it was made from, whoever changed them, so
// no editor, dialog or upload has to tell the cache of a change.
#pragma once

#include "platform/Types.h"

#include <cstdint>
#include <vector>

struct LadderParamEntry {
    enum { MAX_BYTES = 30, MAX_FIELDS = 8 };
    BYTE record[MAX_BYTES];
    BYTE bytes;  // record bytes kept; 0 while the entry holds nothing
    BYTE fields; // fields written
    int registerType;
    // Each field as a byte offset into the program, and its bits.
    struct Field {
        std::int32_t offset;
        std::uint32_t value;
    };
    Field kept[MAX_FIELDS];
};

// Entries by a slot number the resolver gives each block it keeps; made
// all at once at the first ask and never moved, so a coil step holds its
// entry's address.
class LadderParamCache {
public:
    LadderParamEntry& At(int slot, int slots)
    {
        if (m_Entries.empty())
            m_Entries.assign(size_t(slots), LadderParamEntry{});
        return m_Entries[size_t(slot)];
    }

private:
    std::vector<LadderParamEntry> m_Entries;
};
