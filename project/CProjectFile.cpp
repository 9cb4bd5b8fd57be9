// Scrambled reads and writes of project file headers, and the gathered
// writes of the whole file.
#include "project/CProjectFile.h"

#include <algorithm>
#include <cstring>

namespace {

// Gathered bytes go out, and read-ahead comes in, in pieces of this size: a
// few dozen calls for a project in place of one per 4 KB archive buffer,
// in a buffer small enough to be taken from the heap again on every use.
const size_t kWritePiece = 64 * 1024;

} // namespace

// Close writes out what is still gathered, but a failure cannot be reported from here; callers
// that need the result use Finish.
CProjectFile::~CProjectFile()
{
    Close();
}

BOOL CProjectFile::WritePending()
{
    // The failure flag stays set until Close, so one lost piece makes every later write fail too.
    // The gathered bytes are dropped even then.
    if (!m_pending.empty() && !CFile::Write(m_pending.data(), UINT(m_pending.size())))
        m_bWriteFailed = TRUE;
    m_pending.clear();
    return !m_bWriteFailed;
}

BOOL CProjectFile::DropReadAhead()
{
    const size_t unread = m_nReadEnd - m_nReadNext;
    m_nReadNext = m_nReadEnd = 0;
    // After reading 65536 bytes ahead and using 100, the file moves back by 65436.
    return unread == 0 || CFile::Seek(-LONGLONG(unread), current) >= 0;
}

UINT CProjectFile::Read(void* buffer, UINT count)
{
    BYTE* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        if (m_nReadNext == m_nReadEnd) {
            // A large remainder is read straight into the caller's buffer. This happens only with
            // the read-ahead used up, so the bytes stay in order.
            if (count - done >= kWritePiece)
                return done + CFile::Read(out + done, count - done);
            m_readAhead.resize(kWritePiece);
            m_nReadNext = 0;
            m_nReadEnd = CFile::Read(m_readAhead.data(), UINT(kWritePiece));
            if (m_nReadEnd == 0)
                break;
        }
        const size_t chunk = std::min<size_t>(count - done, m_nReadEnd - m_nReadNext);
        std::memcpy(out + done, m_readAhead.data() + m_nReadNext, chunk);
        m_nReadNext += chunk;
        done += UINT(chunk);
    }
    return done;
}

BOOL CProjectFile::Write(const void* buffer, UINT count)
{
    if (!IsOpen() || m_bWriteFailed || !DropReadAhead())
        return FALSE;
    // Earlier bytes must reach the file before a large block is written directly below, or the
    // order would change.
    if (m_pending.size() + count > kWritePiece && !WritePending())
        return FALSE;
    if (count >= kWritePiece) {
        if (!CFile::Write(buffer, count))
            m_bWriteFailed = TRUE;
        return !m_bWriteFailed;
    }
    const BYTE* bytes = static_cast<const BYTE*>(buffer);
    m_pending.insert(m_pending.end(), bytes, bytes + count);
    return TRUE;
}

BOOL CProjectFile::Flush()
{
    return WritePending() && CFile::Flush();
}

LONGLONG CProjectFile::Seek(LONGLONG offset, UINT from)
{
    if (!WritePending() || !DropReadAhead())
        return -1;
    return CFile::Seek(offset, from);
}

ULONGLONG CProjectFile::GetPosition() const
{
    // The base position is behind by the gathered bytes and ahead by the unread ones: 65536 read
    // with 100 used gives 100.
    return CFile::GetPosition() + m_pending.size() - (m_nReadEnd - m_nReadNext);
}

void CProjectFile::Close()
{
    if (IsOpen())
        WritePending();
    CFile::Close();
    m_pending.clear();
    m_nReadNext = m_nReadEnd = 0;
    m_bWriteFailed = FALSE;
}

BOOL CProjectFile::Finish()
{
    // The result is taken before Close, which resets the failure flag.
    const BOOL written = IsOpen() && WritePending();
    Close();
    return written;
}

BOOL CProjectFile::WriteScrambled(const void* data, UINT length)
{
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
    // The same exclusive or undoes the mask; bytes past the count read are left untouched.
    for (UINT i = 0; i < got; ++i)
        bytes[i] ^= PROJECT_MASK;
    return got;
}
