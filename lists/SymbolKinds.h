// The operand types of the ladder symbol window, one row each: letters, the
// number of rows, how the ladder text marks an operand as used, and where
// the status image holds its live states.
#pragma once

#include "platform/CString.h"

class CLadderProgram;

enum ESymbolUse : int {
    USE_NONE = 0,
    USE_CONTACTS = 1,
    USE_COILS = 2,
    USE_BOTH = 3,
};

struct SymbolKind {
    int type;             // ENoteType code
    const char* letters;
    int rows;
    int fillUse;          // marks when the rows are filled
    int tickUse;          // marks the refresh of a station not running adds
    const char* coilNot0; // a single-letter coil whose action character is one of these is not the kind's
    char coilNot2;        // nor one whose first digit is this
    int stateOffset;      // first status image entry, -1 for none
    int stateCount;
};

// The row of a type, null for a code without rows.
const SymbolKind* FindSymbolKind(int type);

// The types the window offers for a station, in the type list's order.
int OfferedSymbolTypes(const CLadderProgram& program, int types[40]);


// Sets used[row] to 1 for every operand of the kind that the ladder text
// uses under the rule `use` (every line of the text, contact and coil cells).
void MarkUsedRows(const CLadderProgram& program, const SymbolKind& kind, int use, char* used);
