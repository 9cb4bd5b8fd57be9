/*
 * Copies either the PC's local time or the global RelayClockTime into the one structure the pages
 * read.
 */
#include "panel/PanelClock.h"

#include "link/CRelayLink.h"
#include "platform/Time.h"

PanelClock PcPanelClock()
{
    const LocalTime t = GetLocalTime();
    return {t.year, t.month, t.day, t.dayOfWeek, t.hour, t.minute, t.second};
}

PanelClock RelayPanelClock()
{
    const RelayClock& c = RelayClockTime;
    return {2000 + c.year, c.month, c.day, c.weekday, c.hour, c.minute, c.second};
}
