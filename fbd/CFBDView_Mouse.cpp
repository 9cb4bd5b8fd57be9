// The FBD view's mouse outside the press: the hover marks and the one-shot
// wire tool over pins, the rubber line of a wire being drawn, the marquee,
// the end of a selection drag, and the double-click into an element's or a
// comment box's dialog.
#include "fbd/CFBDView.h"

#include "fbd/CCommentBox.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView_Editors.h"
#include "fbd/CItemBase.h"
#include "fbd/FbdToolCursors.h"
#include "fbd/KindTable.h"

namespace {

// Hands over the operands a click drives in the running diagram.
const UINT kCursorToggle = 221;
const UINT kCursorHighSpeed = 565;

// The cursor over each kind while simulating; 0 keeps the one shown.
UINT SimulationHoverCursor(const CItemBase& item)
{
    static const KindRow<UINT> kCursors[] = {
        {ELEM_INPUT, kCursorToggle},   {ELEM_JINPUT, kCursorToggle},  {ELEM_XINPUT, kCursorToggle},
        {ELEM_MARKER, kCursorToggle},  {ELEM_NMARKER, kCursorToggle}, {ELEM_HSINPUT, kCursorHighSpeed},
    };
    static const KindTable<UINT> kByType(kCursors);
    return kByType[item.m_nType];
}

// An operand a block writes (its input is wired) follows that block: a
// click does not turn it over.
bool IsDrivenByBlock(const CFBDProgram& program, const CItemBase& item)
{
    for (int i = 0; i < program.m_PinList.GetCount(); ++i) {
        const CItemPin& pin = program.m_PinList.GetAt(i);
        if (pin.m_strElemName == item.m_strName && pin.m_nDirection == PIN_INPUT && pin.m_bConnected)
            return true;
    }
    return false;
}

// Inputs a click drives while simulating: their dialog stays shut then.
bool IsSimulatedInput(const CItemBase& item)
{
    static const KindRow<bool> kInputs[] = {
        {ELEM_INPUT, true},  {ELEM_JINPUT, true}, {ELEM_XINPUT, true}, {ELEM_AINPUT, true}, {ELEM_HSINPUT, true},
        {ELEM_ZINPUT, true}, {ELEM_VINPUT, true}, {ELEM_AT, true},     {ELEM_NAINPUT, true},
    };
    static const KindTable<bool> kByType(kInputs);
    return kByType[item.m_nType];
}

// What a click on an element does while simulating: its value turns over,
// and for the bit operands the status image entry of its number follows
// (slot -1: no entry).
struct ClickToggle {
    int type;
    int slot;
};

const ClickToggle kClickToggles[] = {
    {ELEM_INPUT, STATUS_I},  {ELEM_XINPUT, STATUS_X}, {ELEM_MARKER, STATUS_M},
    {ELEM_JINPUT, STATUS_J}, {ELEM_NMARKER, STATUS_N}, {ELEM_ZINPUT, STATUS_Z},
    {ELEM_AQ, -1},           {ELEM_DR, -1},           {ELEM_NAQ, -1},
};

// Inputs 7, 8, 11 and 12 are analog-only on models without this flag.
const int kModelFlagDigitalAnalogInputs = 0x10;

bool IsAnalogOnlyInput(const CFBDProgram& program, const CItemBase& item, int number)
{
    return item.m_nType == ELEM_INPUT && !(program.m_nModelCode & kModelFlagDigitalAnalogInputs) &&
           (number == 7 || number == 8 || number == 11 || number == 12);
}

} // namespace

