// How the block editor draws an element: one row per kind (and mode where
// the mode changes the picture), the look of panel_fbd/FbdEditorDiagram.h.
// Up and Down walk the rows a look gives (and "Par"), so the walk is this
// data too.
#pragma once

#include "panel_fbd/FbdEditorDiagram.h"

// The look of an element; null for a kind the editor does not draw.
const FbdEditorLook* FbdEditorLookOf(int type, int mode);
// The line starts the cursor walks with Up and Down: the pin rows, and
// the value row when the look has one, top to bottom.
std::vector<int> FbdEditorLookStops(const FbdEditorLook& look);
// The cell of a character glyph.
constexpr int LookChar(char c) { return c + 247; }
