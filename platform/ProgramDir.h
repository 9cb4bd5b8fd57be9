// Paths: the program directory that holds the data files, the one helper
// that joins paths, and the conversion of the system's GBK paths (which may
// use '\\' as separator) to the UTF-8, '/'-separated form the OS takes.
#pragma once

#include "platform/CString.h"

#include <string>

// Directory of the running executable (from /proc/self/exe), no trailing '/'.
CString GetProgramDir();
// dir + '/' + name, with no doubled separator; either part may use '\\'.
// An empty dir gives the name unchanged.
CString PathJoin(const CString& dir, const CString& name);
// Every '\\' separator as '/', leaving GBK two-byte characters whole (their
// second byte may be 0x5C).
CString NormalizeSeparators(const CString& path);
// Byte index of the next '/' or '\\' from start (a character boundary),
// skipping GBK two-byte characters; -1 when there is none.
int FindSeparator(const CString& path, int start);
// The last component of a path (after the last '/' or '\\').
CString PathFileName(const CString& path);
// Everything before the last separator; empty when there is none.
CString PathDirectory(const CString& path);
// The path as the OS takes it: UTF-8 with '/' separators.
std::string OsPath(const CString& path);
// An OS path (UTF-8) as system text.
CString FromOsPath(const std::string& utf8);
BOOL PathExists(const CString& path);
// Creates the directory and its parents; TRUE when it exists afterwards.
BOOL CreateDirectories(const CString& path);

// What tells a file apart from the one seen before: its size and its
// modification time; a missing file has no stamp.
struct FileStamp {
    bool exists = false;
    long long size = 0;
    long long seconds = 0;
    long nanoseconds = 0;

    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && size == o.size && seconds == o.seconds
            && nanoseconds == o.nanoseconds;
    }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};
FileStamp StampOf(const CString& path);
// The same for a path already in the system's form (OsPath): for a file
// checked again and again, whose path is converted once.
FileStamp StampOfOsPath(const std::string& osPath);
