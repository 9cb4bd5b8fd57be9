// Comparing a station's ladder program with the program read from its
// controller: every differing cell, coil, block record and vertical link,
// by program line and cell, with the display row the ladder view shows the
// line on (comment rows counted).
#pragma once

#include <deque>

class CLadderProgram;

// The kinds of a difference, in the order the compare list names them.
enum ELadderDiffKind : int {
    LADDER_DIFF_CELL = 1,   // a contact cell's characters
    LADDER_DIFF_COIL = 2,   // the coil cell's characters
    LADDER_DIFF_BLOCK = 3,  // the parameter record of the line's block
    LADDER_DIFF_VLINK = 4,  // a vertical link
};

struct LadderDifference {
    int line;    // program line, from 0
    int row;     // display row of the line, from 0
    int column;  // cell, from 0; the coil is the last
    int kind;    // ELadderDiffKind
};

// The differences in list order (by line, then cell; a cell's character
// or block difference before its link difference). `relay` holds what the
// controller sent, in the station's layout.
std::deque<LadderDifference> CompareLadderPrograms(const CLadderProgram& station,
                                                   const CLadderProgram& relay);

// The display row of program line `line`: rows flagged as comment rows are
// skipped. The line itself when the rows run out first.
int DisplayRowOfLine(const CLadderProgram& p, int line);
