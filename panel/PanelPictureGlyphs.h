// The picture glyphs of the FBD block editor: timing pieces of the timer,
// counter and clock pictures, the comparators' signs, the box's output side
// and the value blocks' marks. Several of these codes are inverted letters
// on the status screens, so the painter takes a picture only on a page
// that asks for pictures (PanelScreen::pictures).
#pragma once

struct PictureGlyph {
    int glyph;                // the LCD cell code
    unsigned char rows[18];   // bit 7 leftmost, as the other glyphs
};

// The pictures, one row per code; their number in `count`.
const PictureGlyph* PictureGlyphTable(int& count);
// The picture of a code; null when the code has none.
const PictureGlyph* PictureOfGlyph(int glyph);
