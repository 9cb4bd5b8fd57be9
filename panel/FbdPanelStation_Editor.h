// The FBD station's block editor's tables, shared by its drawing and its
// keys (FbdPanelStation_Editor*.cpp).
#pragma once

#include "fbd/EElemType.h"
#include "panel/FbdPanelStation.h"

#include <vector>

// A block kind the editor draws: its label, whether it keeps a mode (shown
// in the kind cell) and values (a value row "Par" on line 3).
struct FbdEditorKind {
    int type;
    const char* label;
    bool moded;
    bool values;
};
const FbdEditorKind* FbdEditorKindOf(int type);
// Outputs, markers and the other I/O elements: a closed box, a number.
bool FbdEditorIsOutput(int type);

// A row of the new block table: Up and Down on the kind cell step through it.
struct FbdEditorNewBlock {
    int type;
    int mode;
};
int FbdEditorNewBlockCount();
const FbdEditorNewBlock& FbdEditorNewBlockRow(int row);
// The row of a kind and mode, -1 for none.
int FbdEditorNewBlockRowOf(int type, int mode);

// A settable value of a kind: its description key and array index.
struct FbdEditorField {
    const char* key;
    int index;
    bool real;
    double low, high;
};
std::vector<FbdEditorField> FbdEditorFieldsOf(int type);
const int* FbdEditorDigitCells(bool real);
// Five digits and the sign (digits[5]) of a value: a real in hundredths.
void FbdEditorSplitValue(double value, bool real, int* digits);
double FbdEditorJoinValue(const int* digits, bool real);
