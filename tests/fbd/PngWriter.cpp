// A minimal PNG writer for the screenshot sheets: 24-bit RGB rows in stored
// (uncompressed) deflate blocks, with the CRC and Adler checksums PNG needs.
#include "tests/fbd/FbdFixture.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <vector>

namespace {

// Turns a bitmap into a complete PNG in memory and writes it out in one go. WritePng flattens the
// pixels into rows, StoredDeflate wraps those in a zlib stream without compressing them, and Chunk
// frames the header, pixel and end parts with length and checksum.
typedef std::vector<unsigned char> Bytes;

// Returns the running register without the final inversion, which Chunk applies. The mask 0 - (crc
// & 1) is all ones or zero, so the polynomial goes in just when the low bit is set.
unsigned long Crc(const unsigned char* data, size_t length, unsigned long crc = 0xFFFFFFFFUL)
{
    for (size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320UL & (0UL - (crc & 1)));
    }
    return crc;
}

void Put32(Bytes& out, unsigned long value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

void Chunk(Bytes& out, const char* type, const Bytes& data)
{
    Put32(out, data.size());
    // The checksum covers the type and the data but not the length, hence the joined copy.
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, Crc(body.data(), body.size()) ^ 0xFFFFFFFFUL);
}

Bytes StoredDeflate(const Bytes& raw)
{
    Bytes z = {0x78, 0x01};
    unsigned long a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block's length field has 16 bits: 70000 bytes become blocks of 65535 and 4465. The
    // pos == 0 test gives empty input its one final block.
    for (size_t pos = 0; pos < raw.size() || pos == 0; pos += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        z.push_back(pos + n >= raw.size() ? 1 : 0);
        z.push_back(n & 0xFF);
        z.push_back(n >> 8);
        z.push_back(~n & 0xFF);
        z.push_back((~n >> 8) & 0xFF);
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
        if (raw.empty())
            break;
    }
    // Big-endian, unlike the block lengths above.
    Put32(z, (b << 16) | a);
    return z;
}

} // namespace

BOOL WritePng(const std::string& path, const CBitmap& bitmap)
{
    const CSize size = bitmap.GetSize();
    Bytes raw;
    for (int y = 0; y < size.cy; ++y) {
        // PNG wants a filter type before each row; 0 means unfiltered.
        raw.push_back(0);
        for (int x = 0; x < size.cx; ++x) {
            const COLORREF c = bitmap.GetPixel(x, y);
            raw.push_back(GetRValue(c));
            raw.push_back(GetGValue(c));
            raw.push_back(GetBValue(c));
        }
    }
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    Put32(header, size.cx);
    Put32(header, size.cy);
    header.insert(header.end(), {8, 2, 0, 0, 0});
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", StoredDeflate(raw));
    Chunk(png, "IEND", Bytes());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return FALSE;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // Closing comes first so that it also happens after a short write, and a failed flush counts
    // as failure.
    return std::fclose(file) == 0 && written;
}

std::string ScreenshotPath(const char* name)
{
    // Tests run in the program directory, build/bin.
    const std::string dir = "../screenshots";
    mkdir(dir.c_str(), 0755);
    return dir + "/" + name + ".png";
}
