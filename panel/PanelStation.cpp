#include "panel/PanelStation.h"

#include "link/CProgramBase.h"

bool KeyInputsEnabled(const CProgramBase& station)
{
    return station.m_nSysSetting12 != 0;
}

int ExpansionGroupCount(const CProgramBase& station)
{
    return station.m_nSysSetting6;
}