// A click on an input or bit operand of the simulated diagram turns it over.
void CFBDView::ToggleSimulatedElement(CPoint d)
{
    CFBDProgram& program = *m_pProgram;
    const int hit = program.m_ItemList.HitTest(d.x, d.y);
    if (hit < 0)
        return;
    CItemBase& item = *program.m_ItemList.GetAt(hit);
    for (const ClickToggle& row : kClickToggles) {
        if (row.type != item.m_nType)
            continue;
        const int number = CFBDProgram::HexStringToInt(item.m_strName.Right(2));
        if (IsAnalogOnlyInput(program, item, number) || IsDrivenByBlock(program, item))
            return;
        const int value = !item.m_nValue;
        CFBDFrame* frame = GetFbdFrame();
        if (!frame || !frame->SetSimulatedValue(hit, value)) {
            item.m_nPrevValue = item.m_nValue;
            item.m_nValue = value;
        }
        const int entry = row.slot + number - 1;
        if (row.slot >= 0 && number >= 1 && entry < STATUS_IMAGE_SIZE)
            program.m_StatusImage[entry] = item.m_nValue;
        Invalidate();
        return;
    }
}

// An operand a block drives follows the controller's program: no force.
void CFBDView::ForceMonitoredElement(CPoint d)
{
    const int hit = m_pProgram->m_ItemList.HitTest(d.x, d.y);
    if (hit < 0 || IsDrivenByBlock(*m_pProgram, *m_pProgram->m_ItemList.GetAt(hit)))
        return;
    if (CFBDFrame* frame = GetFbdFrame())
        frame->PressMonitoredElement(hit);
}

void CFBDView::OnMouseMove(UINT nFlags, CPoint point)
{
    CScrollView::OnMouseMove(nFlags, point);
    CFBDProgram* program = BindProgram();
    if (program && program->m_bPanelMode) {
        AttachPanel();
        m_panel.ViewMouseMove(*this, point);
    }
    // A monitored diagram is read-only: the mouse marks nothing.
    else if (program && !program->m_bMonitoring)
        OnDiagramMouseMove(nFlags, point);
}

void CFBDView::OnLButtonUp(UINT nFlags, CPoint point)
{
    CScrollView::OnLButtonUp(nFlags, point);
    CFBDProgram* program = BindProgram();
    if (program && program->m_bPanelMode) {
        AttachPanel();
        m_panel.ViewButtonUp(*this, point);
    }
    else if (program)
        OnDiagramLButtonUp(nFlags, point);
}

CPoint CFBDView::LogicalPointOf(CPoint client) const
{
    const CPoint scroll = GetScrollPosition();
    return CPoint(client.x + scroll.x, client.y + scroll.y);
}

BOOL CFBDView::InPageArea(CPoint logical, int right, int bottom) const
{
    const FbdDiagramLayout l = CurrentLayout();
    return logical.x >= l.offsetX && logical.y >= l.offsetY &&
           logical.x < l.offsetX + l.width - right && logical.y < l.offsetY + l.height - bottom;
}

void CFBDView::OnDiagramMouseMove(UINT nFlags, CPoint point)
{
    CFBDProgram& program = *m_pProgram;
    const CPoint diagram = DiagramPointOf(point), logical = LogicalPointOf(point);
    if (program.m_bSimulating) {
        if (nFlags != MK_LBUTTON)
            m_nHoverItem = program.m_ItemList.HitTest(diagram.x, diagram.y);
        if (m_nHoverItem >= 0 && m_nHoverItem < program.m_ItemList.GetCount())
            if (const UINT cursor = SimulationHoverCursor(*program.m_ItemList.GetAt(m_nHoverItem)))
                SetCursor(cursor);
        return;
    }
    UINT cursor = IDC_ARROW;
    if (m_placeTool.placing)
        cursor = MoveWithPlacingTool(diagram, logical);
    else if (nFlags == MK_LBUTTON)
        cursor = MoveWithButton(point, diagram, logical);
    else
        cursor = Hover(diagram, logical);
    SetCursor(cursor);
}

