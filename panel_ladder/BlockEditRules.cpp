// The LCD editors' block pages: the block the state names, and the move
// tables between the fields per kind and mode.
#include "panel_ladder/BlockEditRules.h"

#include "platform/CString.h"

namespace {

// One int holds a cell, a marker or an offset, told apart by range: a plain cell is 0 to 63, a
// relative move lies around 1000, and a move to the other sheet starts at 2000. From cell 20,
// Rel(16) is 1016 and gives 36; from 52, Rel(-32) is 968 and gives 20. BlockBrowseTarget decodes
// by range alone, so a new sort of target needs a range that overlaps none of these.
enum : int {
    // Ends the search with no move, whereas NOT_THIS_WAY lets later rows of the table be tried.
    NO_MOVE = -1,
    NOT_THIS_WAY = -2, // the row is for the other key
    REL = 1000,        // REL + n: the cursor moves by n
    OTHER = 2000,      // OTHER + p: the AR block's other page, then p
};
// How the cursor comes to rest once the target is known. S_SKIP, S_SNAP, S_SKIP_BLANKS and
// S_SNAP_DOT share one scan along the line and differ in the glyphs that Passes lets them run
// over; the two S_RIGHT settles move only to the right and are handled before that scan.
enum Settle : int { S_NONE, S_SKIP, S_SNAP, S_SKIP_BLANKS, S_SNAP_DOT,
                    S_RIGHT_BLANK,    // one cell right onto a blank's neighbour
                    S_RIGHT_PAST };   // right while blank or a letter
// C_GLYPH, C_DIGIT and C_BLANK look at one cell of the page, C_ITEM2 at the caller's flag. The
// cell and glyph given with C_ITEM2 or C_ALWAYS are ignored.
enum Cond : int { C_ALWAYS, C_GLYPH, C_DIGIT, C_BLANK, C_ITEM2 };

// A move: the target, or `alt` when the condition fails; then the settle.
struct Move {
    // NOT_THIS_WAY works only in this field, because it is tested before the condition; as `alt`
    // it would end the search just like NO_MOVE.
    int to;
    // Applies to `alt` as well as to `to`, but is dropped when the move goes to the other sheet.
    int settle;
    int cond;
    int pos;
    int glyph;
    // Encoded like `to`, so it may be relative: the AR mode 1 row for cells 52 to 57 falls back to
    // Rel(-32).
    int alt;
};
// The condition is C_ALWAYS, so the zero in `alt` is never taken as a target.
constexpr Move M(int to, int settle = S_NONE) { return {to, settle, C_ALWAYS, 0, 0, 0}; }
// If(C_DIGIT, 36, 0, 36, 39) reads: go to 36 when cell 36 shows a digit, otherwise to 39.
constexpr Move If(int cond, int pos, int glyph, int to, int alt, int settle = S_NONE)
{
    return {to, settle, cond, pos, glyph, alt};
}
// Fills the unused direction of a row, so that Down and Up can have rows with different ranges and
// conditions.
constexpr Move Never() { return {NOT_THIS_WAY, S_NONE, C_ALWAYS, 0, 0, 0}; }
constexpr int Rel(int n) { return REL + n; }

// A row: the kind, its modes, the positions, a condition on the page, the
// Down and Up moves. The first row that holds wins.
struct BrowseRow {
    char prefix; // ' ' any but those that name other kinds ('A' for R and S)
    char letter;
    // Both ends count. A kind without a mode cell carries mode -1, so its rows must start at -1 to
    // match; 15 is the most a mode nibble can hold.
    int modeLow, modeHigh;
    // The cursor cells the row serves, both ends included; 0 to 63 takes the whole page.
    int wLow, wHigh;
    // Decides whether the row applies at all, unlike the condition inside a Move, which picks
    // between two targets of a row already chosen.
    int cond, condPos, condGlyph;
    Move down, up;
};

const int G358 = 358, G366 = 366;
const int P1 = LCD_GLYPH_PAGE1, P2 = LCD_GLYPH_PAGE2;

// Order matters: narrow rows must stand before the wider ones they overlap. Timer mode 5 has its
// own rows ending in a 0 to 63 row, so the later rows for modes 2 to 6 never see it. For Down in
// AR mode 1 at cell 52, P1 in cell 63 takes the first row and leads to cell 5 of the other sheet;
// with P2 there that row fails, and a later one for 52 to 57 leads to cell 4.
const BrowseRow kRows[] = {
    // Timers: the settle of every move is the skip.
    {' ', 'T', 7, 7, 18, 18, C_ALWAYS, 0, 0, M(36, S_SKIP), M(39, S_SKIP)},
    {' ', 'T', 7, 7, 0, 63, C_ALWAYS, 0, 0, M(18, S_SKIP), M(18, S_SKIP)},
    {' ', 'T', 1, 1, 4, 4, C_ALWAYS, 0, 0, M(18, S_SKIP), M(36, S_SKIP)},
    {' ', 'T', 5, 5, 4, 4, C_ALWAYS, 0, 0, M(18, S_SKIP), M(36, S_SKIP)},
    {' ', 'T', 1, 1, 18, 18, C_ALWAYS, 0, 0, M(36, S_SKIP), M(4, S_SKIP)},
    {' ', 'T', 5, 5, 18, 18, C_ALWAYS, 0, 0, M(36, S_SKIP), M(4, S_SKIP)},
    {' ', 'T', 1, 1, 0, 63, C_ALWAYS, 0, 0, M(4, S_SKIP), M(18, S_SKIP)},
    {' ', 'T', 5, 5, 0, 63, C_ALWAYS, 0, 0, M(4, S_SKIP), M(18, S_SKIP)},
    {' ', 'T', 2, 6, 4, 4, C_ALWAYS, 0, 0, M(18, S_SKIP), M(48, S_SKIP)},
    {' ', 'T', 2, 6, 18, 18, C_ALWAYS, 0, 0, M(36, S_SKIP), M(4, S_SKIP)},
    {' ', 'T', 2, 6, 48, 49, C_ALWAYS, 0, 0, M(4, S_SKIP), M(36, S_SKIP)},
    {' ', 'T', 2, 6, 50, 50, C_ALWAYS, 0, 0, M(48, S_SKIP), M(36, S_SKIP)},
    {' ', 'T', 2, 6, 0, 63, C_ALWAYS, 0, 0, M(48, S_SKIP), M(18, S_SKIP)},
    {' ', 'T', 0, 0, 4, 4, C_ALWAYS, 0, 0, M(45), M(45)},
    {' ', 'T', 0, 0, 0, 63, C_ALWAYS, 0, 0, M(4), M(4)},
    // Counters.
    {' ', 'C', 8, 8, 4, 4, C_ALWAYS, 0, 0, If(C_GLYPH, 18, G358, 17, 18), If(C_DIGIT, 52, 0, 52, 55)},
    {' ', 'C', 8, 8, 16, 21, C_ALWAYS, 0, 0, If(C_DIGIT, 36, 0, 36, 39), M(4)},
    {' ', 'C', 8, 8, 22, 22, C_ALWAYS, 0, 0, If(C_DIGIT, 36, 0, 36, 39), M(NO_MOVE)},
    {' ', 'C', 8, 8, 23, 24, C_ALWAYS, 0, 0, If(C_DIGIT, 36, 0, 36, 39), M(4)},
    {' ', 'C', 8, 8, 36, 41, C_ALWAYS, 0, 0, If(C_DIGIT, 52, 0, 52, 55), If(C_GLYPH, 18, G366, 17, 18)},
    {' ', 'C', 8, 8, 45, 45, C_ALWAYS, 0, 0, If(C_DIGIT, 52, 0, 52, 55), If(C_GLYPH, 18, G366, 17, 18)},
    {' ', 'C', 8, 8, 52, 57, C_ALWAYS, 0, 0, M(4), If(C_DIGIT, 36, 0, 36, 39)},
    {' ', 'C', 1, 7, 4, 4, C_ALWAYS, 0, 0, If(C_GLYPH, 18, G358, 17, 16), If(C_GLYPH, 50, G358, 49, 48)},
    {' ', 'C', 1, 7, 16, 17, C_ALWAYS, 0, 0, If(C_DIGIT, 36, 0, 37, 40), M(4)},
    {' ', 'C', 1, 7, 18, 18, C_ALWAYS, 0, 0, If(C_DIGIT, 36, 0, 37, 40), M(NO_MOVE)},
    {' ', 'C', 1, 7, 36, 36, C_ALWAYS, 0, 0, If(C_GLYPH, 50, G358, 49, 48), M(NO_MOVE)},
    {' ', 'C', 1, 7, 37, 41, C_ALWAYS, 0, 0, If(C_GLYPH, 50, G358, 49, 48), If(C_GLYPH, 18, G358, 17, 16)},
    {' ', 'C', 1, 7, 45, 45, C_ALWAYS, 0, 0, If(C_GLYPH, 50, G358, 49, 48), If(C_GLYPH, 18, G358, 17, 16)},
    {' ', 'C', 1, 7, 42, 42, C_ALWAYS, 0, 0, M(NO_MOVE), If(C_GLYPH, 18, G358, 17, 16)},
    {' ', 'C', 1, 7, 48, 49, C_ALWAYS, 0, 0, M(4), If(C_BLANK, 37, 0, 38, 37)},
    {' ', 'C', 1, 7, 50, 50, C_ALWAYS, 0, 0, M(NO_MOVE), If(C_BLANK, 37, 0, 38, 37)},
    // Clock switches (the mode at 18).
    {' ', 'R', 1, 3, 6, 9, C_ALWAYS, 0, 0, M(18), M(54)},
    {' ', 'R', 1, 3, 54, 54, C_ALWAYS, 0, 0, M(6), M(38)},
    {' ', 'R', 1, 3, 57, 57, C_ALWAYS, 0, 0, M(6), M(38)},
    {' ', 'R', 1, 3, 38, 38, C_ALWAYS, 0, 0, M(54), M(18)},
    {' ', 'R', 1, 3, 41, 41, C_ALWAYS, 0, 0, M(54), M(18)},
    {' ', 'R', 1, 3, 18, 18, C_ALWAYS, 0, 0, M(38), M(6)},
    {' ', 'R', 4, 4, 9, 9, C_ALWAYS, 0, 0, M(18), M(57)},
    {' ', 'R', 4, 4, 57, 57, C_ALWAYS, 0, 0, M(9), M(38)},
    {' ', 'R', 4, 4, 38, 38, C_ALWAYS, 0, 0, M(57), M(18)},
    {' ', 'R', 4, 4, 41, 41, C_ALWAYS, 0, 0, M(57), M(18)},
    {' ', 'R', 4, 4, 18, 18, C_ALWAYS, 0, 0, M(38), M(9)},
    {' ', 'R', 0, 0, 18, 18, C_ITEM2, 0, 0, M(45), M(45)},
    {' ', 'R', 0, 0, 0, 63, C_ALWAYS, 0, 0, M(18), M(18)},
    // Comparators.
    {' ', 'G', 1, 3, 4, 4, C_ALWAYS, 0, 0, M(24), M(56)},
    {' ', 'G', 1, 3, 21, 25, C_ALWAYS, 0, 0, M(40), M(4)},
    {' ', 'G', 1, 3, 37, 41, C_ALWAYS, 0, 0, M(56), M(24)},
    {' ', 'G', 1, 3, 53, 57, C_ALWAYS, 0, 0, M(4), M(40)},
    {' ', 'G', 4, 7, 4, 4, C_ALWAYS, 0, 0, M(24), M(56)},
    {' ', 'G', 4, 7, 21, 25, C_ALWAYS, 0, 0, M(45), M(4)},
    {' ', 'G', 4, 7, 45, 45, C_ALWAYS, 0, 0, M(56), M(24)},
    {' ', 'G', 4, 7, 53, 57, C_ALWAYS, 0, 0, M(4), If(C_ITEM2, 0, 0, 45, 24)},
    // The filter block (the mode at 4; mode 0 has no moves).
    {' ', 'F', 1, 15, 18, 18, C_ALWAYS, 0, 0, M(39), M(4)},
    {' ', 'F', 1, 2, 4, 4, C_ALWAYS, 0, 0, M(18), Never()},
    {' ', 'F', 3, 15, 4, 4, C_ALWAYS, 0, 0, M(58), Never()},
    {' ', 'F', 2, 2, 4, 4, C_ALWAYS, 0, 0, Never(), M(58)},
    {' ', 'F', 1, 15, 4, 4, C_ALWAYS, 0, 0, Never(), M(40)},
    {' ', 'F', 2, 2, 37, 46, C_ALWAYS, 0, 0, M(58), M(18)},
    {' ', 'F', 1, 1, 37, 46, C_ALWAYS, 0, 0, M(4), M(18)},
    {' ', 'F', 3, 15, 37, 46, C_ALWAYS, 0, 0, M(4), M(4)},
    {' ', 'F', 1, 15, 0, 63, C_ALWAYS, 0, 0, M(4), M(4)},
    // The arithmetic blocks.
    {'A', 'S', -1, 15, 20, 25, C_ALWAYS, 0, 0, M(Rel(16), S_SKIP_BLANKS), M(Rel(32), S_SKIP_BLANKS)},
    {'A', 'S', -1, 15, 36, 41, C_ALWAYS, 0, 0, M(Rel(16), S_SKIP_BLANKS), M(Rel(-16), S_SKIP_BLANKS)},
    {'A', 'S', -1, 15, 52, 57, C_ALWAYS, 0, 0, M(Rel(-32), S_SKIP_BLANKS), M(Rel(-16), S_SKIP_BLANKS)},
    {'A', 'S', -1, 15, 28, 30, C_ALWAYS, 0, 0, M(45), M(NO_MOVE)},
    {'A', 'S', -1, 15, 45, 45, C_ALWAYS, 0, 0, M(NO_MOVE), M(Rel(-16))},
    {'M', 'D', -1, 15, 20, 25, C_ALWAYS, 0, 0, M(Rel(16), S_SKIP_BLANKS), M(Rel(32), S_SKIP_BLANKS)},
    {'M', 'D', -1, 15, 36, 41, C_ALWAYS, 0, 0, M(Rel(16), S_SKIP_BLANKS), M(Rel(-16), S_SKIP_BLANKS)},
    {'M', 'D', -1, 15, 52, 57, C_ALWAYS, 0, 0, M(Rel(-32), S_SKIP_BLANKS), M(Rel(-16), S_SKIP_BLANKS)},
    {'M', 'D', -1, 15, 28, 30, C_ALWAYS, 0, 0, M(45), M(NO_MOVE)},
    {'M', 'D', -1, 15, 45, 45, C_ALWAYS, 0, 0, M(NO_MOVE), M(Rel(-16))},
    // PI.
    {'P', 'I', -1, 15, 20, 25, C_ALWAYS, 0, 0, M(Rel(16), S_SNAP_DOT), M(Rel(32), S_SKIP)},
    {'P', 'I', -1, 15, 36, 42, C_ALWAYS, 0, 0, M(Rel(16), S_SNAP_DOT), M(Rel(-16), S_SNAP_DOT)},
    {'P', 'I', -1, 15, 52, 58, C_ALWAYS, 0, 0, M(Rel(-32), S_SKIP), M(Rel(-16), S_SNAP_DOT)},
    {'P', 'I', -1, 15, 2, 2, C_ALWAYS, 0, 0, M(16, S_SNAP), M(52, S_SNAP)},
    {'P', 'I', -1, 15, 28, 30, C_ALWAYS, 0, 0, M(45), M(NO_MOVE)},
    {'P', 'I', -1, 15, 45, 45, C_ALWAYS, 0, 0, M(NO_MOVE), M(Rel(-16))},
    // MX.
    {'M', 'X', -1, 15, 4, 9, C_ALWAYS, 0, 0, M(Rel(16), S_SNAP), M(Rel(48), S_SNAP)},
    {'M', 'X', -1, 15, 20, 25, C_ALWAYS, 0, 0, M(Rel(16), S_SNAP), M(Rel(-16), S_SNAP)},
    {'M', 'X', -1, 15, 36, 41, C_ALWAYS, 0, 0, M(Rel(16), S_SNAP), M(Rel(-16), S_SNAP)},
    {'M', 'X', -1, 15, 52, 57, C_ALWAYS, 0, 0, M(4, S_SNAP), M(Rel(-16), S_SNAP)},
    {'M', 'X', -1, 15, 58, 58, C_ALWAYS, 0, 0, M(NO_MOVE), M(Rel(-16), S_SNAP)},
    {'M', 'X', -1, 15, 2, 2, C_ALWAYS, 0, 0, M(18), M(52, S_SKIP_BLANKS)},
    {'M', 'X', -1, 15, 16, 18, C_ALWAYS, 0, 0, M(Rel(16)), M(Rel(16))},
    {'M', 'X', -1, 15, 32, 34, C_ALWAYS, 0, 0, M(52, S_SNAP), M(Rel(-16))},
    // MU.
    {'M', 'U', -1, 15, 4, 4, C_ALWAYS, 0, 0, M(23), M(55)},
    {'M', 'U', -1, 15, 23, 24, C_ALWAYS, 0, 0, M(Rel(16)), M(4)},
    {'M', 'U', -1, 15, 39, 40, C_ALWAYS, 0, 0, M(Rel(16)), M(Rel(-16))},
    {'M', 'U', -1, 15, 37, 38, C_ALWAYS, 0, 0, M(55), M(23)},
    {'M', 'U', -1, 15, 55, 56, C_ALWAYS, 0, 0, M(4), M(Rel(-16))},
    // AR: Down, then Up; the mode at 2, the sheet at 63.
    {'A', 'R', 1, 1, 52, 57, C_GLYPH, 63, P1, M(OTHER + 5), Never()},
    {'A', 'R', 1, 1, 4, 9, C_ALWAYS, 0, 0, M(Rel(16), S_SNAP), Never()},
    {'A', 'R', 1, 1, 20, 25, C_ALWAYS, 0, 0, M(Rel(16), S_SNAP), Never()},
    {'A', 'R', 1, 1, 36, 41, C_ALWAYS, 0, 0, M(Rel(16), S_SNAP), Never()},
    {'A', 'R', 1, 1, 52, 57, C_ALWAYS, 0, 0, If(C_GLYPH, 63, P2, 4, Rel(-32), S_SNAP), Never()},
    {'A', 'R', 1, 1, 32, 34, C_ALWAYS, 0, 0, M(52, S_SNAP), Never()},
    {'A', 'R', -1, 15, 52, 57, C_ALWAYS, 0, 0, M(OTHER + 21), Never()},
    {'A', 'R', -1, 15, 4, 9, C_ALWAYS, 0, 0, M(Rel(16), S_SNAP_DOT), Never()},
    {'A', 'R', -1, 15, 20, 25, C_ALWAYS, 0, 0, M(Rel(16), S_SNAP_DOT), Never()},
    {'A', 'R', -1, 15, 36, 41, C_ALWAYS, 0, 0, M(Rel(16), S_SNAP_DOT), Never()},
    {'A', 'R', -1, 15, 32, 34, C_ALWAYS, 0, 0, M(2), Never()},
    {'A', 'R', -1, 15, 2, 2, C_ALWAYS, 0, 0, M(18), Never()},
    {'A', 'R', -1, 15, 28, 30, C_ALWAYS, 0, 0, M(45), Never()},
    {'A', 'R', -1, 15, 16, 18, C_ALWAYS, 0, 0, M(Rel(16)), Never()},
    {'A', 'R', -1, 15, 20, 25, C_GLYPH, 63, P1, Never(), M(OTHER + 53)},
    {'A', 'R', 1, 1, 4, 9, C_GLYPH, 63, P2, Never(), M(OTHER + 53)},
    {'A', 'R', 2, 2, 20, 25, C_GLYPH, 63, P2, Never(), M(OTHER + 53)},
    {'A', 'R', -1, 15, 20, 25, C_GLYPH, 2, P2, Never(), M(Rel(32))},
    {'A', 'R', -1, 15, 20, 25, C_ALWAYS, 0, 0, Never(), M(Rel(-16), S_SNAP)},
    {'A', 'R', -1, 15, 36, 41, C_ALWAYS, 0, 0, Never(), M(Rel(-16), S_SNAP)},
    {'A', 'R', -1, 15, 52, 58, C_ALWAYS, 0, 0, Never(), M(Rel(-16), S_SNAP)},
    {'A', 'R', -1, 15, 4, 9, C_ALWAYS, 0, 0, Never(), M(Rel(48), S_SNAP)},
    {'A', 'R', -1, 15, 16, 18, C_ALWAYS, 0, 0, Never(), M(2)},
    {'A', 'R', -1, 15, 32, 34, C_ALWAYS, 0, 0, Never(), M(Rel(-16))},
    {'A', 'R', -1, 15, 45, 45, C_ALWAYS, 0, 0, Never(), M(Rel(-16))},
    {'A', 'R', -1, 15, 2, 2, C_ALWAYS, 0, 0, Never(), M(34, S_SKIP_BLANKS)},
    // The I/O link (modes 1 and 2); the kind letter only on the function
    // block item.
    {' ', 'L', 1, 1, 20, 20, C_ALWAYS, 0, 0, If(C_ITEM2, 0, 0, 45, 4), M(4)},
    {' ', 'L', 1, 1, 22, 22, C_ALWAYS, 0, 0, If(C_ITEM2, 0, 0, 45, 4), M(4)},
    {' ', 'L', 1, 1, 21, 21, C_ALWAYS, 0, 0, M(NO_MOVE), M(4)},
    {' ', 'L', 1, 1, 54, 54, C_ALWAYS, 0, 0, M(4), M(18)},
    {' ', 'L', 1, 1, 4, 4, C_ALWAYS, 0, 0, M(18), If(C_ITEM2, 0, 0, 45, 18)},
    {' ', 'L', 1, 1, 18, 18, C_ALWAYS, 0, 0, If(C_ITEM2, 0, 0, 45, 4), M(4)},
    {' ', 'L', 1, 1, 45, 45, C_ALWAYS, 0, 0, M(4), M(18)},
    {' ', 'L', 2, 2, 20, 20, C_ALWAYS, 0, 0, If(C_ITEM2, 0, 0, 45, 54), M(4)},
    {' ', 'L', 2, 2, 22, 22, C_ALWAYS, 0, 0, If(C_ITEM2, 0, 0, 45, 54), M(4)},
    {' ', 'L', 2, 2, 54, 54, C_ALWAYS, 0, 0, M(4), M(45)},
    {' ', 'L', 2, 2, 4, 4, C_ALWAYS, 0, 0, M(18), M(54)},
    {' ', 'L', 2, 2, 18, 18, C_ALWAYS, 0, 0, If(C_ITEM2, 0, 0, 45, 54), M(4)},
    {' ', 'L', 2, 2, 45, 45, C_ALWAYS, 0, 0, M(54), M(18)},
    // PWM: every Down settles right over blanks and letters.
    {' ', 'P', 1, 1, 37, 44, C_ALWAYS, 0, 0, M(53, S_RIGHT_PAST), M(18)},
    {' ', 'P', 1, 1, 53, 57, C_ALWAYS, 0, 0, M(4, S_RIGHT_PAST), M(40)},
    {' ', 'P', 1, 1, 4, 4, C_ALWAYS, 0, 0, M(16, S_RIGHT_PAST), M(48, S_RIGHT_BLANK)},
    {' ', 'P', 1, 1, 11, 11, C_ALWAYS, 0, 0, M(16, S_RIGHT_PAST), M(NO_MOVE)},
    {' ', 'P', 1, 1, 16, 18, C_ALWAYS, 0, 0, M(32, S_RIGHT_PAST), M(4)},
    {' ', 'P', 1, 1, 21, 21, C_ALWAYS, 0, 0, M(NO_MOVE), M(4)},
    {' ', 'P', 1, 1, 31, 31, C_ALWAYS, 0, 0, M(37, S_RIGHT_PAST), M(11)},
    {' ', 'P', 1, 1, 32, 34, C_ALWAYS, 0, 0, M(48, S_RIGHT_PAST), M(16, S_RIGHT_BLANK)},
    {' ', 'P', 1, 1, 48, 50, C_ALWAYS, 0, 0, M(4, S_RIGHT_PAST), M(32, S_RIGHT_BLANK)},
    {' ', 'P', -1, 15, 37, 44, C_ALWAYS, 0, 0, M(53, S_RIGHT_PAST), M(31)},
    {' ', 'P', -1, 15, 53, 57, C_ALWAYS, 0, 0, M(4, S_RIGHT_PAST), M(40)},
    {' ', 'P', -1, 15, 4, 4, C_ALWAYS, 0, 0, M(31, S_RIGHT_PAST), M(56)},
    {' ', 'P', -1, 15, 31, 31, C_ALWAYS, 0, 0, M(37, S_RIGHT_PAST), M(4)},
    // The shift register: the count and the two operands.
    {' ', 'S', -1, 15, 18, 18, C_ALWAYS, 0, 0, M(34), M(34)},
    {' ', 'S', -1, 15, 32, 34, C_ALWAYS, 0, 0, M(18), M(18)},
    {' ', 'S', -1, 15, 36, 38, C_ALWAYS, 0, 0, M(18), M(18)},
    // The HMI block: its one field and the kind letter.
    {' ', 'H', -1, 15, 4, 4, C_ALWAYS, 0, 0, M(45), M(45)},
    {' ', 'H', -1, 15, 45, 45, C_ALWAYS, 0, 0, M(4), M(4)},
};

// Serves both the row's condition and the one inside a Move. The default branch covers C_ALWAYS,
// which is why those entries can leave the cell and glyph at zero.
bool Holds(const BlockPageCells& page, int cond, int pos, int glyph, bool item2)
{
    switch (cond) {
    case C_GLYPH: return page.Get(pos) == glyph;
    case C_DIGIT: return page.IsDigit(pos);
    case C_BLANK: return page.Get(pos) == LCD_GLYPH_BLANK;
    case C_ITEM2: return item2;
    default: return true;
    }
}

// The letter alone settles the kind except for R and S, which two kinds share. There an 'A' prefix
// must be on both sides or on neither, so prefix 'A' with letter 'S' finds the AS rows and not the
// shift register's. Another kind that reuses a letter needs a test here, since its row prefix is
// otherwise not looked at.
bool SameKind(const BrowseRow& row, const BlockRef& ref)
{
    if (row.letter != ref.letter || ref.registerPage)
        return false;
    if (row.letter == 'R' || row.letter == 'S')
        return (row.prefix == 'A') == (ref.prefix == 'A') && ref.prefix != 'D';
    return true;
}

// True for a glyph the scan runs over, false for one where the cursor may stop. The default branch
// serves S_SNAP and S_SNAP_DOT.
bool Passes(int glyph, int settle)
{
    switch (settle) {
    case S_SKIP: return glyph == LCD_GLYPH_BLANK || glyph == LCD_GLYPH_DOT || glyph >= 366;
    case S_SKIP_BLANKS: return glyph == LCD_GLYPH_BLANK;
    default: return glyph == LCD_GLYPH_BLANK || glyph >= LCD_GLYPH_COLON;
    }
}

} // namespace

