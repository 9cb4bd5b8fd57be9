// DEL in the LCD ladder editor: the contact, coil or link at the cursor out
// of the program text; with SEL held, the delete-line and clear-block
// confirmations. And the helpers of the editor's pages: the confirmations,
// the link piece step and the operand kind step of value fields.
#include "panel_ladder/LadderEditor.h"

#include <cstdio>
#include <cstring>

namespace {

bool IsBlankOrZero(char c)
{
    return c == ' ' || c == 0;
}

// The link after a contact: a vertical link that ends or passes here leaves
// a horizontal link after a contact, none after an empty one; the line
// above no longer goes down here. Line 0 has no line above.
void DeleteLink(char* t, char* attr, int c)
{
    attr[c - 1] = attr[c - 2] = attr[c - 3] = 0;
    if (t[c] == PANEL_LINK_UP)
        t[c] = IsBlankOrZero(t[c - 3]) ? PANEL_LINK_NONE : '-';
    else if (t[c] == PANEL_LINK_UP_DOWN)
        t[c] = PANEL_LINK_DOWN;
    if (t[c] == PANEL_LINK_DOWN)
        t[c] = IsBlankOrZero(t[c - 3]) ? PANEL_LINK_NONE : '-';
    if (c < LCD_COLUMNS)
        return;
    char& above = t[c - LCD_COLUMNS];
    if (above == PANEL_LINK_DOWN)
        above = IsBlankOrZero(t[c - LCD_COLUMNS - 3]) ? PANEL_LINK_NONE : '-';
    else if (above == PANEL_LINK_UP_DOWN)
        above = PANEL_LINK_UP;
}

void DeleteElement(char* t, char* attr, int b)
{
    attr[b] = attr[b + 1] = 0;
    if (b % LCD_COLUMNS == 12) {
        std::memset(t + b, ' ', 4);
        return;
    }
    std::memset(t + b, ' ', 3);
    if (t[b + 3] == '-')
        t[b + 3] = PANEL_LINK_NONE;
}

void AskBeforeDeleting(LadderEditor& e)
{
    CPanelState& s = e.s;
    if (s.m_nPanelEditState == PANEL_EDIT_NONE && !e.p->FiveContact()) {
        s.m_nPanelEditState = PANEL_EDIT_CONFIRM_DEL_LINE;
        LcdShowDeleteLineConfirm(e.lcd, e.Cursor(), e.m.Station().MenuLanguage());
    } else if (s.m_nPanelEditState == PANEL_EDIT_PAGE) {
        // The block to clear is the one the page shows, the station's state.
        s.m_nPanelEditState = PANEL_EDIT_CONFIRM_CLEAR_BLOCK;
        LcdShowClearBlockConfirm(e.lcd, e.m.Station().MenuLanguage());
    }
    e.Place(e.Cursor());
}

} // namespace

void LadderKeyDel(CPanelMachine& m)
{
    LadderEditor e(m);
    if (!e.Usable())
        return;
    CPanelState& s = e.s;
    const bool selHeld = s.m_bSelHeld != 0;
    s.m_bSelHeld = 0;
    if (e.Live())
        return;
    if (selHeld) {
        AskBeforeDeleting(e);
        return;
    }
    m.Effects().repaint = true;
    // The five-contact text is not what the display shows: DEL leaves it.
    if (s.m_nPanelEditState != PANEL_EDIT_NONE || e.p->FiveContact())
        return;
    const int c = e.Cursor();
    char* t = e.p->Text();
    char* attr = e.p->Attributes();
    const int line = e.Line();
    char before[2 * LCD_COLUMNS];
    const int from = line > 0 ? LCD_COLUMNS * (line - 1) : 0;
    std::memcpy(before, t + from, sizeof before);
    char attrBefore[2 * LCD_COLUMNS];
    std::memcpy(attrBefore, attr + from, sizeof attrBefore);
    if (e.Column() < 12 && c % 4 == 3)
        DeleteLink(t, attr, c);
    else if (!(e.Column() < 12 && c % 4 == 2 && line > 0))
        DeleteElement(t, attr, c - c % 4);
    if (std::memcmp(before, t + from, sizeof before) != 0 || std::memcmp(attrBefore, attr + from, sizeof attrBefore) != 0)
        e.p->CommitEdit();
    e.Redraw();
    e.Place(c);
}

// ---- the confirmations ----

namespace {

struct ConfirmLabels {
    const char* deleteLine; // columns 0-8
    const char* clearBlock; // columns 0-11
};

// By menu language 1-10; the languages whose labels are glyph sequences of
// their own show the English ones.
const ConfirmLabels kConfirmLabels[] = {
    {"DEL. Ln  ", "CLEAR BLOCK "},
    {"EFFAC. Ln", "EFFAC.BLOC  "},
    {"BORR. Ln ", "BORR. BLOQUE"},
    {"CANC. Ln ", "CANC. BLOCCO"},
    {"DEL. Ln  ", "CLEAR BLOCK "},
    {"APAGAR Ln", "LIMPAR BLOCO"},
    {"DEL. Ln  ", "CLEAR BLOCK "},
    {"DEL. Ln  ", "CLEAR BLOCK "},
    {"DEL. Ln  ", "CLEAR BLOCK "},
    {"DEL. Ln  ", "CLEAR BLOCK "},
};

const ConfirmLabels* LabelsOf(int language)
{
    return language >= 1 && language <= 10 ? &kConfirmLabels[language - 1] : nullptr;
}

void EscOkLine(LcdWriter& w)
{
    w.Text(3, 0, "ESC");
    w.Glyph(3, 3, LCD_GLYPH_BLANK);
    w.Glyph(3, 4, LCD_GLYPH_KEY_MARK);
    w.Blank(3, 5, 7);
    w.Text(3, 8, "OK");
    w.Glyph(3, 10, LCD_GLYPH_BLANK);
    w.Glyph(3, 11, LCD_GLYPH_KEY_MARK);
}

} // namespace

