// The 128 built-in 16 x 16 glyphs of the controller's Chinese characters
// (32 bytes each, two bytes a row from the top, most significant bit
// leftmost): the menu character table, filled from the open glyph font file
// when a program object is built and shared by all stations.
#pragma once

#include "platform/Types.h"

enum : int { BUILTIN_GLYPH_TABLE_SIZE = 128, BUILTIN_GLYPH_BYTES = 32 };

// Glyph `index` (0-127); null outside the table. All zero bits until the
// glyph font file was open when a program object was built.
const BYTE* BuiltinGlyph(int index);
// Reads the table again from the glyph font file (after it was opened).
void LoadBuiltinGlyphs();
