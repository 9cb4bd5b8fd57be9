// Scrambled reads and writes of project file headers.
#include "app/CProjectFile.h"

#include <vector>

// Applies the same exclusive or on writing and reading, so the second pass restores the first:
// 0x41 is stored as 0x1B and comes back as 0x41.
BOOL CProjectFile::WriteScrambled(const void* data, UINT length)
{
    // Returns before any pointer arithmetic on data.
    if (length == 0)
        return Write(data, 0);
    const BYTE* bytes = static_cast<const BYTE*>(data);
    std::vector<BYTE> scrambled(bytes, bytes + length);
    for (BYTE& b : scrambled)
        b ^= PROJECT_MASK;
    return Write(scrambled.data(), length);
}

UINT CProjectFile::ReadScrambled(void* buffer, UINT length)
{
    UINT got = Read(buffer, length);
    BYTE* bytes = static_cast<BYTE*>(buffer);
    for (UINT i = 0; i < got; ++i)
        bytes[i] ^= PROJECT_MASK;
    return got;
}