// The cell where the page shows the block's mode, or -1 for a kind without one. ShownBlockRef
// relies on that -1 to decide whether a mode is read from the record at all.
int BlockModePos(const BlockRef& ref)
{
    if (ref.registerPage)
        return -1;
    // Must come before the next test, which would accept prefix 'A' too and answer 18 instead of
    // 2.
    if (ref.letter == 'R' && ref.prefix == 'A')
        return 2;
    if (ref.letter == 'R' && ref.prefix != 'D')
        return 18;
    if (ref.letter == 'T' || ref.letter == 'C' || ref.letter == 'G' || ref.letter == 'F' || ref.letter == 'L'
        || ref.letter == 'P')
        return 4;
    return -1;
}

// Builds the key that the move tables match on from the panel state, then adds the mode from the
// station's block record.
BlockRef ShownBlockRef(const CPanelState& s, const IPanelStation& station)
{
    BlockRef ref{};
    // A register page gets blanks for prefix and letter, so code that looks only at the letter
    // takes it for no block kind; SameKind also refuses it by this flag.
    ref.registerPage = s.m_nShownBlockPrefix == 'D' && s.m_nShownBlockLetter == 'R';
    ref.prefix = ref.registerPage || !s.m_nShownBlockPrefix ? ' ' : char(s.m_nShownBlockPrefix);
    ref.letter = ref.registerPage ? ' ' : char(s.m_nShownBlockLetter);
    ref.number = s.m_nShownBlockNumber;
    ref.sheet = s.m_bShownBlockSheet2 ? 2 : 1;
    // Stays -1 for kinds without a mode cell, which is the value their rows start from.
    ref.mode = -1;
    if (BlockModePos(ref) < 0)
        return ref;
    // The link block keeps its mode in the low nibble, the others high.
    const unsigned char* r = station.BlockRecordOf(ref.prefix == ' ' ? 0 : ref.prefix, ref.letter, ref.number);
    const bool link = ref.letter == 'L' && ref.prefix == ' ';
    // Without a record the mode is 0. With r[1] at 0x52 the link block gets 2 and any other kind
    // gets 5.
    ref.mode = !r ? 0 : link ? r[1] & 0x0F : r[1] >> 4;
    return ref;
}

