// Builds CHS16.FON, the 16x16 GB2312 glyph file of the program directory,
// from a Unifont hex file: every GB2312 code is mapped to Unicode with iconv
// and its Unifont glyph copied; 8-pixel glyphs are centred, gaps stay zero.
#include "platform/CodePage.h"
#include "tools/datagen/OutputFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unordered_map>

namespace {

const int kRowBytes = 2;
const int kGlyphBytes = 32;
const int kCodesPerRow = 94;
const unsigned kFirstByte = 0xA1;

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Hex digits to bytes; empty when the text is not whole bytes of hex.
std::string HexToBytes(const std::string& hex)
{
    std::string bytes;
    if (hex.size() % 2 != 0)
        return bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::string();
        bytes.push_back(static_cast<char>(high << 4 | low));
    }
    return bytes;
}

// Unifont lines are "CODEPOINT:GLYPHHEX"; glyphs of 16 or 32 bytes are kept.
std::unordered_map<unsigned, std::string> LoadUnifont(const char* path)
{
    std::unordered_map<unsigned, std::string> glyphs;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0)
            continue;
        const std::string bitmap = HexToBytes(line.substr(colon + 1));
        char* end = nullptr;
        const unsigned long codePoint = std::strtoul(line.c_str(), &end, 16);
        if (end != line.c_str() + colon || (bitmap.size() != 16 && bitmap.size() != 32))
            continue;
        glyphs[static_cast<unsigned>(codePoint)] = bitmap;
    }
    return glyphs;
}

// A 16-row glyph as 2 bytes a row; an 8-pixel glyph moves right by 4 pixels.
std::string ToFullWidth(const std::string& bitmap)
{
    if (bitmap.size() == kGlyphBytes)
        return bitmap;
    std::string glyph;
    for (char row : bitmap) {
        const unsigned char bits = static_cast<unsigned char>(row);
        glyph.push_back(static_cast<char>(bits >> 4));
        glyph.push_back(static_cast<char>((bits << 4) & 0xFF));
    }
    return glyph;
}

std::string BuildFont(const std::unordered_map<unsigned, std::string>& glyphs, int& found)
{
    std::string font(kCodesPerRow * kCodesPerRow * kGlyphBytes, '\0');
    found = 0;
    for (int row = 0; row < kCodesPerRow; ++row) {
        for (int cell = 0; cell < kCodesPerRow; ++cell) {
            const unsigned code = (kFirstByte + row) << 8 | (kFirstByte + cell);
            const unsigned codePoint = Gb2312ToUnicode(code);
            const auto glyph = glyphs.find(codePoint);
            if (codePoint == 0 || glyph == glyphs.end())
                continue;
            font.replace((row * kCodesPerRow + cell) * kGlyphBytes, kGlyphBytes,
                         ToFullWidth(glyph->second));
            ++found;
        }
    }
    return font;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s UNIFONT_HEX OUTPUT\n", argv[0]);
        return 2;
    }
    const auto glyphs = LoadUnifont(argv[1]);
    if (glyphs.empty()) {
        std::fprintf(stderr, "%s: no glyphs in %s\n", argv[0], argv[1]);
        return 1;
    }
    int found = 0;
    const std::string font = BuildFont(glyphs, found);
    // GB2312 assigns 7,445 codes; a font that covers few of them is not Unifont.
    if (found < 7000 || !WriteOutputFile(argv[2], font)) {
        std::fprintf(stderr, "%s: %d glyphs found; %s not written\n", argv[0], found, argv[2]);
        return 1;
    }
    return 0;
}
