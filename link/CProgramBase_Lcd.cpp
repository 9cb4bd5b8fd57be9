// The station's LCD character map and the conversions of user glyphs
// between the PC's row bitmaps and the controller's column hex text.
#include "link/CProgramBase.h"

#include "link/LcdCharMap.h"
#include "platform/CString.h"

#include <cstring>

void CProgramBase::BuildCharMap()
{
    for (int c = 0; c < 256; ++c)
        m_CharMap[c] = LcdCharGlyph(c, m_nCharSet);
}

// Below '0' the difference from '0', as the LCD codes have always read it.
BYTE CProgramBase::HexValue(char c)
{
    return c < '0' ? BYTE(c - '0') : BYTE(HexDigitValue(c, 0, true));
}

char CProgramBase::HexChar(int v)
{
    return v >= 0 && v <= 15 ? HexDigitChar(v) : 0;
}

// The controller sends a glyph as four 8x8 blocks (upper half j, left or
// right k), each as eight column bytes with the top dot in bit 0; the PC
// keeps 16 rows of two bytes, the leftmost dot in bit 7.
void CProgramBase::HexToGlyph(const char* hex, BYTE* glyph)
{
    BYTE raw[GLYPH_BYTES];
    for (int i = 0; i < GLYPH_BYTES; ++i)
        raw[i] = BYTE(HexValue(hex[2 * i]) * 16 + HexValue(hex[2 * i + 1]));
    std::memset(glyph, 0, GLYPH_BYTES);
    for (int j = 0; j < 2; ++j)
        for (int k = 0; k < 2; ++k)
            for (int n = 0; n < 8; ++n)
                for (int t = 0; t < 8; ++t)
                    if (raw[j * 16 + k * 8 + n] & (1 << t))
                        glyph[j * 16 + 2 * t + k] |= BYTE(1 << (7 - n));
}

void CProgramBase::GlyphToHex(const BYTE* glyph, char* hex)
{
    BYTE raw[GLYPH_BYTES] = {};
    for (int j = 0; j < 2; ++j)
        for (int k = 0; k < 2; ++k)
            for (int n = 0; n < 8; ++n)
                for (int t = 0; t < 8; ++t)
                    if (glyph[j * 16 + 2 * t + k] & (1 << (7 - n)))
                        raw[j * 16 + k * 8 + n] |= BYTE(1 << t);
    for (int i = 0; i < GLYPH_BYTES; ++i) {
        hex[2 * i] = HexChar(raw[i] >> 4);
        hex[2 * i + 1] = HexChar(raw[i] & 0x0F);
    }
}
