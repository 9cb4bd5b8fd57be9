// OK in the LCD ladder editor: opening a block page from a coil, writing the
// edited element into the program text (double use of a coil number
// refused, pulse timer pairs recorded), inserting a line, and the OK side of
// the delete-line and clear-block confirmations.
#include "panel_ladder/LadderEditor.h"
#include "panel_ladder/BlockEditRules.h"

#include <cstring>

namespace {

// A coil of the cursor's line, held or stored, as its text names it.
struct CoilCells {
    int v;       // the mark cell (column 12)
    int mark;    // the mark cell's glyph
    char prefix; // the mark cell's character: the first letter of a two-letter kind
    char letter;
    char hi, lo;
    int number;
};

CoilCells CoilCellsOf(const HeldCoil& held, int line)
{
    CoilCells c;
    c.v = LCD_COLUMNS * line + 12;
    c.mark = held.MarkCellGlyph();
    c.prefix = LcdGlyphToChar(c.mark);
    char text[3];
    WriteCoilText(held, text);
    c.letter = text[0];
    c.hi = text[1];
    c.lo = text[2];
    c.number = held.Empty() ? 0 : held.number;
    return c;
}

CoilCells HeldCoilCells(const LadderEditor& e)
{
    return CoilCellsOf(e.Held().coil, e.Line());
}

bool HasNoPage(char letter)
{
    return std::strchr("YMQNK ", letter) != nullptr || letter == 0;
}

int TextNumber(const char* t)
{
    return 16 * HexDigitValue(t[0], 0, true) + HexDigitValue(t[1], 0, true);
}

// The block table a coil's kind letter shares with its mark: AS beside S,
// AR and DR beside R are tables of their own (0: the letter's own table;
// LG counts as the comparator of its number).
char TableMark(char prefix, char letter)
{
    if ((letter == 'S' && prefix == 'A') || (letter == 'R' && (prefix == 'A' || prefix == 'D')))
        return prefix;
    return 0;
}

// Another coil of the program uses the number: over every line of the
// station, not only those the display shows.
bool NumberInUse(LadderEditor& e, const CoilCells& c, bool pulsePair)
{
    const char* t = e.p->Text();
    const int lines = e.p->LineCapacity();
    for (int l = 0; l < lines; ++l) {
        if (l == e.Line())
            continue;
        const char* coil = t + PANEL_LADDER_LINE_BYTES * l + 12;
        if (c.letter == 'T') {
            if (coil[1] != 'T')
                continue;
            const int m = TextNumber(coil + 2);
            const bool otherPair = coil[0] == 'P';
            if (m == c.number || (otherPair && m + 1 == c.number) || (pulsePair && m == c.number + 1))
                return true;
        } else if (coil[1] == c.letter && coil[2] == c.hi && coil[3] == c.lo
                   && TableMark(coil[0], coil[1]) == TableMark(c.prefix, c.letter)) {
            return true;
        }
    }
    return false;
}

// A refusal over the first cells of the page for a second; the element
// stays in edit and comes back when the time is up.
void Refuse(LadderEditor& e, const CoilCells& c, const char* message)
{
    const int glyphs[4] = {c.mark, CharToLcdGlyph(c.letter), CharToLcdGlyph(c.hi), CharToLcdGlyph(c.lo)};
    for (int k = 0; k < PANEL_SAVED_ELEMENT_CELLS && k < 4; ++k)
        e.s.m_nPanelSavedElement[k] = glyphs[k];
    e.lcd.SaveScreen();
    const int base = e.lcd.PageBase();
    for (int k = 0; message[k]; ++k)
        e.lcd.Put(base + k, CharToLcdGlyph(message[k]));
    e.m.Arm(PANEL_TIMER_RESTORE_LINE, PANEL_MESSAGE_MS);
    e.m.Effects().repaint = true;
}

void PairTimers(LadderEditor& e, int n)
{
    unsigned char* first = e.p->BlockRecord(' ', 'T', n);
    unsigned char* second = e.p->BlockRecord(' ', 'T', n + 1);
    if (!first || !second || (first[1] >> 4) == 7)
        return;
    const unsigned char bytes[5] = {0x71, 0, 0, 'T', static_cast<unsigned char>(n + 1)};
    std::memcpy(first + 1, bytes, sizeof bytes);
    std::memcpy(second + 1, bytes, sizeof bytes);
}

void UnpairTimers(LadderEditor& e, int n)
{
    unsigned char* first = e.p->BlockRecord(' ', 'T', n);
    if (!first || (first[1] >> 4) != 7)
        return;
    for (unsigned char* r : {first, e.p->BlockRecord(' ', 'T', n + 1)})
        if (r)
            r[1] = static_cast<unsigned char>(0x10 | (r[1] & 0x0F));
}

char MarkByte(int glyph, char old)
{
    switch (glyph) {
    case LCD_GLYPH_COIL: return 7;
    case LCD_GLYPH_UP_ARROW: return char(226);
    case LCD_GLYPH_DOWN_ARROW: return char(227);
    case LCD_GLYPH_BLANK: return ' ';
    default: return glyph == CharToLcdGlyph('P') ? 'P' : old;
    }
}

char TwoLetterMark(char prefix, char letter, char mark)
{
    if (letter == 'R' && (prefix == 'A' || prefix == 'D'))
        return prefix;
    switch (letter) {
    case 'X': case 'D': return 'M';
    case 'I': return 'P';
    case 'S': return prefix == 'A' ? 'A' : mark;
    case 'G': return prefix == 'L' ? 'L' : mark;
    default: return mark;
    }
}

} // namespace

