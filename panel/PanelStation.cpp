#include "panel/PanelStation.h"

#include "link/CProgramBase.h"

bool KeyInputsEnabled(const CProgramBase& station)
{
    return station.m_nSysSetting12 != 0;
}

bool IsStationRunning(const CProgramBase& station)
{
    return station.m_bSimulating || (station.m_bMonitoring && station.m_bRelayRunning);
}

int ExpansionGroupCount(const CProgramBase& station)
{
    return station.m_nSysSetting6;
}

int ReportedExpansionGroupCount(const CProgramBase& station)
{
    return station.m_bExpansionCountKnown ? station.m_nSysSetting6 : 0;
}

bool UpdateActiveHmiScreens(CProgramBase& station)
{
    enum : int { HMI_SCREENS = 31 };
    int count = 0, last = 0;
    unsigned set = 0;
    for (int n = 1; n <= HMI_SCREENS; ++n)
        if (station.m_StatusImage[STATUS_H + n - 1]) {
            ++count;
            last = n;
            set |= 1u << (n - 1);
        }
    // The screen the user stepped to stays while the set stays; a change of
    // the set (one screen going off as another comes on included) shows the
    // last screen on.
    const bool changed = set != station.m_nActiveHmiSet;
    station.m_nActiveHmiSet = set;
    station.m_nActiveHmiScreens = count;
    if (count > 0 && changed)
        station.m_nPanelHmiScreen = last;
    else if (count == 0 && station.m_nPanelHmiScreen < PANEL_HMI_SCREEN_NONE)
        station.m_nPanelHmiScreen = PANEL_HMI_SCREEN_NONE;
    return changed;
}
