// Our own drawings of the panel pictures, sized and placed as the layout
// says.
#include "panel/PanelPictures.h"

#include "link/MenuGlyphs.h"
#include "link/LcdGlyph.h"
#include "panel/PanelLetterGlyphs.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

// Draws the panel's parts into a PixelImage and turns LCD cell codes into patterns of 18 rows.
// LcdGlyphRows is the centre: it tries the stroke drawings, takes off the inversion offset, looks
// in a cache kept between calls, and last builds the rows from the font or from a base letter with
// a mark. PaintLcdGlyph and PaintSmallGlyph draw from its result. The other painters work straight
// from rectangles and points and cover what is already there, so callers go from background to
// detail.
enum : int {
    GLYPH_ROWS = 18,
    FIRST_CHAR_GLYPH = 279,
    LAST_CHAR_GLYPH = 373,
    GLYPH_SET_MARK = 498, // a setting on, the locked notice
};

struct FaceplateRow {
    int flags;
    int ids[6]; // live HX5 ZUL, live HX5 other, live HX4, editing ...
};

// Flags must match a row exactly; a combination not listed has no picture. PaintFaceplate also
// reads the size of the id, so renumbering changes the drawing.
const FaceplateRow kFaceplates[] = {
    {0x00, {3087, 3087, 841, 3088, 3088, 161}},  {0x02, {3084, 3084, 843, 3083, 3083, 842}},
    {0x03, {845, 3116, 845, 844, 3115, 844}},    {0x04, {3089, 3089, 847, 3090, 3090, 846}},
    {0x06, {3091, 3091, 849, 3092, 3092, 848}},  {0x07, {851, 3118, 851, 850, 3117, 850}},
    {0x08, {3086, 3086, 852, 3085, 3085, 853}},  {0x0A, {3081, 3081, 855, 3082, 3082, 854}},
    {0x0B, {857, 3110, 857, 856, 3109, 856}},    {0x10, {3097, 3097, 859, 3098, 3098, 858}},
    {0x12, {3099, 3099, 861, 3100, 3100, 860}},  {0x13, {863, 3140, 863, 862, 3139, 862}},
    {0x14, {3101, 3101, 865, 3102, 3102, 864}},  {0x16, {3103, 3103, 867, 3104, 3104, 866}},
    {0x17, {869, 3142, 869, 868, 3141, 868}},    {0x18, {3093, 3093, 871, 3094, 3094, 870}},
    {0x1A, {3095, 3095, 873, 3096, 3096, 872}},  {0x1B, {875, 3138, 875, 874, 3137, 874}},
    {0x30, {3105, 3105, 877, 3106, 3106, 876}},  {0x34, {3107, 3107, 3074, 3108, 3108, 878}},
    {0x40, {881, 3123, 881, 3073, 3122, 3073}},  {0x42, {883, 3128, 883, 3072, 3127, 3072}},
    {0x43, {885, 3114, 885, 884, 3113, 884}},    {0x48, {893, 3120, 893, 892, 3119, 892}},
    {0x4A, {895, 3130, 895, 894, 3129, 894}},    {0x50, {887, 3149, 887, 886, 3148, 886}},
    {0x52, {889, 3154, 889, 3075, 3153, 3075}},  {0x53, {891, 3136, 891, 890, 3135, 890}},
    {0x58, {897, 3144, 897, 896, 3143, 896}},    {0x5A, {899, 3156, 899, 898, 3155, 898}},
    {0x70, {901, 3165, 901, 900, 3164, 900}},
};

const COLORREF kBody = RGB(214, 216, 210);
const COLORREF kBodyEdge = RGB(120, 124, 118);
const COLORREF kTerminal = RGB(70, 74, 70);
const COLORREF kScrew = RGB(180, 182, 176);
const COLORREF kKey = RGB(236, 236, 232);
// Also frames the LCD glass, the LEDs and the analog buttons.
const COLORREF kKeyEdge = RGB(60, 60, 60);

