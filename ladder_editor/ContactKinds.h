// What each operand kind of the contact editor offers: its tab, the letter
// and range shown, how many numbers it lists, the group title and the kind
// its symbol is kept under. The tabs differ between the two series.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CLadderProgram;

struct ContactKind {
    char letter = ' ';        // the cell letter; '-' a line, ' ' a blank
    char shown = ' ';         // the letter shown left of the number
    const char* range = " ";
    int items = 0;            // numbers listed; 0 for no number
    UINT title = 0;           // group title for the brand that retitles it
    BOOL everyBrand = FALSE;  // retitled whatever the brand
    int symbolKind = 0;       // 0: the kind keeps no symbols
};

// The tab letters of the program's series, in tab order.
const char* ContactTabLetters(const CLadderProgram& program);
// The tab of a cell letter (either case); a letter without a tab gives the
// blank tab, '-' the line tab.
int ContactTabOfLetter(const CLadderProgram& program, char letter);
// The kind as the editor opens on a cell of it, and as a tab change shows it.
ContactKind ContactKindOnOpening(const CLadderProgram& program, char letter);
ContactKind ContactKindOnTabChange(const CLadderProgram& program, int tab);
// The highest number the two-key entry accepts for the letter shown, 0 when
// the keys are left to the list.
int ContactHighestNumber(char shown);

// The description of the special marker of zero-based number n (M31-M3F),
// shown beside M contacts and coils; empty for the others.
CString MarkerDescription(int n);