// The coil's cells into the text: FALSE, with the refusal shown, when its
// number is taken.
bool WriteLadderCoil(LadderEditor& e, bool fromMark)
{
    const CoilCells c = HeldCoilCells(e);
    const bool pulsePair = c.letter == 'T' && c.mark == CharToLcdGlyph('P');
    const bool checked = c.letter != ' ' && !std::strchr("QYMN", c.letter);
    if (checked && NumberInUse(e, c, pulsePair)) {
        Refuse(e, c, "NO. IN USE !");
        return false;
    }
    if (pulsePair && c.number >= 31) {
        Refuse(e, c, "T31 NO!");
        return false;
    }
    if (pulsePair) {
        e.s.m_bPulseTimerPair = 1;
        PairTimers(e, c.number);
    } else if (c.letter == 'T' && fromMark) {
        UnpairTimers(e, c.number);
    }
    char* t = e.p->Text() + c.v;
    t[0] = MarkByte(c.mark, t[0]);
    t[1] = c.letter;
    t[2] = c.hi;
    t[3] = c.lo;
    t[0] = TwoLetterMark(c.prefix, c.letter, t[0]);
    if (c.letter == ' ')
        std::memset(t, ' ', 4);
    return true;
}

namespace {

// The link cell after a contact follows it: a link after a contact, none
// after an empty one.
void SettleLink(LadderEditor& e, const HeldElement& h, bool clearPlusMinus)
{
    char* t = e.p->Text();
    const int link = h.cell + 3;
    const bool empty = h.contact.Empty();
    if (!empty && h.link == LCD_GLYPH_BLANK)
        t[link] = '-';
    else if (empty && (h.link == LCD_GLYPH_HLINK || (clearPlusMinus && h.link == LCD_GLYPH_DASH)))
        t[link] = PANEL_LINK_NONE;
}

void WriteContact(LadderEditor& e, const HeldElement& h, bool clearPlusMinus)
{
    WriteContactText(h.contact, e.p->Text() + h.cell);
    SettleLink(e, h, clearPlusMinus);
}

bool IsBlankOrZero(char c)
{
    return c == ' ' || c == 0;
}

} // namespace

