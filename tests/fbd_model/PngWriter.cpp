// A small PNG writer for the screenshot sheets: 24-bit RGB rows, one
// fixed-Huffman deflate block, the CRC and Adler checksums PNG needs.
#include "tests/fbd_model/FbdFixture.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <vector>

namespace {

// Turns a bitmap into a PNG file in memory and writes it out in one go. WritePng lays the pixels
// out as rows, each led by a filter byte, and Deflate compresses them into a zlib stream through
// BitWriter, which packs bits into bytes. Chunk then wraps the header, the stream and the end mark
// with their lengths and checksums. Row length matters in two places: the stride given to Deflate
// must equal the bytes WritePng pushes per row, or the row above is not found.
typedef std::vector<unsigned char> Bytes;

// Returns the running value without the final inversion, which Chunk applies. The subtraction from
// zero gives a mask of all ones when the low bit is set, so the polynomial is mixed in only then.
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
    // Most significant byte first, as PNG and the Adler checksum at the end of zlib data need it.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

void Chunk(Bytes& out, const char* type, const Bytes& data)
{
    // The length counts the data alone, while the checksum also covers the four type letters.
    Put32(out, data.size());
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, Crc(body.data(), body.size()) ^ 0xFFFFFFFFUL);
}

// LSB-first bit writer of a deflate stream.
class BitWriter {
public:
    explicit BitWriter(Bytes& out) : m_out(out) {}
    void Bits(unsigned value, int count)
    {
        for (int i = 0; i < count; ++i) {
            m_acc |= ((value >> i) & 1u) << m_used;
            if (++m_used == 8)
                Flush();
        }
    }
    // Huffman codes go most significant bit first.
    void Code(unsigned code, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            Bits((code >> i) & 1u, 1);
    }
    // Fills the last byte up with zero bits. It must be called once after the last code, or up to
    // seven bits are lost; on a byte boundary it adds nothing.
    void Flush()
    {
        if (m_used == 0)
            return;
        m_out.push_back(static_cast<unsigned char>(m_acc));
        m_acc = 0;
        m_used = 0;
    }

private:
    Bytes& m_out;
    unsigned m_acc = 0;
    int m_used = 0;
};

// Takes the whole symbol range, not only bytes: 256 ends the block and 257 upwards are match
// lengths. For example, 65 becomes 0x71 in 8 bits and 255 becomes 0x1FF in 9.
void Literal(BitWriter& w, unsigned symbol)
{
    if (symbol < 144)
        w.Code(0x30 + symbol, 8);
    else if (symbol < 256)
        w.Code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        w.Code(symbol - 256, 7);
    else
        w.Code(0xC0 + symbol - 280, 8);
}

// Expects a length of 3 to 258 and a distance of 1 to 32768; a smaller value would run the
// searches below index 0. Length 20 takes base 19, so symbol 269 and a remainder of 1 in two bits.
void Match(BitWriter& w, int length, int distance)
{
    static const int lengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                     31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int lengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static const int distBase[] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                   33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                   1025, 1537, 2049, 3073, 4097, 6145,  8193,  12289, 16385, 24577};
    int code = 28;
    while (lengthBase[code] > length)
        --code;
    Literal(w, 257 + code);
    w.Bits(length - lengthBase[code], lengthExtra[code]);
    int dist = 29;
    while (distBase[dist] > distance)
        --dist;
    w.Code(dist, 5);
    w.Bits(distance - distBase[dist], dist < 4 ? 0 : dist / 2 - 1);
}

int MatchLength(const Bytes& raw, size_t pos, size_t distance)
{
    if (pos < distance)
        return 0;
    int length = 0;
    // The match may run past pos into bytes it produces itself, so a long white run needs only one
    // pixel before it. 258 is the longest length deflate can code.
    while (length < 258 && pos + length < raw.size() &&
           raw[pos + length] == raw[pos + length - distance])
        ++length;
    return length;
}

// Fixed-Huffman deflate matching the pixel before and the row above, which
// is what a diagram on a white sheet repeats most.
Bytes Deflate(const Bytes& raw, size_t stride)
{
    Bytes z = {0x78, 0x01};
    BitWriter w(z);
    w.Bits(1, 1);
    w.Bits(1, 2);
    for (size_t pos = 0; pos < raw.size();) {
        int length = MatchLength(raw, pos, 3);
        size_t distance = 3;
        // Deflate cannot reach back further than 32768 bytes, so wider rows only use the pixel
        // before.
        const int above = stride <= 32768 ? MatchLength(raw, pos, stride) : 0;
        // On a tie the distance of 3 stays, which needs no extra bits.
        if (above > length) {
            length = above;
            distance = stride;
        }
        if (length >= 3) {
            Match(w, length, int(distance));
            pos += length;
        } else {
            Literal(w, raw[pos++]);
        }
    }
    // The end symbol and the flush come before the checksum, which has to start on a whole byte.
    Literal(w, 256);
    w.Flush();
    // The Adler sums run over the uncompressed bytes.
    unsigned long a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);
    return z;
}

} // namespace

BOOL WritePng(const std::string& path, const CBitmap& bitmap)
{
    const CSize size = bitmap.GetSize();
    Bytes raw;
    for (int y = 0; y < size.cy; ++y) {
        // Filter type 0, row stored as it is. This byte is the + 1 in the stride passed to
        // Deflate.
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
    Chunk(png, "IDAT", Deflate(raw, size_t(size.cx) * 3 + 1));
    Chunk(png, "IEND", Bytes());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return FALSE;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // fclose comes first so that the file is closed even after a short write; an error while
    // closing also gives FALSE.
    return std::fclose(file) == 0 && written;
}

std::string ScreenshotPath(const char* name)
{
    // Tests run in the program directory, build/bin.
    const std::string dir = "../screenshots";
    // The result is ignored because the directory usually exists already, which makes mkdir fail.
    mkdir(dir.c_str(), 0755);
    return dir + "/" + name + ".png";
}
