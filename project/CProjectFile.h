// The file class of project files. Project files keep their 16-byte file
// header and 264-byte station headers scrambled with a fixed one-byte mask;
// the station bodies pass through the plain reads and writes unchanged.
// Writes are gathered in memory and reach the file in large pieces, and
// reads are served from a large read-ahead: the archives of the station
// bodies would otherwise write and read 4 KB at a time.
#pragma once

#include "platform/CFile.h"

#include <vector>

class CProjectFile : public CFile {
public:
    // The mask every header byte is combined with by exclusive or, the same
    // for both directions (documented in docs/FILES.md).
    enum : BYTE { PROJECT_MASK = 0x5A };

    CProjectFile() = default;
    ~CProjectFile() override;

    // Served from the read-ahead, refilled in large pieces.
    UINT Read(void* buffer, UINT count) override;
    // Gathered: FALSE once an earlier piece failed to reach the file.
    BOOL Write(const void* buffer, UINT count) override;
    BOOL Flush() override;
    LONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    void Close() override;
    // Writes what is gathered and closes; FALSE when any write failed.
    BOOL Finish();

    // Writes a scrambled copy of the data; the caller's bytes are untouched.
    BOOL WriteScrambled(const void* data, UINT length);
    // Reads and unscrambles in place the bytes actually read; returns their
    // count (fewer than asked at the end of the file).
    UINT ReadScrambled(void* buffer, UINT length);

private:
    BOOL WritePending();
    // Gives the unread read-ahead back to the file position.
    BOOL DropReadAhead();

    std::vector<BYTE> m_pending;
    std::vector<BYTE> m_readAhead; // sized once, on the first read
    size_t m_nReadNext = 0;
    size_t m_nReadEnd = 0;
    BOOL m_bWriteFailed = FALSE;
};
