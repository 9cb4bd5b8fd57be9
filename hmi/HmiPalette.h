// The character palettes of the HMI/Text editors: the multilang palette of
// one-cell characters (screen code and preview glyph per entry), the default
// Chinese palette of built-in glyphs and the user-glyph palette. Shared by
// the ladder and FBD editors; the station's version and link state only
// choose which glyphs some multilang entries show.
#pragma once

#include "platform/Types.h"

enum EHmiCharset : int {
    HMI_CHARSET_MULTILANG = 0,
    HMI_CHARSET_CHINESE = 1,
    HMI_CHARSET_USERGLYPH = 2,
};

enum : int {
    HMI_MULTILANG_ENTRIES = 215,
    HMI_CHINESE_ENTRIES = 85,
    HMI_USER_GLYPH_ENTRIES = 60,
};

// What picks the glyphs of the multilang palette and the Chinese codes.
struct HmiPaletteOptions {
    BOOL bNewGlyphs = FALSE;     // linked, or a version above 27
    BOOL bExtraLanguage = FALSE; // the second set of replacement glyphs
    BOOL bRenumberedBrand = FALSE; // entries 62-65 of the Chinese palette store 87-90
    int userGlyphs = HMI_USER_GLYPH_ENTRIES; // the user glyphs the station keeps
};

class CHmiPalette {
public:
    explicit CHmiPalette(const HmiPaletteOptions& options = HmiPaletteOptions());

    BYTE MultiCode(int k) const { return m_multiCodes[k]; }
    int MultiGlyph(int k) const { return m_multiGlyphs[k]; }
    // Built-in glyph index shown by Chinese entry j (2 and 3 are skipped).
    static int ChineseGlyph(int j) { return j < 2 ? j : j + 2; }
    BYTE ChineseCode(int j) const { return m_chineseCodes[j]; }
    int EntryCount(int charset) const;
    int UserGlyphCount() const { return m_userGlyphs; }
    // The entries the editors' palette offers: of the multilang palette the
    // leading ones whose code is a printable ASCII character, the ones the
    // editors can draw; every entry of the others.
    int OfferedCount(int charset) const;
    // The glyph of a one-cell screen code: the first multilang entry with
    // that code, the blank glyph when none has it.
    int GlyphForCode(BYTE code) const;

private:
    BYTE m_multiCodes[HMI_MULTILANG_ENTRIES];
    int m_multiGlyphs[HMI_MULTILANG_ENTRIES];
    BYTE m_chineseCodes[HMI_CHINESE_ENTRIES];
    int m_userGlyphs;
};

// TRUE when the last two characters of a version text read as a two-digit
// decimal number above 27.
BOOL IsNewGlyphVersion(const char* versionText);
