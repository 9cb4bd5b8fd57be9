// The FBD station's block editor's tables, shared by its drawing and its
// keys (FbdPanelStation_Editor*.cpp).
#pragma once

#include "fbd/EElemType.h"
#include "panel_fbd/FbdPanelStation.h"

#include <vector>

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
// A block whose mode Up and Down step on its kind cell.
class CItemBase;
bool FbdEditorStepsMode(const CItemBase* e);
