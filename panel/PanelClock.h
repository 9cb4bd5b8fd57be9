// The date and time the panel pages show: the relay's clock while the
// station is linked, else the PC's.
#pragma once

struct PanelClock {
    int year; // four digits
    int month;
    int day;
    int weekday; // 0-6, Sunday 0
    int hour;
    int minute;
    int second = 0;
};

typedef PanelClock (*PanelClockSource)();

PanelClock PcPanelClock();
// The relay's clock as last read (year 2000 + its two digits).
PanelClock RelayPanelClock();
