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
    for (int n = 1; n <= HMI_SCREENS; ++n)
        if (station.m_StatusImage[STATUS_H + n - 1]) {
            ++count;
            last = n;
        }
    // One screen going off as another comes on keeps the count: the screen
    // to show tells the change.
    const int shownBefore = station.m_nPanelHmiScreen;
    const bool changed = count != station.m_nActiveHmiScreens;
    station.m_nActiveHmiScreens = count;
    if (count > 0)
        station.m_nPanelHmiScreen = last;
    else if (station.m_nPanelHmiScreen < PANEL_HMI_SCREEN_NONE)
        station.m_nPanelHmiScreen = PANEL_HMI_SCREEN_NONE;
    return changed || (count > 0 && station.m_nPanelHmiScreen != shownBefore);
}
