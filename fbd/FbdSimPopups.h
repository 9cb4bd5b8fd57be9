// The door from the FBD view to the popups it opens over a simulated
// diagram, which sit in a layer above it: a click on a high-speed input
// block opens the block's value popup at the click, a click on no block
// closes it. Without installed popups the click opens nothing.
#pragma once

#include "platform/CRect.h"

class CFBDProgram;
class CFBDView;

class CFBDSimPopups {
public:
    virtual ~CFBDSimPopups() = default;
    // (Re)opens the value popup of block `elemIndex` with its top-left
    // corner at the screen point.
    virtual void OpenHighSpeedValue(CFBDView& view, CFBDProgram& program, int elemIndex, CPoint screenPoint) = 0;
    // Closes the popup when one is open; the frame calls it when the
    // simulation ends.
    virtual void CloseHighSpeedValue() = 0;
};

void SetFBDSimPopups(CFBDSimPopups* popups);
CFBDSimPopups* GetFBDSimPopups();
// The installed popups' value popup closes, when one is open: the frame
// calls it when the simulation stops, monitoring starts or the front panel
// takes the view.
void CloseFbdHighSpeedValue();