// Over a pin an element or comment tool lends itself to the wire tool for
// one wire; off the pin, with no wire started, it comes back.
UINT CFBDView::MoveWithPlacingTool(CPoint diagram, CPoint logical)
{
    CFBDProgram& program = *m_pProgram;
    m_nHoverItem = program.m_ItemList.HitTest(diagram.x, diagram.y);
    const int pin = program.m_PinList.FindAt(diagram.x, diagram.y);
    if (m_wireTool.armed && !m_wireTool.rubber && m_bToolOneShot) {
        m_nTool = m_nPrevTool;
        m_bToolOneShot = 0;
        m_nHoverPin = -1;
    }
    if (pin > 0 && !m_bToolOneShot && m_nTool != FBD_TOOL_WIRE) {
        m_nHoverPin = pin;
        m_nPrevTool = m_nTool;
        m_bToolOneShot = 1;
        m_nTool = FBD_TOOL_WIRE;
    }
    UINT cursor = IDC_ARROW;
    if (m_nTool == FBD_TOOL_WIRE) {
        m_nHoverPin = pin > 0 ? pin : 0;
        if (pin <= 0 && InPageArea(logical, 15, 10))
            cursor = kCursorWire;
        m_wireTool.to = logical;
    } else if (IsPlaceableTool(m_nTool)) {
        m_bDragArmed = InPageArea(logical, 25, 30);
        cursor = m_bDragArmed ? kCursorElement : IDC_ARROW;
    } else if (m_nTool == FBD_TOOL_COMMENT) {
        m_bCursorSet = InPageArea(logical, 15, 10);
        cursor = m_bCursorSet ? kCursorComment : IDC_ARROW;
    }
    Invalidate();
    return cursor;
}

// A drag: the mouse stays with the view until the button goes up.
UINT CFBDView::MoveWithButton(CPoint client, CPoint diagram, CPoint logical)
{
    SetCapture();
    m_nHoverItem = -1;
    if (m_nSelItems > 0 || m_nSelComments > 0) {
        MoveSelection(diagram, logical);
        return IDC_ARROW;
    }
    if (m_bDragWireSeg)
        return DragWireSegment(diagram, logical);
    if (m_wireTool.reattach) {
        m_wireTool.to = logical;
        const int pin = m_pProgram->m_PinList.FindAt(diagram.x, diagram.y);
        m_nHoverPin = pin > 0 ? pin : -1;
    } else {
        m_selectTool.marqueeTo = client;
    }
    Invalidate();
    return IDC_ARROW;
}

UINT CFBDView::Hover(CPoint diagram, CPoint logical)
{
    if (GetCapture() == this)
        ReleaseCapture();
    m_nHoverItem = m_pProgram->m_ItemList.HitTest(diagram.x, diagram.y);
    UINT cursor = m_nTool == FBD_TOOL_SPLIT && InPageArea(logical, 15, 10) ? kCursorSplit : IDC_ARROW;
    if (m_nTool != FBD_TOOL_SPLIT && m_nSelWires > 0 && m_nSelItems == 0 && m_nSelComments == 0)
        cursor = SegmentHoverCursor(diagram, logical);
    Invalidate();
    return cursor;
}

void CFBDView::OnDiagramLButtonUp(UINT, CPoint point)
{
    if (GetCapture() == this)
        ReleaseCapture();
    CFBDProgram& program = *m_pProgram;
    const CPoint diagram = DiagramPointOf(point), logical = LogicalPointOf(point);
    if (program.m_bSimulating && !program.m_bMonitoring)
        ToggleSimulatedElement(diagram);
    if (program.m_bMonitoring)
        ForceMonitoredElement(diagram);
    if (program.m_bMonitoring || program.m_bSimulating)
        return;
    if (!m_placeTool.placing && m_nTool != FBD_TOOL_SPLIT)
        EndEditGesture(diagram);
    Invalidate();
    // No marquee stays drawn.
    m_selectTool.marqueeTo = logical;
    m_selectTool.marqueeFrom = CPoint(logical.x, logical.y + GetScrollPosition().y);
}

