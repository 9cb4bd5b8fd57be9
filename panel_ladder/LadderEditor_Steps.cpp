// Up and Down in the LCD ladder editor: the cursor over the display while
// browsing (four lines at a time with SEL held), and while an element is
// edited the step of what the cursor stands on: a contact's letter, a
// coil's kind or mark, a digit of a number, a vertical link. The two keys
// are mirror images: `up` selects the direction throughout.
#include "panel_ladder/LadderEditor.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// ---- the cycles ----

const char* const kContactsHx5 = "IGRCTDKJNMYQZX";
const char* const kContactsHx4 = "IGRCTDNMYQZX";

// Down order; Up runs it backward.
const char* const kCoilsHx5[] = {"Q", "LG", "MU", "DR", "AR", "MX", "PI", "MD", "AS", "F", "S",
                                 "P", "L",  "H",  "G",  "R",  "C",  "T",  "K",  "N",  "M", "Y"};
const char* const kCoilsHx4[] = {"Q", "S", "DR", "AR", "MX", "PI", "MD", "AS", "P", "L",
                                 "H", "G", "R",  "C",  "T",  "N",  "M",  "Y"};

// A kind the model has: L and MU need the link coils (0x20), P the PWM
// coils (0x04).
bool ModelHasKind(const std::string& kind, int model)
{
    if (kind == "L" || kind == "MU")
        return (model & 0x20) != 0;
    if (kind == "P")
        return (model & 0x04) != 0;
    return true;
}

// ---- number bounds by letter ----

struct NumberRule {
    const char* letters;
    int limit; // Up's bound of the whole number, -1 none
};

// A letter's rule, upper and lower case alike except L and P (upper only).
int Find(const char* const* rows, int count, const std::string& kind)
{
    for (int k = 0; k < count; ++k)
        if (kind == rows[k])
            return k;
    return -1;
}

bool In(const char* letters, char c)
{
    return c != 0 && std::strchr(letters, c) != nullptr;
}

// The letter a contact's number counts by, a negated contact's as its own
// (a negated L or P counted without bound reached numbers no link input or
// PWM output has).
char CountingLetter(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 32) : c;
}

// A new high digit over the number's low one, and a new low digit under
// its high one.
int WithHigh(int number, int next) { return (next & 0xF0) | (number & 0x0F); }
int WithLow(int number, int next) { return (number & 0xF0) | (next & 0x0F); }

// ---- contacts ----

int ContactHighLimit(char l, bool series3)
{
    if (In("CGHRT", l)) return 0x1F;
    if (In("IXY", l)) return 0x0C;
    if (In("JK", l)) return 0x3F;
    if (In("LQ", l)) return 0x08;
    if (In("MN", l)) return series3 ? 0x7F : 0x3F;
    if (l == 'Z') return 0x04;
    if (l == 'P') return 0x02;
    return -1;
}

// Down below 1 on the high digit: where the number wraps to, -1 none.
int ContactHighWrap(char l, int lo1)
{
    if (In("CGHRT", l)) return lo1 + 0x10;
    if (In("MN", l)) return lo1 + 0x30;
    if (In("IXYLQZ", l)) return lo1;
    return -1;
}

int ContactLowTop(char l)
{
    if (In("CGHRT", l)) return 0x1F;
    if (In("IXY", l)) return 0x0C;
    if (In("LQ", l)) return 0x08;
    if (In("MN", l)) return 0x3F;
    if (l == 'Z') return 0x04;
    return -1;
}

int ContactLowLimit(char l)
{
    if (In("CGHJKMNRT", l)) return 0x0F;
    if (In("IXY", l)) return 0x0C;
    if (In("LQ", l)) return 0x08;
    if (l == 'Z') return 0x04;
    if (l == 'P') return 0x02;
    return -1;
}

void StepContactLetter(HeldContact& c, bool series3, bool up)
{
    const bool lower = c.letter >= 'a' && c.letter <= 'z';
    const char upper = lower ? char(c.letter - 32) : c.letter;
    const std::string cycle = series3 ? kContactsHx5 : kContactsHx4;
    const size_t at = cycle.find(upper);
    if (!c.Operand() || at == std::string::npos)
        return;
    const int n = int(cycle.size());
    const char next = cycle[size_t((int(at) + (up ? n - 1 : 1)) % n)];
    c.letter = lower ? char(next + 32) : next;
    c.number = next == 'D' ? LADDER_NO_NUMBER : 1;
    c.dashes = LCD_GLYPH_DASH;
}

