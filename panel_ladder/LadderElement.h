// The element the LCD ladder editor edits, held as typed values: a contact
// (its operand kind, negation and number, or a wire, or nothing) with the
// link cell after it, a link cell with the piece above it, or a coil (its
// kind, mark and number). The values are loaded from the program text when
// the edit starts, held as fields of the machine's field editor, shown by
// rendering those fields, and written back into the text by OK.
#pragma once

#include "panel/PanelFieldEditor.h"

#include <string>
#include <vector>

class IPanelLadderProgram;

struct HeldContact {
    // The operand kind's letter (lower case: negated), '-' a wire, ' ' none.
    char letter = ' ';
    // The operand number; LADDER_NO_NUMBER for the dashes of a letter that
    // counts nothing (D).
    int number = 0;
    // The glyph the dashes show: the display's link, the dash of a step.
    int dashes = LCD_GLYPH_HLINK;
    bool Empty() const { return letter == ' '; }
    bool Wire() const { return letter == '-'; }
    bool Operand() const { return !Empty() && !Wire(); }
};

constexpr int LADDER_NO_NUMBER = -1;

struct HeldCoil {
    std::string kind;           // "Q", "T", "AR", ...; empty: no coil
    int mark = 0;               // one-letter kinds: the mark's glyph
    int number = 0;
    bool Empty() const { return kind.empty(); }
    bool TwoLetters() const { return kind.size() == 2; }
    char Letter() const { return kind.empty() ? ' ' : kind.back(); }
    // What the mark cell shows: the mark, or a two-letter kind's first letter.
    int MarkCellGlyph() const;
    // A mark the keys step (Q, T, Z and M coils).
    bool MarkEditable() const;
};

enum LadderElementKind { LADDER_ELEMENT_CONTACT, LADDER_ELEMENT_LINK, LADDER_ELEMENT_COIL };

struct HeldElement {
    int kind = LADDER_ELEMENT_CONTACT;
    int cell = 0;             // the contact's first cell, the link cell or the coil's mark cell
    HeldContact contact;
    int link = 0;             // the contact's link cell, or the edited link cell: a glyph
    int above = 0;            // a link cell's piece on the line above: a glyph
    HeldCoil coil;
};

// From the program text: the contact `j` (0-2) of a line and the coil of a
// line, as the display shows them.
HeldContact LadderContactOf(const IPanelLadderProgram& p, int line, int j);
HeldCoil LadderCoilOf(const IPanelLadderProgram& p, int line);
// A coil from its four text bytes (mark, letter, high and low digit).
HeldCoil LadderCoilFromText(const char* text);

// The held element as the fields of the editor, and back.
std::vector<PanelField> LadderElementFields(const HeldElement& e);
HeldElement LadderElementOf(const PanelFieldEditor& fields);

// The text bytes of a contact (three) and a coil's letter and number (the
// three after the mark).
void WriteContactText(const HeldContact& c, char* text);
void WriteCoilText(const HeldCoil& c, char* text);
char HexChar(int value);
