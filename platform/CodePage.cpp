// Code page conversions through iconv. Undecodable input becomes '?' rather
// than being dropped silently or stopping the conversion, so a damaged file
// still shows its readable part.
#include "platform/CodePage.h"

#include <cerrno>
#include <iconv.h>
#include <map>
#include <utility>

namespace {

// iconv descriptors carry state, so each thread keeps its own.
iconv_t Converter(const char* to, const char* from)
{
    thread_local std::map<std::pair<std::string, std::string>, iconv_t> cache;
    auto key = std::make_pair(std::string(to), std::string(from));
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, iconv_open(to, from)).first;
    iconv(it->second, nullptr, nullptr, nullptr, nullptr);
    return it->second;
}

// Bytes of the undecodable character at the input position.
size_t Utf8SequenceLength(const char* in, size_t left)
{
    unsigned char lead = (unsigned char)in[0];
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return length < left ? length : left;
}

size_t GbkSequenceLength(const char* in, size_t left)
{
    return (left >= 2 && IsLeadByte(BYTE(in[0])) && BYTE(in[1]) >= 0x40) ? 2 : 1;
}

std::string Convert(const char* to, const char* from, const std::string& input,
                    size_t (*badLength)(const char*, size_t))
{
    iconv_t cd = Converter(to, from);
    if (cd == iconv_t(-1))
        return std::string();
    std::string out;
    char buffer[1024];
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof(buffer);
        size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, size_t(outPtr - buffer));
        if (result != size_t(-1) || errno == E2BIG)
            continue;
        out += '?';
        size_t skip = errno == EINVAL ? inLeft : badLength(in, inLeft);
        in += skip;
        inLeft -= skip;
    }
    return out;
}

// Converts one character; the bytes produced, 0 when it has no mapping.
size_t ConvertOne(const char* to, const char* from, char* in, size_t inLeft, unsigned char (&out)[4])
{
    iconv_t cd = Converter(to, from);
    if (cd == iconv_t(-1))
        return 0;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t outLeft = sizeof(out);
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0)
        return 0;
    return sizeof(out) - outLeft;
}

// A two-byte code (lead byte first) to its code point; 0 when unmapped.
unsigned CodeToUnicode(const char* from, unsigned code)
{
    char bytes[2] = { char(code >> 8), char(code & 0xFF) };
    unsigned char out[4];
    if (ConvertOne("UTF-32LE", from, bytes, sizeof(bytes), out) != 4)
        return 0;
    return out[0] | (out[1] << 8) | (out[2] << 16) | (unsigned(out[3]) << 24);
}

unsigned UnicodeToCode(const char* to, unsigned codePoint)
{
    char bytes[4] = { char(codePoint & 0xFF), char((codePoint >> 8) & 0xFF),
                      char((codePoint >> 16) & 0xFF), char(codePoint >> 24) };
    unsigned char out[4];
    if (ConvertOne(to, "UTF-32LE", bytes, sizeof(bytes), out) != 2)
        return 0;
    return (unsigned(out[0]) << 8) | out[1];
}

// Plain ASCII reads the same in GBK and UTF-8; most texts are just that and
// need no trip through the converter.
bool IsAscii(const std::string& text)
{
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

} // namespace

std::string GbkToUtf8(const CString& gbk)
{
    if (IsAscii(gbk.Bytes()))
        return gbk.Bytes();
    return Convert("UTF-8", "GBK", gbk.Bytes(), GbkSequenceLength);
}

CString Utf8ToGbk(const std::string& utf8)
{
    if (IsAscii(utf8))
        return CString(utf8);
    return CString(Convert("GBK", "UTF-8", utf8, Utf8SequenceLength));
}

std::string GbkToBig5(const std::string& gbk)
{
    return Convert("BIG5", "GBK", gbk, GbkSequenceLength);
}

unsigned Big5ToUnicode(unsigned big5)
{
    return CodeToUnicode("BIG5", big5);
}

unsigned UnicodeToGb2312(unsigned codePoint)
{
    return UnicodeToCode("GB2312", codePoint);
}

unsigned Gb2312ToUnicode(unsigned gb)
{
    return CodeToUnicode("GB2312", gb);
}

BOOL IsLeadByte(BYTE b)
{
    return b >= 0x81 && b <= 0xFE;
}

CString CutToWholeChars(const CString& text, int bytes)
{
    const std::string& all = text.Bytes();
    const size_t limit = size_t(bytes < 0 ? 0 : bytes);
    if (all.size() <= limit)
        return text;
    size_t length = 0;
    while (length < limit) {
        const size_t step = IsLeadByte(BYTE(all[length])) ? 2 : 1;
        if (length + step > limit)
            break;
        length += step;
    }
    return CString(all.substr(0, length));
}

BOOL IsAsciiDigit(BYTE b)
{
    return b >= '0' && b <= '9';
}

BOOL IsPrintableAscii(BYTE b)
{
    return b >= 0x20 && b <= 0x7E;
}
