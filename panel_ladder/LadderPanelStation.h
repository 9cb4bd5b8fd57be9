// The panel's view of a ladder station: the ladder program behind the panel
// station interface. The ladder pages (CLadderPanel and the block page
// table) are this adapter's own page builders.
#pragma once

#include "panel/PanelLadderProgram.h"
#include "panel/ProgramPanelStation.h"

#include <functional>
#include <memory>

class CLadderProgram;

class LadderPanelStation : public ProgramPanelStation, public IPanelLadderProgram {
public:
    explicit LadderPanelStation(CLadderProgram& program, std::function<void()> markModified = {});

    PanelLcdShape LcdShape() const override { return LADDER_LCD_SHAPE; }
    int LastStatusPage() const override;
    int AnalogScalePage() const override;
    int TemperaturePage() const override;
    void LcdShowStatusScreen(CPanelLcd& lcd) override;
    void RedisplayItemPage(CPanelLcd& lcd) override;
    // `table` an EBlockTable, `field` a byte of the block's record.
    bool ApplyParameter(const PanelEdit& edit) override;
    bool ParameterWriteFrame(const PanelEdit& edit, PanelFrame& out) const override;
    // An HMI field's timer, counter, comparator or clock switch goes to a
    // linked controller at once, monitored or not.
    bool WritesEditsAtOnce() const override { return IsLinked(); }
    int PageIdOf(const CPanelState& s) const override;
    const CPanelPage& KindPage(int id) const override;
    bool StatusPageHidden(int page) const override;
    bool ReadFromController(int what) override;
    bool BeginHmiBrowsing() override;
    // The arrows are the key inputs Z01-Z04 on status page 0 only.
    bool KeyInputsEnabled() const override;
    bool KeyInputSetting() const override { return ProgramPanelStation::KeyInputsEnabled(); }
    bool SlowBlinkWhenSimulated() const override { return true; }

    // The function block item's page of one block at the top of the LCD;
    // the cell the cursor starts on.
    int OpenBlockPage(CPanelLcd& lcd, char prefix, char letter, int number) override;
    // The shown HMI screen drawn again with the stored preset on `line`,
    // where an edit begins (the run-time preset is not the stored one).
    void LcdShowHmiStoredLine(CPanelLcd& lcd, int line) override;

    // The block parameter pages.
    bool ApplyParameters(const std::vector<PanelEdit>& edits) override;
    int BlockTableOf(char prefix, char letter) const override;
    const unsigned char* BlockRecordOf(char prefix, char letter, int number) const override;
    bool BlockCellBeside(char prefix, char letter, int number, unsigned char* cell) const override;
    void LcdShowParameterPage(CPanelLcd& lcd, char prefix, char letter, int number) override;
    void LcdShowStoredParameterPage(CPanelLcd& lcd, char prefix, char letter, int number) override;
    void LcdShowBlockPage(CPanelLcd& lcd, char prefix, char letter, int number) override;
    void LcdRedrawBlockPage(CPanelLcd& lcd) override;
    void LcdShowBlockPageForMode(CPanelLcd& lcd, char prefix, char letter, int number, int mode) override;
    bool ApplyBlockMode(char prefix, char letter, int number, int mode) override;
    std::vector<unsigned char> BlockRecordInMode(char prefix, char letter, int number, int mode,
                                                 const std::vector<PanelEdit>& held) const override;
    bool SignedRegisters() const override;
    int StationNumber() const override;

    CLadderProgram& Program() { return m_p; }

    // The item pages' view of the station.
    IPanelItems* Items() override;
    // ---- the panel's ladder editor ----
    IPanelLadderProgram* LadderProgram() override { return this; }
    const unsigned char* HmiScreenCodes(int screen) const override;
    int BrowsedScreen(int from, int step) const override;
    bool CurrentAqOutput(int channel) const override;
    std::string HmiPresetText(char letter, int number, int format) const override;
    char* Text() override;
    char* Attributes() override;
    bool FiveContact() const override;
    int LineCapacity() const override;
    bool ContactPowered(int line, int contact) const override;
    unsigned char* BlockRecord(char prefix, char letter, int number) override;
    void ShowBlockPage(CPanelLcd& lcd, char prefix, char letter, int number) override;
    bool InsertLine(int line) override;
    bool DeleteLine(int line) override;
    void CommitEdit() override;

private:
    CLadderProgram& m_p;
    std::shared_ptr<IPanelItems> m_items;
};
