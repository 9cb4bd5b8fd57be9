// How the block editor draws an element: one row per kind (and mode where
// the mode changes the picture). The row gives the box's left side, the
// input pin shown on each line with where its source name goes, whether
// line 3 is the value row "Par", and the picture glyphs inside the box.
// Up and Down walk the rows a look gives (and "Par"), so the walk is this
// data too.
#pragma once

#include <vector>

// Where a source name stands in its four cells (r is the line start):
// SOURCE_AT_ONE: 1, 2 or 4 characters from r, 3 or more than 4 (the first
// three) from r+1, none as "Nop" from r+1;
// SOURCE_TWO: "Nop" from r, up to 4 characters from r, longer ones cut to two;
// SOURCE_RIGHT: up to 4 characters, from r when there are 4, else from r+1.
enum FbdSourcePlacement : int { SOURCE_AT_ONE, SOURCE_TWO, SOURCE_RIGHT };

struct FbdLookPut {
    int cell;
    int glyph;
};

struct FbdEditorLook {
    int type;
    int mode;              // -1: any mode without a row of its own
    int left[4];           // the glyphs of cells 4, 20, 36, 52
    int pins[4];           // the input pin shown on each line, 0 none
    FbdSourcePlacement placement;
    bool par;              // line 3 is the value row
    std::vector<FbdLookPut> picture;
};

// The look of an element; null for a kind the editor does not draw.
const FbdEditorLook* FbdEditorLookOf(int type, int mode);
// The line starts the cursor walks with Up and Down: the pin rows, and
// the value row when the look has one, top to bottom.
std::vector<int> FbdEditorLookStops(const FbdEditorLook& look);
// The cell of a character glyph.
constexpr int LookChar(char c) { return c + 247; }
