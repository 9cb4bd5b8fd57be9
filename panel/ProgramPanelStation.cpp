/*
 * Answers the panel pages from one program station, which stays the sole holder of the state:
 * getters read its members at each call, and the setters write straight back into it. Only the
 * menu table, its line count and the modified callback are kept here. Slots and channels are
 * range-checked before the station's arrays are touched.
 */
#include "panel/ProgramPanelStation.h"

#include "link/CProgramBase.h"

#include <utility>

// The station and the menu table are referred to, not copied, so both must outlive this object.
// MenuLine trusts menuLines as its bound, so it must not exceed the table's rows.
ProgramPanelStation::ProgramPanelStation(CProgramBase& station, const PanelMenuRow* menu, int menuLines,
                                         std::function<void()> markModified)
    : m_station(station), m_menu(menu), m_nMenuLines(menuLines), m_markModified(std::move(markModified))
{
}

CPanelState& ProgramPanelStation::State() { return m_station; }
bool ProgramPanelStation::IsSeries3() const { return m_station.IsSeries3(); }
int ProgramPanelStation::MenuLanguage() const { return m_station.m_nMenuLanguage; }
int ProgramPanelStation::Password() const { return m_station.m_nPassword; }
int ProgramPanelStation::ModelCode() const { return m_station.m_nModelCode; }
int ProgramPanelStation::ExpansionGroups() const { return ExpansionGroupCount(m_station); }
// The :: is needed because the member of the same name hides the free function.
bool ProgramPanelStation::KeyInputsEnabled() const { return ::KeyInputsEnabled(m_station); }
bool ProgramPanelStation::IsSimulating() const { return m_station.m_bSimulating != 0; }
bool ProgramPanelStation::IsMonitoring() const { return m_station.m_bMonitoring != 0; }
bool ProgramPanelStation::IsLinked() const { return m_station.m_bLinked != 0; }

bool ProgramPanelStation::IsRunning() const
{
    return IsStationRunning(m_station);
}

PanelClock ProgramPanelStation::Clock() const
{
    // The linked flag alone picks the clock; simulating or monitoring plays no part.
    return m_station.m_bLinked ? RelayPanelClock() : m_pcClock();
}

int ProgramPanelStation::StatusBit(int slot) const
{
    return slot >= 0 && slot < STATUS_IMAGE_SIZE ? m_station.m_StatusImage[slot] : 0;
}

void ProgramPanelStation::SetStatusBit(int slot, int value)
{
    if (slot >= 0 && slot < STATUS_IMAGE_SIZE)
        m_station.m_StatusImage[slot] = value;
}

float ProgramPanelStation::AnalogInput(int n) const
{
    // Inputs count from 0 here but from 1 in the station's array: n = 0 reads m_AnalogValues[1], n
    // = 3 reads m_AnalogValues[4].
    return n >= 0 && n < 4 ? m_station.m_AnalogValues[n + 1] : 0.0f;
}

void ProgramPanelStation::SetAnalogInput(int n, float volts)
{
    if (n >= 0 && n < 4)
        m_station.m_AnalogValues[n + 1] = volts;
}

int ProgramPanelStation::MenuLineCount() const
{
    return m_nMenuLines;
}

PanelMenuLine ProgramPanelStation::MenuLine(int line) const
{
    if (line < 0 || line >= m_nMenuLines)
        return {nullptr, nullptr};
    const PanelMenuRow& row = m_menu[line];
    return IsSeries3() ? PanelMenuLine{row.stop5, row.run5} : PanelMenuLine{row.stop4, row.run4};
}

void ProgramPanelStation::MarkModified()
{
    // Calling an empty std::function throws, so a host may pass none.
    if (m_markModified)
        m_markModified();
}
