// The panel's own ladder editor: the LCD ladder display entered from the
// main menu, its keys and the helpers they share. The display shows program
// line L on store line L, so the cursor cell is the text byte it edits.
// Every change of the program goes through the station's edit door
// (IPanelLadderProgram::CommitEdit): one undo step, the project modified.
//
// SEL held: SEL counts as held from its press until the release of another
// key, so a press on SEL released on DEL, OK, Up, Down or ESC (with the
// mouse: press SEL, slide to the key, let go; with the numeric keypad: 9,
// then the key's digit, then the click) gives that key's SEL-held variant;
// a release on SEL itself is a plain SEL.
#pragma once

#include "panel/CPanelMachine.h"
#include "panel_ladder/LadderDisplay.h"
#include "panel_ladder/LadderElement.h"
#include "panel/PanelLadderProgram.h"

#include <string>
#include <vector>

class CPanelPage;

// Enters the ladder display: mode 0 with its header for a second, 2 only
// draws the program again, any other draws it and resets the cursor.
void PanelEnterLadderDisplay(CPanelMachine& m, int mode);
const CPanelPage& LadderEditorPanelPage();

// What a key of the editor works on.
struct LadderEditor {
    explicit LadderEditor(CPanelMachine& machine);

    bool Usable() const { return p != nullptr; }
    int Cursor() const { return s.m_nPanelCursor; }
    int Column() const { return s.m_nPanelCursor % LCD_COLUMNS; }
    int Line() const { return s.m_nPanelCursor / LCD_COLUMNS; }
    int Lines() const;
    int LastCell() const { return LCD_COLUMNS * Lines() - 1; }
    // The glyph the display draws at a cell from the program.
    int Drawn(int cell) const;
    char DrawnChar(int cell) const { return LcdGlyphToChar(Drawn(cell)); }
    bool DrawnBlank(int cell) const { return Drawn(cell) == LCD_GLYPH_BLANK; }
    // The element at the cursor loaded from the program for its edit.
    HeldElement LoadElement() const;
    // The element being edited, as the fields hold it.
    HeldElement Held() const { return LadderElementOf(m.Fields()); }
    // The element held with new values, and shown.
    void Hold(const HeldElement& element);
    bool Live() const { return m.Station().IsLive(); }
    bool Series3() const { return m.Station().IsSeries3(); }
    // Cursor on a cell, its glyph taken; a repaint.
    void Place(int cell);
    void Redraw() { LcdShowLadderProgram(*p, lcd); }
    // Keeps the top line so that the cursor's line shows.
    void FollowCursorDown();
    void FollowCursorUp();

    CPanelMachine& m;
    CPanelState& s;
    CPanelLcd& lcd;
    IPanelLadderProgram* p;
};

// ---- the keys (LadderEditor_*.cpp) ----
void LadderKeyDel(CPanelMachine& m);
void LadderKeyOk(CPanelMachine& m);
void LadderKeyUp(CPanelMachine& m);
void LadderKeyDown(CPanelMachine& m);
void LadderKeyLeft(CPanelMachine& m);
void LadderKeyRight(CPanelMachine& m);
void LadderKeySel(CPanelMachine& m);
void LadderKeyEsc(CPanelMachine& m);

// The element at the cursor written from the cells into the program text
// and the cursor moved on (OK on an edited cell).
void CommitLadderElement(LadderEditor& e);
// The coil's cells into the text; FALSE, with the refusal shown for a
// second, when another coil has its number.
bool WriteLadderCoil(LadderEditor& e, bool fromMark);
// The display again from the program, browsing at the cursor.
void BackToLadder(LadderEditor& e);
// A vertical link at the link cell `cell` toggled in the text.
void ToggleVerticalLink(LadderEditor& e, int cell);

// ---- helpers ----
// The delete-line confirmation over the visible lines 2 and 3 (the line
// number of the cursor's line), the clear-block one keeping columns 12-15.
void LcdShowDeleteLineConfirm(CPanelLcd& lcd, int cursor, int language);
void LcdShowClearBlockConfirm(CPanelLcd& lcd, int language);
// The link piece's cycle: the piece at a link cell and the one above it,
// given whether the contacts before them show nothing (the text is written
// by OK, Left or Right).
void CycleLinkPieces(int& cell, int& above, bool aboveLeftBlank, bool leftBlank);
// The same on the held link cell and the piece above it; the contacts
// before both are the program's.
void PanelCycleLinkGlyph(LadderEditor& e);
// A value field's source stepped to the next reference kind (or back to the
// constant); returns the cursor cell the step leaves, `cursor` when the
// field stays blank.
int LcdPutOperandPrefix(CPanelLcd& lcd, int cell, int count, bool series3, int cursor);
// The ring of reference kinds a value field's SEL steps through (" V" " A"
// " T" " C" AT AQ DR AS MD PI MX AR NI NQ " F"), the index of the kind two
// letters name (-2 a digit: a constant, -1 none), and the kind after one:
// the ring's size stands for the constant again (after AR on the older
// series, whose network kinds do not exist).
std::vector<std::string> OperandKindRing();
int OperandKindOf(char a, char b);
int NextOperandKind(int kind, bool series3);