void StepContactHigh(HeldContact& c, bool series3, bool up)
{
    const char l = CountingLetter(c.letter);
    const int n = c.number;
    const int lo1 = (n & 15) ? (n & 15) : 1;
    int next = up ? n + 16 : n - 16;
    if (up) {
        const int limit = ContactHighLimit(l, series3);
        if (limit >= 0 && next > limit)
            next = lo1;
    } else if (next < 1) {
        next = ContactHighWrap(l, lo1);
    }
    if (next >= 0 && next <= 0xFF)
        c.number = WithHigh(n, next);
}

void StepContactLow(HeldContact& c, bool up)
{
    const char l = CountingLetter(c.letter);
    const int n = c.number;
    int next = up ? n + 1 : n - 1;
    if (up && n < 16) {
        const int limit = ContactLowLimit(l);
        if (limit >= 0 && next > limit)
            next = 1;
    } else if (!up && next < 1) {
        next = ContactLowTop(l);
    }
    if (next >= 0)
        c.number = WithLow(n, next);
}

// ---- coils ----

void PutCoilKind(HeldCoil& c, const std::string& kind)
{
    // Between these one-letter kinds the number stays.
    static const char* const kKeepNumber[] = {"GR", "HG", "LH", "PL", "PH"};
    const std::string old = c.kind;
    c.kind = kind;
    c.mark = LCD_GLYPH_COIL;
    for (const char* keep : kKeepNumber)
        if (old.size() == 1 && kind.size() == 1 && old[0] == keep[0] && kind[0] == keep[1])
            return;
    c.number = 1;
}

void StepCoilKind(HeldCoil& c, bool series3, int model, bool up)
{
    const char* const* cycle = series3 ? kCoilsHx5 : kCoilsHx4;
    const int count = series3 ? int(sizeof kCoilsHx5 / sizeof *kCoilsHx5) : int(sizeof kCoilsHx4 / sizeof *kCoilsHx4);
    int at = Find(cycle, count, c.kind);
    if (at < 0)
        return;
    for (int guard = 0; guard < count; ++guard) {
        at = (at + (up ? count - 1 : 1)) % count;
        if (ModelHasKind(cycle[at], model))
            break;
    }
    PutCoilKind(c, cycle[at]);
}

void StepCoilMark(HeldCoil& c, bool up)
{
    const char letter = c.TwoLetters() ? ' ' : c.Letter();
    const int pulse = CharToLcdGlyph('P');
    if (letter == 'T') {
        c.mark = c.mark == pulse ? int(LCD_GLYPH_COIL) : pulse;
        return;
    }
    if (!In("QMZ", letter))
        return;
    const int marks[] = {LCD_GLYPH_COIL, LCD_GLYPH_UP_ARROW, LCD_GLYPH_DOWN_ARROW, pulse};
    int at = 0;
    while (at < 4 && marks[at] != c.mark)
        ++at;
    at = at == 4 ? 0 : (at + (up ? 3 : 1)) % 4;
    c.mark = marks[at];
}

// Up's bound of the whole coil number, -1 none.
int CoilLimit(const std::string& k, bool series3)
{
    (void)series3;
    if (k == "AR" || k == "PI" || k == "MX") return 0x0F;
    if (k == "DR") return 0xF0;
    if (k == "R" || k == "C" || k == "MD" || k == "G" || k == "H" || k == "AS" || k == "S" || k == "T") return 0x1F;
    if (k == "M" || k == "N") return series3 ? 0x7F : 0x3F;
    if (k == "L" || k == "Q") return 0x08;
    if (k == "Y") return 0x0C;
    if (k == "P") return 0x02;
    // These the digit rules leave unbounded otherwise: a number past them
    // names no network output, filter or Modbus block.
    if (k == "K") return 0x3F;
    if (k == "F") return 0x1F;
    if (k == "MU") return 0x0F;
    return -1;
}

