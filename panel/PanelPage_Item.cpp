// An entered item of the main menu whose own page writes the store: ESC
// steps back to the list. Both station kinds' item pages share its refresh,
// top line and cursor rule.
#include "panel/CPanelMachine.h"
#include "panel/PanelPage.h"

namespace {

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

const CPanelPage& ItemPanelPage()
{
    static const ItemPage page;
    return page;
}
