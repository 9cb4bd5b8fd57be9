// The panel's accented and national letters: which letter each glyph code
// stands for, and their marks. The painter draws a letter as its base
// letter from the glyph font with the mark drawn here above or below it, so
// it keeps the look of the plain letters beside it.
#pragma once

enum LetterMark : int {
    MARK_ACUTE,
    MARK_GRAVE,
    MARK_CIRCUMFLEX,
    MARK_DIAERESIS,
    MARK_TILDE,
    MARK_DOT,    // a dot above
    MARK_BREVE,
    MARK_CARON,
    MARK_CEDILLA,
    MARK_OGONEK,
    MARK_STROKE, // through the stem (Ł)
    MARK_DOTLESS, // the base's dot taken away (ı)
    MARK_SHARP_S, // ß: a picture of its own
};

struct LetterGlyph {
    int glyph;          // the LCD cell code
    unsigned codePoint; // the Unicode letter it shows
    char base;          // the plain letter it is drawn from
    int mark;
};

// The code page, one row per code; its size in `count`.
const LetterGlyph* LetterGlyphTable(int& count);
// The row of a glyph code; null when the code is no letter of the table.
const LetterGlyph* LetterOfGlyph(int glyph);
// The glyph code of a letter in the menus of a language (the Turkish menus
// take the codes of their own character set); -1 when none.
int GlyphOfLetter(unsigned codePoint, bool turkishSet);
// Turns the 18 rows of the base letter's picture (bit 7 leftmost) into the
// letter's: its mark added (ß drawn whole, whatever the rows held).
void PutLetterMark(const LetterGlyph& letter, unsigned char rows[18]);