// Rows of the stroke glyphs, 8 columns wide.
void StrokeRows(int glyph, unsigned char* r)
{
    // Sets bits in the rows from first to last, both included, and keeps those already set, so
    // strokes can cross. The rows must be zero at the start.
    auto vertical = [r](int from, int to, unsigned char bits) {
        for (int y = from; y <= to; ++y)
            r[y] |= bits;
    };
    const unsigned char mid = 0x18; // the box edge in columns 3-4
    switch (glyph) {
    case LCD_GLYPH_EDGE: vertical(0, 17, mid); break;
    // 0x1F covers columns 3 to 7, a line running right from the edge; 0xF8 in the right-hand
    // corners covers columns 0 to 4.
    case LCD_GLYPH_TOP_LEFT: r[8] = r[9] = 0x1F; vertical(8, 17, mid); break;
    case LCD_GLYPH_TOP_RIGHT: r[8] = r[9] = 0xF8; vertical(8, 17, mid); break;
    case LCD_GLYPH_BOTTOM_LEFT: vertical(0, 9, mid); r[8] = r[9] = 0x1F; break;
    case LCD_GLYPH_BOTTOM_RIGHT: vertical(0, 9, mid); r[8] = r[9] = 0xF8; break;
    case LCD_GLYPH_RAMP_CORNER: r[8] = r[9] = 0x1F; vertical(8, 17, mid); r[6] = 0x60; r[7] = 0x30; break;
    case LCD_GLYPH_INPUT_MARK: vertical(0, 17, mid); r[8] = r[9] = 0xF8; break;
    case LCD_GLYPH_INPUT_CORNER: vertical(0, 9, mid); r[8] = r[9] = 0xFF; break;
    case LCD_GLYPH_OUTPUT_MARK: r[8] = r[9] = 0xFF; break;
    case LCD_GLYPH_MINUS_SIGN: r[9] = 0x7E; break;
    case LCD_GLYPH_HLINK: r[9] = 0xFF; break;
    case LCD_GLYPH_SOLID: std::memset(r + 1, 0xFF, 16); break;
    case LCD_GLYPH_RANGE_ARROW: r[9] = 0xFE; r[7] = 0x08; r[8] = 0x0C; r[10] = 0x0C; r[11] = 0x08; break;
    case LCD_GLYPH_UP_ARROW: r[4] = 0x10; r[5] = 0x38; r[6] = 0x7C; vertical(7, 14, 0x10); break;
    case LCD_GLYPH_DOWN_ARROW: vertical(3, 10, 0x10); r[11] = 0x7C; r[12] = 0x38; r[13] = 0x10; break;
    // Adding 0x18 to the frame's 0x42 in rows 8 and 9 gives 0x5A, a 2 x 2 dot inside the box.
    case LCD_GLYPH_CHECK: r[5] = 0x7E; vertical(6, 11, 0x42); r[12] = 0x7E; r[8] |= 0x18; r[9] |= 0x18; break;
    case LCD_GLYPH_KEYS_OFF: r[5] = 0x7E; vertical(6, 11, 0x42); r[12] = 0x7E; break;
    case LCD_GLYPH_EXPANSION_UNIT: for (int y = 5; y <= 12; ++y) r[y] = 0x7E; break;
    case LCD_GLYPH_REPORTED_UNIT: r[5] = r[12] = 0x7E; vertical(6, 11, 0x42); break;
    case LCD_GLYPH_DEGREE: r[2] = 0x30; r[3] = 0x48; r[4] = 0x48; r[5] = 0x30; break;
    case GLYPH_SET_MARK: r[7] = 0x03; r[8] = 0x06; r[9] = 0x0C; r[10] = 0xD8; r[11] = 0x70; r[12] = 0x20; break;
    // The LCD ladder display: the coil mark, the vertical link pieces (bold
    // where power flows) and the confirmations' key mark.
    case LCD_GLYPH_COIL: vertical(5, 13, 0x24); r[9] |= 0xC3; break;
    case LCD_GLYPH_VLINK_THROUGH: vertical(0, 17, mid); r[9] = 0xFF; break;
    case LCD_GLYPH_VLINK_DOWN: r[9] = 0xFF; vertical(9, 17, mid); break;
    case LCD_GLYPH_VLINK_UP: vertical(0, 9, mid); r[9] = 0xFF; break;
    // With power the upright is four columns wide instead of two, and the crossbar three rows high
    // instead of one.
    case LCD_GLYPH_VLINK_THROUGH_ON: vertical(0, 17, 0x3C); r[8] = r[9] = r[10] = 0xFF; break;
    case LCD_GLYPH_VLINK_DOWN_ON: r[8] = r[9] = r[10] = 0xFF; vertical(8, 17, 0x3C); break;
    case LCD_GLYPH_VLINK_UP_ON: vertical(0, 10, 0x3C); r[8] = r[9] = r[10] = 0xFF; break;
    case LCD_GLYPH_KEY_MARK: r[5] = 0x7C; vertical(6, 11, 0x44); r[12] = 0x7C; break;
    default: break;
    }
}

