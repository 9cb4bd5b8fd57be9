// The used flags of one kind's numbers in a station's name table (index
// number - 1; 1 = in use). A model offers at most 255 numbers of a kind, so
// the flags sit in the table itself: every load copies its model's table,
// and a copy then makes no allocation per kind. A longer list (never made
// from a model file) is kept on the heap.
#pragma once

#include "platform/Types.h"

#include <array>
#include <vector>

class CUsedFlags {
public:
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    BYTE& operator[](size_t index) { return Data()[index]; }
    const BYTE& operator[](size_t index) const { return Data()[index]; }
    BYTE* begin() { return Data(); }
    BYTE* end() { return Data() + m_size; }
    const BYTE* begin() const { return Data(); }
    const BYTE* end() const { return Data() + m_size; }

    void assign(size_t count, BYTE value);
    void push_back(BYTE value);
    void clear() { assign(0, 0); }

    operator std::vector<BYTE>() const { return std::vector<BYTE>(begin(), end()); }
    friend bool operator==(const CUsedFlags& a, const CUsedFlags& b);
    friend bool operator==(const std::vector<BYTE>& a, const CUsedFlags& b);

private:
    static constexpr size_t kInline = 256;
    BYTE* Data() { return m_size > kInline ? m_more.data() : m_inline.data(); }
    const BYTE* Data() const { return m_size > kInline ? m_more.data() : m_inline.data(); }

    std::array<BYTE, kInline> m_inline {};
    std::vector<BYTE> m_more;
    size_t m_size = 0;
};
