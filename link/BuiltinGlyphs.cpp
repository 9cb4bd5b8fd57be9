// The built-in glyph table is the table of the panel's menu characters
// (g_MenuGlyphs): the two-cell glyph code 1216 and the HMI screens' escape
// 255 both index it, so a screen, a printout and the emulated LCD show the
// same character for one index.
#include "link/BuiltinGlyphs.h"

#include "link/MenuGlyphs.h"

static_assert(int(BUILTIN_GLYPH_TABLE_SIZE) == int(MENU_GLYPH_COUNT), "one table of 16 x 16 glyphs");
static_assert(int(BUILTIN_GLYPH_BYTES) == int(FONT_GLYPH_BYTES), "32 bytes a glyph");

void LoadBuiltinGlyphs()
{
    LoadMenuGlyphs();
}

const BYTE* BuiltinGlyph(int index)
{
    if (index < 0 || index >= BUILTIN_GLYPH_TABLE_SIZE)
        return nullptr;
    return g_MenuGlyphs[index];
}
