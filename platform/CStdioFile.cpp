// Text files: reads go through a buffer that the other operations give back
// to the file first, so mixing ReadString with Seek, Read or Write keeps the
// file position exact.
#include "platform/CStdioFile.h"

#include <algorithm>
#include <cstring>

namespace {

// Serves text lines from a block buffer laid over CFile. The file's real position runs ahead of
// the caller's by the unread bytes, m_buffer.size() - m_next, and m_next never passes the buffer's
// end. ReadString and Read use up the buffer, while Write, Seek and Flush first drop it through
// DropBuffer.
const size_t kReadChunk = 8192;

} // namespace

BOOL CStdioFile::Open(const CString& path, UINT flags)
{
    m_buffer.clear();
    m_next = 0;
    m_text = !(flags & typeBinary);
    return CFile::Open(path, flags);
}

void CStdioFile::Close()
{
    m_buffer.clear();
    m_next = 0;
    CFile::Close();
}

BOOL CStdioFile::FillBuffer()
{
    // Overwrites the buffer, so call it only when everything in it has been read.
    m_buffer.resize(kReadChunk);
    m_next = 0;
    UINT got = CFile::Read(&m_buffer[0], UINT(kReadChunk));
    m_buffer.resize(got);
    return got > 0;
}

void CStdioFile::DropBuffer()
{
    size_t unread = m_buffer.size() - m_next;
    // With 8192 bytes buffered and 100 used, this seeks back 8092, to where the caller believes
    // the file is.
    if (unread > 0)
        CFile::Seek(-LONGLONG(unread), current);
    m_buffer.clear();
    m_next = 0;
}

BOOL CStdioFile::ReadString(CString& line)
{
    std::string text;
    BOOL gotAny = FALSE;
    for (;;) {
        if (m_next == m_buffer.size() && !FillBuffer())
            break;
        // Set before the search, so an empty line or a last line without '\n' still returns TRUE.
        gotAny = TRUE;
        size_t newline = m_buffer.find('\n', m_next);
        if (newline != std::string::npos) {
            text.append(m_buffer, m_next, newline - m_next);
            m_next = newline + 1;
            // Tests the collected text, not the buffer, because the CR may have ended the previous
            // chunk.
            if (m_text && !text.empty() && text.back() == '\r')
                text.pop_back();
            break;
        }
        text.append(m_buffer, m_next, std::string::npos);
        m_next = m_buffer.size();
    }
    line = CString(text);
    return gotAny;
}

BOOL CStdioFile::WriteString(const char* text)
{
    if (!text)
        return TRUE;
    if (!m_text)
        return Write(text, UINT(std::strlen(text)));
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (*p == '\n')
            out += '\r';
        out += *p;
    }
    return Write(out.data(), UINT(out.size()));
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    size_t fromBuffer = std::min(size_t(count), m_buffer.size() - m_next);
    if (fromBuffer > 0)
        std::memcpy(buffer, m_buffer.data() + m_next, fromBuffer);
    m_next += fromBuffer;
    if (fromBuffer == count)
        return count;
    // Takes the rest straight from the file: asked for 5000 with 92 unread, it reads 4908 more.
    return UINT(fromBuffer) + CFile::Read(static_cast<char*>(buffer) + fromBuffer,
                                          count - UINT(fromBuffer));
}

BOOL CStdioFile::Write(const void* buffer, UINT count)
{
    DropBuffer();
    return CFile::Write(buffer, count);
}

LONGLONG CStdioFile::Seek(LONGLONG offset, UINT from)
{
    DropBuffer();
    return CFile::Seek(offset, from);
}

ULONGLONG CStdioFile::GetPosition() const
{
    return CFile::GetPosition() - (m_buffer.size() - m_next);
}

BOOL CStdioFile::Flush()
{
    DropBuffer();
    return CFile::Flush();
}
