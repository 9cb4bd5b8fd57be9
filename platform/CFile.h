// Binary file access for the system's own files. Paths are GBK text as the
// system writes them (backslash separators allowed); they become UTF-8 with
// '/' separators only at the operating system call. Failures are return values.
#pragma once

#include "platform/CString.h"

#include <functional>

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareDenyNone = 0x0040,  // always the case here: no locks are taken
        modeCreate = 0x1000,     // create, truncating an existing file...
        modeNoTruncate = 0x2000, // ...unless this is given as well
        typeText = 0x4000,       // meaningful to CStdioFile only
        typeBinary = 0x8000,
        // Creates a file that does not exist yet; refuses any existing
        // entry, a symbolic link among them.
        modeCreateNew = 0x10000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    virtual BOOL Open(const CString& path, UINT flags);
    virtual void Close();
    BOOL IsOpen() const { return m_fd >= 0; }

    // Bytes read; fewer than asked at the end of the file, 0 on failure.
    virtual UINT Read(void* buffer, UINT count);
    // FALSE unless every byte was written.
    virtual BOOL Write(const void* buffer, UINT count);
    // The new position from the start, or -1 on failure.
    virtual LONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    LONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    ULONGLONG GetLength() const;
    BOOL SetLength(ULONGLONG length);
    // Writes what the file holds through to the disk.
    virtual BOOL Flush();

    // The path as given to Open, and its last component.
    CString GetFilePath() const { return m_path; }
    CString GetFileName() const;

    static BOOL Remove(const CString& path);
    static BOOL Rename(const CString& from, const CString& to);
    // Writes a file anew in place of `path`: `write` fills `file`, opened on
    // "<path>.part" created afresh (whatever stood at that name, a planted
    // link among them, is removed, never written through); the content then
    // reaches the disk and is renamed over `path`. The new file keeps the
    // permission bits of the file it replaces. FALSE, `path` untouched and
    // nothing left beside it, when any step fails.
    static BOOL ReplaceWith(const CString& path, CFile& file,
                            const std::function<BOOL(CFile&)>& write);

private:
    int m_fd = -1;
    CString m_path;
};
