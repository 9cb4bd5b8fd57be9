// The ladder view as host of the emulated front panel: the geometry, the
// panel host over the station, the mouse, keypad and Ctrl turned into panel
// input, the tick, and the paint. The pages and the painter are the panel's.
#include "ladder/CLADView.h"

#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/StationTimers.h"
#include "resource.h"

#include <algorithm>

void CLADView::BuildPanelLayout(int, int, int)
{
    m_pProgram = GetProgram();
    if (!m_pProgram)
        return;
    ::BuildPanelLayout(m_panel.Layout(), *m_pProgram, m_panelArea, PANEL_SCREEN_WIDTH);
    if (m_pProgram->m_bPanelMode) {
        CRect client;
        GetClientRect(&client);
        if (m_rcView.Width() < client.Width())
            m_rcView = client;
        SetScrollSizes(MM_TEXT, CSize(std::max(m_rcView.Width(), m_panelArea.cx + 1),
                                      std::max(m_rcView.Height(), m_panelArea.cy + 40)));
        // The bars may have come or gone, and the client width with them.
        FitViewToClient();
        ArrangeSymbolButtons();
    }
}

namespace {

// The ladder frame's card, firmware and clear commands; Write, Read, Run
// and Stop are the rows alike on both kinds.
const PanelCommandRow<CLadderFrame> kPanelCommands[] = {
    {PANEL_COMMAND_PLC_TO_CARD, &CLadderFrame::OnCopyRelayToSd},
    {PANEL_COMMAND_CARD_TO_PLC, &CLadderFrame::OnCopySdToRelay},
    {PANEL_COMMAND_FORMAT_CARD, &CLadderFrame::OnSdFormat},
    {PANEL_COMMAND_OUTPUT_RECORD, &CLadderFrame::StartSdOutputRecord},
    {PANEL_COMMAND_FIRMWARE_UPDATE, &CLadderFrame::OnIapEnter},
    {PANEL_COMMAND_CLEAR_PROGRAM, &CLadderFrame::ClearProgramFromPanel},
};

} // namespace

void CLADView::RunPanelCommand(int command)
{
    if (RunFramePanelCommand(GetLadderFrame(), kPanelCommands, command))
        Invalidate();
}

void CLADView::AttachPanel()
{
    m_panel.AttachOnce(m_pProgram, GetDocument(), [this](int command) { RunPanelCommand(command); });
}

void CLADView::ShowPanelStatusScreen()
{
    m_pProgram = GetProgram();
    if (!m_pProgram || !m_pProgram->m_bPanelMode)
        return;
    AttachPanel();
    m_panel.CarryOut(*this, m_panel.Machine()->Refresh());
}

void CLADView::EndPanelSession()
{
    m_pProgram = GetProgram();
    if (m_pProgram && m_panel.IsAttachedTo(m_pProgram))
        m_panel.EndSession(*this);
}

void CLADView::OnPanelModeChanged()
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
    }
    FitViewToClient();
    ArrangeSymbolButtons();
    Invalidate();
}

void CLADView::SetPanelTicking(BOOL on)
{
    if (on && m_pProgram && m_pProgram->m_bPanelMode) {
        // The Write's end: the blink at its normal rate again.
        if (m_panel.IsAttachedTo(m_pProgram))
            m_panel.Machine()->ResetBlinkPeriod();
        StartPanelTicks(*this);
    } else
        StopPanelTicks(*this);
}

void CLADView::OpenPanelBlockPage(char prefix, char letter, int number)
{
    m_pProgram = GetProgram();
    if (!m_pProgram || !m_pProgram->m_bPanelMode)
        return;
    AttachPanel();
    CPanelMachine& machine = *m_panel.Machine();
    const int cursor = m_panel.Station()->OpenBlockPage(machine.Lcd(), prefix, letter, number);
    if (cursor >= 0)
        machine.PlaceCursor(cursor);
    Invalidate();
}

void CLADView::DrawPanel(CDC* pDC)
{
    // The panel is attached where the mode or the station changes.
    if (!m_pProgram || !m_panel.IsAttachedTo(m_pProgram))
        return;
    PanelView view;
    PanelScreen screen;
    m_panel.Describe(view, screen);
    view.area = m_panelArea;
    for (int n = 0; n < PANEL_ANALOG_CHANNELS; ++n)
        view.analogCursorDigit[n] = m_analogCursorDigit[n];
    view.zulBrandGroup = IsZulBrandGroup();
    view.showCapacity = m_bShowCapacity != 0;
    view.freeCapacity = m_pProgram->m_nFreeCells;
    view.textBase = PanelTextBase(m_rcView.left, m_rcView.Width(), m_pProgram->m_bFiveContact != 0);
    ::DrawPanel(pDC, *m_pProgram, view);
}

// The panel input goes to the station the view shows now.
BOOL CLADView::PanelButtonDown(CPoint point)
{
    AttachPanel();
    return m_panel.ViewButtonDown(*this, point);
}

void CLADView::PanelButtonUp(CPoint point)
{
    AttachPanel();
    m_panel.ViewButtonUp(*this, point);
}

void CLADView::OnTimer(UINT_PTR nIDEvent)
{
    m_pProgram = GetProgram();
    if (m_pProgram && m_pProgram->m_bPanelMode)
        AttachPanel();
    else
        m_panel.Detach();
    if (!m_panel.ViewTimer(*this, nIDEvent))
        CScrollView::OnTimer(nIDEvent);
}
