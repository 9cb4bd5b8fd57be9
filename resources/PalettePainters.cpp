// Pictures of the ladder tool palette and the tool cursors: a contact, a
// coil or both with the tool's operand letters in a small pixel font, the
// link lines, and the delete, insert and comment tools. One table row per
// picture; the painters are instantiated from the rows.
#include "resources/Painters.h"

#include "platform/Resources.h"

#include <cstring>
#include <utility>

namespace {

// Draws the palette buttons and the tool cursors from two tables, kButtons and kCursors, whose
// rows give a name, a picture kind and letters. A painter receives only the image, so the row
// index is a template argument and each row gets a function of its own, registered under the row's
// name. PaintButton places the picture by the image's width and height, while PaintCursor uses
// fixed positions and composes the tool on a separate tile. Both share Contact, Coil, TinyText and
// PaintTools.
const COLORREF kInk = RGB(0, 0, 0);
const COLORREF kBlue = RGB(0, 0, 220);
const COLORREF kRed = RGB(200, 30, 30);
const COLORREF kPaper = RGB(255, 255, 255);

// 3 x 5 pixel letters, one row of three bits per line (bit 2 leftmost).
struct TinyGlyph {
    char ch;
    // In 'T', {7, 2, 2, 2, 2}, the 7 fills the top row and each 2 sets only the middle pixel.
    BYTE rows[5];
};
const TinyGlyph kTinyFont[] = {
    {'A', {2, 5, 7, 5, 5}}, {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}},
    {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}},
    {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}},
    {'N', {6, 5, 5, 5, 5}}, {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'W', {5, 5, 7, 7, 5}},
    {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}}, {'.', {0, 0, 0, 0, 2}},
};

// (x, y) is the top left of the first letter. Only set bits are written, so the background shows
// through, and a character without a glyph leaves a blank cell.
void TinyText(PixelImage& im, int x, int y, const char* text, COLORREF color)
{
    // A letter is 3 pixels wide, and the fourth is the gap to the next one.
    for (; *text; ++text, x += 4) {
        for (const TinyGlyph& g : kTinyFont) {
            if (g.ch != *text)
                continue;
            for (int row = 0; row < 5; ++row)
                for (int bit = 0; bit < 3; ++bit)
                    if (g.rows[row] & (4 >> bit))
                        im.SetPixel(x + bit, y + row, color);
        }
    }
}

// y is the height of the wire, not the top. The symbol covers columns left to left + 14, which is
// the 15 that PaintButton centres by.
void Contact(PixelImage& im, int left, int y, BOOL closed)
{
    im.Line(left, y, left + 4, y, kBlue);
    im.Line(left + 5, y - 4, left + 5, y + 4, kBlue);
    im.Line(left + 9, y - 4, left + 9, y + 4, kBlue);
    im.Line(left + 10, y, left + 14, y, kBlue);
    if (closed)
        im.Line(left + 5, y + 4, left + 9, y - 4, kBlue);
}

void Coil(PixelImage& im, int left, int y)
{
    im.Line(left, y, left + 3, y, kBlue);
    // The box is 9 by 9 around row y. It ends at y + 5 because a CRect's bottom and right lie just
    // outside it.
    im.Ellipse(CRect(left + 4, y - 4, left + 13, y + 5), kBlue);
    im.Line(left + 13, y, left + 15, y, kBlue);
}

// PIC_BOTH is for buttons only: PaintCursor would hand it to PaintTools, whose default case draws
// nothing.
enum PictureKind { PIC_CONTACT, PIC_COIL, PIC_BOTH, PIC_HLINE, PIC_VLINE, PIC_DELETE, PIC_INSERT,
                   PIC_COMMENT };

struct PaletteButton {
    const char* name;
    PictureKind kind;
    const char* letters;
};