void LcdShowDeleteLineConfirm(CPanelLcd& lcd, int cursor, int language)
{
    LcdWriter w(lcd, lcd.VisibleBase());
    if (const ConfirmLabels* labels = LabelsOf(language))
        w.Text(2, 0, labels->deleteLine);
    char number[8];
    std::snprintf(number, sizeof number, "%.3d", (cursor / LCD_COLUMNS + 1) % 1000);
    w.Text(2, 9, number);
    EscOkLine(w);
}

void LcdShowClearBlockConfirm(CPanelLcd& lcd, int language)
{
    LcdWriter w(lcd, lcd.VisibleBase());
    if (const ConfirmLabels* labels = LabelsOf(language))
        w.Text(2, 0, labels->clearBlock);
    EscOkLine(w);
}

// ---- the link piece step ----

void CycleLinkPieces(int& cell, int& above, bool aboveLeftBlank, bool leftBlank)
{
    switch (cell) {
    case LCD_GLYPH_DASH: case LCD_GLYPH_HLINK: case LCD_GLYPH_BLANK:
        above = above == LCD_GLYPH_VLINK_UP ? LCD_GLYPH_VLINK_THROUGH : LCD_GLYPH_VLINK_DOWN;
        cell = LCD_GLYPH_VLINK_UP;
        break;
    case LCD_GLYPH_VLINK_THROUGH:
        above = above == LCD_GLYPH_VLINK_THROUGH ? int(LCD_GLYPH_VLINK_UP) : aboveLeftBlank ? int(LCD_GLYPH_BLANK) : int(LCD_GLYPH_DASH);
        cell = LCD_GLYPH_VLINK_DOWN;
        break;
    case LCD_GLYPH_VLINK_UP:
        above = above == LCD_GLYPH_VLINK_THROUGH ? int(LCD_GLYPH_VLINK_UP) : aboveLeftBlank ? int(LCD_GLYPH_BLANK) : int(LCD_GLYPH_HLINK);
        cell = leftBlank ? int(LCD_GLYPH_BLANK) : int(LCD_GLYPH_HLINK);
        break;
    case LCD_GLYPH_VLINK_DOWN:
        above = above == LCD_GLYPH_VLINK_UP ? LCD_GLYPH_VLINK_THROUGH : LCD_GLYPH_VLINK_DOWN;
        cell = LCD_GLYPH_VLINK_THROUGH;
        break;
    default: break;
    }
}

void PanelCycleLinkGlyph(LadderEditor& e)
{
    HeldElement h = e.Held();
    const int u = h.cell - LCD_COLUMNS;
    CycleLinkPieces(h.link, h.above, e.DrawnBlank(u - 1), e.DrawnBlank(h.cell - 1));
    e.Hold(h);
}

// ---- the operand kind step of a value field ----

namespace {

// The reference kinds in the order a field steps through them.
const char* const kOperandKinds[] = {" V", " A", " T", " C", "AT", "AQ", "DR", "AS",
                                     "MD", "PI", "MX", "AR", "NI", "NQ", " F"};
const int kOperandKindCount = int(sizeof kOperandKinds / sizeof kOperandKinds[0]);
const int KIND_AR = 11;

} // namespace

std::vector<std::string> OperandKindRing() { return std::vector<std::string>(kOperandKinds, kOperandKinds + kOperandKindCount); }

int OperandKindOf(char a, char b)
{
    if (a >= '0' && a <= '9')
        return -2;
    if (b == 'V')
        return 0;
    if (b == 'A')
        return 1;
    if (a == ' ' && b == 'T')
        return 2;
    if (b == 'C')
        return 3;
    for (int k = 4; k < kOperandKindCount - 1; ++k)
        if (a == kOperandKinds[k][0] && b == kOperandKinds[k][1])
            return k;
    return b == 'F' ? kOperandKindCount - 1 : -1;
}

int NextOperandKind(int kind, bool series3)
{
    if (kind == KIND_AR && !series3) // AR: the network kinds exist on the HX5 series only
        return kOperandKindCount;
    return kind == -2 ? 0 : kind < 0 ? -1 : kind + 1;
}

int LcdPutOperandPrefix(CPanelLcd& lcd, int cell, int count, bool series3, int cursor)
{
    const char a = LcdGlyphToChar(lcd.Cell(cell));
    const char b = LcdGlyphToChar(lcd.Cell(cell + 1));
    int buffer[8];
    for (int& g : buffer)
        g = LCD_GLYPH_BLANK;
    count = count < 0 ? 0 : count > 8 ? 8 : count;
    const int next = NextOperandKind(OperandKindOf(a, b), series3);
    if (next == kOperandKindCount) {
        for (int k = 0; k < count; ++k)
            buffer[k] = LCD_GLYPH_DIGIT0;
        cursor = cell;
    } else if (next >= 0) {
        buffer[0] = CharToLcdGlyph(kOperandKinds[next][0]);
        buffer[1] = CharToLcdGlyph(kOperandKinds[next][1]);
        buffer[2] = LCD_GLYPH_DIGIT0;
        buffer[3] = LCD_GLYPH_DIGIT0 + 1;
        cursor = cell + 3;
    }
    for (int k = 0; k < count; ++k)
        lcd.Put(cell + k, buffer[k]);
    return cursor;
}
