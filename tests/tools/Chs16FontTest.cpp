// CHS16.FON as the build generates it: size, the GB2312 layout, glyphs equal
// to Unifont's (full-width copied, half-width centred) and empty gaps.
#include "DataPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Compares the generated 16x16 font with glyphs taken from Unifont's hex file. UnifontGlyph
// fetches the source bitmap, Expected16x16 brings it to the font's cell size, and FontGlyph cuts
// the matching 32 bytes out of the font for comparison.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The glyph bytes of one code point in unifont.hex; empty when absent.
std::string UnifontGlyph(unsigned codePoint)
{
    // Four hex digits and a colon make the five characters compared below, so this finds code
    // points up to FFFF.
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%04X:", codePoint);
    std::ifstream in(HX5_UNIFONT_HEX);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, 5, prefix) != 0)
            continue;
        std::string bytes;
        // Starts after the colon and turns each pair of hex digits into a byte: 32 digits give a
        // 16-byte half-width glyph, 64 give a 32-byte full-width one.
        for (size_t i = 5; i + 1 < line.size(); i += 2)
            bytes.push_back(static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16)));
        return bytes;
    }
    return std::string();
}

// A 16x16 font glyph for Unifont's 8x16 or 16x16 one, half widths centred.
std::string Expected16x16(const std::string& unifont)
{
    if (unifont.size() == 32)
        return unifont;
    std::string glyph;
    for (char row : unifont) {
        // Each 8-pixel row becomes two bytes with four blank pixels on either side: 0x18 turns
        // into 0x01 0x80.
        glyph.push_back(static_cast<char>(static_cast<unsigned char>(row) >> 4));
        glyph.push_back(static_cast<char>((static_cast<unsigned char>(row) << 4) & 0xFF));
    }
    return glyph;
}

std::string FontGlyph(const std::string& font, unsigned code)
{
    // Both code bytes count from 0xA1, with 94 glyphs a row and 32 bytes a glyph: 0xB0A1 is (15 *
    // 94 + 0) * 32 = 45120.
    const size_t offset = (((code >> 8) - 0xA1) * 94 + ((code & 0xFF) - 0xA1)) * 32;
    return font.substr(offset, 32);
}

class Chs16FontTest : public ::testing::Test
{
protected:
    std::string font = ReadFile(std::string(HX5_DATA_DIR) + "/CHS16.FON");
};

} // namespace

TEST_F(Chs16FontTest, HoldsAllCodesOf94By94Rows)
{
    // 94 * 94 * 32 bytes; the last code, 0xFEFE, starts at 282720 and ends exactly there.
    EXPECT_EQ(font.size(), 282752u);
}

TEST_F(Chs16FontTest, GlyphsEqualUnifont)
{
    struct Case { unsigned gb; unsigned unicode; const char* what; };
    const Case cases[] = {
        {0xB0A1, 0x554A, "first hanzi, full width"},
        {0xD6D0, 0x4E2D, "hanzi in the middle of the table"},
        {0xF7FE, 0x9F44, "last hanzi"},
        {0xA3C1, 0xFF21, "full-width letter"},
        {0xA8A1, 0x0101, "half-width pinyin letter, centred"},
    };
    // Fatal, because substr throws when a glyph's offset lies beyond the end of a short font.
    ASSERT_EQ(font.size(), 282752u);
    for (const Case& c : cases) {
        const std::string unifont = UnifontGlyph(c.unicode);
        ASSERT_FALSE(unifont.empty()) << c.what;
        EXPECT_EQ(FontGlyph(font, c.gb), Expected16x16(unifont)) << c.what;
    }
}

TEST_F(Chs16FontTest, UnassignedCodesAreEmpty)
{
    ASSERT_EQ(font.size(), 282752u);
    // Samples the gaps in GB2312: the unassigned rows AA to AF, the tail of row D7 after its last
    // hanzi, and the rows from F8 up.
    for (unsigned code : {0xAAA1u, 0xAFFEu, 0xD7FAu, 0xF8A1u, 0xFEFEu})
        EXPECT_EQ(FontGlyph(font, code), std::string(32, '\0')) << std::hex << code;
}
