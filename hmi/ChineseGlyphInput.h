// The model of the Chinese character input: the user glyph cells (60 at
// most) filled from GB2312 text through the 16 x 16 glyph font, the
// Big5-to-GB table for text typed on a Traditional-Chinese system, and the
// system language that chooses between them.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

enum : int {
    USER_GLYPH_CELLS = 60,
    USER_GLYPH_BYTES = 32,
    B2G_TABLE_BYTES = 131072,
    LANGID_CHINESE_TRADITIONAL = 0x0404,
    LANGID_CHINESE_SIMPLIFIED = 0x0804,
    LANGID_ENGLISH_US = 0x0409,
};

typedef BYTE UserGlyphTable[USER_GLYPH_CELLS][USER_GLYPH_BYTES];

// The system's default language as a language id, from LC_ALL, LC_CTYPE or
// LANG (zh_TW and zh_HK Traditional, other zh Simplified, else English).
int SystemDefaultLanguageId();

// Puts the glyph of each GB2312 character of `text` into the cell
// `currentCell`, advancing it (the last of the first `cells` cells wraps to
// 0). Text is GBK: a byte from 0x81 on starts a two-byte character. Only
// characters A1-FE A1-FE whose glyph lies inside the font file are taken;
// other characters (GBK ones outside GB2312 among them), single bytes and a
// trailing lead byte add nothing. Returns the number of glyphs added.
int AddTextGlyphs(const CString& text, UserGlyphTable& glyphs, int& currentCell, int cells = USER_GLYPH_CELLS);

// Empties the current cell and advances it (the last of `cells` wraps to 0).
void ClearGlyphCell(UserGlyphTable& glyphs, int& currentCell, int cells = USER_GLYPH_CELLS);

enum EBig5Table {
    BIG5_TABLE_READ,
    BIG5_TABLE_SHORT,   // the part that was read converted the text
    BIG5_TABLE_MISSING, // nothing converted: the text is left as it was
};

// Converts Big5 text to GB2312 codes through the table file: each byte pair
// from the start becomes the table entry of its code; the text ends at the
// first zero entry.
EBig5Table ConvertBig5ToGb(const CString& tablePath, CString& text);