// Buttons of the three palette toolbars, in toolbar order.
const PaletteButton kButtons[] = {
    {"PalI", PIC_CONTACT, "I"},    {"PalX", PIC_CONTACT, "X"},    {"PalZ", PIC_CONTACT, "Z"},
    {"PalJ", PIC_CONTACT, "J"},    {"PalK", PIC_CONTACT, "K"},
    {"PalQ", PIC_BOTH, "Q"},       {"PalY", PIC_BOTH, "Y"},       {"PalM", PIC_BOTH, "M"},
    {"PalN", PIC_BOTH, "N"},       {"PalT", PIC_BOTH, "T"},       {"PalC", PIC_BOTH, "C"},
    {"PalR", PIC_BOTH, "R"},       {"PalG", PIC_BOTH, "G"},       {"PalF", PIC_BOTH, "F"},
    {"PalD", PIC_CONTACT, "D"},    {"PalH", PIC_COIL, "H"},       {"PalP", PIC_COIL, "P"},
    {"PalL", PIC_COIL, "L"},       {"PalAS", PIC_COIL, "AS"},     {"PalMD", PIC_COIL, "MD"},
    {"PalPI", PIC_COIL, "PI"},     {"PalMX", PIC_COIL, "MX"},     {"PalAR", PIC_COIL, "AR"},
    {"PalS", PIC_COIL, "S"},       {"PalDR", PIC_COIL, "DR"},     {"PalMU", PIC_COIL, "MU"},
    {"PalLG", PIC_COIL, "LG"},     {"PalHLine", PIC_HLINE, ""},   {"PalVLine", PIC_VLINE, ""},
    {"PalDelete", PIC_DELETE, ""}, {"PalInsert", PIC_INSERT, ""}, {"PalComment", PIC_COMMENT, ""},
};
const int kButtonCount = int(sizeof kButtons / sizeof kButtons[0]);

// (x, y) is the top left corner of a 20 by 20 cell, which buttons centre and cursors fill whole.
void PaintTools(PixelImage& im, PictureKind kind, int x, int y)
{
    switch (kind) {
    case PIC_HLINE:
        im.FillRect(CRect(x + 1, y + 9, x + 19, y + 11), kBlue);
        break;
    case PIC_VLINE:
        im.FillRect(CRect(x + 9, y + 1, x + 11, y + 19), kBlue);
        break;
    case PIC_DELETE:
        TinyText(im, x + 2, y + 1, "DEL.", kInk);
        im.Line(x + 5, y + 8, x + 14, y + 17, kRed);
        im.Line(x + 14, y + 8, x + 5, y + 17, kRed);
        break;
    case PIC_INSERT:
        TinyText(im, x + 2, y + 1, "INS.", kInk);
        im.FillRect(CRect(x + 9, y + 8, x + 11, y + 15), kBlue);
        // The arrowhead narrows by one column on each side per row, from x + 6 to x + 13 down to x
        // + 9 to x + 10, the shaft's own columns.
        for (int i = 0; i < 4; ++i)
            im.Line(x + 6 + i, y + 15 + i, x + 13 - i, y + 15 + i, kBlue);
        break;
    case PIC_COMMENT:
        TinyText(im, x + 3, y + 1, "W", kInk);
        im.Line(x + 9, y + 3, x + 15, y + 3, kBlue);
        im.Line(x + 13, y + 1, x + 15, y + 3, kBlue);
        im.Line(x + 13, y + 5, x + 15, y + 3, kBlue);
        im.FillRect(CRect(x + 2, y + 10, x + 18, y + 16), RGB(130, 115, 2));
        break;
    default:
        break;
    }
}

void PaintButton(PixelImage& im, const PaletteButton& b)
{
    // The wire runs at two thirds of the height to leave room for letters in rows 1 to 5. At
    // height 21, y is 14 and the contact's bars start at row 10.
    const int w = im.Width(), y = im.Height() * 2 / 3;
    switch (b.kind) {
    case PIC_CONTACT:
        Contact(im, (w - 15) / 2, y, FALSE);
        // Each letter counts as 4 columns, and the + 1 makes up for the blank one after the last.
        // With w = 24, "AS" starts at (24 - 8) / 2 + 1 = 9.
        TinyText(im, (w - 4 * int(strlen(b.letters))) / 2 + 1, 1, b.letters, kInk);
        break;
    case PIC_COIL:
        Coil(im, (w - 16) / 2, y);
        TinyText(im, (w - 4 * int(strlen(b.letters))) / 2 + 1, 1, b.letters, kInk);
        break;
    case PIC_BOTH:
        Contact(im, 2, y, FALSE);
        // The coil ends at column w - 3, leaving the same two free columns as the contact on the
        // left. The two symbols stay apart from w = 35 upwards.
        Coil(im, w - 18, y);
        TinyText(im, w / 2 - 2, 1, b.letters, kInk);
        break;
    default:
        PaintTools(im, b.kind, (w - 20) / 2, 0);
        break;
    }
}

template <int Row>
void PaintButtonRow(PixelImage& im)
{
    PaintButton(im, kButtons[Row]);
}

