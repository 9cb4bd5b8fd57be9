// The left button on the FBD diagram in edit mode: the press of each tool,
// the simulation's value popup, and the pages' names under the mouse.
#include "fbd/CFBDView.h"

#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView_Editors.h"
#include "fbd/CItemBase.h"
#include "fbd/FbdSimPopups.h"

void CFBDView::OnLButtonDown(UINT nFlags, CPoint point)
{
    CScrollView::OnLButtonDown(nFlags, point);
    CFBDProgram* program = BindProgram();
    if (program && program->m_bPanelMode) {
        AttachPanel();
        m_panel.ViewButtonDown(*this, point, nFlags);
    }
    else if (program)
        OnDiagramLButtonDown(nFlags, point);
}

CPoint CFBDView::DiagramPointOf(CPoint client) const
{
    const FbdDiagramLayout l = CurrentLayout();
    const double x = client.x + l.scrollX - l.offsetX, y = client.y + l.scrollY - l.offsetY;
    return CPoint(int(x / l.zoom), int(y / l.zoom));
}

CString CFBDView::PageNameAt(CPoint client) const
{
    const FbdDiagramLayout l = CurrentLayout();
    const double x = client.x + l.scrollX, y = client.y + l.scrollY;
    const double pw = FBD_PAGE_WIDTH * l.zoom, ph = FBD_PAGE_HEIGHT * l.zoom;
    for (int i = 0; i < m_pProgram->m_nPagesDown; ++i) {
        if (!(l.offsetY + i * ph < y && y < l.offsetY + (i + 1) * ph))
            continue;
        for (int j = 0; j < m_pProgram->m_nPagesAcross; ++j)
            if (l.offsetX + j * pw < x && x < l.offsetX + (j + 1) * pw) {
                CString name;
                name.Format("%d-%c", i + 1, 'A' + j);
                return name;
            }
    }
    return CString();
}

void CFBDView::OnDiagramLButtonDown(UINT, CPoint point)
{
    if (!BindProgram())
        return;
    CFBDProgram& program = *m_pProgram;
    m_placeTool.lastPlace = DiagramPointOf(point);
    const CString page = PageNameAt(point);
    if (CFBDFrame* frame = GetFbdFrame(); frame && !page.IsEmpty())
        frame->SetStatusPane(FBD_PANE_PAGE, page);
    if (program.m_bSimulating) {
        const int hit = program.m_ItemList.HitTest(m_placeTool.lastPlace.x, m_placeTool.lastPlace.y);
        const BOOL highSpeed = hit >= 0 && program.m_ItemList.GetAt(hit)->m_nType == ELEM_HSINPUT;
        ShowSimulationPopup(program, highSpeed ? hit : -1, hit < 0, point);
        if (highSpeed)
            MarkDocumentModified();
        return;
    }
    if (program.m_bMonitoring)
        return;
    if (m_placeTool.placing) {
        if (IsPlaceableTool(m_nTool)) {
            // The press itself tells whether it lies where an element fits.
            m_bDragArmed = InPageArea(LogicalPointOf(point), 25, 30);
            if (m_bDragArmed && !PlaceElementAt(m_placeTool.lastPlace))
                return;
        } else if (m_nTool == FBD_TOOL_WIRE && !PressWireTool(LogicalPointOf(point))) {
            return;
        } else if (m_nTool == FBD_TOOL_COMMENT && m_bCursorSet && !PressCommentTool(m_placeTool.lastPlace)) {
            return;
        }
    } else if (m_nTool == FBD_TOOL_SELECT) {
        PressSelectTool(m_placeTool.lastPlace, LogicalPointOf(point));
    } else if (m_nTool == FBD_TOOL_SPLIT) {
        PressSplitTool(m_placeTool.lastPlace);
    }
    m_selectTool.marqueeTo = point;
    m_selectTool.marqueeFrom = CPoint(point.x, point.y + GetScrollPosition().y);
}

// A high-speed input block's value popup opens at the click; a click on no
// block closes it.
void CFBDView::ShowSimulationPopup(CFBDProgram& program, int highSpeedBlock, BOOL onNoBlock, CPoint point)
{
    CFBDSimPopups* popups = GetFBDSimPopups();
    if (!popups)
        return;
    if (highSpeedBlock >= 0) {
        ClientToScreen(&point);
        popups->OpenHighSpeedValue(*this, program, highSpeedBlock, point);
    } else if (onNoBlock) {
        popups->CloseHighSpeedValue();
    }
}

BOOL CFBDView::IsPlaceableTool(int t)
{
    return (t >= 2 && t <= 33) || t == 37 || t == 38 || t == 39 || (t >= 50 && t <= 54) ||
           (t >= 57 && t <= 64);
}

int CFBDView::FirstPinIndexOf(int id) const
{
    const int index = m_pProgram->m_PinList.FindIndexById(id);
    return index < 0 ? 0 : index;
}

// The first press on a pin starts the rubber line, the second joins the two
// pins when the connection check allows it. Either way the tool is armed
// again and the attempt is one undo step.
BOOL CFBDView::PressWireTool(CPoint logical)
{
    if (m_nHoverPin <= 0)
        return TRUE;
    CItemPinList& pins = m_pProgram->m_PinList;
    if (pins.GetCount() == 0)
        return TRUE;
    if (m_wireTool.armed) {
        const int start = FirstPinIndexOf(m_nHoverPin);
        const CItemPin& pin = pins.GetAt(start);
        // An input that already has a source cannot start a wire.
        if (pin.m_nDirection == PIN_INPUT && pin.m_bConnected)
            return FALSE;
        m_wireTool.startPin = start;
        m_wireTool.rubber = 1;
        m_wireTool.armed = 0;
        m_wireTool.from = logical;
        return TRUE;
    }
    if (!m_wireTool.rubber)
        return TRUE;
    const int start = m_wireTool.startPin < pins.GetCount() ? m_wireTool.startPin : 0;
    m_wireTool.rubber = 0;
    m_wireTool.armed = 1;
    m_pProgram->WirePins(start, FirstPinIndexOf(m_nHoverPin));
    if (m_bToolOneShot) {
        m_nTool = m_nPrevTool;
        m_bToolOneShot = 0;
    }
    Invalidate();
    return TRUE;
}

// The element goes in through the program's placing door; the block's
// dialog, when one is installed, asks for its parameters.
BOOL CFBDView::PlaceElementAt(CPoint at)
{
    return m_pProgram->PlaceElement(m_nTool, at, ParameterAsk()) != FBD_PLACE_REFUSED;
}

CFBDProgram::ParameterAsk CFBDView::ParameterAsk()
{
    return [this](CItemBase& element, BOOL placing, BOOL& hmiNamesChanged) {
        CFBDElementEditors* editors = GetFBDElementEditors();
        if (!editors)
            return -1;
        FbdElementEditRequest request;
        request.program = m_pProgram;
        request.view = this;
        request.element = &element;
        request.placing = placing;
        const int answer = editors->EditElement(this, request);
        hmiNamesChanged = request.hmiNamesChanged;
        return answer;
    };
}