// Draws the code into zeroed rows and looks for a set bit, so the switch above is the one list of
// stroke codes and a case that sets no bit would not count.
bool IsStrokeGlyph(int glyph)
{
    unsigned char r[GLYPH_ROWS] = {};
    StrokeRows(glyph, r);
    for (unsigned char b : r)
        if (b)
            return true;
    return false;
}

// A character glyph from the full-width form in the glyph font: its 16
// columns hold the half-width shape doubled, so every other column gives
// the 8-column glyph. A narrow letter of the font (the Cyrillic row) stands
// centred in columns 4-11 and is taken as it is.
bool FontRows(BYTE hi, BYTE lo, unsigned char* rows, bool narrow = false)
{
    BYTE wide[FONT_GLYPH_BYTES];
    if (!ReadFontGlyph(hi, lo, wide))
        return false;
    // The font's 16 rows go to rows 1 to 16. Rows 0 and 17 are not written, so the caller must
    // have cleared them.
    for (int y = 0; y < 16; ++y) {
        const unsigned word = unsigned(wide[2 * y]) << 8 | wide[2 * y + 1];
        unsigned char b = 0;
        // For x = 3 the narrow form tests column 4 + 3 = 7 and the halved form column 2 * 3 = 6.
        for (int x = 0; x < 8; ++x)
            if (word & (0x8000u >> (narrow ? 4 + x : 2 * x)))
                b |= 0x80 >> x;
        rows[y + 1] = b;
    }
    return true;
}

} // namespace

int FaceplatePictureId(int flags7, bool live, bool series3, bool zulGroup)
{
    // Editing ids start at index 3. Flags 0x03 in editing mode, on series 3 outside the brand
    // group, give index 3 + 1 = 4 and picture 3115. Without series 3 the brand group has no
    // effect. The result 0 makes ComposePanel leave out the faceplate.
    for (const FaceplateRow& row : kFaceplates)
        if (row.flags == flags7)
            return row.ids[(live ? 0 : 3) + (series3 ? (zulGroup ? 0 : 1) : 2)];
    return 0;
}

bool LcdGlyphRows(int glyph, unsigned char rows[GLYPH_ROWS], bool& inverted)
{
    std::memset(rows, 0, GLYPH_ROWS);
    inverted = false;
    // Strokes are looked up by the code as it came, before the inversion offset is applied, so a
    // stroke code is not taken for an inverted character.
    if (IsStrokeGlyph(glyph)) {
        StrokeRows(glyph, rows);
        return true;
    }
    // Inverted codes lie the delta below the plain ones. The plain code is used from here on, so
    // both forms share one cache entry.
    if (glyph >= FIRST_CHAR_GLYPH - LCD_GLYPH_INVERT_DELTA && glyph < FIRST_CHAR_GLYPH) {
        inverted = true;
        glyph += LCD_GLYPH_INVERT_DELTA;
    }
    static std::map<int, std::vector<unsigned char>> cache;
    auto found = cache.find(glyph);
    if (found != cache.end()) {
        std::memcpy(rows, found->second.data(), GLYPH_ROWS);
        return !found->second.empty();
    }
    bool ok = false;
    if (glyph == LCD_GLYPH_BLANK) {
        ok = true;
    } else if (glyph > FIRST_CHAR_GLYPH && glyph <= LAST_CHAR_GLYPH) {
        const int ch = glyph - LCD_GLYPH_OFFSET; // 0x21-0x7E
        // Code 312 is character 0x41, the letter A, and is read from the font as 0xA3 0xC1, its
        // full-width form.
        ok = FontRows(0xA3, BYTE(0xA0 + ch - 0x20), rows);
    } else if (glyph >= LCD_GLYPH_CYRILLIC_FIRST && glyph <= LCD_GLYPH_CYRILLIC_LAST) {
        ok = FontRows(0xA7, BYTE(0xA1 + glyph - LCD_GLYPH_CYRILLIC_FIRST), rows, true);
    } else if (const LetterGlyph* letter = LetterOfGlyph(glyph)) {
        // The base letter comes from a call to this same function and PutLetterMark then works on
        // its rows. The sharp s takes no base, so its rows are still empty there.
        bool baseInverted = false;
        ok = letter->mark == MARK_SHARP_S || LcdGlyphRows(CharToLcdGlyph(letter->base), rows, baseInverted);
        if (ok)
            PutLetterMark(*letter, rows);
    }
    // Only font glyphs are cached: the font may open after a first paint.
    if (ok)
        cache[glyph] = std::vector<unsigned char>(rows, rows + GLYPH_ROWS);
    return ok;
}

