// The model of the Chinese character input: the 60 user glyph cells filled
// from GB2312 text through the 16 x 16 glyph font, the Big5-to-GB table for
// text typed on a Traditional-Chinese system, and the system language that
// chooses between them.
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
// `currentCell`, advancing it (59 wraps to 0). Only byte pairs A1-FE A1-FE
// whose glyph lies inside the font file are taken; other bytes, a pair with
// a bad second byte and a trailing lead byte add nothing. Returns the
// number of glyphs added.
int AddTextGlyphs(const CString& text, UserGlyphTable& glyphs, int& currentCell);

// Empties the current cell and advances it (59 wraps to 0).
void ClearGlyphCell(UserGlyphTable& glyphs, int& currentCell);

enum EBig5Table {
    BIG5_TABLE_READ,
    BIG5_TABLE_SHORT,   // the part that was read converted the text
    BIG5_TABLE_MISSING, // nothing converted: the text is left as it was
};

// Converts Big5 text to GB2312 codes through the table file: each byte pair
// from the start becomes the table entry of its code; the text ends at the
// first zero entry.
EBig5Table ConvertBig5ToGb(const CString& tablePath, CString& text);
