// The system's text type: bytes in code page 936 (GBK), as files, relay
// frames and LCD cells count them. A Chinese character is two bytes. Nothing
// here converts; conversions to Unicode live in CodePage.h.
#pragma once

#include "platform/Types.h"

#include <string>

class CString {
public:
    CString() = default;
    CString(const char* text);
    CString(const char* bytes, int length);
    CString(char ch, int repeat = 1);
    CString(const std::string& bytes) : m_bytes(bytes) {}

    // Size in bytes (a GBK character of two bytes counts two).
    int GetLength() const { return int(m_bytes.size()); }
    BOOL IsEmpty() const { return m_bytes.empty(); }
    void Empty() { m_bytes.clear(); }
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }
    const char* GetString() const { return m_bytes.c_str(); }
    operator const char*() const { return m_bytes.c_str(); }
    const std::string& Bytes() const { return m_bytes; }

    // printf-style formatting in the "C" locale.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;

    // Byte positions; -1 when absent.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* set) const;

    int Replace(char from, char to);
    int Replace(const char* from, const char* to);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& TrimLeft(char ch);
    CString& TrimRight(char ch);

    // ASCII letters only: GBK trail bytes are never changed.
    CString& MakeUpper();
    CString& MakeLower();

    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;

    CString& operator=(const char* text);
    CString& operator+=(const CString& other);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);
    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const char* b);
    friend CString operator+(const char* a, const CString& b);
    friend CString operator+(const CString& a, char b);

    bool operator==(const CString& other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const CString& other) const { return m_bytes != other.m_bytes; }
    bool operator==(const char* other) const;
    bool operator!=(const char* other) const { return !(*this == other); }
    bool operator<(const CString& other) const { return m_bytes < other.m_bytes; }

    // Load from the current resource source's string table; FALSE when absent.
    BOOL LoadString(UINT id);

private:
    std::string m_bytes;
};

// Numeric conversion with the C library's atoi and atof rules in the "C"
// locale, whatever the user's locale.
int StrToInt(const char* text);
double StrToDouble(const char* text);

// A string of the current resource source, empty when the table lacks it.
CString LoadText(UINT id);

// The one pair of hexadecimal digit conversions for the whole system; the
// named helpers elsewhere (frame digits, LCD codes, reply digits) only add
// their caller's rule outside 0-15.
// The value of one hexadecimal digit: '0'-'9' 0-9, 'A'-'F' 10-15, 'a'-'f'
// 10-15 unless `upperOnly`; anything else (bytes 0x80 and up included)
// `other`.
int HexDigitValue(char c, int other = -1, bool upperOnly = false);
// The digit of a value: 0-9 as '0'-'9', any other value as the character
// value + 55 (10-15 'A'-'F', 16 'G' ...).
char HexDigitChar(int value);
