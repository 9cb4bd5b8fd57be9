// The FBD station's tables behind the block editor's role: the new blocks
// the kind cell steps through and the kinds whose mode it steps
// (FbdPanelStation_Editor*.cpp).
#pragma once

#include "fbd/EElemType.h"
#include "panel_fbd/FbdPanelStation.h"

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
// Up and Down on it: the next mode, or the next gate kind, as one edit.
class CFBDProgram;
void FbdEditorStepMode(CFBDProgram& p, const CString& name, int direction);