// Takes the first row that fits kind, mode, cursor cell and page condition and has a move for this
// direction, then decodes its target and settles it. Returns -1 when no row fits or the row
// forbids the move. A positive direction is Down, anything else Up.
int BlockBrowseTarget(const BlockPageCells& page, const BlockRef& ref, int p, int direction, bool item2,
                      bool& otherSheet)
{
    // Cleared on every call, so the caller need not reset it.
    otherSheet = false;
    for (const BrowseRow& row : kRows) {
        if (!SameKind(row, ref) || ref.mode < row.modeLow || ref.mode > row.modeHigh || p < row.wLow || p > row.wHigh
            || !Holds(page, row.cond, row.condPos, row.condGlyph, item2))
            continue;
        const Move& move = direction > 0 ? row.down : row.up;
        // The search goes on here, so a later row may still answer for this key.
        if (move.to == NOT_THIS_WAY)
            continue;
        const int to = Holds(page, move.cond, move.pos, move.glyph, item2) ? move.to : move.alt;
        if (to == NO_MOVE)
            return -1;
        int target = to;
        // Tested before the relative range; the rest after taking off OTHER is a cell on the other
        // sheet, so 2021 means cell 21.
        if (to >= OTHER) {
            otherSheet = true;
            target = to - OTHER;
        } else if (to >= REL - 64 && to < REL + 64) {
            target = p + to - REL;
        }
        // Keeps a bad table entry from reaching page.Get with a cell off the page.
        if (target < 0 || target >= LCD_PAGE_CELLS)
            return -1;
        // Timers get S_SKIP whatever the row says, so the mode 0 moves written as plain M(45) and
        // M(4) are settled too.
        const int settle = ref.letter == 'T' && target != 13 ? S_SKIP : move.settle;
        // A target on the other sheet is returned unsettled, because `page` still holds the glyphs
        // of the sheet being left.
        return otherSheet ? target : SettleBlockCursor(page, target, settle);
    }
    return -1;
}

