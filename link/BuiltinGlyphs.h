// The 128 built-in 16 x 16 glyphs of the controller's Chinese characters
// (32 bytes each, two bytes a row from the top, most significant bit
// leftmost), read once from the open glyph font file and shared by all
// stations.
#pragma once

#include "platform/Types.h"

enum : int { BUILTIN_GLYPH_TABLE_SIZE = 128, BUILTIN_GLYPH_BYTES = 32 };

// Glyph `index` (0-127); null outside the table. All zero bits while the
// glyph font file is not open.
const BYTE* BuiltinGlyph(int index);
// Reads the table again from the glyph font file (after it was opened).
void LoadBuiltinGlyphs();
