// The accented letters' code page and pictures; see PanelLetterGlyphs.h.
#include "panel/PanelLetterGlyphs.h"


#include <cstring>

namespace {

enum : int {
    ROWS = 18,
    CAPITAL_MARK_ROW = 2,  // capitals stand on rows 5-14
    SMALL_MARK_ROW = 4,    // small letters on rows 7-14
    SMALL_TOP_ROW = 7,
    BELOW_ROW = 15,        // cedilla and ogonek
    TURKISH_FIRST = 702,   // the Turkish character set's codes
    TURKISH_LAST = 739,
};

// The base set (the codes of the European menus) first, then the Turkish
// set. A letter found twice keeps its first code for the menus.
const LetterGlyph kLetters[] = {
    {391, 0xC9, 'E', MARK_ACUTE},      {392, 0xD1, 'N', MARK_TILDE},      {393, 0xF1, 'n', MARK_TILDE},
    {394, 0xC4, 'A', MARK_DIAERESIS},  {395, 0xE4, 'a', MARK_DIAERESIS},  {396, 0xD6, 'O', MARK_DIAERESIS},
    {397, 0xDC, 'U', MARK_DIAERESIS},  {398, 0xF6, 'o', MARK_DIAERESIS},  {399, 0xFC, 'u', MARK_DIAERESIS},
    {400, 0xDF, 's', MARK_SHARP_S},    {401, 0xC0, 'A', MARK_GRAVE},      {402, 0xE0, 'a', MARK_GRAVE},
    {403, 0xC2, 'A', MARK_CIRCUMFLEX}, {404, 0xE2, 'a', MARK_CIRCUMFLEX}, {405, 0xE9, 'e', MARK_ACUTE},
    {406, 0xE8, 'e', MARK_GRAVE},
    // Polish.
    {413, 0xC1, 'A', MARK_ACUTE},      {414, 0x106, 'C', MARK_ACUTE},     {415, 0x141, 'L', MARK_STROKE},
    {416, 0x15A, 'S', MARK_ACUTE},     {417, 0x118, 'E', MARK_OGONEK},    {418, 0x143, 'N', MARK_ACUTE},
    {419, 0x179, 'Z', MARK_ACUTE},     {420, 0x104, 'A', MARK_OGONEK},    {421, 0x17B, 'Z', MARK_DOT},
    {422, 0xF3, 'o', MARK_ACUTE},      {423, 0x107, 'c', MARK_ACUTE},     {424, 0x142, 'l', MARK_STROKE},
    {425, 0x15B, 's', MARK_ACUTE},     {426, 0x119, 'e', MARK_OGONEK},    {427, 0x144, 'n', MARK_ACUTE},
    {428, 0x17A, 'z', MARK_ACUTE},     {429, 0x105, 'a', MARK_OGONEK},    {430, 0x17C, 'z', MARK_DOT},
    {431, 0xE1, 'a', MARK_ACUTE},
    // French, Italian, Spanish and Portuguese.
    {432, 0xCA, 'E', MARK_CIRCUMFLEX}, {433, 0xEA, 'e', MARK_CIRCUMFLEX}, {434, 0xCB, 'E', MARK_DIAERESIS},
    {435, 0xEB, 'e', MARK_DIAERESIS},  {436, 0xCE, 'I', MARK_CIRCUMFLEX}, {437, 0xEE, 'i', MARK_CIRCUMFLEX},
    {438, 0xCF, 'I', MARK_DIAERESIS},  {439, 0xEF, 'i', MARK_DIAERESIS},  {440, 0xD4, 'O', MARK_CIRCUMFLEX},
    {441, 0xF4, 'o', MARK_CIRCUMFLEX}, {442, 0xD9, 'U', MARK_GRAVE},      {443, 0xF9, 'u', MARK_GRAVE},
    {444, 0xDB, 'U', MARK_CIRCUMFLEX}, {445, 0xFB, 'u', MARK_CIRCUMFLEX}, {446, 0xDA, 'U', MARK_ACUTE},
    {447, 0xFA, 'u', MARK_ACUTE},      {448, 0xCC, 'I', MARK_GRAVE},      {449, 0xEC, 'i', MARK_GRAVE},
    {450, 0xCD, 'I', MARK_ACUTE},      {451, 0xED, 'i', MARK_ACUTE},      {452, 0xD2, 'O', MARK_GRAVE},
    {453, 0xF2, 'o', MARK_GRAVE},      {454, 0xC3, 'A', MARK_TILDE},      {455, 0xE3, 'a', MARK_TILDE},
    {456, 0xD5, 'O', MARK_TILDE},      {457, 0xF5, 'o', MARK_TILDE},      {458, 0xE7, 'c', MARK_CEDILLA},
    // Central European.
    {459, 0xDD, 'Y', MARK_ACUTE},      {460, 0xFD, 'y', MARK_ACUTE},      {461, 0x17D, 'Z', MARK_CARON},
    {462, 0x17E, 'z', MARK_CARON},     {463, 0x10C, 'C', MARK_CARON},     {464, 0x10D, 'c', MARK_CARON},
    {465, 0x160, 'S', MARK_CARON},     {466, 0x161, 's', MARK_CARON},     {467, 0x158, 'R', MARK_CARON},
    {468, 0x159, 'r', MARK_CARON},     {469, 0x11A, 'E', MARK_CARON},     {471, 0x11B, 'e', MARK_CARON},
    // The menus' own: Spanish and Portuguese Ó, Portuguese Ç, French È.
    {470, 0xD3, 'O', MARK_ACUTE},      {473, 0xC7, 'C', MARK_CEDILLA},    {475, 0xC8, 'E', MARK_GRAVE},
    {503, 0xC7, 'C', MARK_CEDILLA}, // the French language name
    // Turkish.
    {705, 0xC7, 'C', MARK_CEDILLA},    {706, 0xE7, 'c', MARK_CEDILLA},    {707, 0x11E, 'G', MARK_BREVE},
    {708, 0x11F, 'g', MARK_BREVE},     {709, 0x131, 'i', MARK_DOTLESS},   {710, 0xD6, 'O', MARK_DIAERESIS},
    {711, 0xF6, 'o', MARK_DIAERESIS},  {712, 0x15F, 's', MARK_CEDILLA},   {713, 0x130, 'I', MARK_DOT},
    {714, 0xC2, 'A', MARK_CIRCUMFLEX}, {715, 0xE2, 'a', MARK_CIRCUMFLEX}, {716, 0xCE, 'I', MARK_CIRCUMFLEX},
    {717, 0xEE, 'i', MARK_CIRCUMFLEX}, {718, 0xDB, 'U', MARK_CIRCUMFLEX}, {719, 0xFB, 'u', MARK_CIRCUMFLEX},
    {720, 0xFC, 'u', MARK_DIAERESIS},  {721, 0xC4, 'A', MARK_DIAERESIS},  {722, 0xE4, 'a', MARK_DIAERESIS},
    {723, 0xC9, 'E', MARK_ACUTE},      {724, 0x15E, 'S', MARK_CEDILLA},   {727, 0xDC, 'U', MARK_DIAERESIS},
};

// The two rows of a mark above the letter, top first, centred on the body.
struct MarkRows {
    int mark;
    unsigned char top, bottom;
};

const MarkRows kAbove[] = {
    {MARK_ACUTE, 0x08, 0x10},     {MARK_GRAVE, 0x10, 0x08}, {MARK_CIRCUMFLEX, 0x18, 0x24},
    {MARK_DIAERESIS, 0x00, 0x24}, {MARK_TILDE, 0x34, 0x58}, {MARK_DOT, 0x18, 0x18},
    {MARK_BREVE, 0x42, 0x3C},     {MARK_CARON, 0x24, 0x18},
};
// And the two rows below it.
const MarkRows kBelow[] = {
    {MARK_CEDILLA, 0x10, 0x30},
    {MARK_OGONEK, 0x08, 0x06},
};

// ß stands as tall as the small letters with ascenders.
const unsigned char kSharpS[ROWS] = {0, 0, 0, 0, 0x38, 0x44, 0x44, 0x48, 0x50, 0x48,
                                     0x44, 0x42, 0x42, 0x42, 0x5C, 0, 0, 0};

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

const MarkRows* Find(const MarkRows* rows, int count, int mark)
{
    for (int i = 0; i < count; ++i)
        if (rows[i].mark == mark)
            return &rows[i];
    return nullptr;
}

// A slash through the letter's stem: the column set in the row below the
// middle of a capital.
void PutStroke(unsigned char* r)
{
    const int row = 10;
    int stem = 0;
    while (stem < 8 && !(r[row] & (0x80 >> stem)))
        ++stem;
    if (stem == 8)
        return;
    auto dot = [r](int y, int x) {
        if (x >= 0 && x < 8)
            r[y] |= 0x80 >> x;
    };
    dot(row + 1, stem - 1);
    dot(row - 1, stem + 1);
    dot(row - 2, stem + 2);
}

} // namespace

