// The system's GBK byte text. Every operation counts bytes, as stored files
// and relay frames do; formatting and number parsing use the "C" locale so a
// user's locale never changes a decimal point in a file.
#include "platform/CString.h"

#include "platform/CLocaleScope.h"
#include "platform/Resources.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Stores text as raw bytes and does searching, cutting, replacing, comparing and number conversion
// on them. Out-of-range positions and null text are mostly absorbed: NonNull turns null into an
// empty string and Clamp pulls positions into range. Formatting goes through VFormat, which
// measures the result first and then writes it. Letter case changes step over two-byte characters,
// while the other operations treat each byte alike.
std::string VFormat(const char* format, va_list args)
{
    // Held until return, so measuring and writing use the same locale and the size fits.
    CLocaleScope scope;
    va_list copy;
    // The first vsnprintf uses up its argument list, so it gets a copy and the second call gets
    // the original.
    va_copy(copy, args);
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A formatting error gives the same empty string as an empty result.
    if (size <= 0)
        return std::string();
    // One byte more for the terminating zero that vsnprintf writes; the resize below removes it.
    std::string out(size_t(size) + 1, '\0');
    std::vsnprintf(&out[0], out.size(), format, args);
    out.resize(size_t(size));
    return out;
}

BOOL IsSpace(char ch)
{
    // These are all below 0x40, where GBK trail bytes start, so trimming cannot split a character.
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

// A GBK trail byte may fall in the ASCII letter range, so letters are only
// changed outside two-byte characters.
void ShiftAsciiLetters(std::string& bytes, char first, char last, int shift)
{
    for (size_t i = 0; i < bytes.size(); ++i) {
        unsigned char ch = (unsigned char)bytes[i];
        // A lead byte: the extra step skips its trail byte, so 0xB0 0x61 keeps its 0x61 although
        // that is also 'a'.
        if (ch >= 0x81 && ch <= 0xFE)
            ++i;
        else if (bytes[i] >= first && bytes[i] <= last)
            bytes[i] = char(bytes[i] + shift);
    }
}

const char* NonNull(const char* text)
{
    return text ? text : "";
}

} // namespace

locale_t CLocale()
{
    // Created on the first call and kept for the life of the program; callers must not free it.
    static locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return loc;
}

CString::CString(const char* text) : m_bytes(NonNull(text)) {}

CString::CString(const char* bytes, int length)
{
    // A null pointer or a length of 0 or less leaves the string empty. Zero bytes within the
    // length are kept.
    if (bytes && length > 0)
        m_bytes.assign(bytes, size_t(length));
}

CString::CString(char ch, int repeat)
{
    if (repeat > 0)
        m_bytes.assign(size_t(repeat), ch);
}

char CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        return '\0';
    return m_bytes[size_t(index)];
}

