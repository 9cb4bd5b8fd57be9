// What the tools share, and the element and comment tools: the lending of a
// placing tool to the wire tool over a pin, the cursors over the pages, and
// the presses that put an element or a comment box into the diagram.
#include "fbd/FbdTool.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CFBDView_Editors.h"
#include "fbd/FbdPlaceTool.h"
#include "fbd/FbdToolCursors.h"


void CFbdTool::DoubleClick(CFBDView& view, const FbdMouse& mouse)
{
    view.OpenDialogAt(mouse.diagram);
}

UINT CFbdTool::Cursor() const
{
    return IDC_ARROW;
}

UINT CFbdPlacingTool::Move(CFBDView& view, const FbdMouse& mouse)
{
    CFBDProgram& program = *view.m_pProgram;
    const CPoint d = mouse.diagram;
    view.m_nHoverItem = program.m_ItemList.HitTest(d.x, d.y);
    const int pin = program.m_PinList.FindAt(d.x, d.y);
    view.LendWireToolOverPin(pin);
    // The lending may have put another tool in hand: that one marks the point.
    UINT cursor = IDC_ARROW;
    if (auto* tool = dynamic_cast<CFbdPlacingTool*>(&view.CurrentTool()))
        cursor = tool->Hover(view, mouse, pin);
    view.Invalidate();
    return cursor;
}

// ---- element tool -----------------------------------------------------------

// The press itself tells whether it lies where an element fits; a refused
// placement ends the press.
BOOL CFbdPlaceTool::Press(CFBDView& view, const FbdMouse& mouse)
{
    armed = view.InPageArea(mouse.logical, 25, 30);
    if (!armed)
        return TRUE;
    if (view.m_pProgram->PlaceElement(view.m_nTool, mouse.diagram, view.ParameterAsk()) == FBD_PLACE_REFUSED)
        return FALSE;
    // A block's dialog takes the button's release, which would repaint.
    view.Invalidate();
    return TRUE;
}

UINT CFbdPlaceTool::Hover(CFBDView& view, const FbdMouse& mouse, int)
{
    armed = view.InPageArea(mouse.logical, 25, 30);
    return armed ? Cursor() : IDC_ARROW;
}

UINT CFbdPlaceTool::Cursor() const
{
    return kCursorElement;
}

// ---- comment tool -----------------------------------------------------------

// FALSE when nothing was added: the press then ends at once.
BOOL CFbdCommentTool::Press(CFBDView& view, const FbdMouse& mouse)
{
    if (!inPages)
        return TRUE;
    view.SetCursor(Cursor());
    CFBDElementEditors* editors = GetFBDElementEditors();
    CPoint at;
    GetCursorPos(&at);
    CString text;
    if (!editors || editors->EditComment(&view, text, at) != IDOK || text.IsEmpty())
        return FALSE;
    record.m_strText = text;
    record.m_ptPos = mouse.diagram;
    view.m_pProgram->AddComment(record);
    view.Invalidate();
    return TRUE;
}

UINT CFbdCommentTool::Hover(CFBDView& view, const FbdMouse& mouse, int)
{
    inPages = view.InPageArea(mouse.logical, 15, 10);
    return inPages ? Cursor() : IDC_ARROW;
}

UINT CFbdCommentTool::Cursor() const
{
    return kCursorComment;
}
