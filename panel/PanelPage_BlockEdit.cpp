// A block page of the two LCD editors (the function block item, and a
// block coil's page over the LCD ladder display): fields browsed with Up and
// Down, a field edited in the cells with SEL, Up and Down, stored with OK.
#include "panel/PanelPage_Parameter.h"

#include "panel/CPanelMachine.h"
#include "panel/PanelPage.h"

namespace {

// ESC on a shown page: back to the list, the cursor on the item's line.
void ReturnToList(CPanelMachine& m)
{
    CPanelState& s = m.State();
    const int item = s.m_nPanelMenuItem;
    s.m_nPanelEditState = PANEL_EDIT_NONE;
    s.m_bPanelPidArPage = 0;
    s.m_nPanelCursor = LCD_COLUMNS * (item - 1);
    if (item == PANEL_ITEM_LADDER)
        m.Lcd().m_nLcdTopLine = 0;
}

class BlockEditPage : public CPanelPage {
public:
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
        if (m.State().m_nPanelEditState == PANEL_EDIT_BLOCK_FIELD)
            return;
        m.Station().RedisplayItemPage(m.Lcd());
        m.PlaceCursor(m.State().m_nPanelCursor);
    }

    int TopLine(const CPanelMachine& m) const override
    {
        return m.State().m_nPanelMenuItem == PANEL_ITEM_LADDER ? m.Lcd().m_nLcdTopLine : 0;
    }

    int CursorStyle(const CPanelMachine& m) const override
    {
        return m.State().m_nPanelEditState == PANEL_EDIT_BLOCK_FIELD ? PANEL_CURSOR_UNDERLINE : PANEL_CURSOR_BLOCK;
    }
};

} // namespace

const CPanelPage& BlockEditPanelPage()
{
    static const BlockEditPage page;
    return page;
}
