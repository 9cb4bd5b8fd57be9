// The split tool: a press on a plain wire cuts it into a pair of split
// points (n receives the wire, n + 1 sends it on), a press on a split point
// or on a wire that ends at one joins the pair back into one wire.
#pragma once

#include "fbd/FbdTool.h"

class CFbdSplitTool : public CFbdTool {
public:
    BOOL Press(CFBDView& view, const FbdMouse& mouse) override;
    UINT Move(CFBDView& view, const FbdMouse& mouse) override;
    // Nothing to open: the press has done its work.
    void DoubleClick(CFBDView&, const FbdMouse&) override {}
    UINT Cursor() const override;

private:
    void PressOnWire(CFBDView& view, CPoint diagram);
    void JoinPair(CFBDView& view, int sourcePinId, int targetPinId);
};
