// The pages of the HMI, PWM, shift register and I/O link outputs, opened by
// OK on an output's letter or number in the block editor: Up and Down walk
// the page's lines, Left and Right the fields of a line, SEL starts an edit,
// Up and Down step the value, OK stores it through the program's edit door
// (one undo step), ESC drops it.
#pragma once

#include "panel/PanelPage.h"

#include <vector>

class CPanelMachine;

// The kind has a page of its own here.
bool FbdHasSpecialPage(int type);
// The page of the parameter item's element drawn, the cursor on its first
// field.
void FbdOpenSpecialPage(CPanelMachine& m);
// The keys of those pages; they act only while one is shown.
const std::vector<PanelTransition>& FbdSpecialPageRows();
