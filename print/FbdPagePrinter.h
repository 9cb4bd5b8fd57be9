// One printed page of an FBD station: a diagram page of the station's page
// grid (drawn by the elements', wires' and comments' own print painters,
// scaled to the paper), a listing page or the HMI page, each inside the
// page frame with the title block.
#pragma once

#include "platform/CRect.h"
#include "print/FbdPrintPlan.h"

class CDC;
class CFBDProgram;
class CFbdPrintJob;

// Margins and scale of a page, from the printable area (device units).
struct FbdPageGeometry {
    CRect area;
    double marginX = 0; // both from the printable height
    double marginY = 0;
    double scale = 1;   // device units per diagram unit
    double unitX = 1;   // the frame grid: 288 x 201 units
    double unitY = 1;

    static FbdPageGeometry Of(const CRect& printable);
};

struct FbdPageRequest {
    CDC* dc = nullptr;
    // Prints the listing and HMI pages; the diagram pages need no job.
    const CFbdPrintJob* job = nullptr;
    CFBDProgram* program = nullptr;
    const FbdPrintPlan* plan = nullptr;
    int page = 1; // in the whole printout, from 1
    CRect printable;
};

void PrintFbdPage(const FbdPageRequest& request);
