// Line-oriented text files. In text mode (the default) a line ends in CR LF
// on disk and '\n' in memory; typeBinary keeps the bytes as they are. Reads
// are buffered, so line reading stays fast on large data files.
#pragma once

#include "platform/CFile.h"

#include <string>

class CStdioFile : public CFile {
public:
    CStdioFile() = default;

    BOOL Open(const CString& path, UINT flags) override;
    void Close() override;

    // The next line without its line end; FALSE at the end of the file when
    // nothing is left to read.
    BOOL ReadString(CString& line);
    // Writes the text, each '\n' as CR LF in text mode.
    BOOL WriteString(const char* text);

    UINT Read(void* buffer, UINT count) override;
    BOOL Write(const void* buffer, UINT count) override;
    LONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    BOOL Flush() override;

private:
    BOOL FillBuffer();
    void DropBuffer();

    BOOL m_text = TRUE;
    std::string m_buffer;
    size_t m_next = 0;
};
