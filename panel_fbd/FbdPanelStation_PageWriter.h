// What the FBD block pages share: one page being written (cells 0-63 of the
// store, writes elsewhere dropped), the element, its settings read through
// the kind's parameter description, and the operand windows of settings
// that an input may supply.
#pragma once

#include "panel_fbd/FbdPanelStation_Pages.h"

struct FbdPageWriter {
    CFBDProgram& p;
    CPanelLcd& lcd;
    const CItemBase& e;
    bool live;    // simulating or monitoring: live values, no operands
    int cursor;   // the field being stepped, -1 none
    int pending;  // its value before it is stored, -1 none
    int page;     // a two-page block's page shown: 1 or 2
    PanelClockSource pcClock;

    void Put(int cell, int glyph) const;
    void Char(int cell, char ch) const { Put(cell, CharToLcdGlyph(ch)); }
    // The first `count` characters of text (all of them for -1) from cell.
    void Text(int cell, const CString& text, int count = -1) const;
    // The text with its last character in cell `last`.
    void RightTo(int last, const CString& text) const;
    // A block number as two hexadecimal digits.
    void Number(int cell, int number) const;
    // A number or a stored text as two characters, "0" in front of one.
    void Two(int cell, int value) const;
    void Two(int cell, const CString& text) const;
    // The operand code wired to the pin (a blank in front of a three-
    // character code), " " when nothing usable is wired.
    CString Code(int pin) const;
    // Offline, a wired pin's code over the setting's cells first..last
    // (`width` cells), the rest of them blanked from the last backwards;
    // `blankFirst` blanked before, when a code is written.
    void Window(int first, int width, int last, int pin, int blankFirst = -1) const;
    int Int(const char* key, int index = 0) const;
    float Real(const char* key, int index = 0) const;
};
