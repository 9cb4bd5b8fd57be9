// The wire tool's gesture: a wire drawn from a pin (the rubber band from the
// start pin to the mouse), and a wire's end taken up by the select tool and
// moved to another pin. The view keeps one (CFBDView::WireTool()).
#pragma once

#include "fbd/FbdTool.h"

class CFbdWireTool : public CFbdPlacingTool {
public:
    // The first press on a pin starts the rubber line, the second joins the
    // two pins when the connection check allows it.
    BOOL Press(CFBDView& view, const FbdMouse& mouse) override;
    UINT Hover(CFBDView& view, const FbdMouse& mouse, int pin) override;
    void Cancel() override { PutDown(); }
    UINT Cursor() const override;

    // A wire being drawn: its start pin (index in the pin list) and the
    // rubber band's ends, logical points.
    int rubber = 0;
    int startPin = 0;
    CPoint from;
    CPoint to;
    // A press may start a wire; a finished or refused wire disarms it until
    // the button comes up.
    int armed = 1;
    // The connection check shown as a tool tip while drawing.
    int tipShown = 0;
    // An end of the view's dragged wire being re-attached, and which end:
    // 1 target, 0 source.
    int reattach = 0;
    int reattachEnd = 0;

    // Nothing under way: what the tool has when the user puts it down.
    void PutDown()
    {
        rubber = 0;
        armed = 1;
        startPin = 0;
        reattach = 0;
    }
    // No wire in hand; a re-attachment under way goes on.
    void DropRubber()
    {
        rubber = 0;
        armed = 1;
    }
};
