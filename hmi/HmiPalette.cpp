// The palette tables: ranges of screen codes with the glyph ids that show
// them, built once per editor run.
#include "hmi/HmiPalette.h"

#include "link/LcdGlyph.h"

#include <cstring>

namespace {

// Entries first..last show code k + codeShift and glyph k + glyphShift.
struct PaletteRange {
    int first, last, codeShift, glyphShift;
};

// The ranges cover entries 0 to 203 without a gap. Entry 33 gets code 65, 'A', and glyph 312. The
// shift of 35 in the last range skips codes 229 to 231.
const PaletteRange kRanges[] = {
    {0, 90, 32, 279},
    {91, 95, 32, 416},
    {96, 127, 32, 279},
    {128, 184, 32, 285},
    {185, 196, 32, 302},
    {197, 203, 35, 302},
};

// The entries after the ranges: code and glyph each.
struct PaletteEntry {
    BYTE code;
    int glyph;
};

// These 11 entries fill 204 to 214, the rest of the 215. Adding one means raising
// HMI_MULTILANG_ENTRIES too, or the constructor writes past its arrays.
const PaletteEntry kSymbols[] = {
    {0x10, 263}, {0x11, 264},
    {0xF8, 800}, {0xF9, 801}, {0xFA, 802}, {0xFB, 803}, {0xFC, 804},
    {0xF4, 471}, {0xF5, 470}, {0xFD, 473}, {0xF6, 475},
};

} // namespace

CHmiPalette::CHmiPalette(const HmiPaletteOptions& options)
    : m_userGlyphs(options.userGlyphs < 0                        ? 0
                   : options.userGlyphs > HMI_USER_GLYPH_ENTRIES ? HMI_USER_GLYPH_ENTRIES
                                                                 : options.userGlyphs)
{
    for (const PaletteRange& r : kRanges)
        for (int k = r.first; k <= r.last; ++k) {
            m_multiCodes[k] = BYTE(k + r.codeShift);
            m_multiGlyphs[k] = k + r.glyphShift;
        }
    int k = 204;
    for (const PaletteEntry& e : kSymbols) {
        m_multiCodes[k] = e.code;
        m_multiGlyphs[k++] = e.glyph;
    }
    // Replaces glyphs set by the loops above, so it has to run after them; the codes stay the
    // same. Entries 129 to 146 show 646 to 663, and 147 to 184 show 664 to 701 or 702 to 739.
    if (options.bNewGlyphs) {
        for (int i = 129; i <= 146; ++i)
            m_multiGlyphs[i] = 646 + (i - 129);
        const int base = options.bExtraLanguage ? 702 : 664;
        for (int i = 147; i <= 184; ++i)
            m_multiGlyphs[i] = base + (i - 147);
    }
    for (int j = 0; j < HMI_CHINESE_ENTRIES; ++j)
        m_chineseCodes[j] = BYTE(ChineseGlyph(j));
    // Entries 62 to 65 would otherwise store 64 to 67. The codes 87 to 90 follow directly after
    // 86, the highest one the loop above assigns.
    if (options.bRenumberedBrand)
        for (int j = 62; j <= 65; ++j)
            m_chineseCodes[j] = BYTE(87 + (j - 62));
}

int CHmiPalette::EntryCount(int charset) const
{
    // An unknown charset counts as multilang.
    switch (charset) {
    case HMI_CHARSET_CHINESE: return HMI_CHINESE_ENTRIES;
    case HMI_CHARSET_USERGLYPH: return m_userGlyphs;
    default: return HMI_MULTILANG_ENTRIES;
    }
}

int CHmiPalette::OfferedCount(int charset) const
{
    if (charset != HMI_CHARSET_MULTILANG)
        return EntryCount(charset);
    int k = 0;
    // Stops at entry 95, whose code is 0x7F, so 95 entries are offered.
    while (k < HMI_MULTILANG_ENTRIES && m_multiCodes[k] >= ' ' && m_multiCodes[k] < 0x7F)
        ++k;
    return k;
}

int CHmiPalette::GlyphForCode(BYTE code) const
{
    for (int k = 0; k < HMI_MULTILANG_ENTRIES; ++k)
        if (m_multiCodes[k] == code)
            return m_multiGlyphs[k];
    return LCD_GLYPH_BLANK;
}

// "128" ends in 28 and gives TRUE. A null or one-character text, or one ending in ".7", gives
// FALSE.
BOOL IsNewGlyphVersion(const char* versionText)
{
    const size_t n = versionText ? std::strlen(versionText) : 0;
    if (n < 2)
        return FALSE;
    const char a = versionText[n - 2], b = versionText[n - 1];
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return FALSE;
    return (a - '0') * 10 + (b - '0') > 27;
}