void PutLetterMark(const LetterGlyph& l, unsigned char* r)
{
    if (l.mark == MARK_SHARP_S) {
        std::memcpy(r, kSharpS, ROWS);
        return;
    }
    const bool capital = IsCapital(l.base);
    if (l.base == 'i')
        std::memset(r, 0, SMALL_TOP_ROW); // the dot gives way to the mark
    if (l.mark == MARK_STROKE) {
        PutStroke(r);
        return;
    }
    if (const MarkRows* below = Find(kBelow, int(sizeof kBelow / sizeof kBelow[0]), l.mark)) {
        r[BELOW_ROW] |= below->top;
        r[BELOW_ROW + 1] |= below->bottom;
        return;
    }
    const MarkRows* above = Find(kAbove, int(sizeof kAbove / sizeof kAbove[0]), l.mark);
    if (!above)
        return;
    const int at = capital ? CAPITAL_MARK_ROW : SMALL_MARK_ROW;
    // The dot over I stands on its stem, as the small i's does.
    const bool narrow = l.mark == MARK_DOT && l.base == 'I';
    r[at] |= narrow ? 0x08 : above->top;
    r[at + 1] |= narrow ? 0x08 : above->bottom;
}

const LetterGlyph* LetterGlyphTable(int& count)
{
    count = int(sizeof kLetters / sizeof kLetters[0]);
    return kLetters;
}

const LetterGlyph* LetterOfGlyph(int glyph)
{
    for (const LetterGlyph& l : kLetters)
        if (l.glyph == glyph)
            return &l;
    return nullptr;
}

int GlyphOfLetter(unsigned codePoint, bool turkishSet)
{
    for (int pass = turkishSet ? 0 : 1; pass < 2; ++pass)
        for (const LetterGlyph& l : kLetters) {
            const bool turkish = l.glyph >= TURKISH_FIRST && l.glyph <= TURKISH_LAST;
            if (l.codePoint == codePoint && turkish == (pass == 0))
                return l.glyph;
        }
    return -1;
}
