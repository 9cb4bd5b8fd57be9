// CharToLcdGlyph: the documented codes of the characters with glyphs, and the
// blank glyph for everything else, Chinese lead and trail bytes included.
#include "link/LcdGlyph.h"

#include <gtest/gtest.h>

namespace {

struct GlyphRow {
    char ch;
    int code;
};

const GlyphRow kGlyphRows[] = {
    {'1', 296}, {'2', 297}, {':', 305}, {'3', 298}, {'0', 295}, {'9', 304},
    {'-', 292}, {'.', 293}, {'/', 294}, {'<', 307}, {'>', 309},
    {'A', 312}, {'Z', 337}, {'a', 344}, {'z', 369},
    {' ', 279}, {'*', 279}, {',', 279}, {'=', 279}, {';', 279}, {'?', 279},
    {'@', 279}, {'[', 279}, {'`', 279}, {'{', 279}, {'\0', 279},
};

TEST(LcdGlyphTest, CharactersGiveTheirDocumentedCodes)
{
    for (const GlyphRow& row : kGlyphRows)
        EXPECT_EQ(row.code, CharToLcdGlyph(row.ch)) << "char " << int(row.ch);
}

TEST(LcdGlyphTest, EveryHighByteIsBlank)
{
    for (int b = 0x80; b <= 0xFF; ++b)
        EXPECT_EQ(LCD_GLYPH_BLANK, CharToLcdGlyph(char(b))) << b;
}

TEST(LcdGlyphTest, OnlyTheDocumentedAsciiCharactersHaveGlyphs)
{
    int own = 0;
    for (int c = 0; c < 0x80; ++c) {
        if (CharToLcdGlyph(char(c)) != LCD_GLYPH_BLANK)
            ++own;
    }
    EXPECT_EQ(10 + 26 + 26 + 6, own);
}

} // namespace
