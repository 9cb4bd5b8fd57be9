// An FBD station of FbdWindowFixture whose panel the tests drive with the
// mouse: the LCD's lines, clicks on the faceplate's keys and window shots.
#pragma once

#include "tests/fbd/FbdWindowFixture.h"

#include "tests/support/ImageCheck.h"

#include <string>

class FbdPanelWindowFixture : public FbdWindowFixture {
protected:
    // A line of the LCD as the panel shows it.
    std::string LcdLine(int line) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += LcdGlyphToChar(view->m_panel.Machine()->Screen().cells[LCD_COLUMNS * line + c]);
        return text;
    }
    // The client point the pointer takes over a key, at the present scroll.
    CPoint ClientOfKey(int key) const
    {
        const CPoint at = view->m_panel.Layout().m_keyPointerPoints[key];
        const CPoint scroll = view->GetScrollPosition();
        return CPoint(at.x - scroll.x, at.y - scroll.y);
    }
    void Click(int key, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            SimulateMouse(view, WM_LBUTTONDOWN, ClientOfKey(key));
            SimulateMouse(view, WM_LBUTTONUP, ClientOfKey(key));
        }
    }
    // The frame as painted now, saved under the screenshots' name.
    void Shot(const char* name)
    {
        view->Invalidate();
        AfxPumpMessages(50);
        EXPECT_TRUE(SaveWindowImage(fbdFrame, ScreenshotPath(name).c_str()));
    }
};
