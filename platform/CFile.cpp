// Binary files over POSIX descriptors. No share locks are taken, so the
// shareDenyNone flag is the behaviour of every open.
#include "platform/CFile.h"

#include "platform/ProgramDir.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Moves bytes through one POSIX descriptor per object; -1 marks a closed file, on which calls fail
// or return zero without reaching the system. Read and Write loop because the system may transfer
// less than asked or be interrupted by a signal. ReplaceWith combines the other operations: create
// a temporary file, fill, flush, close, then rename.
int OpenFlagsFor(UINT flags)
{
    int os = O_CLOEXEC;
    if (flags & CFile::modeReadWrite)
        os |= O_RDWR;
    else if (flags & CFile::modeWrite)
        os |= O_WRONLY;
    else
        os |= O_RDONLY;
    if (flags & CFile::modeCreateNew)
        os |= O_CREAT | O_EXCL | O_NOFOLLOW;
    else if (flags & CFile::modeCreate) {
        os |= O_CREAT;
        if (!(flags & CFile::modeNoTruncate))
            os |= O_TRUNC;
    }
    return os;
}

int WhenceFor(UINT from)
{
    if (from == CFile::current)
        return SEEK_CUR;
    if (from == CFile::end)
        return SEEK_END;
    return SEEK_SET;
}

} // namespace

CFile::~CFile()
{
    CFile::Close();
}

BOOL CFile::Open(const CString& path, UINT flags)
{
    // The old file is given up first, so a failed Open leaves the object closed, with m_path still
    // naming the earlier file.
    Close();
    int fd = ::open(OsPath(path).c_str(), OpenFlagsFor(flags), 0666);
    if (fd < 0)
        return FALSE;
    struct stat info;
    // A read-only open succeeds on a directory, so directories are turned away here.
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return FALSE;
    }
    m_fd = fd;
    m_path = path;
    return TRUE;
}

void CFile::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Resetting makes a second Close harmless; the system may have reused the number by then.
    m_fd = -1;
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (m_fd < 0)
        return 0;
    UINT done = 0;
    char* out = static_cast<char*>(buffer);
    while (done < count) {
        ssize_t got = ::read(m_fd, out + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file, negative an error; both stop the loop but keep the count so
        // far. Asking for 10 and getting 4, 3, then 0 returns 7.
        if (got <= 0)
            break;
        done += UINT(got);
    }
    return done;
}

BOOL CFile::Write(const void* buffer, UINT count)
{
    if (m_fd < 0)
        return FALSE;
    UINT done = 0;
    const char* in = static_cast<const char*>(buffer);
    while (done < count) {
        ssize_t put = ::write(m_fd, in + done, count - done);
        if (put < 0 && errno == EINTR)
            continue;
        // Bytes written before a failure stay in the file.
        if (put <= 0)
            return FALSE;
        done += UINT(put);
    }
    return TRUE;
}

LONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    if (m_fd < 0)
        return -1;
    return ::lseek(m_fd, off_t(offset), WhenceFor(from));
}

ULONGLONG CFile::GetPosition() const
{
    if (m_fd < 0)
        return 0;
    // Seeking by zero from the current position reports it without moving.
    off_t position = ::lseek(m_fd, 0, SEEK_CUR);
    return position < 0 ? 0 : ULONGLONG(position);
}

ULONGLONG CFile::GetLength() const
{
    struct stat info;
    if (m_fd < 0 || fstat(m_fd, &info) != 0)
        return 0;
    return ULONGLONG(info.st_size);
}

BOOL CFile::SetLength(ULONGLONG length)
{
    return m_fd >= 0 && ftruncate(m_fd, off_t(length)) == 0;
}

BOOL CFile::Flush()
{
    return m_fd >= 0 && ::fsync(m_fd) == 0;
}

CString CFile::GetFileName() const
{
    return PathFileName(m_path);
}

BOOL CFile::Remove(const CString& path)
{
    return ::unlink(OsPath(path).c_str()) == 0;
}

BOOL CFile::Rename(const CString& from, const CString& to)
{
    return ::rename(OsPath(from).c_str(), OsPath(to).c_str()) == 0;
}

BOOL CFile::ReplaceWith(const CString& path, CFile& file, const std::function<BOOL(CFile&)>& write)
{
    const CString temp = path + ".part";
    // The result can be ignored: if an entry remains, the exclusive create below fails.
    Remove(temp);
    if (!file.Open(temp, modeCreateNew | modeWrite))
        return FALSE;
    struct stat old;
    // Without an existing regular file, the new one keeps the default mode from Open.
    if (::stat(OsPath(path).c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(file.m_fd, old.st_mode & 07777);
    // Flushing must precede the rename, or after a crash the final name could stand for incomplete
    // content.
    BOOL saved = write(file) && file.Flush();
    file.Close();
    saved = saved && Rename(temp, path);
    if (!saved)
        Remove(temp);
    return saved;
}