void ToggleVerticalLink(LadderEditor& e, int v)
{
    if (v < LCD_COLUMNS || v % 4 != 3 || v % LCD_COLUMNS >= 12)
        return;
    char* text = e.p->Text();
    char* attr = e.p->Attributes();
    switch (text[v]) {
    case PANEL_LINK_DOWN: text[v] = PANEL_LINK_UP_DOWN; attr[v - 1] = PANEL_SEGMENT_UP; break;
    case PANEL_LINK_UP_DOWN: text[v] = PANEL_LINK_DOWN; attr[v - 1] = 0; break;
    case PANEL_LINK_UP: text[v] = IsBlankOrZero(text[v - 3]) ? PANEL_LINK_NONE : '-'; attr[v - 1] = 0; break;
    default: text[v] = PANEL_LINK_UP; attr[v - 1] = PANEL_SEGMENT_UP; break;
    }
    char& above = text[v - LCD_COLUMNS];
    switch (above) {
    case PANEL_LINK_UP: above = PANEL_LINK_UP_DOWN; break;
    case PANEL_LINK_UP_DOWN: above = PANEL_LINK_UP; break;
    case PANEL_LINK_DOWN: above = IsBlankOrZero(text[v - LCD_COLUMNS - 3]) ? PANEL_LINK_NONE : '-'; break;
    default: above = PANEL_LINK_DOWN; break;
    }
    attr[v - 2] = 0;
    attr[v - 3] = 0;
}

namespace {

// A page opened from a coil starts on its kind cell, whatever line of the
// display the coil was on: the pages' moves start from their fields, and a
// cursor left on the coil's cell stood on none of them below line 2.
int KindCellOfPage(const LadderEditor& e)
{
    return e.lcd.PageBase() + BLOCK_KIND_POS;
}

} // namespace

// The cursor's element into the text; the cursor moves on to the next
// element; sub-state 0, or 3 when a new block coil opens its page, or 1
// still when the coil's number was refused.
void CommitLadderElement(LadderEditor& e)
{
    int p = e.Cursor();
    const int col = e.Column();
    const int line = LCD_COLUMNS * e.Line();
    if (col >= 12) {
        if (!WriteLadderCoil(e, col == 12))
            return;
        const CoilCells c = HeldCoilCells(e);
        e.s.m_nPanelEditState = PANEL_EDIT_NONE;
        e.p->CommitEdit();
        if (!HasNoPage(c.letter)) {
            e.s.m_nPanelEditState = PANEL_EDIT_PAGE;
            e.s.m_nEditorCursorSaved = p;
            e.p->ShowBlockPage(e.lcd, c.prefix, c.letter, c.number);
            e.Place(KindCellOfPage(e));
            return;
        }
        e.Redraw();
        e.Place(p);
        return;
    }
    const HeldElement h = e.Held();
    const bool noMark = e.DrawnBlank(line + 12);
    switch (p % 4) {
    case 0: WriteContact(e, h, true); p += 4; break;
    case 1: WriteContact(e, h, false); p += 3; if (noMark && p % 16 == 12) p += 2; break;
    case 2: WriteContact(e, h, false); p += 2; if (noMark && p % 16 == 12) p += 1; break;
    default:
        if (e.s.m_bLinkEdited)
            ToggleVerticalLink(e, p);
        e.s.m_bLinkEdited = 0;
        p += 1;
        break;
    }
    e.s.m_nPanelEditState = PANEL_EDIT_NONE;
    e.p->CommitEdit();
    e.Redraw();
    if (p % LCD_COLUMNS == 13 && e.DrawnBlank(p))
        p += 1;
    e.Place(p);
}

