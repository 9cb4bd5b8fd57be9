// Binary serialisation of the system's stored files over a CFile, through a
// 4096-byte buffer. Numbers are little-endian; texts carry a counted length
// (one byte; 0xFF then 16 bits from 255 on; 0xFF 0xFFFF then 32 bits beyond
// 65534). Reading past the end or meeting an impossible length sets a sticky
// failure flag that the caller tests with IsFailed(); such reads give zeros
// and empty texts, never a crash or an allocation the file cannot back.
#pragma once

#include "platform/CFile.h"

#include <vector>

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1 };
    enum : UINT { bufferSize = 4096 };

    CArchive(CFile* file, UINT mode);
    // Closes the archive: a storing archive writes what it holds.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsStoring() const { return m_mode == store; }
    BOOL IsLoading() const { return m_mode == load; }
    CFile* GetFile() const { return m_file; }

    // Bytes read; fewer than asked (and the failure flag set) at the end.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    // Storing: writes the buffer to the file.
    void Flush();
    // Storing: flushes. Loading: seeks the file back over the read-ahead, so
    // the file position equals the bytes the archive consumed.
    void Close();
    // TRUE when the buffer holds no unread data.
    BOOL IsBufferEmpty() const { return m_next == m_end; }
    // TRUE once a read ran past the end, a length was impossible, a write
    // failed, or the archive was used against its mode.
    BOOL IsFailed() const { return m_failed; }

    CArchive& operator<<(BYTE value);
    CArchive& operator<<(WORD value);
    CArchive& operator<<(int value);
    CArchive& operator<<(DWORD value);
    CArchive& operator<<(float value);
    CArchive& operator<<(double value);
    CArchive& operator<<(const CString& text);

    CArchive& operator>>(BYTE& value);
    CArchive& operator>>(WORD& value);
    CArchive& operator>>(int& value);
    CArchive& operator>>(DWORD& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(double& value);
    CArchive& operator>>(CString& text);

private:
    BOOL FillBuffer();
    BOOL CanSupply(ULONGLONG count) const;
    DWORD ReadCountedLength();
    void WriteCountedLength(DWORD length);

    CFile* m_file;
    UINT m_mode;
    BOOL m_failed = FALSE;
    BOOL m_closed = FALSE;
    std::vector<BYTE> m_buffer;
    UINT m_next = 0;
    UINT m_end = 0;
};
