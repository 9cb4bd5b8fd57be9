// The FBD view as host of the emulated front panel: the panel's geometry
// for the station's model, the panel host over the station, its input, its
// tick and its paint. The pages and the painter are the panel's.
#include "fbd/CFBDView.h"

#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "platform/CDC.h"

#include <algorithm>

void CFBDView::BuildPanelLayout(int, int, int)
{
    if (BindProgram())
        LayOutPanel();
}

void CFBDView::LayOutPanel()
{
    if (m_panelArea.cx == 0)
        m_panelArea = PanelAreaForScreen(PANEL_SCREEN_WIDTH, PANEL_SCREEN_HEIGHT);
    ::BuildPanelLayout(m_panel.Layout(), *m_pProgram, m_panelArea, PANEL_SCREEN_WIDTH, FBD_LCD_SHAPE);
    if (m_pProgram->m_bPanelMode)
        SetScrollSizes(MM_TEXT, CSize(m_panelArea.cx + 1, m_panelArea.cy + 40));
}

namespace {

// The FBD frame's card and firmware commands; Write, Read, Run and Stop
// are the rows alike on both kinds.
const PanelCommandRow<CFBDFrame> kPanelCommands[] = {
    {PANEL_COMMAND_PLC_TO_CARD, &CFBDFrame::OnRelayToSD},
    {PANEL_COMMAND_CARD_TO_PLC, &CFBDFrame::OnSDToRelay},
    {PANEL_COMMAND_FORMAT_CARD, &CFBDFrame::OnSDFormat},
    {PANEL_COMMAND_OUTPUT_RECORD, &CFBDFrame::OnSDOutputRecord},
    {PANEL_COMMAND_FIRMWARE_UPDATE, &CFBDFrame::OnIAPEnter},
};

} // namespace

void CFBDView::RunPanelCommand(int command)
{
    if (RunFramePanelCommand(GetFbdFrame(), kPanelCommands, command))
        Invalidate();
}

void CFBDView::AttachPanel()
{
    m_panel.AttachOnce(m_pProgram, GetDocument(), [this](int command) { RunPanelCommand(command); });
    m_panel.SetHandPointer(true);
}

void CFBDView::OpenPanelBlockPage(const CString& name)
{
    if (!BindProgram() || !m_pProgram->m_bPanelMode)
        return;
    AttachPanel();
    CPanelMachine& machine = *m_panel.Machine();
    const int cursor = m_panel.Station()->OpenBlockPage(machine.Lcd(), name);
    if (cursor >= 0)
        machine.PlaceCursor(cursor);
    Invalidate();
}

void CFBDView::EndPanelSession()
{
    CFBDProgram* program = BindProgram();
    if (program && m_panel.IsAttachedTo(program))
        m_panel.EndSession(*this);
}

void CFBDView::OnPanelModeChanged()
{
    BuildPanelLayout(1, 0, 0);
    // The panel left, or a simulation or the monitor started or stopped.
    EndPanelSession();
    if (m_pProgram && m_pProgram->m_bPanelMode) {
        AttachPanel();
        m_panel.Machine()->Show();
        StartPanelTicks(*this);
    } else {
        StopPanelTicks(*this);
        m_panel.Detach();
        SizeScrollingToDiagram();
    }
    Invalidate();
}

// The face of a program already in panel mode, ready before it is painted.
void CFBDView::PreparePanelFace()
{
    LayOutPanel();
    AttachPanel();
}

void CFBDView::DrawPanelFace(CDC* pDC, const CFBDProgram& program)
{
    CRect client;
    GetClientRect(&client);
    // The diagram painted before leaves its paper and margin behind.
    CRect clip;
    pDC->GetClipBox(&clip);
    pDC->FillSolidRect(clip, RGB(255, 255, 255));
    PanelView face;
    PanelScreen screen;
    m_panel.Describe(face, screen);
    face.area = m_panelArea;
    face.zulBrandGroup = IsZulBrandGroup();
    face.showCapacity = false;
    face.textBase = PanelTextBase(client.left, client.Width(), false);
    ::DrawPanel(pDC, program, face);
}

void CFBDView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CFBDProgram* program = BindProgram();
    if (program && program->m_bPanelMode)
        AttachPanel();
    if (program && program->m_bPanelMode && m_panel.ViewKeyDown(*this, nChar))
        return;
    // On the diagram the tool in hand may take the key.
    if (program && !program->m_bPanelMode && IsEditable() && CurrentTool().Key(*this, nChar))
        return;
    CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CFBDView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CFBDProgram* program = BindProgram();
    if (program && program->m_bPanelMode)
        m_panel.ViewKeyUp(*this, nChar);
    CScrollView::OnKeyUp(nChar, nRepCnt, nFlags);
}

// The panel input goes to the station the view shows now.
void CFBDView::OnTimer(UINT_PTR nIDEvent)
{
    CFBDProgram* program = BindProgram();
    if (program && program->m_bPanelMode)
        AttachPanel();
    else
        m_panel.Detach();
    if (!m_panel.ViewTimer(*this, nIDEvent))
        CScrollView::OnTimer(nIDEvent);
}
