// A fact or rule per element kind, written as rows of (kind, entry) and
// indexed by the kind code once, so a hot path finds a kind's entry in one
// step and a kind without a row finds the entry's empty value.
#pragma once

#include "fbd/EElemType.h"

#include <array>
#include <cstddef>

// Kind codes stay below this (the largest is ELEM_LG).
constexpr int kKindSlots = 65;

template <typename Entry>
struct KindRow {
    int type;
    Entry entry;
};

template <typename Entry>
class KindTable {
public:
    template <size_t N>
    explicit KindTable(const KindRow<Entry> (&rows)[N])
    {
        for (const KindRow<Entry>& row : rows)
            m_entries[size_t(row.type)] = row.entry;
    }
    // The kind's entry; the empty entry for a code outside the kinds.
    Entry operator[](int type) const { return type >= 0 && type < kKindSlots ? m_entries[size_t(type)] : Entry{}; }

private:
    std::array<Entry, kKindSlots> m_entries{};
};
