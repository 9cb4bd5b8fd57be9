// The used flags of a kind's numbers; see UsedFlags.h.
#include "link/UsedFlags.h"

#include <algorithm>

// Moves the flags between the inline array, which serves up to 256 entries, and the heap vector
// beyond that. Since m_size alone tells Data() which one to read, both writers fill the storage
// before they set the size.
void CUsedFlags::assign(size_t count, BYTE value)
{
    m_more.clear();
    if (count > kInline)
        m_more.assign(count, value);
    else
        std::fill(m_inline.begin(), m_inline.begin() + count, value);
    m_size = count;
}

void CUsedFlags::push_back(BYTE value)
{
    // The 257th flag takes the 256 inline ones along to the heap.
    if (m_size == kInline)
        m_more.assign(m_inline.begin(), m_inline.end());
    if (m_size >= kInline)
        m_more.push_back(value);
    else
        m_inline[m_size] = value;
    ++m_size;
}

bool operator==(const CUsedFlags& a, const CUsedFlags& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool operator==(const std::vector<BYTE>& a, const CUsedFlags& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}
