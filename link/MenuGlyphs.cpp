// The menu character table and the glyph font reads; see MenuGlyphs.h. The
// characters are those of the emulated panel's Chinese menus (run, stop,
// program, clear, parameters, settings, clock, password, language, module,
// address, network, date and time, I/O, messages, states and answers).
#include "link/MenuGlyphs.h"

#include "link/AppGlobals.h"
#include "platform/CFile.h"

#include <cstring>

// Reads 32-byte glyphs by GB2312 code from the shared open font file and keeps a ready set of the
// menu characters in memory. This table fixes both the characters and their order: LoadMenuGlyphs
// fetches each code through ReadFontGlyph into g_MenuGlyphs, and MenuGlyphIndex turns a code back
// into its place there. Changing the order here therefore moves the glyphs, and the set has to be
// loaded again.
const WORD g_MenuGlyphChars[MENU_GLYPH_ROWS][MENU_GLYPH_COLUMNS] = {
    {0xD4CB, 0xD0D0, 0xCDA3, 0xD6B9, 0xB1E0, 0xBCAD, 0xB3CC, 0xD0F2, 0xC7E5, 0xB3FD, 0xB2CE, 0xCAFD, 0xC9E8, 0xD6C3, 0xCAB1, 0xD6D3},
    {0xC3DC, 0xC2EB, 0xD3EF, 0xD1D4, 0xC4A3, 0xBFE9, 0xB5D8, 0xD6B7, 0xCDF8, 0xC2E7, 0xCFB5, 0xCDB3, 0xB7B5, 0xBBD8, 0xC8B7, 0xB6A8},
    {0xC8A1, 0xCFFB, 0xCAC7, 0xB7F1, 0xC8D5, 0xC6DA, 0xBCE4, 0xD0C7, 0xD2BB, 0xB6FE, 0xC8FD, 0xCBC4, 0xCEE5, 0xC1F9, 0xBFAA, 0xB9D8},
    {0xCAE4, 0xC8EB, 0xB3F6, 0xD6D0, 0xBCCC, 0xB5E7, 0xC6F7, 0xBCC6, 0xB1C8, 0xBDCF, 0xD0C5, 0xCFA2, 0xB0E6, 0xB1BE, 0xD0CD, 0xBAC5},
    {0xD6F7, 0xB4D3, 0xD5BE, 0xD1DA, 0xD7D3, 0xBFA8, 0xB4E6, 0xB4A2, 0xB6C1, 0xD0B4, 0xB1A3, 0xB3C9, 0xB9A6, 0xCAA7, 0xB0DC, 0xB4ED},
    {0xCEF3, 0xC7EB, 0xB5C8, 0xB4FD, 0xCFC4, 0xC1EE, 0xB6CF, 0xB3D6, 0xBCC4, 0xBEDD, 0xC0E0, 0xCEDE, 0xD3D0, 0xB7FB, 0xD1A1, 0xD4F1},
    {0xB2CB, 0xB5A5, 0xCFD4, 0xCABE, 0xB1B3, 0xB9E2, 0xB0B4, 0xBCFC, 0xB8B4, 0xCEBB, 0xC6F4, 0xB6AF, 0xD0A3, 0xD7BC, 0xD4F6, 0xD2E6},
    {0xC6AB, 0xD2C6, 0xCEC4, 0xBCFE, 0xD7D4, 0xB5B1, 0xC7B0, 0xD6B5, 0xC9CF, 0xCFC2, 0xD7F3, 0xD3D2, 0xD7B4, 0xCCAC, 0xD3C3, 0xBBA7},
};

BYTE g_MenuGlyphs[MENU_GLYPH_COUNT][FONT_GLYPH_BYTES];

namespace {

// GB2312 rows and cells both run 0xA1-0xFE (94 each).
bool IsGb2312Byte(BYTE b)
{
    return b >= 0xA1 && b <= 0xFE;
}

} // namespace

// Glyphs lie row after row, 94 cells to a row. For 0xD4CB the row is 51 and the cell 42, so the
// offset is (51 * 94 + 42) * 32 = 154752.
BOOL ReadFontGlyph(BYTE hi, BYTE lo, BYTE* glyph)
{
    CFile* font = g_pGlyphFontFile;
    if (!font || !font->IsOpen() || !IsGb2312Byte(hi) || !IsGb2312Byte(lo))
        return FALSE;
    const LONGLONG offset = (LONGLONG(hi - 0xA1) * 94 + (lo - 0xA1)) * FONT_GLYPH_BYTES;
    // A short read ends in this buffer, so the caller's glyph is written only once all 32 bytes
    // have arrived.
    BYTE buffer[FONT_GLYPH_BYTES];
    if (font->Seek(offset, CFile::begin) != offset ||
        font->Read(buffer, FONT_GLYPH_BYTES) != UINT(FONT_GLYPH_BYTES))
        return FALSE;
    std::memcpy(glyph, buffer, FONT_GLYPH_BYTES);
    return TRUE;
}

BOOL LoadMenuGlyphs()
{
    // Collected apart from the live table: one unreadable glyph drops the whole new set, so old
    // and new glyphs never mix.
    BYTE glyphs[MENU_GLYPH_COUNT][FONT_GLYPH_BYTES];
    for (int r = 0; r < MENU_GLYPH_ROWS; ++r) {
        for (int c = 0; c < MENU_GLYPH_COLUMNS; ++c) {
            const WORD code = g_MenuGlyphChars[r][c];
            if (!ReadFontGlyph(HIBYTE(code), LOBYTE(code), glyphs[r * MENU_GLYPH_COLUMNS + c]))
                return FALSE;
        }
    }
    std::memcpy(g_MenuGlyphs, glyphs, sizeof glyphs);
    return TRUE;
}

int MenuGlyphIndex(WORD gbCode)
{
    for (int i = 0; i < MENU_GLYPH_COUNT; ++i) {
        // Undoes the row * 16 + column numbering of LoadMenuGlyphs: 0xC3DC, at row 1 column 0,
        // gives 16.
        if (g_MenuGlyphChars[i / MENU_GLYPH_COLUMNS][i % MENU_GLYPH_COLUMNS] == gbCode)
            return i;
    }
    return -1;
}
