// The built-in glyph table: 128 fixed GB2312 characters looked up in the
// 16 x 16 font file at ((first - 0xA1) x 94 + (second - 0xA1)) x 32.
#include "link/BuiltinGlyphs.h"

#include "link/AppGlobals.h"
#include "platform/CFile.h"

#include <cstring>

namespace {

BYTE g_builtinGlyphs[BUILTIN_GLYPH_TABLE_SIZE][BUILTIN_GLYPH_BYTES];
bool g_bLoaded = false;

// The characters of the table: the first 128 of the GB2312 level-1 block,
// in code order, from 0xB0A1.
void CharacterOf(int index, BYTE& first, BYTE& second)
{
    const int code = 0xA1 + index;
    first = BYTE(0xB0 + (code - 0xA1) / 94);
    second = BYTE(0xA1 + (code - 0xA1) % 94);
}

} // namespace

void LoadBuiltinGlyphs()
{
    std::memset(g_builtinGlyphs, 0, sizeof g_builtinGlyphs);
    g_bLoaded = g_pGlyphFontFile != nullptr;
    if (!g_pGlyphFontFile)
        return;
    for (int i = 0; i < BUILTIN_GLYPH_TABLE_SIZE; ++i) {
        BYTE first = 0, second = 0;
        CharacterOf(i, first, second);
        const long offset = ((first - 0xA1) * 94L + (second - 0xA1)) * BUILTIN_GLYPH_BYTES;
        g_pGlyphFontFile->Seek(offset, CFile::begin);
        g_pGlyphFontFile->Read(g_builtinGlyphs[i], BUILTIN_GLYPH_BYTES);
    }
}

const BYTE* BuiltinGlyph(int index)
{
    if (index < 0 || index >= BUILTIN_GLYPH_TABLE_SIZE)
        return nullptr;
    if (!g_bLoaded)
        LoadBuiltinGlyphs();
    return g_builtinGlyphs[index];
}
