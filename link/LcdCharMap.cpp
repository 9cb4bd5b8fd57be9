// Glyph codes are bitmap resource ids: each range of character codes maps to
// its run of glyph bitmaps by a fixed offset; see LcdCharMap.h.
#include "link/LcdCharMap.h"

#include "link/LcdGlyph.h"

namespace {

struct GlyphRange {
    int first;
    int last;
    int offset;
};

const GlyphRange kRanges[] = {
    {16, 122, 247},
    {123, 127, 384},
    {128, 159, 247},
    {161, 178, 485},
    {217, 228, 270},
    {232, 239, 267},
    {248, 252, 552},
};

struct SingleGlyph {
    int code;
    int glyph;
};

const SingleGlyph kSingles[] = {
    {160, 423}, {241, 139}, {244, 471}, {245, 470}, {246, 475}, {247, 483}, {253, 473},
};

} // namespace

int LcdCharGlyph(int c, int charSet)
{
    if (c >= 179 && c <= 216)
        return c + (charSet == LCD_CHARSET_SECOND ? 523 : 485);
    for (const GlyphRange& range : kRanges) {
        if (c >= range.first && c <= range.last)
            return c + range.offset;
    }
    for (const SingleGlyph& single : kSingles) {
        if (c == single.code)
            return single.glyph;
    }
    return LCD_GLYPH_BLANK;
}
