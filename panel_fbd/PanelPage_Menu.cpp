// The FBD station's main menu list. The list shows the station's lines for
// RUN or STOP and its series; Up and Down move the cursor by lines within
// the list, ESC returns to the status screen.
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdMenuPages.h"
#include "panel/PanelLabels.h"
#include "panel/PanelPage.h"

namespace {

const char* LabelOf(const CPanelMachine& m, int line)
{
    const PanelMenuLine row = m.Station().MenuLine(line);
    return m.Station().IsRunning() ? row.runLabel : row.stopLabel;
}

// The last line the cursor reaches: the last line with a label.
int LastMenuLine(const CPanelMachine& m)
{
    for (int line = m.Station().MenuLineCount() - 1; line > 0; --line)
        if (LabelOf(m, line))
            return line;
    return 0;
}

int CursorLine(const CPanelMachine& m)
{
    return m.State().m_nPanelCursor / LCD_COLUMNS;
}

// The cursor to a line, the list scrolled so that the line is shown.
void PutMenuCursor(CPanelMachine& m, int line)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.Put(m.State().m_nPanelCursor, LCD_GLYPH_BLANK);
    if (line < lcd.m_nLcdTopLine)
        lcd.m_nLcdTopLine = line;
    else if (line > lcd.m_nLcdTopLine + LCD_LINES - 1)
        lcd.m_nLcdTopLine = line - (LCD_LINES - 1);
    m.State().m_nPanelCursor = LCD_COLUMNS * line;
    lcd.Put(m.State().m_nPanelCursor, LCD_GLYPH_CURSOR);
    lcd.m_nCursorGlyph = LCD_GLYPH_CURSOR;
}

bool NotOnFirstLine(const CPanelMachine& m)
{
    return CursorLine(m) > 0;
}

bool NotOnLastLine(const CPanelMachine& m)
{
    return CursorLine(m) < LastMenuLine(m);
}

void ReturnToStatus(CPanelMachine& m)
{
    CPanelState& s = m.State();
    s.m_nPanelScreenMode = PANEL_MODE_STATUS;
    s.m_nPanelMenuItem = PANEL_ITEM_MAIN;
    s.m_nPanelEditState = PANEL_EDIT_RESET;
}

class MainMenuPage : public CPanelPage {
public:
    void Show(CPanelMachine& m) const override
    {
        CPanelState& s = m.State();
        CPanelLcd& lcd = m.Lcd();
        s.m_nPanelScreenMode = PANEL_MODE_MENU;
        s.m_nPanelMenuItem = PANEL_ITEM_MAIN;
        lcd.m_bBlockPageAtTop = 0;
        lcd.Clear();
        for (int line = 0; line <= LastMenuLine(m); ++line)
            if (const char* label = LabelOf(m, line))
                LcdPutFbdMenuText(lcd, label, m.Station().MenuLanguage(), LCD_COLUMNS * line + 1);
        int line = CursorLine(m);
        if (line > LastMenuLine(m))
            line = LastMenuLine(m);
        PutMenuCursor(m, line);
    }

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_UP, NotOnFirstLine, [](CPanelMachine& m) { PutMenuCursor(m, CursorLine(m) - 1); },
             PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, NotOnLastLine, [](CPanelMachine& m) { PutMenuCursor(m, CursorLine(m) + 1); },
             PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, nullptr, ReturnToStatus, PANEL_PAGE_STATUS},
            {PANEL_KEY_OK, IsFbdStation, FbdEnterMenuItem, PANEL_PAGE_SAME},
        };
        return rows;
    }

    // The list again (a station shown anew); a message over it stays.
    void Refresh(CPanelMachine& m) const override
    {
        if (!m.State().m_bPanelMessageShown)
            Show(m);
    }

    int TopLine(const CPanelMachine& m) const override { return m.Lcd().m_nLcdTopLine; }
    int CursorStyle(const CPanelMachine&) const override { return PANEL_CURSOR_BLOCK; }
};

} // namespace

const CPanelPage& MainMenuPanelPage()
{
    static const MainMenuPage page;
    return page;
}
