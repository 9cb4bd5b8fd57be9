// Paths between the system's GBK, backslash-tolerant form and the OS form.
// Separator mapping walks GBK characters whole: a two-byte character may end
// in 0x5C, which must not turn into a '/'.
#include "platform/ProgramDir.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Splits, joins and converts paths held as GBK text. The separator scan in FindSeparator steps
// over two-byte characters, and normalising, joining and splitting rest on it. PathExists, StampOf
// and CreateDirectories pass their path through OsPath first, while StampOfOsPath takes one
// already converted. Failures come back as a value: ".", FALSE or a default stamp.
BOOL IsSeparator(char ch)
{
    return ch == '/' || ch == '\\';
}

// Byte index of the last separator outside two-byte characters; -1 if none.
int LastSeparator(const CString& path)
{
    int last = -1;
    for (int i = FindSeparator(path, 0); i >= 0; i = FindSeparator(path, i + 1))
        last = i;
    return last;
}

} // namespace

int FindSeparator(const CString& path, int start)
{
    for (int i = std::max(start, 0); i < path.GetLength(); ++i) {
        // A lead byte skips its second byte with the extra step; one at the very end of the text
        // has no partner and is passed as a single byte.
        if (IsLeadByte(BYTE(path[i])) && i + 1 < path.GetLength())
            ++i;
        else if (IsSeparator(path[i]))
            return i;
    }
    return -1;
}

CString GetProgramDir()
{
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return CString(".");
    return FromOsPath(exe.parent_path().string());
}

CString NormalizeSeparators(const CString& path)
{
    CString out(path);
    // One byte replaces one byte, so the positions found stay right while the text changes under
    // the scan.
    for (int i = FindSeparator(out, 0); i >= 0; i = FindSeparator(out, i + 1))
        out.SetAt(i, '/');
    return out;
}

CString PathJoin(const CString& dir, const CString& name)
{
    CString head = NormalizeSeparators(dir);
    CString tail = NormalizeSeparators(name);
    if (head.IsEmpty())
        return tail;
    if (head != "/")
        head.TrimRight('/');
    // A name that starts with a separator still lands under dir: "/data" and "/a.txt" give
    // "/data/a.txt".
    tail.TrimLeft('/');
    if (head == "/")
        return head + tail;
    return head + '/' + tail;
}

CString PathFileName(const CString& path)
{
    return path.Mid(LastSeparator(path) + 1);
}

CString PathDirectory(const CString& path)
{
    int last = LastSeparator(path);
    return last < 0 ? CString() : path.Left(last);
}

std::string OsPath(const CString& path)
{
    return GbkToUtf8(NormalizeSeparators(path));
}

CString FromOsPath(const std::string& utf8)
{
    return Utf8ToGbk(utf8);
}

BOOL PathExists(const CString& path)
{
    struct stat info;
    return stat(OsPath(path).c_str(), &info) == 0;
}

FileStamp StampOf(const CString& path)
{
    return StampOfOsPath(OsPath(path));
}

FileStamp StampOfOsPath(const std::string& osPath)
{
    FileStamp stamp;
    struct stat info;
    if (stat(osPath.c_str(), &info) == 0) {
        stamp.exists = true;
        stamp.size = info.st_size;
        stamp.seconds = info.st_mtim.tv_sec;
        stamp.nanoseconds = info.st_mtim.tv_nsec;
    }
    return stamp;
}

BOOL CreateDirectories(const CString& path)
{
    std::error_code error;
    std::filesystem::path dir(OsPath(path));
    std::filesystem::create_directories(dir, error);
    // The directory is tested afterwards because create_directories also returns false when it was
    // already there; an ordinary file of that name gives FALSE.
    return std::filesystem::is_directory(dir, error);
}
