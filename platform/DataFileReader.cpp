// Scanning of data file lines. The width check runs before every scan: the
// C library would otherwise let a text field write past the caller's buffer.
#include "platform/DataFileReader.h"

#include "platform/CLocaleScope.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Skips a %[...] set; returns the position after its closing ']'.
const char* SkipScanSet(const char* p)
{
    if (*p == '^')
        ++p;
    if (*p == ']')
        ++p;
    while (*p && *p != ']')
        ++p;
    return *p ? p + 1 : p;
}

// Checks one conversion starting after its '%'; returns the position after
// it, or null when it stores text without a width.
const char* CheckConversion(const char* p)
{
    BOOL suppressed = *p == '*';
    if (suppressed)
        ++p;
    BOOL hasWidth = FALSE;
    while (*p >= '0' && *p <= '9') {
        hasWidth = TRUE;
        ++p;
    }
    if (*p == 'm')
        return nullptr;
    while (*p && std::strchr("hlLqjzt", *p))
        ++p;
    char conversion = *p;
    if (!conversion)
        return p;
    BOOL isText = conversion == 's' || conversion == '[';
    if (isText && !hasWidth && !suppressed)
        return nullptr;
    return conversion == '[' ? SkipScanSet(p + 1) : p + 1;
}

int VScan(const char* text, const char* format, va_list args)
{
    if (!text || !format || !IsBoundedScanFormat(format))
        return -1;
    CLocaleScope scope;
    int fields = std::vsscanf(text, format, args);
    return fields == EOF ? 0 : fields;
}

} // namespace

BOOL IsBoundedScanFormat(const char* format)
{
    const char* p = format;
    while (p && *p) {
        if (*p != '%') {
            ++p;
        } else if (p[1] == '%') {
            p += 2;
        } else {
            p = CheckConversion(p + 1);
        }
    }
    return p != nullptr;
}

int ScanText(const char* text, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int fields = VScan(text, format, args);
    va_end(args);
    return fields;
}

BOOL DataFileReader::Open(const CString& path)
{
    m_lineNumber = 0;
    return m_file.Open(path, CFile::modeRead | CFile::shareDenyNone);
}

BOOL DataFileReader::ReadLine(CString& line)
{
    if (!m_file.ReadString(line))
        return FALSE;
    ++m_lineNumber;
    return TRUE;
}

int DataFileReader::ScanLine(const char* format, ...)
{
    CString line;
    if (!IsBoundedScanFormat(format) || !ReadLine(line))
        return -1;
    va_list args;
    va_start(args, format);
    int fields = VScan(line.GetString(), format, args);
    va_end(args);
    return fields;
}