void CFBDView::EndEditGesture(CPoint diagram)
{
    if (m_bMoved) {
        // A drag that ends where it began changed nothing.
        if (diagram != m_placeTool.lastPlace) {
            m_pProgram->CommitEdit();
        }
        m_bMoved = 0;
    } else if (m_bDragWireSeg) {
        // Even a segment dropped where it was is one undo step.
        m_bDragWireSeg = 0;
        m_nDragWireSegment = 0;
        m_pProgram->CommitEdit();
    } else if (m_wireTool.reattach) {
        EndReattach();
    } else {
        m_ptMoveLast = diagram;
        if (m_ptMoveLast != m_ptButtonDown) {
            CRect rect(m_ptButtonDown.x, m_ptButtonDown.y, m_ptMoveLast.x, m_ptMoveLast.y);
            rect.NormalizeRect();
            SelectInRect(rect);
        }
    }
}

// A marquee only adds to the selection.
void CFBDView::SelectInRect(const CRect& rect)
{
    CFBDProgram& program = *m_pProgram;
    for (int i = 0; i < program.m_ItemList.GetCount(); ++i) {
        CItemBase& item = *program.m_ItemList.GetAt(i);
        if (item.m_bSelected || !item.IntersectsRect(rect))
            continue;
        item.m_bSelected = 1;
        m_selItems.push_back(i);
        ++m_nSelItems;
        m_bHasSelection = 1;
    }
    for (int i = 0; i < program.m_CommentList.GetCount(); ++i) {
        CCommentBox& box = program.m_CommentList.GetAt(i);
        if (box.m_bSelected || !box.IntersectsRect(rect))
            continue;
        box.m_bSelected = 1;
        m_selComments.push_back(i);
        ++m_nSelComments;
        m_bHasSelection = 1;
    }
    const CItemPinList pins = program.m_PinList;
    for (int i = 0; i < program.m_WireList.GetCount(); ++i) {
        CWire& wire = program.m_WireList.GetAt(i);
        if (wire.m_bSelected || !wire.IsInsideRect(rect, pins))
            continue;
        wire.m_bSelected = 1;
        m_selWires.push_back(i);
        ++m_nSelWires;
        m_bHasSelection = 1;
    }
}

// The double-click makes what lies under the mouse the whole selection and
// opens its dialog; a comment box wins over an element beneath it.
void CFBDView::OnLButtonDblClk(UINT, CPoint point)
{
    CFBDProgram* program = BindProgram();
    if (!program || program->m_bPanelMode || program->m_bMonitoring || m_nTool == FBD_TOOL_SPLIT)
        return;
    const CPoint d = DiagramPointOf(point);
    ClearSelection();
    m_nHoverItem = -1;
    const int item = program->m_ItemList.HitTest(d.x, d.y);
    if (item >= 0) {
        program->m_ItemList.GetAt(item)->m_bSelected = 1;
        m_selItems.push_back(item);
        m_nSelItems = 1;
        m_bHasSelection = 1;
    }
    const int comment = program->m_CommentList.HitTest(d.x, d.y);
    if (comment >= 0) {
        program->m_CommentList.GetAt(comment).m_bSelected = 1;
        m_selComments.push_back(comment);
        m_nSelComments = 1;
        m_bHasSelection = 1;
    }
    Invalidate();
    if (m_nSelComments == 1)
        EditCommentText();
    else if (m_nSelItems == 1 && !(program->m_bSimulating && IsSimulatedInput(*program->m_ItemList.GetAt(item))))
        EditElementProperties(m_selItems.front());
}

void CFBDView::EditElementProperties(int index)
{
    if (GetFBDElementEditors() && m_pProgram && m_pProgram->EditParameters(index, ParameterAsk()))
        Invalidate();
}

void CFBDView::EditCommentText()
{
    CFBDElementEditors* editors = GetFBDElementEditors();
    if (!editors || m_selComments.empty())
        return;
    const int index = m_selComments.front();
    CPoint at;
    GetCursorPos(&at);
    CString text = m_pProgram->m_CommentList.GetAt(index).m_strText;
    if (editors->EditComment(this, text, at) == IDOK && m_pProgram->SetCommentText(index, text))
        Invalidate();
}