int CoilHighWrap(const std::string& k, int lo1, bool series3)
{
    if (k == "AR" || k == "PI" || k == "MX" || k == "L" || k == "Q" || k == "Y" || k == "P") return lo1;
    if (k == "DR") return 0xF0;
    if (k == "R" || k == "C" || k == "MD" || k == "F" || k == "G" || k == "H" || k == "AS" || k == "S" || k == "T")
        return lo1 + 0x10;
    if (k == "M" || k == "N") return lo1 + (series3 ? 0x70 : 0x30);
    if (k == "K") return lo1 + 0x30;
    return -1;
}

void StepCoilHigh(HeldCoil& c, bool series3, bool up)
{
    const std::string& k = c.kind;
    const int n = c.number;
    const int lo1 = (n & 15) ? (n & 15) : 1;
    int next = up ? n + 16 : n - 16;
    if (up) {
        const int limit = CoilLimit(k, series3);
        if (limit >= 0 && next > limit)
            next = lo1;
    } else if (next < 1) {
        next = CoilHighWrap(k, lo1, series3);
    }
    if (next >= 0 && next <= 0xFF)
        c.number = next;
}

int CoilLowTop(const std::string& k)
{
    if (k == "L" || k == "Q") return 8;
    if (k == "Y") return 0x0C;
    if (k == "P") return 2;
    if (k == "K" || k == "MU" || k == "DR") return -1;
    return 0x0F;
}

void StepCoilLow(HeldCoil& c, bool series3, bool up)
{
    const std::string& k = c.kind;
    const int n = c.number;
    const int base = n & 0xF0;
    int next = up ? n + 1 : n - 1;
    if (!up && k == "DR") {
        next = (n & 15) - 1 < 1 ? base + 0x0F : next;
        next = next > 0xF0 ? 0xF0 : next;
    } else if (!up && next < 1) {
        const int top = CoilLowTop(k);
        next = top < 0 ? -1 : base + top;
    } else if (up && base == 0) {
        const int top = CoilLowTop(k);
        if (next > (top < 0 ? 0x0F : top))
            next = 1;
    } else if (up && base > 0) {
        const int limit = CoilLimit(k, series3);
        if (limit >= 0 && k != "AR" && k != "PI" && k != "MX" && k != "MU" && next > limit)
            next = base;
    }
    if (next >= 0)
        c.number = WithLow(n, next);
}

// ---- moving ----

// An element without content commits through OK and the cursor goes on to
// the same column of the next (Down) or previous (Up) line.
void CommitAndMove(LadderEditor& e, bool up)
{
    const int p = e.Cursor();
    CommitLadderElement(e);
    if (e.s.m_nPanelEditState != PANEL_EDIT_NONE)
        return;
    const int to = up ? (p >= LCD_COLUMNS ? p - LCD_COLUMNS : p) : (p + LCD_COLUMNS <= e.LastCell() ? p + LCD_COLUMNS : p);
    e.s.m_nPanelCursor = to;
    up ? e.FollowCursorUp() : e.FollowCursorDown();
    e.Place(to);
}

// The link cell: the pending vertical link into the text; the edit ends and
// the cursor goes on to the next or previous line.
void LeaveLinkVertically(LadderEditor& e, bool up)
{
    const int p = e.Cursor();
    if (e.s.m_bLinkEdited) {
        ToggleVerticalLink(e, p);
        e.s.m_bLinkEdited = 0;
        e.p->CommitEdit();
    }
    e.Redraw();
    e.s.m_nPanelEditState = PANEL_EDIT_NONE;
    const int to = up ? (p >= LCD_COLUMNS ? p - LCD_COLUMNS : p) : (p + LCD_COLUMNS <= e.LastCell() ? p + LCD_COLUMNS : p);
    e.s.m_nPanelCursor = to;
    up ? e.FollowCursorUp() : e.FollowCursorDown();
    e.Place(to);
}

void StepContact(HeldContact& c, int column, bool series3, bool up)
{
    const bool noNumber = c.number == LADDER_NO_NUMBER || !c.Operand();
    switch (column % 4) {
    case 0: StepContactLetter(c, series3, up); break;
    case 1: if (!noNumber) StepContactHigh(c, series3, up); break;
    default: if (!noNumber) StepContactLow(c, up); break;
    }
}

