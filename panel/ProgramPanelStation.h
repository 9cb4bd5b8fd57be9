// What both station kinds answer alike behind the panel station interface:
// the state, flags, clock, status image and analog inputs every station
// keeps, and the main menu read from a per-kind table.
#pragma once

#include "panel/IPanelStation.h"
#include "panel/PanelStation.h"

#include <functional>

class CProgramBase;

// One line of a kind's main menu: STOP and RUN labels of the HX5 series,
// then the HX4 labels.
struct PanelMenuRow {
    const char* stop5;
    const char* run5;
    const char* stop4;
    const char* run4;
};

class ProgramPanelStation : public IPanelStation {
public:
    CPanelState& State() override;
    bool IsSeries3() const override;
    int MenuLanguage() const override;
    int Password() const override;
    int ModelCode() const override;
    int ExpansionGroups() const override;
    bool KeyInputsEnabled() const override;
    bool IsSimulating() const override;
    bool IsMonitoring() const override;
    bool IsLinked() const override;
    bool IsRunning() const override;
    PanelClock Clock() const override;
    int StatusBit(int slot) const override;
    void SetStatusBit(int slot, int value) override;
    float AnalogInput(int n) const override;
    void SetAnalogInput(int n, float volts) override;
    int MenuLineCount() const override;
    PanelMenuLine MenuLine(int line) const override;
    void MarkModified() override;

    // Where the pages take the PC's clock (a test gives a fixed one).
    PanelClockSource m_pcClock = PcPanelClock;

protected:
    // `markModified` marks the project modified; the host passes it, since
    // the program cannot reach its document.
    ProgramPanelStation(CProgramBase& station, const PanelMenuRow* menu, int menuLines,
                        std::function<void()> markModified);

private:
    CProgramBase& m_station;
    const PanelMenuRow* m_menu;
    int m_nMenuLines;
    std::function<void()> m_markModified;
};
