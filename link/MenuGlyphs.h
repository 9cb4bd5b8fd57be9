// The glyph font file's 16x16 GB2312 glyphs: reading one glyph, and the
// table of the glyphs of the emulated panel's Chinese menu characters that
// every program object refreshes when it is built.
#pragma once

#include "platform/Types.h"

enum : int {
    MENU_GLYPH_ROWS = 8,
    MENU_GLYPH_COLUMNS = 16,
    MENU_GLYPH_COUNT = MENU_GLYPH_ROWS * MENU_GLYPH_COLUMNS,
    FONT_GLYPH_BYTES = 32,
};

// The GB2312 codes (lead byte high) of the menu characters, in the order of
// g_MenuGlyphs.
extern const WORD g_MenuGlyphChars[MENU_GLYPH_ROWS][MENU_GLYPH_COLUMNS];
extern BYTE g_MenuGlyphs[MENU_GLYPH_COUNT][FONT_GLYPH_BYTES];

// The 32 bytes of GB2312 character (hi, lo) from the open glyph font file
// (g_pGlyphFontFile). FALSE, glyph untouched, when the file is not open, the
// code is outside the GB2312 rows, or the file is short.
BOOL ReadFontGlyph(BYTE hi, BYTE lo, BYTE* glyph);
// Refills g_MenuGlyphs from the glyph font file; FALSE, table unchanged,
// when a glyph cannot be read.
BOOL LoadMenuGlyphs();
// Position of a menu character's glyph in g_MenuGlyphs; -1 when none.
int MenuGlyphIndex(WORD gbCode);
