// Reads the line-oriented data files of the program directory with scanf
// formats, in the "C" locale. Every %s or %[ field must carry a width (such
// as %31s): a format with an unbounded text field is refused, so a long line
// can never overrun the caller's buffer.
#pragma once

#include "platform/CStdioFile.h"

class DataFileReader {
public:
    BOOL Open(const CString& path);
    void Close() { m_file.Close(); m_lineNumber = 0; }
    BOOL IsOpen() const { return m_file.IsOpen(); }

    // The next line without its line end; FALSE at the end of the file.
    BOOL ReadLine(CString& line);
    // Reads the next line and scans it: the number of fields converted, or
    // -1 at the end of the file or for a refused format.
    int ScanLine(const char* format, ...) __attribute__((format(scanf, 2, 3)));
    // 1-based number of the line read last.
    int GetLineNumber() const { return m_lineNumber; }

private:
    CStdioFile m_file;
    int m_lineNumber = 0;
};

// sscanf in the "C" locale with the same width rule; -1 for a refused format.
int ScanText(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));
// TRUE when every %s and %[ conversion of the format has a width.
BOOL IsBoundedScanFormat(const char* format);