void StepCoil(LadderEditor& e, HeldCoil& c, int column, bool up)
{
    switch (column) {
    case 12: StepCoilMark(c, up); break;
    case 13: StepCoilKind(c, e.Series3(), e.m.Station().ModelCode(), up); break;
    case 14: StepCoilHigh(c, e.Series3(), up); break;
    default: StepCoilLow(c, e.Series3(), up); break;
    }
}

void StepEdited(LadderEditor& e, bool up)
{
    const int p = e.Cursor();
    const int col = e.Column();
    HeldElement h = e.Held();
    if (h.kind == LADDER_ELEMENT_LINK) {
        LeaveLinkVertically(e, up);
        return;
    }
    if (h.kind == LADDER_ELEMENT_CONTACT && h.contact.Empty()) {
        if (!(up && p % 4 == 2))
            CommitAndMove(e, up);
        return;
    }
    if (h.kind == LADDER_ELEMENT_COIL && col >= 13 && h.coil.Empty()) {
        CommitAndMove(e, up);
        return;
    }
    if (h.kind == LADDER_ELEMENT_CONTACT)
        StepContact(h.contact, col, e.Series3(), up);
    else
        StepCoil(e, h.coil, col, up);
    e.Hold(h);
    e.Place(p);
}

void PageFourLines(LadderEditor& e, bool up)
{
    int c = e.Cursor() + (up ? -4 : 4) * LCD_COLUMNS;
    const int lastLine = e.Lines() - 1;
    if (c > e.LastCell())
        c = LCD_COLUMNS * lastLine;
    if (c < 0)
        c = 0;
    const int line = c / LCD_COLUMNS;
    CPanelLcd& lcd = e.lcd;
    if (up)
        lcd.m_nLcdTopLine = line;
    else
        lcd.m_nLcdTopLine = line > lcd.m_nLcdTopLine + LCD_LINES - 1 ? lcd.m_nLcdTopLine + LCD_LINES : line;
    const int topMax = std::max(0, lastLine - (LCD_LINES - 1));
    if (lcd.m_nLcdTopLine > topMax) {
        lcd.m_nLcdTopLine = topMax;
        c = LCD_COLUMNS * lastLine;
    }
    e.s.m_nPanelCursor = c;
    e.s.m_nLadderHeaderLine = c / LCD_COLUMNS;
    e.lcd.SaveScreen();
    LcdShowLadderHeader(e.lcd, e.m.Station().IsRunning(), e.s.m_nLadderHeaderLine);
    e.m.Arm(PANEL_TIMER_RESTORE_EDIT, PANEL_MESSAGE_MS);
    e.Place(c);
}

void StepBrowsing(LadderEditor& e, bool up)
{
    if (e.p->FiveContact()) {
        if (up) {
            LcdShowLadderProgram(*e.p, e.lcd);
            e.Place(0);
        }
        return;
    }
    if (e.s.m_bSelHeld) {
        PageFourLines(e, up);
        return;
    }
    if (up)
        e.Redraw();
    int c = e.Cursor() + (up ? -LCD_COLUMNS : LCD_COLUMNS);
    if (c > e.LastCell())
        c = e.LastCell() - (LCD_COLUMNS - 1);
    if (c < 0)
        c = 0;
    e.s.m_nPanelCursor = c;
    up ? e.FollowCursorUp() : e.FollowCursorDown();
    e.Place(c);
}

void StepKey(CPanelMachine& m, bool up)
{
    LadderEditor e(m);
    if (!e.Usable())
        return;
    if (e.s.m_nPanelEditState == PANEL_EDIT_NONE)
        StepBrowsing(e, up);
    else if (e.s.m_nPanelEditState == PANEL_EDIT_LADDER_CELL)
        StepEdited(e, up);
    else
        m.Effects().repaint = true;
    e.s.m_bSelHeld = 0;
}

} // namespace

void LadderKeyUp(CPanelMachine& m) { StepKey(m, true); }
void LadderKeyDown(CPanelMachine& m) { StepKey(m, false); }
