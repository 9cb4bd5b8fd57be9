// Binary serialisation of the system's stored files over a CFile, through a
// 4096-byte buffer. Numbers are little-endian; texts carry a counted length
// (one byte; 0xFF then 16 bits from 255 on; 0xFF 0xFFFF then 32 bits beyond
// 65534). Reading past the end or meeting an impossible length sets a sticky
// failure flag that the caller tests with IsFailed(); such reads give zeros
// and empty texts, never a crash or an allocation the file cannot back.
#pragma once

#include "platform/CFile.h"

#include <cstdint>
#include <cstring>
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
    // What the buffer already holds is copied inline: the bodies are read
    // and written a few bytes at a time.
    UINT Read(void* buffer, UINT count)
    {
        if (m_mode == load && !m_failed && count <= m_end - m_next) {
            std::memcpy(buffer, m_buffer.data() + m_next, count);
            m_next += count;
            return count;
        }
        return ReadThroughFile(buffer, count);
    }
    void Write(const void* buffer, UINT count)
    {
        if (m_mode == store && !m_closed && m_file && count <= bufferSize - m_end) {
            std::memcpy(m_buffer.data() + m_end, buffer, count);
            m_end += count;
            return;
        }
        WriteThroughFile(buffer, count);
    }
    // Storing: writes the buffer to the file.
    void Flush();
    // Storing: flushes. Loading: seeks the file back over the read-ahead, so
    // the file position equals the bytes the archive consumed.
    void Close();
    // TRUE when the buffer holds no unread data.
    BOOL IsBufferEmpty() const { return m_next == m_end; }
    // Loading: TRUE when the data left can hold `count` records of at least
    // `leastBytes` bytes each; else the failure flag is set. A count that a
    // damaged file cannot back fails at once instead of after every record
    // that the rest of the file reads as.
    BOOL CanHold(ULONGLONG count, UINT leastBytes);
    // TRUE once a read ran past the end, a length was impossible, a write
    // failed, or the archive was used against its mode.
    BOOL IsFailed() const { return m_failed; }

    // Numbers are copied inline: a body holds thousands of them.
    CArchive& operator<<(BYTE value) { Write(&value, 1); return *this; }
    CArchive& operator<<(WORD value) { return PutLittleEndian(value); }
    CArchive& operator<<(int value) { return PutLittleEndian(uint32_t(value)); }
    CArchive& operator<<(DWORD value) { return PutLittleEndian(value); }
    CArchive& operator<<(float value) { return PutLittleEndian(BitsOf<uint32_t>(value)); }
    CArchive& operator<<(double value) { return PutLittleEndian(BitsOf<uint64_t>(value)); }
    CArchive& operator<<(const CString& text);

    CArchive& operator>>(BYTE& value) { Read(&value, 1); return *this; }
    CArchive& operator>>(WORD& value) { value = GetLittleEndian<WORD>(); return *this; }
    CArchive& operator>>(int& value) { value = int(GetLittleEndian<uint32_t>()); return *this; }
    CArchive& operator>>(DWORD& value) { value = GetLittleEndian<DWORD>(); return *this; }
    CArchive& operator>>(float& value) { return GetBits(value, GetLittleEndian<uint32_t>()); }
    CArchive& operator>>(double& value) { return GetBits(value, GetLittleEndian<uint64_t>()); }
    CArchive& operator>>(CString& text);

private:
    template <typename Bits, typename T>
    static Bits BitsOf(T value)
    {
        Bits bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    template <typename T, typename Bits>
    CArchive& GetBits(T& value, Bits bits)
    {
        std::memcpy(&value, &bits, sizeof value);
        return *this;
    }
    template <typename T>
    CArchive& PutLittleEndian(T value)
    {
        BYTE bytes[sizeof(T)];
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes[i] = BYTE(value >> (8 * i));
        Write(bytes, sizeof(T));
        return *this;
    }
    template <typename T>
    T GetLittleEndian()
    {
        BYTE bytes[sizeof(T)];
        if (Read(bytes, sizeof(T)) != sizeof(T))
            return 0; // no half values from a cut-off file
        T value = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            value = T(value | (T(bytes[i]) << (8 * i)));
        return value;
    }

    UINT ReadThroughFile(void* buffer, UINT count);
    void WriteThroughFile(const void* buffer, UINT count);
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
