// Up and Down released with SEL held do nothing on most item pages of a
// ladder station: a slide from SEL onto an arrow is no step there. The
// pages that do act on it (the data register list pages by four lines; the
// system settings, the initial display, the card questions and the network
// I/O, Modbus and mail pages step as without the hold) have no row.
#include "panel/PanelItemPages.h"

namespace {

enum When : int { EITHER, STOP_ONLY, RUN_ONLY };

struct HeldIdleRow {
    int item;
    When when;
    bool hx5Only;
};

const HeldIdleRow kHeldIdle[] = {
    {PANEL_ITEM_RUN_STOP, EITHER, false},   {PANEL_ITEM_CLEAR_PROG, EITHER, false},
    {PANEL_ITEM_WRITE, RUN_ONLY, false},    {PANEL_ITEM_WRITE, STOP_ONLY, true},
    {PANEL_ITEM_READ, RUN_ONLY, false},     {PANEL_ITEM_READ, STOP_ONLY, true},
    {PANEL_ITEM_SET, RUN_ONLY, false},      {PANEL_ITEM_SET_RTC, EITHER, false},
    {PANEL_ITEM_ANALOG_SET, EITHER, false}, {PANEL_ITEM_PASSWORD, EITHER, false},
    {PANEL_ITEM_LANGUAGE, EITHER, false},   {PANEL_ITEM_NETCONFIG, EITHER, false},
};

bool RowHolds(const HeldIdleRow& row, int item, bool running, bool hx5)
{
    if (row.item != item || (row.hx5Only && !hx5))
        return false;
    return row.when == EITHER || (row.when == RUN_ONLY) == running;
}

} // namespace

bool LadderSelHeldIdle(const CPanelMachine& m)
{
    if (!m.State().m_bSelHeld || !m.Station().LadderProgram())
        return false;
    const bool running = m.Station().IsRunning();
    const bool hx5 = m.Station().IsSeries3();
    for (const HeldIdleRow& row : kHeldIdle)
        if (RowHolds(row, m.State().m_nPanelMenuItem, running, hx5))
            return true;
    return false;
}