void PaintLcdGlyph(PixelImage& image, int x, int y, int glyph)
{
    unsigned char rows[GLYPH_ROWS];
    bool inverted = false;
    if (!LcdGlyphRows(glyph, rows, inverted))
        return;
    for (int r = 0; r < GLYPH_ROWS; ++r)
        for (int c = 0; c < 8; ++c) {
            // A plain code inks its set bits, an inverted one its clear bits, which leaves the
            // letter in the colour already in the image. No background is filled here.
            const bool set = (rows[r] & (0x80 >> c)) != 0;
            if (set != inverted)
                image.SetPixel(x + c, y + r, PANEL_LCD_INK);
        }
}

void PaintGlyphRows(PixelImage& image, int x, int y, const unsigned char* rows)
{
    for (int r = 0; r < GLYPH_ROWS; ++r)
        for (int c = 0; c < 8; ++c)
            if (rows[r] & (0x80 >> c))
                image.SetPixel(x + c, y + r, PANEL_LCD_INK);
}

void PaintWideGlyph(PixelImage& image, int x, int y, const unsigned char* bytes)
{
    // The full square is filled first, so what was under it is lost. The glyph keeps a 2-pixel
    // border: its last column lands at x + 2 + 8 + 7 = x + 17.
    image.FillRect(CRect(x, y, x + 20, y + 20), PANEL_LCD_BACK);
    for (int r = 0; r < 16; ++r)
        for (int half = 0; half < 2; ++half)
            for (int m = 0; m < 8; ++m)
                if (bytes[2 * r + half] & (0x80 >> m))
                    image.SetPixel(x + 2 + 8 * half + m, y + 2 + r, PANEL_LCD_INK);
}

void PaintSmallGlyph(PixelImage& image, const CRect& rect, int glyph)
{
    unsigned char rows[GLYPH_ROWS];
    bool inverted = false;
    // Clearing comes before the lookup, so a code without a glyph leaves a white cell.
    image.FillRect(rect, RGB(255, 255, 255));
    if (!LcdGlyphRows(glyph, rows, inverted))
        return;
    // The glyph's top-left 10 x 16 pixels stretched into the 10 x 10 cell.
    for (int y = 0; y < rect.Height(); ++y)
        for (int x = 0; x < rect.Width() && x < 8; ++x) {
            // Rows are dropped, not blended: in a cell 10 high, y = 2 takes row 3 and y = 9 takes
            // row 14. Columns are copied one to one, so a cell 10 wide keeps two white columns on
            // the right.
            const int row = y * 16 / rect.Height();
            if (rows[row] & (0x80 >> x))
                image.SetPixel(rect.left + x, rect.top + y, RGB(0, 0, 0));
        }
}

