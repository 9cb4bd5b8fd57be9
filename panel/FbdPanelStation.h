// The panel's view of an FBD station: the FBD program behind the panel
// station interface, with the FBD status screen's ten pages.
#pragma once

#include "panel/FbdPanelSettings.h"
#include "panel/ProgramPanelStation.h"

#include <functional>

class CFBDProgram;

enum : int {
    FBD_STATUS_PAGE_LAST = 9,
    FBD_STATUS_PAGE_ANALOG_HIGH = 7, // A05-A08, volts or milliamperes
    FBD_STATUS_PAGE_TEMPERATURE = 8,
    FBD_STATUS_CELLS = 232, // the cells a status page blanks
};

class FbdPanelStation : public ProgramPanelStation, public IFbdPanelSettings {
public:
    explicit FbdPanelStation(CFBDProgram& program, std::function<void()> markModified = {});

    PanelLcdShape LcdShape() const override { return FBD_LCD_SHAPE; }
    int LastStatusPage() const override { return FBD_STATUS_PAGE_LAST; }
    int AnalogScalePage() const override { return FBD_STATUS_PAGE_ANALOG_HIGH; }
    int TemperaturePage() const override { return FBD_STATUS_PAGE_TEMPERATURE; }
    void LcdShowStatusScreen(CPanelLcd& lcd) override;
    // `table` an element kind (EElemType), `number` its number, `field` 0:
    // the element's set value.
    bool ApplyParameter(const PanelEdit& edit) override;
    bool StatusPageHidden(int page) const override;

    CFBDProgram& Program() { return m_p; }

    // The menu's setting pages (FbdPanelStation_Settings.cpp).
    IFbdPanelSettings* FbdSettings() override { return this; }
    FbdSystemSettings System() const override;
    void SetSystem(const FbdSystemSettings& settings) override;
    void ReadSystem() override;
    bool WriteSystem(int subPage, int cell) override;
    FbdAnalogChannel Analog(int channel) const override;
    void SetAnalog(int channel, const FbdAnalogChannel& value) override;
    void ReadAnalog() override;
    int WriteAnalog() override;
    int AnalogInputCount() const override;
    int Language() const override;
    void SetLanguage(int language) override;
    int LanguageExtra() const override;
    void SetPassword(int password) override;
    void ClearProgram() override;

private:
    void StatusIoPage(CPanelLcd& lcd);
    void StatusExpansionPage(CPanelLcd& lcd);
    void StatusAnalogPage(CPanelLcd& lcd, int first);
    void StatusTemperaturePage(CPanelLcd& lcd);
    void StatusOutputPage(CPanelLcd& lcd);
    void StatusOutputSources(CPanelLcd& lcd);

    CFBDProgram& m_p;
};
