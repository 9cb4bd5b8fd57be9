// The panel's view of a ladder station: the ladder program behind the panel
// station interface. The ladder pages (CLadderPanel and the block page
// table) are this adapter's own page builders.
#pragma once

#include "panel/IPanelStation.h"

#include <functional>

class CLadderProgram;

class LadderPanelStation : public IPanelStation {
public:
    // `markModified` marks the project modified; the host passes it, since
    // the program cannot reach its document.
    explicit LadderPanelStation(CLadderProgram& program, std::function<void()> markModified = {});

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
    int LastStatusPage() const override;
    int AnalogScalePage() const override;
    int TemperaturePage() const override;
    void LcdShowStatusScreen(CPanelLcd& lcd) override;
    void RedisplayItemPage(CPanelLcd& lcd) override;
    int MenuLineCount() const override;
    PanelMenuLine MenuLine(int line) const override;
    // `table` an EBlockTable, `field` a byte of the block's record.
    bool ApplyParameter(const PanelEdit& edit) override;
    void MarkModified() override;

    // The function block item's page of one block at the top of the LCD;
    // the cell the cursor starts on.
    int OpenBlockPage(CPanelLcd& lcd, char prefix, char letter, int number);

    CLadderProgram& Program() { return m_p; }
    // Where the pages take the PC's clock (a test gives a fixed one).
    PanelClockSource m_pcClock = PcPanelClock;

private:
    CLadderProgram& m_p;
    std::function<void()> m_markModified;
};
