// The FBD view as host of the emulated front panel: the panel's geometry
// for the station's model and its paint, with the I/O LEDs of the
// simulated or monitored controller. The painter is the panel's.
#include "fbd/CFBDView.h"

#include "fbd/CFBDProgram.h"
#include "panel/PanelPainter.h"
#include "platform/CDC.h"

#include <algorithm>

void CFBDView::BuildPanelLayout(int, int, int)
{
    if (!BindProgram())
        return;
    if (m_panelArea.cx == 0)
        m_panelArea = PanelAreaForScreen(PANEL_SCREEN_WIDTH, PANEL_SCREEN_HEIGHT);
    ::BuildPanelLayout(m_panelLayout, *m_pProgram, m_panelArea, PANEL_SCREEN_WIDTH);
    if (m_pProgram->m_bPanelMode)
        SetScrollSizes(MM_TEXT, CSize(m_panelArea.cx + 1, m_panelArea.cy + 40));
}

void CFBDView::DrawPanelFace(CDC* pDC)
{
    if (m_panelLayout.m_lcdCellRects.empty())
        BuildPanelLayout(1, 0, 0);
    CRect client;
    GetClientRect(&client);
    PanelView face;
    face.layout = &m_panelLayout;
    face.lcd = &m_panelLcd;
    face.area = m_panelArea;
    face.zulBrandGroup = IsZulBrandGroup();
    face.showCapacity = false;
    face.textBase = PanelTextBase(client.left, client.Width(), false);
    ::DrawPanel(pDC, *m_pProgram, face);
}
