// The ladder view as host of the emulated front panel: its geometry, its
// LCD cell store, the pages refreshed while the station runs, the painting
// and the keys shown pressed under the mouse. The pages and the painter are
// the panel's; the view passes them its station and its state.
#include "ladder/CLADView.h"

#include "ladder/CLadderProgram.h"
#include "panel/CLadderPanel.h"
#include "panel/PanelPainter.h"
#include "resource.h"

#include <algorithm>

void CLADView::BuildPanelLayout(int, int, int)
{
    m_pProgram = GetProgram();
    if (!m_pProgram)
        return;
    ::BuildPanelLayout(m_panelLayout, *m_pProgram, m_panelArea, PANEL_SCREEN_WIDTH);
    if (m_pProgram->m_bPanelMode) {
        CRect client;
        GetClientRect(&client);
        if (m_rcView.Width() < client.Width())
            m_rcView = client;
        SetScrollSizes(MM_TEXT, CSize(std::max(m_rcView.Width(), m_panelArea.cx + 1),
                                      std::max(m_rcView.Height(), m_panelArea.cy + 40)));
    }
}

void CLADView::ShowPanelStatusScreen()
{
    m_pProgram = GetProgram();
    if (!m_pProgram)
        return;
    CLadderPanel(*m_pProgram, m_panelLcd).LcdShowStatusScreen();
    m_panelLcd.m_nCursorGlyph = m_panelLcd.Cell(m_pProgram->m_nPanelCursor);
}

void CLADView::OnPanelModeChanged()
{
    BuildPanelLayout(1, 0, 0);
    if (m_pProgram && m_pProgram->m_bPanelMode)
        ShowPanelStatusScreen();
    Invalidate();
}

void CLADView::OpenPanelBlockPage(char prefix, char letter, int number)
{
    m_pProgram = GetProgram();
    if (!m_pProgram)
        return;
    CLadderProgram& p = *m_pProgram;
    p.m_nPanelScreenMode = PANEL_MODE_MENU;
    p.m_nPanelMenuItem = PANEL_ITEM_FUN_BLOCK;
    p.m_nPanelEditState = PANEL_EDIT_PAGE;
    p.m_bPanelPidArPage = 0;
    m_panelLcd.ClearRange(0, LCD_PAGE_CELLS);
    m_panelLcd.m_nLcdTopLine = 0;
    m_panelLcd.m_bBlockPageAtTop = 1;
    CLadderPanel(p, m_panelLcd).LcdShowFunctionBlockPage(prefix, letter, number);
    p.m_nPanelCursor = 2 * LCD_COLUMNS + 13;
    m_panelLcd.m_nCursorGlyph = m_panelLcd.Cell(p.m_nPanelCursor);
    Invalidate();
}

// While the station runs, the open block page and the status screen show
// fresh values at every paint.
void CLADView::RefreshLivePanelPages()
{
    CLadderProgram& p = *m_pProgram;
    CLadderPanel panel(p, m_panelLcd);
    const bool blockPage = p.m_nPanelScreenMode == PANEL_MODE_MENU
                           && (p.m_nPanelMenuItem == PANEL_ITEM_FUN_BLOCK
                               || (p.m_nPanelMenuItem == PANEL_ITEM_LADDER && p.m_nPanelEditState == PANEL_EDIT_PAGE));
    if (blockPage) {
        m_panelLcd.Put(p.m_nPanelCursor, m_panelLcd.m_nCursorGlyph);
        panel.RedisplayBlockPage();
        m_panelLcd.m_nCursorGlyph = m_panelLcd.Cell(p.m_nPanelCursor);
        return;
    }
    if (!p.m_bPanelHmiFieldMode && p.m_nPanelScreenMode == PANEL_MODE_STATUS && p.m_nActiveHmiScreens == 0
        && p.m_nPanelStatusPage >= 0 && p.m_nPanelStatusPage <= 8)
        panel.LcdShowStatusScreen();
}

void CLADView::DrawPanel(CDC* pDC)
{
    if (!m_pProgram)
        return;
    // The diagram's "..." buttons have no place on the panel.
    for (CButton* button : m_symbolButtons)
        if (button && button->IsWindowVisible())
            button->ShowWindow(SW_HIDE);
    if (m_pProgram->m_bSimulating || m_pProgram->m_bMonitoring)
        RefreshLivePanelPages();
    CRect client;
    GetClientRect(&client);
    if (client.Width() > m_rcView.Width())
        m_rcView = client;
    PanelView view;
    view.layout = &m_panelLayout;
    view.lcd = &m_panelLcd;
    view.area = m_panelArea;
    view.blinkOn = m_bBlinkPhase;
    view.keyDown = m_bKeyDown;
    view.pressedKey = m_nPressedKey;
    view.pressedAnalogButton = m_nPressedAnalogButton;
    for (int n = 0; n < PANEL_ANALOG_CHANNELS; ++n)
        view.analogCursorDigit[n] = m_analogCursorDigit[n];
    view.zulBrandGroup = IsZulBrandGroup();
    view.showCapacity = m_bShowCapacity != 0;
    view.freeCapacity = m_pProgram->m_nFreeCells;
    view.textBase = PanelTextBase(m_rcView.left, m_rcView.Width(), m_pProgram->m_bFiveContact != 0);
    ::DrawPanel(pDC, *m_pProgram, view);
}

BOOL CLADView::PanelButtonDown(CPoint point)
{
    const CPoint scroll = GetScrollPosition();
    const CPoint at(point.x + scroll.x, point.y + scroll.y);
    const int key = HitTestPanelKey(m_panelLayout, at);
    for (int n = 0; n < m_panelLayout.m_nAnalogChannels; ++n)
        for (int b = 0; b < PANEL_ANALOG_BUTTONS; ++b)
            if (m_panelLayout.m_analogButtonRects[n][b].PtInRect(at))
                m_nPressedAnalogButton = 3 * n + b;
    if (key == PANEL_KEY_NONE && m_nPressedAnalogButton < 0)
        return FALSE;
    m_bKeyDown = key != PANEL_KEY_NONE;
    m_nPressedKey = key;
    SetCapture();
    Invalidate();
    return TRUE;
}

void CLADView::PanelButtonUp()
{
    if (!m_bKeyDown && m_nPressedAnalogButton < 0)
        return;
    m_bKeyDown = 0;
    m_nPressedKey = PANEL_KEY_NONE;
    m_nPressedAnalogButton = -1;
    ReleaseCapture();
    Invalidate();
}
