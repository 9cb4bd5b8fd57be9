// The main menu list and the entered items. The list shows the station
// kind's lines for RUN or STOP and its series; Up and Down move the cursor
// by lines within the list, ESC returns to the status screen. An entered
// item steps back to the list with ESC.
#include "panel/CPanelMachine.h"
#include "panel/FbdMenuPages.h"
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

// ESC on an entered item: back to the list, the cursor on the item's line.
void ReturnToList(CPanelMachine& m)
{
    CPanelState& s = m.State();
    const int item = s.m_nPanelMenuItem;
    s.m_nPanelEditState = PANEL_EDIT_NONE;
    s.m_nPanelCursor = LCD_COLUMNS * (item - 1);
    if (item == PANEL_ITEM_LADDER)
        m.Lcd().m_nLcdTopLine = 0;
}

class ItemPage : public CPanelPage {
public:
    // The item's own page writes the store; the machine keeps it as it is.
    void Show(CPanelMachine&) const override {}

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_ESC, nullptr, ReturnToList, PANEL_PAGE_MAIN_MENU},
        };
        return rows;
    }

    void Refresh(CPanelMachine& m) const override
    {
        CPanelLcd& lcd = m.Lcd();
        m.Station().RedisplayItemPage(lcd);
        m.PlaceCursor(m.State().m_nPanelCursor);
    }

    void RedrawFromProgram(CPanelMachine& m) const override
    {
        m.Station().RedrawItemPage(m.Lcd());
        m.PlaceCursor(m.State().m_nPanelCursor);
    }

    int TopLine(const CPanelMachine& m) const override
    {
        const CPanelLcd& lcd = m.Lcd();
        switch (m.State().m_nPanelMenuItem) {
        case PANEL_ITEM_LADDER: return lcd.m_nLcdTopLine;
        case PANEL_ITEM_DATA_REGISTER: return lcd.m_nRegisterTopLine;
        case PANEL_ITEM_LANGUAGE: case PANEL_ITEM_NETCONFIG: case PANEL_ITEM_MAIL_DATA: return lcd.m_nListTopLine;
        default: return 0;
        }
    }

    int CursorStyle(const CPanelMachine& m) const override
    {
        switch (m.State().m_nPanelEditState) {
        case PANEL_EDIT_NONE: case PANEL_EDIT_PAGE: case PANEL_EDIT_BLOCK_KIND: return PANEL_CURSOR_BLOCK;
        case PANEL_EDIT_CONFIRM_DEL_LINE: case PANEL_EDIT_CONFIRM_CLEAR_BLOCK: return PANEL_CURSOR_NONE;
        default: return PANEL_CURSOR_UNDERLINE;
        }
    }
};

} // namespace

const CPanelPage& MainMenuPanelPage()
{
    static const MainMenuPage page;
    return page;
}

const CPanelPage& ItemPanelPage()
{
    static const ItemPage page;
    return page;
}
