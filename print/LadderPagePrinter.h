// One printed page of a ladder station: the title block on every page, then
// the rungs (drawn by the view's own ladder painter, scaled to the paper),
// the block parameter listing or the HMI/Text screens.
#pragma once

#include "print/LadderPrintPlan.h"

class CDC;
class CLADView;
class CLadderProgram;

// Millimetres on the paper to device units, from the page origin.
struct PrintPageScale {
    double sx = 1, sy = 1; // device units per millimetre
    double ox = 0, oy = 0; // the origin in device units
    int X(double mm) const { return int(ox + mm * sx); }
    int Y(double mm) const { return int(oy + mm * sy); }
};

struct LadderPageRequest {
    CDC* dc = nullptr;
    const CLadderProgram* program = nullptr;
    const LadderPrintPlan* plan = nullptr;
    int page = 1;          // from 1
    int lastPageOfRange = 1;
    int printableBottom = 0; // device units
};

// Draws the page; the HMI/Text pages draw their glyphs through the view.
void PrintLadderPage(CLADView& view, const LadderPageRequest& request);
