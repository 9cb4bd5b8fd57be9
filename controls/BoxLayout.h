// How the program's own message boxes grow to fit their text: one rule for
// the error box and both question boxes, kept apart from the windows so it
// can be checked with plain numbers.
#pragma once

#include "platform/CRect.h"

#include <vector>

struct BoxLayoutInput {
    CRect window;                // the box's window rectangle (screen)
    CSize client;                // its client size
    std::vector<CRect> buttons;  // client coordinates, in the box's order
    int gapButton = 0;           // the button whose bottom gives the bottom gap
    int limitButton = 0;         // the button whose top limits the text height
    CSize text;                  // the measured text
    int extraWidth = 0;          // width needed beyond the text
    CPoint textOrigin;           // where the text starts (client)
    BOOL centreButtons = FALSE;  // else each keeps its place, shifted by half the widening
};

struct BoxLayoutResult {
    CRect window;
    std::vector<CRect> buttons;
    CRect text;
};

// The box never shrinks below its designed size; a wide text widens it on
// the right and a tall text lowers its bottom, and the buttons follow.
BoxLayoutResult LayoutMessageBox(const BoxLayoutInput& in);
