/*
 * Handles one press of SEL on the ladder display, with LadderCellSel carrying the state from press
 * to press. While browsing, a press that is accepted switches editState to PANEL_EDIT_LADDER_CELL
 * and may already fill or change the element; while editing, further presses cycle it. Nothing
 * here goes back to browsing, so the caller has to reset editState and also act on redraw.
 */
#include "panel_ladder/LadderCellSel.h"

#include "link/PanelState.h"

namespace {

const int kLinkCycle[] = {LCD_GLYPH_VLINK_THROUGH, LCD_GLYPH_VLINK_THROUGH + 1, LCD_GLYPH_VLINK_THROUGH + 2, LCD_GLYPH_HLINK,
                          LCD_GLYPH_DASH, LCD_GLYPH_BLANK};

// Lower-case glyphs lie 32 above their upper-case ones, which lets CycleContact turn a normally
// open contact into a normally closed one by adding 32.
bool IsUpper(int g) { return g >= LCD_GLYPH_LETTER_A && g < LCD_GLYPH_LETTER_A + 26; }
bool IsLower(int g) { return g >= LCD_GLYPH_LETTER_A + 32 && g < LCD_GLYPH_LETTER_A + 58; }

void PutOperand(CPanelLcd& lcd, int first, char letter)
{
    lcd.Put(first, CharToLcdGlyph(letter));
    lcd.Put(first + 1, DigitGlyph(0));
    lcd.Put(first + 2, DigitGlyph(1));
}

// A glyph outside the cycle starts it at the first entry, and the blank at the end wraps round to
// that entry too.
void CycleLink(CPanelLcd& lcd, int cell, LadderCellSel& sel)
{
    const int g = lcd.Cell(cell);
    int next = kLinkCycle[0];
    for (int i = 0; i < 6; ++i)
        if (kLinkCycle[i] == g)
            next = kLinkCycle[(i + 1) % 6];
    lcd.Put(cell, next);
    sel.linkEdited = true;
}

// Editing a contact: normally open, normally closed, a link, blank, I01.
void CycleContact(CPanelLcd& lcd, int first)
{
    const int g = lcd.Cell(first);
    if (IsUpper(g)) {
        lcd.Put(first, g + 32);
    } else if (IsLower(g)) {
        // Only the three operand cells become a link; the fourth may hold a vertical link and is
        // left alone.
        for (int i = 0; i < 3; ++i)
            lcd.Put(first + i, LCD_GLYPH_HLINK);
    } else if (g == LCD_GLYPH_HLINK) {
        for (int i = 0; i < 3; ++i)
            lcd.Put(first + i, LCD_GLYPH_BLANK);
        // A horizontal link cell is blanked along with its contact, but a vertical link stays
        // because it joins other lines.
        if (lcd.Cell(first + 3) == LCD_GLYPH_HLINK)
            lcd.Put(first + 3, LCD_GLYPH_BLANK);
    } else {
        PutOperand(lcd, first, 'I');
    }
}

bool Browse(CPanelLcd& lcd, int cell, int column, int line, LadderCellSel& sel)
{
    const int start = cell - column;
    // Every fourth column up to 11 is a link cell. For the rest, column / 4 * 4 finds the
    // contact's letter: column 6 gives 4.
    if (column < 12 && column % 4 != 3) {
        const int first = start + column / 4 * 4;
        if (!IsUpper(lcd.Cell(first)) && !IsLower(lcd.Cell(first)))
            PutOperand(lcd, first, 'I');
        sel.editState = PANEL_EDIT_LADDER_CELL;
        return true;
    }
    if (column < 12) {
        if (line == 0)
            return false; // the first line has no link to the line above
        sel.editState = PANEL_EDIT_LADDER_CELL;
        // The press that starts the edit also cycles the link and sets linkEdited, so the next
        // press on a link asks for a redraw.
        CycleLink(lcd, cell, sel);
        return true;
    }
    if (lcd.Cell(start + 12) == LCD_GLYPH_BLANK) {
        lcd.Put(start + 12, LCD_GLYPH_COIL);
        PutOperand(lcd, start + 13, 'Q');
        sel.editState = PANEL_EDIT_LADDER_CELL;
        return true;
    }
    const char kind = LcdGlyphToChar(lcd.Cell(start + 13));
    // On the operand cells any coil can be edited; on the mark in column 12 only Q, T, Z and M
    // can.
    if (column > 12 || kind == 'Q' || kind == 'T' || kind == 'Z' || kind == 'M') {
        sel.editState = PANEL_EDIT_LADDER_CELL;
        return true;
    }
    return false;
}

bool Edit(CPanelLcd& lcd, int cell, int column, LadderCellSel& sel)
{
    const int start = cell - column;
    if (column < 12 && column % 4 != 3) {
        CycleContact(lcd, start + column / 4 * 4);
        return true;
    }
    if (column < 12) {
        // Presses on a link alternate: after a cycled link, the next press requests a redraw from
        // the program and clears the flag, and the one after that cycles again.
        if (sel.linkEdited) {
            sel.redraw = true;
            sel.linkEdited = false;
        } else {
            CycleLink(lcd, cell, sel);
        }
        return true;
    }
    if (column == 12)
        return false;
    // SEL toggles the coil element between blank and a new Q01; an existing coil is wiped, not
    // stepped.
    if (lcd.Cell(start + 13) == LCD_GLYPH_BLANK && lcd.Cell(start + 14) == LCD_GLYPH_BLANK) {
        lcd.Put(start + 12, LCD_GLYPH_COIL);
        PutOperand(lcd, start + 13, 'Q');
    } else {
        for (int c = 12; c < 16; ++c)
            lcd.Put(start + c, LCD_GLYPH_BLANK);
    }
    return true;
}

} // namespace

bool PanelSelOnLadderCell(CPanelLcd& lcd, int cell, LadderCellSel& sel)
{
    // Cleared before the range check, so a request from an earlier press never carries over.
    sel.redraw = false;
    if (cell < 0 || cell >= lcd.StoreCells())
        return false;
    const int column = cell % LCD_COLUMNS;
    const int line = cell / LCD_COLUMNS;
    if (sel.editState == PANEL_EDIT_LADDER_CELL)
        return Edit(lcd, cell, column, sel);
    return Browse(lcd, cell, column, line, sel);
}
