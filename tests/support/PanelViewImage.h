// A view's emulated front panel as the user meets it: a click on one of its
// keys, the text of one LCD line and the painted panel saved as a
// screenshot. For the ladder and the FBD views alike (both hold `m_panel`
// and `m_panelArea`).
#pragma once

#include "panel/CPanelLcd.h"
#include "panel/PanelKeys.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/GuiInput.h"
#include "tests/support/ImageCheck.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

template <class View>
CPoint PanelKeyClientPoint(View* view, int key)
{
    const CPoint at = view->m_panel.Layout().m_keyPointerPoints[key];
    const CPoint scroll = view->GetScrollPosition();
    return CPoint(at.x - scroll.x, at.y - scroll.y);
}

// A press and a release on a key; with `from`, that key pressed first and
// the button released on `key` (SEL held).
template <class View>
void ClickPanelKey(View* view, int key, int from = PANEL_KEY_NONE)
{
    SimulateMouse(view, WM_LBUTTONDOWN, PanelKeyClientPoint(view, from == PANEL_KEY_NONE ? key : from));
    SimulateMouse(view, WM_LBUTTONUP, PanelKeyClientPoint(view, key));
}

// A line of the page as the glass shows it (from the page's top line, the
// cursor drawn in).
template <class View>
std::string PanelScreenLine(View* view, int line)
{
    std::string text;
    for (int c = 0; c < LCD_COLUMNS; ++c)
        text += LcdGlyphToChar(view->m_panel.Machine()->Screen().cells[LCD_COLUMNS * line + c]);
    return text;
}

// A line of the LCD's store, from its first line.
template <class View>
std::string PanelLcdLine(View* view, int line)
{
    std::string text;
    for (int c = 0; c < LCD_COLUMNS; ++c)
        text += LcdGlyphToChar(view->m_panel.Machine()->Lcd().Cell(LCD_COLUMNS * line + c));
    return text;
}

template <class View>
void SavePanelImage(View* view, const std::string& name)
{
    CBitmap bitmap;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CRect client;
    view->GetClientRect(&client);
    const int width = std::max(int(client.Width()), int(view->m_panelArea.cx + 1));
    ASSERT_TRUE(bitmap.CreateScaledBitmap(width, view->m_panelArea.cy + 40, 1));
    dc.SelectObject(&bitmap);
    view->OnDraw(&dc);
    EXPECT_TRUE(bitmap.SavePng(ScreenshotPath(name).c_str()));
}