void CString::SetAt(int index, char ch)
{
    if (index >= 0 && index < GetLength())
        m_bytes[size_t(index)] = ch;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The result is complete before it is assigned, so an argument may point into this string's
    // own text.
    m_bytes = VFormat(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    m_bytes += VFormat(format, args);
    va_end(args);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    first = Clamp(first, 0, GetLength());
    // Limits the count to what is left: on 5 bytes, Mid(3, 10) takes 2.
    count = Clamp(count, 0, GetLength() - first);
    return CString(m_bytes.substr(size_t(first), size_t(count)));
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    count = Clamp(count, 0, GetLength());
    // On 5 bytes, Right(2) becomes Mid(3, 2).
    return Mid(GetLength() - count, count);
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    size_t pos = m_bytes.find(ch, size_t(start));
    return pos == std::string::npos ? -1 : int(pos);
}

int CString::Find(const char* sub, int start) const
{
    // Unlike the search for one character, a start equal to the length is allowed; an empty
    // pattern is found there.
    if (start < 0 || start > GetLength())
        return -1;
    size_t pos = m_bytes.find(NonNull(sub), size_t(start));
    return pos == std::string::npos ? -1 : int(pos);
}

int CString::ReverseFind(char ch) const
{
    size_t pos = m_bytes.rfind(ch);
    return pos == std::string::npos ? -1 : int(pos);
}

int CString::FindOneOf(const char* set) const
{
    size_t pos = m_bytes.find_first_of(NonNull(set));
    return pos == std::string::npos ? -1 : int(pos);
}

int CString::Replace(char from, char to)
{
    int count = 0;
    for (char& ch : m_bytes) {
        if (ch == from) {
            ch = to;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* from, const char* to)
{
    std::string pattern = NonNull(from);
    std::string replacement = NonNull(to);
    // An empty pattern would match at every position without moving on, and the loop would never
    // end.
    if (pattern.empty())
        return 0;
    int count = 0;
    std::string out;
    size_t pos = 0;
    // Searches the original bytes and goes on after each hit, so replacements are not searched
    // again: "aaa" with "aa" to "b" gives "ba" and a count of 1.
    for (size_t hit; (hit = m_bytes.find(pattern, pos)) != std::string::npos; pos = hit + pattern.size()) {
        out.append(m_bytes, pos, hit - pos);
        out += replacement;
        ++count;
    }
    out.append(m_bytes, pos, std::string::npos);
    m_bytes.swap(out);
    return count;
}

int CString::Remove(char ch)
{
    size_t before = m_bytes.size();
    m_bytes.erase(std::remove(m_bytes.begin(), m_bytes.end(), ch), m_bytes.end());
    return int(before - m_bytes.size());
}

int CString::Insert(int index, char ch)
{
    // A negative index inserts at the front, one past the end appends.
    index = Clamp(index, 0, GetLength());
    m_bytes.insert(size_t(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    index = Clamp(index, 0, GetLength());
    m_bytes.insert(size_t(index), NonNull(text));
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // An index outside the text deletes nothing, while a count that runs past the end removes the
    // rest.
    if (index >= 0 && index < GetLength() && count > 0)
        m_bytes.erase(size_t(index), size_t(count));
    return GetLength();
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft()
{
    size_t n = 0;
    while (n < m_bytes.size() && IsSpace(m_bytes[n]))
        ++n;
    m_bytes.erase(0, n);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_bytes.empty() && IsSpace(m_bytes.back()))
        m_bytes.pop_back();
    return *this;
}

CString& CString::TrimLeft(char ch)
{
    size_t n = 0;
    while (n < m_bytes.size() && m_bytes[n] == ch)
        ++n;
    m_bytes.erase(0, n);
    return *this;
}

CString& CString::TrimRight(char ch)
{
    while (!m_bytes.empty() && m_bytes.back() == ch)
        m_bytes.pop_back();
    return *this;
}

CString& CString::MakeUpper()
{
    // The shift is -32, so 'b' (98) becomes 'B' (66).
    ShiftAsciiLetters(m_bytes, 'a', 'z', 'A' - 'a');
    return *this;
}

CString& CString::MakeLower()
{
    ShiftAsciiLetters(m_bytes, 'A', 'Z', 'a' - 'A');
    return *this;
}

int CString::Compare(const char* other) const
{
    // Stops at the first zero byte, whereas operator== between two strings compares the full
    // length.
    int result = std::strcmp(m_bytes.c_str(), NonNull(other));
    return (result > 0) - (result < 0);
}

int CString::CompareNoCase(const char* other) const
{
    // Lower-cases copies, so neither operand changes.
    CString mine(*this);
    CString theirs(other);
    return mine.MakeLower().Compare(theirs.MakeLower());
}

CString& CString::operator=(const char* text)
{
    m_bytes = NonNull(text);
    return *this;
}

CString& CString::operator+=(const CString& other)
{
    m_bytes += other.m_bytes;
    return *this;
}

CString& CString::operator+=(const char* text)
{
    m_bytes += NonNull(text);
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_bytes += ch;
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString out(a);
    out += b;
    return out;
}

CString operator+(const CString& a, const char* b)
{
    CString out(a);
    out += b;
    return out;
}

CString operator+(const char* a, const CString& b)
{
    CString out(a);
    out += b;
    return out;
}

CString operator+(const CString& a, char b)
{
    CString out(a);
    out += b;
    return out;
}

bool CString::operator==(const char* other) const
{
    return m_bytes == NonNull(other);
}

BOOL CString::LoadString(UINT id)
{
    CString text;
    // On failure the string keeps its former text.
    if (!ResourceLoadString(id, text))
        return FALSE;
    *this = text;
    return TRUE;
}

CString LoadText(UINT id)
{
    CString text;
    // The result can be ignored because text starts empty and a failed load leaves it so.
    text.LoadString(id);
    return text;
}

int StrToInt(const char* text)
{
    // Parsing stops at the first character that does not fit: "12ab" gives 12, and text without
    // digits gives 0.
    return int(strtol_l(NonNull(text), nullptr, 10, CLocale()));
}

double StrToDouble(const char* text)
{
    return strtod_l(NonNull(text), nullptr, CLocale());
}

int HexDigitValue(char c, int other, bool upperOnly)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // With upperOnly, 'a' to 'f' fall through to `other`.
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (!upperOnly && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return other;
}

char HexDigitChar(int value)
{
    // 55 is 'A' (65) less 10, so 10 gives 'A' and 15 gives 'F'.
    return value >= 0 && value <= 9 ? char('0' + value) : char(value + 55);
}
