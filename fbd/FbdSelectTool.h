// The select tool: a press selects what lies under the mouse or grabs the
// selection; a drag moves the group (held at the page edges), one segment
// of a selected wire, or a selected wire's end to another pin, or draws a
// marquee that adds what it covers to the selection.
#pragma once

#include "fbd/FbdTool.h"

#include <vector>

class CFbdSelectTool : public CFbdTool {
public:
    BOOL Press(CFBDView& view, const FbdMouse& mouse) override;
    UINT Move(CFBDView& view, const FbdMouse& mouse) override;
    void Release(CFBDView& view, const FbdMouse& mouse) override;
    void Cancel() override;

    // A move with the button down: the mouse stays with the view until the
    // button goes up (the split tool's drags come here too).
    UINT Drag(CFBDView& view, const FbdMouse& mouse);

    // The marquee's corners, logical points.
    CPoint marqueeFrom;
    CPoint marqueeTo;
    // A group drag: comment and element positions less the press point
    // (diagram units), then their drawn far corners and positions less the
    // logical press point.
    std::vector<CPoint> dragLists[4];
    CPoint dragMin;
    CPoint dragMax;
    // The press point, diagram units, and whether the group moved since.
    CPoint pressedAt;
    int moved = 0;
    // A selected wire taken by one segment (1 to 3) or by an end: the wire,
    // and its four route points less the press point.
    int dragWire = -1;
    int segmentDrag = 0;
    int segment = 0;
    CPoint wireOffset[4];

private:
    BOOL IsOnSelection(const CFBDView& view, CPoint diagram) const;
    void SelectOneForDrag(CFBDView& view, CPoint diagram, CPoint logical);
    void PrepareGroupDrag(CFBDView& view, CPoint diagram, CPoint logical);
    void MoveSelection(CFBDView& view, CPoint diagram, CPoint logical);
    void SelectInRect(CFBDView& view, const CRect& rect);
    // Wires (FbdSelectTool_Wires.cpp).
    BOOL PrepareSegmentDrag(const CFBDView& view, int wire, CPoint diagram, BOOL firstOnly);
    void PressWireHandles(CFBDView& view, CPoint diagram);
    UINT SegmentHoverCursor(const CFBDView& view, CPoint diagram, CPoint logical) const;
    UINT DragWireSegment(CFBDView& view, CPoint diagram, CPoint logical);
    void EndReattach(CFBDView& view);

    friend class CFBDView;
};
