// The FBD view's mouse outside the press: moves and button-up handed to the
// tool in hand, the clicks that drive or force operands while simulating or
// monitoring, and the double-click into an element's or a comment box's
// dialog.
#include "fbd/CFBDView.h"

#include "fbd/CCommentBox.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView_Editors.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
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
    return KindHasFlag(item, KIND_SHARED_TERMINALS) && !(program.m_nModelCode & kModelFlagDigitalAnalogInputs) &&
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

FbdMouse CFBDView::MouseAt(UINT nFlags, CPoint client) const
{
    FbdMouse mouse;
    mouse.flags = nFlags;
    mouse.client = client;
    mouse.diagram = DiagramPointOf(client);
    mouse.logical = LogicalPointOf(client);
    return mouse;
}

void CFBDView::ResetMarquee(CPoint at)
{
    m_selectTool.marqueeTo = at;
    m_selectTool.marqueeFrom = CPoint(at.x, at.y + GetScrollPosition().y);
}

// While simulating the mouse shows what a click on the operand under it
// does; in edit mode the tool in hand takes the move.
void CFBDView::OnDiagramMouseMove(UINT nFlags, CPoint point)
{
    CFBDProgram& program = *m_pProgram;
    const FbdMouse mouse = MouseAt(nFlags, point);
    if (program.m_bSimulating) {
        if (nFlags != MK_LBUTTON)
            m_nHoverItem = program.m_ItemList.HitTest(mouse.diagram.x, mouse.diagram.y);
        if (m_nHoverItem >= 0 && m_nHoverItem < program.m_ItemList.GetCount())
            if (const UINT cursor = SimulationHoverCursor(*program.m_ItemList.GetAt(m_nHoverItem)))
                SetCursor(cursor);
        return;
    }
    SetCursor(CurrentTool().Move(*this, mouse));
    UpdateConnectionTip(program);
}

void CFBDView::HoverAt(CPoint diagram)
{
    if (GetCapture() == this)
        ReleaseCapture();
    m_nHoverItem = m_pProgram->m_ItemList.HitTest(diagram.x, diagram.y);
    Invalidate();
}

// A click drives the operand under it while simulating and forces it while
// monitoring; in edit mode the tool in hand ends its gesture.
void CFBDView::OnDiagramLButtonUp(UINT nFlags, CPoint point)
{
    if (GetCapture() == this)
        ReleaseCapture();
    CFBDProgram& program = *m_pProgram;
    const FbdMouse mouse = MouseAt(nFlags, point);
    if (program.m_bSimulating && !program.m_bMonitoring)
        ToggleSimulatedElement(mouse.diagram);
    if (program.m_bMonitoring)
        ForceMonitoredElement(mouse.diagram);
    if (program.m_bMonitoring || program.m_bSimulating)
        return;
    CurrentTool().Release(*this, mouse);
    Invalidate();
    ResetMarquee(mouse.logical);
}

void CFBDView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CFBDProgram* program = BindProgram();
    if (!program || program->m_bPanelMode || program->m_bMonitoring)
        return;
    CurrentTool().DoubleClick(*this, MouseAt(nFlags, point));
}

void CFBDView::OpenDialogAt(CPoint d)
{
    CFBDProgram& program = *m_pProgram;
    ClearSelection();
    m_nHoverItem = -1;
    const int item = program.m_ItemList.HitTest(d.x, d.y);
    if (item >= 0)
        SelectItem(item);
    const int comment = program.m_CommentList.HitTest(d.x, d.y);
    if (comment >= 0)
        SelectComment(comment);
    Invalidate();
    if (m_nSelComments == 1)
        EditCommentText();
    else if (m_nSelItems == 1 && !(program.m_bSimulating && IsSimulatedInput(*program.m_ItemList.GetAt(item))))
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
