// The FBD station's item pages on the panel: a block's parameter page opened
// and kept current, the clock page and the data register values followed
// while they are shown.
#include "panel_fbd/FbdPanelStation.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "panel_fbd/FbdClockPages.h"
#include "panel_fbd/FbdPanelStation_Pages.h"

#include <cstring>

namespace {

// The label of the entered item in the menu the station shows now.
const char* EnteredItemLabel(const IPanelStation& station, const CPanelState& s)
{
    if (s.m_nPanelScreenMode != PANEL_MODE_MENU || s.m_nPanelMenuItem == PANEL_ITEM_MAIN)
        return "";
    const PanelMenuLine line = station.MenuLine(s.m_nPanelMenuItem - 1);
    const char* label = station.IsRunning() ? line.runLabel : line.stopLabel;
    return label ? label : "";
}

// A field of the page being stepped or typed keeps what the keys wrote.
bool EditingAField(const CPanelState& s)
{
    return s.m_nPanelEditState == PANEL_EDIT_FIELD || s.m_nPanelEditState == PANEL_EDIT_VALUE;
}

} // namespace

int FbdPanelStation::OpenBlockPage(CPanelLcd& lcd, const CString& name, int page)
{
    const CItemBase* e = m_p.m_ItemList.FindByName(name);
    if (!e)
        return -1;
    m_p.m_nPanelScreenMode = PANEL_MODE_MENU;
    m_p.m_nPanelMenuItem = PANEL_ITEM_FUN_BLOCK;
    m_p.m_nPanelEditState = PANEL_EDIT_PAGE;
    m_p.m_strPanelElement = name;
    lcd.m_nLcdTopLine = 0;
    lcd.m_bBlockPageAtTop = 1;
    m_marks.blockPage = page;
    m_p.m_nPanelCursor = 0;
    FbdShowElementPage(m_p, lcd, e, -1, -1, m_pcClock, page);
    return m_p.m_nPanelCursor;
}

void FbdPanelStation::RedisplayItemPage(CPanelLcd& lcd)
{
    if (!EditingAField(m_p))
        RedrawItemPage(lcd);
}

void FbdPanelStation::RedrawItemPage(CPanelLcd& lcd)
{
    const char* label = EnteredItemLabel(*this, m_p);
    if (m_p.m_nPanelMenuItem == PANEL_ITEM_FUN_BLOCK && m_p.m_nPanelScreenMode == PANEL_MODE_MENU) {
        const CItemBase* e = m_p.m_ItemList.FindByName(m_p.m_strPanelElement);
        // Live values, or the program a Read or an Undo changed.
        if (e)
            FbdShowElementPage(m_p, lcd, e, -1, -1, m_pcClock, m_marks.blockPage);
    } else if (std::strcmp(label, "SET RTC") == 0) {
        FbdShowRtcSetPage(m_p, lcd, m_pcClock);
    } else if (std::strcmp(label, "DATA REGISTER") == 0) {
        FbdRefreshDataRegisterValues(BlockFacts(), lcd, m_systemRegisters);
    }
}