void PaintFaceplate(PixelImage& image, const PanelLayout& layout, int pictureId, bool series3)
{
    const CRect body = layout.m_faceplate;
    image.FillRect(body, kBody);
    image.Rectangle(body, kBodyEdge);
    // Terminal strips along the top (inputs) and bottom (outputs).
    const CRect top(body.left + 6, body.top + 4, body.right - 6, body.top + 48);
    const CRect bottom(body.left + 6, body.bottom - 40, body.right - 6, body.bottom - 4);
    image.FillRect(top, kTerminal);
    image.FillRect(bottom, kTerminal);
    for (int x = top.left + 8; x + 10 < top.right; x += 18) {
        image.FillEllipse(CRect(x, top.top + 30, x + 10, top.top + 40), kScrew);
        image.FillEllipse(CRect(x, bottom.top + 4, x + 10, bottom.top + 14), kScrew);
    }
    // The label band: its colour tells the series, a stripe the brand group.
    const COLORREF band = series3 ? RGB(40, 80, 150) : RGB(40, 120, 80);
    image.FillRect(CRect(body.left + 6, body.top + 52, body.right - 6, body.top + 64), band);
    // For flags 0x03, live, on series 3, id 3116 gets the stripe and id 845 does not.
    if (pictureId >= 3000)
        image.FillRect(CRect(body.right - 60, body.top + 52, body.right - 6, body.top + 64), RGB(200, 160, 40));
    // The LCD window around the four shown lines (places below them are not
    // glass), unless a separate display holds it.
    if (!(layout.m_nModelFlags & PANEL_FLAG_SEPARATE_DISPLAY) && !layout.m_lcdCellRects.empty()) {
        const size_t shown = std::min(layout.m_lcdCellRects.size(), size_t(LCD_PAGE_CELLS));
        // The glass spans from the first cell to the last shown one, so the layout must list its
        // cells from top left to bottom right.
        const CRect first = layout.m_lcdCellRects.front(), last = layout.m_lcdCellRects[shown - 1];
        image.FillRect(CRect(first.left - 4, first.top - 4, last.left + 12, last.bottom + 2), PANEL_LCD_BACK);
        image.Rectangle(CRect(first.left - 5, first.top - 5, last.left + 13, last.bottom + 3), kKeyEdge);
    }
    for (const PanelKeyRegion& key : layout.m_keyRegions) {
        image.FillPolygon(key.points.data(), int(key.points.size()), kKey);
        for (size_t i = 0; i < key.points.size(); ++i) {
            // The modulo joins the last point to the first and closes the outline.
            const CPoint a = key.points[i], b = key.points[(i + 1) % key.points.size()];
            image.Line(a.x, a.y, b.x, b.y, kKeyEdge);
        }
    }
}

void PaintSeparateDisplay(PixelImage& image, int x, int y)
{
    const CRect body(x, y, x + 258, y + 155);
    image.FillRect(body, kBody);
    image.Rectangle(body, kBodyEdge);
    // The glass stays empty here; PaintLcd adds the characters later at the layout's cell places.
    image.FillRect(CRect(x + 14, y + 40, x + 150, y + 134), PANEL_LCD_BACK);
    image.Rectangle(CRect(x + 13, y + 39, x + 151, y + 135), kKeyEdge);
}

void PaintIndicator(PixelImage& image, int x, int y, bool on)
{
    image.FillEllipse(CRect(x, y, x + 15, y + 15), on ? RGB(40, 200, 60) : RGB(60, 80, 60));
}

void PaintLed(PixelImage& image, const CRect& rect, bool on)
{
    image.FillRect(rect, on ? PANEL_LED_ON : PANEL_LED_OFF);
    image.Rectangle(rect, kKeyEdge);
}

void PaintPressedKey(PixelImage& image, const PanelLayout& layout, int key)
{
    // A code outside the key range paints nothing. The regions are indexed by key code, so the
    // layout must keep them in that order.
    if (key < 0 || key >= PANEL_KEY_COUNT)
        return;
    const PanelKeyRegion& region = layout.m_keyRegions[key];
    image.FillPolygon(region.points.data(), int(region.points.size()), PANEL_KEY_PRESSED);
}

void PaintAnalogButton(PixelImage& image, const CRect& rect, bool held)
{
    // The rectangle gives just the top left corner; the button is 23 x 15 whatever size the layout
    // holds.
    image.FillRect(CRect(rect.left, rect.top, rect.left + 23, rect.top + 15), held ? PANEL_KEY_PRESSED : kKey);
    image.Rectangle(CRect(rect.left, rect.top, rect.left + 23, rect.top + 15), kKeyEdge);
}
