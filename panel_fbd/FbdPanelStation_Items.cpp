// The FBD station's item pages on the panel: their view of the station,
// the element pages drawn from the diagram.
#include "panel_fbd/FbdPanelStation.h"

#include "fbd/CFBDProgram.h"
#include "panel_fbd/FbdItemPages.h"
#include "panel_fbd/FbdPanelStation_Pages.h"

FbdItemsHost FbdPanelStation::ItemsHost()
{
    return {m_p, *this, BlockFacts(), m_systemRegisters, m_pcClock,
            [this](CPanelLcd& lcd, const CString& name, int page) {
                FbdShowElementPage(m_p, lcd, m_p.m_ItemList.FindByName(name), -1, -1, m_pcClock, page);
            }};
}

IPanelItems* FbdPanelStation::Items()
{
    if (!m_items)
        m_items = MakeFbdPanelItems(ItemsHost());
    return m_items.get();
}

int FbdPanelStation::OpenBlockPage(CPanelLcd& lcd, const CString& name, int page)
{
    return FbdOpenBlockPage(ItemsHost(), lcd, name, page);
}

void FbdPanelStation::RedisplayItemPage(CPanelLcd& lcd) { FbdRedisplayItemPage(ItemsHost(), lcd); }

void FbdPanelStation::RedrawItemPage(CPanelLcd& lcd) { FbdRedrawItemPage(ItemsHost(), lcd); }