// The tool cursors: an arrow whose tip is the hot spot, with the tool's
// picture beside it.
struct ToolCursor {
    const char* name;
    PictureKind kind;
    // Null means a cursor without a tool tile, and PaintCursor tests for it before it reads any
    // letter.
    const char* letters;
};
const ToolCursor kCursors[] = {
    {"CurSelect", PIC_HLINE, nullptr}, {"CurNoPlace", PIC_DELETE, nullptr},
    {"CurI", PIC_CONTACT, "I"},  {"CurX", PIC_CONTACT, "X"},  {"CurZ", PIC_CONTACT, "Z"},
    {"CurQ", PIC_CONTACT, "Q"},  {"CurY", PIC_CONTACT, "Y"},  {"CurM", PIC_CONTACT, "M"},
    {"CurT", PIC_CONTACT, "T"},  {"CurC", PIC_CONTACT, "C"},  {"CurR", PIC_CONTACT, "R"},
    {"CurG", PIC_CONTACT, "G"},  {"CurD", PIC_CONTACT, "D"},  {"CurN", PIC_CONTACT, "N"},
    {"CurF", PIC_CONTACT, "F"},  {"CurJ", PIC_CONTACT, "J"},  {"CurK", PIC_CONTACT, "K"},
    {"CurCoil", PIC_COIL, ""},   {"CurBlock", PIC_COIL, "B"}, {"CurHLine", PIC_HLINE, ""},
    {"CurHLineOff", PIC_HLINE, "X"}, {"CurVLine", PIC_VLINE, ""}, {"CurVLineOff", PIC_VLINE, "X"},
    {"CurDelete", PIC_DELETE, ""}, {"CurDeleteOff", PIC_DELETE, "X"},
    {"CurInsert", PIC_INSERT, ""}, {"CurInsertOff", PIC_INSERT, "X"},
    {"CurComment", PIC_COMMENT, ""}, {"CurCommentOff", PIC_COMMENT, "X"},
};
const int kCursorCount = int(sizeof kCursors / sizeof kCursors[0]);

void PaintPointer(PixelImage& im)
{
    const CPoint arrow[] = {{0, 0}, {0, 12}, {3, 9}, {6, 14}, {8, 13}, {5, 8}, {9, 8}};
    im.FillPolygon(arrow, 7, kPaper);
    // The outline follows the fill so that the paper colour can't cover it. The % 7 closes it from
    // the last point back to the tip.
    for (int i = 0; i < 7; ++i)
        im.Line(arrow[i].x, arrow[i].y, arrow[(i + 1) % 7].x, arrow[(i + 1) % 7].y, kInk);
}

void PaintCursor(PixelImage& im, const ToolCursor& c)
{
    PaintPointer(im);
    if (!c.letters) {
        if (c.kind == PIC_DELETE) {
            im.Ellipse(CRect(14, 14, 26, 26), kRed);
            im.Line(16, 24, 24, 16, kRed);
        }
        return;
    }
    // The tile is filled completely, so the tool stands on paper whatever lies under the cursor.
    PixelImage tool(20, 20);
    tool.FillRect(CRect(0, 0, 20, 20), kPaper);
    tool.Rectangle(CRect(0, 0, 20, 20), kInk);
    if (c.kind == PIC_CONTACT) {
        Contact(tool, 3, 13, FALSE);
        TinyText(tool, 9, 2, c.letters, kInk);
    } else if (c.kind == PIC_COIL) {
        Coil(tool, 2, 12);
        TinyText(tool, 9, 2, c.letters, kInk);
    } else {
        PaintTools(tool, c.kind, 0, 0);
        // For the line, delete, insert and comment tools an X is not written but crosses the
        // picture out. On a contact it is an ordinary operand letter.
        if (c.letters[0] == 'X') {
            tool.Line(1, 1, 18, 18, kRed);
            tool.Line(18, 1, 1, 18, kRed);
        }
    }
    // The pointer reaches no further right than column 9, so a tile starting at column 11 leaves
    // it whole. The image needs 31 columns and rows to show all of the tile.
    im.Draw(tool, 11, 11);
}

template <int Row>
void PaintCursorRow(PixelImage& im)
{
    PaintCursor(im, kCursors[Row]);
}

template <int... Rows>
void RegisterRows(std::integer_sequence<int, Rows...>)
{
    (RegisterResourcePainter(kButtons[Rows].name, PaintButtonRow<Rows>), ...);
}

template <int... Rows>
void RegisterCursorRows(std::integer_sequence<int, Rows...>)
{
    (RegisterResourcePainter(kCursors[Rows].name, PaintCursorRow<Rows>), ...);
}

} // namespace

// Runs before main, from a static constructor. The tables can be read that early because their
// rows hold only constants.
void RegisterPalettePainters()
{
    // A new table row stops the build here until this number and the one in the matching
    // make_integer_sequence are both raised.
    static_assert(kButtonCount == 32, "one painter per palette button");
    static_assert(kCursorCount == 29, "one painter per tool cursor");
    RegisterRows(std::make_integer_sequence<int, 32>());
    RegisterCursorRows(std::make_integer_sequence<int, 29>());
}