namespace {

// OK on the display: a block coil opens its page over the display.
void OpenCoilPage(LadderEditor& e)
{
    const int col = e.Column();
    const int line = LCD_COLUMNS * e.Line();
    if (!(col >= 13 || (col == 12 && !e.DrawnBlank(line + 12))))
        return;
    const CoilCells c = CoilCellsOf(LadderCoilOf(*e.p, e.Line()), e.Line());
    if (HasNoPage(c.letter))
        return;
    if (c.mark == CharToLcdGlyph('P') && c.letter == 'T')
        e.s.m_bPulseTimerPair = 1;
    e.s.m_nPanelEditState = PANEL_EDIT_PAGE;
    e.s.m_nEditorCursorSaved = e.Cursor();
    e.p->ShowBlockPage(e.lcd, c.prefix, c.letter, c.number);
    e.Place(KindCellOfPage(e));
}

void InsertLine(LadderEditor& e)
{
    if (!e.Live() && e.p->InsertLine(e.Line()))
        e.p->CommitEdit();
    e.Redraw();
    e.Place(e.Cursor());
}

void DeleteLine(LadderEditor& e)
{
    if (!e.Live() && e.p->DeleteLine(e.Line()))
        e.p->CommitEdit();
    BackToLadder(e);
}

// A block's parameters back to their defaults (timers of a pulse pair stay
// paired).
bool ResetBlockRecord(LadderEditor& e, char prefix, char letter, int n)
{
    unsigned char* r = e.p->BlockRecord(prefix == 'P' ? ' ' : prefix, letter, n);
    if (!r)
        return false;
    unsigned char b[10] = {static_cast<unsigned char>(n | 0x80), 0x10};
    switch (letter) {
    case 'T':
        b[1] = (r[1] >> 4) == 7 ? 0x71 : 0x11;
        b[4] = b[1] == 0x11 ? 'L' : r[4];
        b[5] = b[1] == 0x11 ? 'o' : r[5];
        break;
    case 'C': b[4] = 'L'; b[5] = 'o'; b[6] = 'L'; b[7] = 'o'; break;
    case 'G': {
        const int model = e.m.Station().ModelCode() & 0xFF;
        const bool fiveSix = (model >= 8 && model <= 11) || (model >= 24 && model <= 27);
        // Ax and Ay the model's first analog pair, as references
        b[4] = fiveSix ? 5 : 1; b[5] = fiveSix ? 6 : 2; b[6] = 0xF3; b[7] = 0xF3;
        break;
    }
    case 'R': b[2] = 7; b[3] = 7; break;
    default: return false;
    }
    std::memcpy(r, b, sizeof b);
    return true;
}

void ClearBlock(LadderEditor& e)
{
    const char prefix = e.s.m_nShownBlockPrefix ? char(e.s.m_nShownBlockPrefix) : ' ';
    const char letter = char(e.s.m_nShownBlockLetter);
    const int n = e.s.m_nShownBlockNumber;
    if (!e.Live() && ResetBlockRecord(e, prefix, letter, n))
        e.p->CommitEdit();
    e.s.m_nPanelEditState = PANEL_EDIT_PAGE;
    e.p->ShowBlockPage(e.lcd, prefix, letter, n);
    e.Place(e.Cursor());
}

} // namespace

void BackToLadder(LadderEditor& e)
{
    e.Redraw();
    e.s.m_nPanelEditState = PANEL_EDIT_NONE;
    e.s.m_bLinkEdited = 0;
    e.Place(e.Cursor());
}

void LadderKeyOk(CPanelMachine& m)
{
    LadderEditor e(m);
    if (!e.Usable())
        return;
    const bool selHeld = e.s.m_bSelHeld != 0;
    e.s.m_bSelHeld = 0;
    switch (e.s.m_nPanelEditState) {
    case PANEL_EDIT_NONE:
        if (e.p->FiveContact())
            return;
        if (selHeld)
            InsertLine(e);
        else if (!e.DrawnBlank(e.Cursor()))
            OpenCoilPage(e);
        break;
    case PANEL_EDIT_LADDER_CELL: CommitLadderElement(e); break;
    case PANEL_EDIT_CONFIRM_DEL_LINE: DeleteLine(e); break;
    case PANEL_EDIT_CONFIRM_CLEAR_BLOCK: ClearBlock(e); break;
    default: m.Effects().repaint = true; break;
    }
}
