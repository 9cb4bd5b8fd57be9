// The archive keeps one buffer for either direction. Loading checks every
// counted length against what the file still holds before allocating, so a
// damaged or hostile file costs a failure flag, not memory.
#include "platform/CArchive.h"

#include <algorithm>
#include <cstring>

namespace {

// Moves bytes between callers and a file through one buffer, and codes text lengths in one, three
// or seven bytes. When loading, the unread bytes lie from m_next to m_end; when storing, m_end is
// the fill level. The inline paths in the header handle what fits, and the rest comes here. Errors
// are not thrown: they set m_failed, which stays set, so a caller may test it once after a run of
// reads.
const BYTE kLongLength = 0xFF;
const WORD kHugeLength = 0xFFFF;
// The longest text of the 16-bit form: the words 0xFFFE and 0xFFFF are
// markers to other readers of the format, not lengths.
const DWORD kLongestWordLength = 0xFFFD;
// Texts up to this length are read through the stack.
const DWORD kStackText = 256;

} // namespace

CArchive::CArchive(CFile* file, UINT mode)
    : m_file(file), m_mode(mode), m_buffer(bufferSize)
{
    if (!m_file || !m_file->IsOpen())
        m_failed = TRUE;
}

// A failed final write cannot be seen after this, so a storing caller should call Close and test
// IsFailed first. The file must still exist here unless the archive was closed.
CArchive::~CArchive()
{
    Close();
}

BOOL CArchive::FillBuffer()
{
    m_next = 0;
    m_end = m_closed ? 0 : m_file->Read(m_buffer.data(), bufferSize);
    return m_end > 0;
}

// A request may span refills: with 4 bytes left, 10 are copied as 4 and then 6. What cannot be
// read is zeroed.
UINT CArchive::ReadThroughFile(void* buffer, UINT count)
{
    BYTE* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (IsLoading() && !m_failed && done < count && (m_next < m_end || FillBuffer())) {
        UINT chunk = std::min(count - done, m_end - m_next);
        std::memcpy(out + done, m_buffer.data() + m_next, chunk);
        m_next += chunk;
        done += chunk;
    }
    if (done < count) {
        std::memset(out + done, 0, count - done);
        m_failed = TRUE;
    }
    return done;
}

void CArchive::WriteThroughFile(const void* buffer, UINT count)
{
    if (!IsStoring() || m_closed || !m_file) {
        m_failed = TRUE;
        return;
    }
    const BYTE* in = static_cast<const BYTE*>(buffer);
    while (count > 0) {
        if (m_end == bufferSize)
            Flush();
        UINT chunk = std::min(count, UINT(bufferSize) - m_end);
        std::memcpy(m_buffer.data() + m_end, in, chunk);
        m_end += chunk;
        in += chunk;
        count -= chunk;
    }
}

void CArchive::Flush()
{
    if (!IsStoring() || m_end == 0)
        return;
    if (!m_file || !m_file->Write(m_buffer.data(), m_end))
        m_failed = TRUE;
    // Emptied even after a failed write, or the loop in WriteThroughFile would never find room.
    m_end = 0;
}

// If 100 of 4096 buffered bytes were consumed, the file goes back 3996. The difference is widened
// before negation, as an unsigned one would wrap.
void CArchive::Close()
{
    if (m_closed)
        return;
    if (IsStoring())
        Flush();
    else if (m_next < m_end && m_file)
        m_file->Seek(-LONGLONG(m_end - m_next), CFile::current);
    m_next = m_end = 0;
    m_closed = TRUE;
}

BOOL CArchive::CanSupply(ULONGLONG count) const
{
    ULONGLONG buffered = m_end - m_next;
    if (count <= buffered)
        return TRUE;
    ULONGLONG length = m_file->GetLength();
    ULONGLONG position = m_file->GetPosition();
    // The file position is already past the buffered bytes, so only the remainder is needed from
    // it. The first test keeps the unsigned subtraction from wrapping.
    return position <= length && count - buffered <= length - position;
}

BOOL CArchive::CanHold(ULONGLONG count, UINT leastBytes)
{
    if (!m_failed && IsLoading() && CanSupply(count * leastBytes))
        return TRUE;
    m_failed = TRUE;
    return FALSE;
}

void CArchive::WriteCountedLength(DWORD length)
{
    if (length < kLongLength) {
        *this << BYTE(length);
        return;
    }
    *this << kLongLength;
    // 300 is written as FF 2C 01; 65534 already takes the 32-bit form.
    if (length <= kLongestWordLength) {
        *this << WORD(length);
        return;
    }
    *this << kHugeLength << length;
}

CArchive& CArchive::operator<<(const CString& text)
{
    WriteCountedLength(DWORD(text.GetLength()));
    Write(text.GetString(), UINT(text.GetLength()));
    return *this;
}

DWORD CArchive::ReadCountedLength()
{
    BYTE shortLength = 0;
    *this >> shortLength;
    if (shortLength != kLongLength)
        return shortLength;
    WORD length = 0;
    *this >> length;
    if (length != kHugeLength)
        return length;
    DWORD hugeLength = 0;
    *this >> hugeLength;
    return hugeLength;
}

CArchive& CArchive::operator>>(CString& text)
{
    text.Empty();
    DWORD length = ReadCountedLength();
    if (m_failed || length == 0)
        return *this;
    // Checked before the allocation below; on failure the text stays empty.
    if (!CanSupply(length)) {
        m_failed = TRUE;
        return *this;
    }
    if (length <= kStackText) {
        char bytes[kStackText]; // names and symbols: no second copy on the heap
        Read(bytes, length);
        text = CString(bytes, int(length));
        return *this;
    }
    std::string bytes(length, '\0');
    Read(&bytes[0], length);
    text = CString(bytes);
    return *this;
}
