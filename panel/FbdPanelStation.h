// The panel's view of an FBD station: the FBD program behind the panel
// station interface, with the FBD status screen's ten pages.
#pragma once

#include "panel/IPanelStation.h"

#include <functional>

class CFBDProgram;

enum : int {
    FBD_STATUS_PAGE_LAST = 9,
    FBD_STATUS_PAGE_ANALOG_HIGH = 7, // A05-A08, volts or milliamperes
    FBD_STATUS_PAGE_TEMPERATURE = 8,
    FBD_STATUS_CELLS = 232, // the cells a status page blanks
};

class FbdPanelStation : public IPanelStation {
public:
    explicit FbdPanelStation(CFBDProgram& program, std::function<void()> markModified = {});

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
    int LastStatusPage() const override { return FBD_STATUS_PAGE_LAST; }
    int AnalogScalePage() const override { return FBD_STATUS_PAGE_ANALOG_HIGH; }
    int TemperaturePage() const override { return FBD_STATUS_PAGE_TEMPERATURE; }
    void LcdShowStatusScreen(CPanelLcd& lcd) override;
    int MenuLineCount() const override;
    PanelMenuLine MenuLine(int line) const override;
    // `table` an element kind (EElemType), `number` its number, `field` 0:
    // the element's set value.
    bool ApplyParameter(const PanelEdit& edit) override;
    void MarkModified() override;

    CFBDProgram& Program() { return m_p; }
    PanelClockSource m_pcClock = PcPanelClock;

private:
    void StatusIoPage(CPanelLcd& lcd);
    void StatusExpansionPage(CPanelLcd& lcd);
    void StatusAnalogPage(CPanelLcd& lcd, int first);
    void StatusTemperaturePage(CPanelLcd& lcd);
    void StatusOutputPage(CPanelLcd& lcd);
    void StatusOutputSources(CPanelLcd& lcd);

    CFBDProgram& m_p;
    std::function<void()> m_markModified;
};
