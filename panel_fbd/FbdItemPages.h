// The item pages' view of an FBD station (IPanelItems): which shared item
// page each entered item of its menu shows, its data registers (the DR
// blocks' constants and current values), and its clock item's look and
// keys. The station adapter makes it over its diagram's facts.
#pragma once

#include "panel/PanelClock.h"
#include "panel/PanelItems.h"
#include "panel_fbd/FbdBlockFacts.h"

#include <memory>

// What the item pages read of their station beyond its interfaces; the
// references are the station's own and live as long as it.
struct FbdItemsHost {
    CProgramBase& base;
    IPanelStation& station;
    IFbdBlockFacts& facts;
    const int* const& systemRegisters; // DR201-DR240 of the run, null for none
    const PanelClockSource& pcClock;
};

std::shared_ptr<IPanelItems> MakeFbdPanelItems(const FbdItemsHost& host);
