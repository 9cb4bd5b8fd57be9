// The item pages' view of an FBD station (IPanelItems): which shared item
// page each entered item of its menu shows, its data registers (the DR
// blocks' constants and current values), and its clock item's look and
// keys. The station adapter makes it over its diagram's facts.
#pragma once

#include "panel/PanelClock.h"
#include "panel/PanelItems.h"
#include "panel_fbd/FbdBlockFacts.h"

#include <functional>
#include <memory>

// What the item pages read of their station beyond its interfaces; the
// references are the station's own and live as long as it.
struct FbdItemsHost {
    CProgramBase& base;
    IPanelStation& station;
    IFbdBlockFacts& facts;
    const int* const& systemRegisters; // DR201-DR240 of the run, null for none
    const PanelClockSource& pcClock;
    // The parameter item's page of the element of that name (a two-page
    // block on page `page`) drawn from the diagram.
    std::function<void(CPanelLcd& lcd, const CString& name, int page)> showElementPage;
};

std::shared_ptr<IPanelItems> MakeFbdPanelItems(const FbdItemsHost& host);

// The parameter item's page of the element of that name at the top of the
// LCD (a two-page block on page `page`); the cell the cursor starts on, -1
// when no element has the name.
int FbdOpenBlockPage(const FbdItemsHost& host, CPanelLcd& lcd, const CString& name, int page);
// The live values of the shown item page again: the block page while the
// station runs, the clock page, the data register values; a field being
// stepped or typed keeps what the keys wrote (Redisplay).
void FbdRedisplayItemPage(const FbdItemsHost& host, CPanelLcd& lcd);
void FbdRedrawItemPage(const FbdItemsHost& host, CPanelLcd& lcd);
