// The left button on the FBD diagram: the press handed to the tool in hand,
// the simulation's value popup, and the pages' names under the mouse.
#include "fbd/CFBDView.h"

#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView_Editors.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/FbdSimPopups.h"

// A left press goes to the scroll view first, then to the panel when the bound program is in panel
// mode, and otherwise to the diagram handler. That handler shows the page under the mouse in the
// status pane, then either serves the simulation's popup or gives the press to the current tool.
// The page lookup and the conversion to diagram coordinates both start from CurrentLayout, so they
// agree on scroll, offset and zoom.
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

// Scroll and offset are in screen pixels, so they come off before the zoom is divided out: with
// zoom 2, scrollX 100 and offsetX 20, client x 40 gives (40 + 100 - 20) / 2 = 60.
CPoint CFBDView::DiagramPointOf(CPoint client) const
{
    const FbdDiagramLayout l = CurrentLayout();
    const double x = client.x + l.scrollX - l.offsetX, y = client.y + l.scrollY - l.offsetY;
    return CPoint(int(x / l.zoom), int(y / l.zoom));
}

// The name is the row number and the column letter, so the second row's third page is "2-C". Both
// comparisons are strict: a point exactly on a page border, like one outside the pages, gets an
// empty name. m_pProgram must be bound before the call.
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

// While simulating a press opens a high-speed input's value popup; in edit
// mode it goes to the tool in hand.
void CFBDView::OnDiagramLButtonDown(UINT nFlags, CPoint point)
{
    if (!BindProgram())
        return;
    CFBDProgram& program = *m_pProgram;
    const FbdMouse mouse = MouseAt(nFlags, point);
    const CString page = PageNameAt(point);
    if (CFBDFrame* frame = GetFbdFrame(); frame && !page.IsEmpty())
        frame->SetStatusPane(FBD_PANE_PAGE, page);
    if (program.m_bSimulating) {
        const int hit = program.m_ItemList.HitTest(mouse.diagram.x, mouse.diagram.y);
        const BOOL highSpeed = hit >= 0 && KindHasFlag(*program.m_ItemList.GetAt(hit), KIND_HIGH_SPEED);
        // A block that is not high-speed passes -1 with onNoBlock false, which leaves an open
        // popup as it is.
        ShowSimulationPopup(program, highSpeed ? hit : -1, hit < 0, point);
        if (highSpeed)
            MarkDocumentModified();
        return;
    }
    // Monitoring is tested first, so no tool sees the press then. The marquee restarts only if the
    // tool's Press returns nonzero.
    if (program.m_bMonitoring || !CurrentTool().Press(*this, mouse))
        return;
    ResetMarquee(point);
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

CFBDProgram::ParameterAsk CFBDView::ParameterAsk()
{
    // The callback captures this view and must not outlive it. Without installed editors it
    // answers -1 and leaves hmiNamesChanged untouched.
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
