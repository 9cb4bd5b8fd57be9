// A view's emulated front panel as the user sees it: the text of one LCD
// line and the painted panel saved as a screenshot. For the ladder and the
// FBD views alike (both hold `m_panel` and `m_panelArea`).
#pragma once

#include "panel/CPanelLcd.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "tests/support/ImageCheck.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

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
