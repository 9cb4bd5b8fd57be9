// The tools that put an element or a comment box where the user clicks.
#pragma once

#include "fbd/CCommentBox.h"
#include "fbd/FbdTool.h"

// The element tool in hand: a press places an element of the tool's kind
// through the program's placing door.
class CFbdPlaceTool : public CFbdPlacingTool {
public:
    BOOL Press(CFBDView& view, const FbdMouse& mouse) override;
    UINT Hover(CFBDView& view, const FbdMouse& mouse, int pin) override;
    void Cancel() override { armed = 0; }
    UINT Cursor() const override;

    // An element, wire or comment tool is in hand (the tool choice keeps it).
    int placing = 0;
    // The last point seen lies where an element fits.
    int armed = 0;
};

// The comment tool: a press asks for a text and puts a comment box there.
class CFbdCommentTool : public CFbdPlacingTool {
public:
    BOOL Press(CFBDView& view, const FbdMouse& mouse) override;
    UINT Hover(CFBDView& view, const FbdMouse& mouse, int pin) override;
    UINT Cursor() const override;

    // The last point seen lies where a comment box fits.
    int inPages = 0;
    // The work record: every new comment box is a copy of it.
    CCommentBox record;
};
