// The tools of the FBD diagram as objects: the view hands each mouse and key
// event of edit mode to the tool in hand, which keeps the state of its own
// gesture. What several tools share (the selection, the mark under the
// mouse, the program shown) stays on the view.
#pragma once

#include "platform/CRect.h"
#include "platform/Types.h"

class CFBDView;

// One mouse event in the three coordinates the tools work in.
struct FbdMouse {
    UINT flags = 0;
    CPoint client;  // client point
    CPoint diagram; // diagram units
    CPoint logical; // client point plus the scroll position
};

class CFbdTool {
public:
    virtual ~CFbdTool() = default;
    // A left press on the diagram. FALSE when the press ends at once: the
    // view then does not start a marquee from it.
    virtual BOOL Press(CFBDView& view, const FbdMouse& mouse) = 0;
    // The mouse moved over the diagram; answers the cursor to show.
    virtual UINT Move(CFBDView& view, const FbdMouse& mouse) = 0;
    virtual void Release(CFBDView&, const FbdMouse&) {}
    // A double-click opens the dialog of what lies under the mouse.
    virtual void DoubleClick(CFBDView& view, const FbdMouse& mouse);
    // A key the tool takes; FALSE leaves it to the view.
    virtual BOOL Key(CFBDView&, UINT) { return FALSE; }
    // Nothing under way any more: what the tool has when put down.
    virtual void Cancel() {}
    // The cursor of the tool over the pages.
    virtual UINT Cursor() const;
};

// The tools a press of which puts something into the diagram (an element,
// a comment box, a wire). Over a pin an element or comment tool lends
// itself to the wire tool for one wire.
class CFbdPlacingTool : public CFbdTool {
public:
    UINT Move(CFBDView& view, const FbdMouse& mouse) override;
    // The cursor and marks of the tool over a point off or on a pin (its
    // id, 0 or less when none).
    virtual UINT Hover(CFBDView& view, const FbdMouse& mouse, int pin) = 0;
};
