// The FBD view's paint: the diagram painted off-screen in one bitmap and
// copied at the scroll position; and the connection check of a wire being
// drawn, shown as a tool tip when the pointer comes to rest on a pin.
#include "fbd/CFBDView.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "platform/CDC.h"
#include "resource.h"

// A paint reads the station's program as it stands and binds nothing: the
// view's commands bind it before they act.
void CFBDView::OnDraw(CDC* pDC)
{
    const CFBDProgram* program = GetProgram();
    if (!program)
        return;
    // The transfer that shows the progress window hides it, as on the ladder
    // side; the panel is painted by the panel code.
    if (!program->m_bPanelMode)
        DrawDiagram(pDC);
    else
        DrawPanelFace(pDC, *program);
}

FbdDiagramLayout CFBDView::CurrentLayout() const
{
    return LayoutOf(*m_pProgram);
}

FbdDiagramLayout CFBDView::LayoutOf(const CFBDProgram& program) const
{
    CRect client;
    GetClientRect(&client);
    return FbdDiagramLayout::Of(program, client.Width(), client.Height(), GetScrollPosition());
}

FbdEditorMarks CFBDView::EditorMarks() const
{
    FbdEditorMarks marks;
    marks.tool = m_nTool;
    marks.hoverItem = m_nHoverItem;
    marks.hoverPin = m_nHoverPin;
    marks.wireRubber = m_wireTool.rubber;
    marks.reattachWire = m_wireTool.reattach;
    marks.wireFrom = m_wireTool.from;
    marks.wireTo = m_wireTool.to;
    marks.marqueeFrom = m_selectTool.marqueeFrom;
    marks.marqueeTo = m_selectTool.marqueeTo;
    return marks;
}

void CFBDView::DrawDiagram(CDC* pDC)
{
    CFBDProgram* program = GetProgram();
    if (!program)
        return;
    const FbdDiagramLayout layout = LayoutOf(*program);
    const CSize size = layout.BitmapSize();
    CDC memDC;
    CBitmap bitmap;
    if (!memDC.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, size.cx, size.cy))
        return;
    CBitmap* oldBitmap = memDC.SelectObject(&bitmap);
    CFbdDiagramPainter painter(*program, layout);
    painter.Paint(&memDC, EditorMarks());
    pDC->BitBlt(layout.scrollX, layout.scrollY, size.cx, size.cy, &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(oldBitmap);
}

// While a new wire rests on a pin other than its start, a refused join
// names its reason; the text goes once the tool or the pin changes.
void CFBDView::UpdateConnectionTip(CFBDProgram& program)
{
    const CItemPinList& pins = program.m_PinList;
    if (m_nTool != FBD_TOOL_WIRE || m_nHoverPin <= 0) {
        DropConnectionTip();
        return;
    }
    if (!m_wireTool.rubber || pins.GetCount() == 0)
        return;
    int j = 0;
    for (int i = 0; i < pins.GetCount(); ++i)
        if (pins.GetAt(i).m_nId == m_nHoverPin) {
            j = i;
            break;
        }
    if (j == m_wireTool.startPin || m_wireTool.startPin < 0 || m_wireTool.startPin >= pins.GetCount())
        return;
    const CItemPin start = pins.GetAt(m_wireTool.startPin), hover = pins.GetAt(j);
    if (program.CheckConnection(start, hover, 0, 0))
        return;
    const CString text = LoadLabel(program.m_bLoopRefused ? IDS_FBD_CIRCLE_LINE
                                                              : IDS_FBD_INCOMPATIBLE);
    if (!m_wireTool.tipShown)
        m_tip.AddTool(this, text);
    m_wireTool.tipShown = 1;
}

void CFBDView::DropConnectionTip()
{
    if (!m_wireTool.tipShown)
        return;
    m_wireTool.tipShown = 0;
    m_tip.DelTool(this);
}

BOOL CFBDView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    Invalidate();
    return CScrollView::OnMouseWheel(nFlags, zDelta, pt);
}

BOOL CFBDView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}