// Moves p to a cell where the cursor may rest, judged by the glyphs on the page. The result stays
// on p's line for the scan and both right-hand settles, and p comes back unchanged when the scan
// finds no stop.
int SettleBlockCursor(const BlockPageCells& page, int p, int settle)
{
    if (settle == S_NONE || (settle == S_SKIP && p == 13))
        return p;
    // At most one step, and the new cell is not tested: a blank 48 gives 49 even if 49 is blank
    // too. The last column stays put so the cursor does not wrap to the next line.
    if (settle == S_RIGHT_BLANK)
        return page.Get(p) == LCD_GLYPH_BLANK && (p + 1) % LCD_COLUMNS != 0 ? p + 1 : p;
    if (settle == S_RIGHT_PAST) {
        int c = p;
        // With 53 and 54 blank and a digit in 55, a start at 53 ends at 55. The column test stops
        // the run at the line's last cell, which is returned even if it is blank or a letter.
        while ((page.Get(c) == LCD_GLYPH_BLANK || page.Get(c) >= LCD_GLYPH_COLON) && (c + 1) % LCD_COLUMNS != 0)
            ++c;
        return c;
    }
    const int line = p / LCD_COLUMNS;
    // The split column depends on the settle: S_SKIP goes right from columns 0 to 7, the others
    // only from 0 to 6. So from cell 39, column 7, S_SKIP tries 40 next while S_SNAP tries 38.
    int c = p;
    // Towards the middle of the line; a line without a stop keeps p.
    const int step = (settle == S_SKIP ? c % LCD_COLUMNS <= 7 : c % LCD_COLUMNS < 7) ? 1 : -1;
    // The first cell tested is p itself, so a cursor already on a stop does not move.
    for (int guard = 0; guard < LCD_COLUMNS && Passes(page.Get(c), settle); ++guard) {
        c += step;
        if (c < 0 || c / LCD_COLUMNS != line)
            return p;
    }
    if (Passes(page.Get(c), settle))
        return p;
    // A point that ends the scan is stepped over to the right, whichever way the scan ran:
    // stopping on a point in 38 gives 39.
    if (settle == S_SNAP_DOT && page.Get(c) == LCD_GLYPH_DOT)
        ++c;
    return c;
}

// Also used by the Left and Right rules through Walk::Skip. A counter's Left from 45 asks for 42;
// with 42 and 41 blank and a digit in 40, the scan runs left and gives 40.
int SkipToEditableBlockCell(const BlockPageCells& page, int p) { return SettleBlockCursor(page, p, S_SKIP); }
