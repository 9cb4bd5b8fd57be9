// The file class of project files. Project files keep their 16-byte file
// header and 264-byte station headers scrambled with a fixed one-byte mask;
// the station bodies pass through the plain reads and writes unchanged.
#pragma once

#include "platform/CFile.h"

class CProjectFile : public CFile {
public:
    // The mask every header byte is combined with by exclusive or, the same
    // for both directions (documented in docs/FILES.md).
    enum : BYTE { PROJECT_MASK = 0x5A };

    // Writes a scrambled copy of the data; the caller's bytes are untouched.
    BOOL WriteScrambled(const void* data, UINT length);
    // Reads and unscrambles in place the bytes actually read; returns their
    // count (fewer than asked at the end of the file).
    UINT ReadScrambled(void* buffer, UINT length);
};
