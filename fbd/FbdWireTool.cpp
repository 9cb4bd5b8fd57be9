// The wire tool: a press on a pin starts the rubber line, a second press on
// another pin joins the two when the connection check allows it.
#include "fbd/FbdWireTool.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/FbdToolCursors.h"

namespace {

// Index of the first pin with the id, 0 when none has it.
int FirstPinIndexOf(const CFBDProgram& program, int id)
{
    const int index = program.m_PinList.FindIndexById(id);
    return index < 0 ? 0 : index;
}

} // namespace

// Either way the tool is armed again and the attempt is one undo step; an
// input that already has a source cannot start a wire.
BOOL CFbdWireTool::Press(CFBDView& view, const FbdMouse& mouse)
{
    if (view.m_nHoverPin <= 0)
        return TRUE;
    CFBDProgram& program = *view.m_pProgram;
    CItemPinList& pins = program.m_PinList;
    if (pins.GetCount() == 0)
        return TRUE;
    if (armed) {
        const int start = FirstPinIndexOf(program, view.m_nHoverPin);
        const CItemPin& pin = pins.GetAt(start);
        if (pin.m_nDirection == PIN_INPUT && pin.m_bConnected)
            return FALSE;
        startPin = start;
        rubber = 1;
        armed = 0;
        from = mouse.logical;
        return TRUE;
    }
    if (!rubber)
        return TRUE;
    const int start = startPin < pins.GetCount() ? startPin : 0;
    rubber = 0;
    armed = 1;
    program.WirePins(start, FirstPinIndexOf(program, view.m_nHoverPin));
    view.ReturnLentTool();
    view.Invalidate();
    return TRUE;
}

UINT CFbdWireTool::Hover(CFBDView& view, const FbdMouse& mouse, int pin)
{
    view.m_nHoverPin = pin > 0 ? pin : 0;
    to = mouse.logical;
    return pin <= 0 && view.InPageArea(mouse.logical, 15, 10) ? Cursor() : IDC_ARROW;
}

UINT CFbdWireTool::Cursor() const
{
    return kCursorWire;
}
