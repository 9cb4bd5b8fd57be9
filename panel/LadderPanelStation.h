// The panel's view of a ladder station: the ladder program behind the panel
// station interface. The ladder pages (CLadderPanel and the block page
// table) are this adapter's own page builders.
#pragma once

#include "panel/PanelLadderProgram.h"
#include "panel/ProgramPanelStation.h"

#include <functional>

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

    // The function block item's page of one block at the top of the LCD;
    // the cell the cursor starts on.
    int OpenBlockPage(CPanelLcd& lcd, char prefix, char letter, int number);

    CLadderProgram& Program() { return m_p; }

    // ---- the panel's ladder editor (LadderPanelStation_Editor.cpp) ----
    IPanelLadderProgram* LadderProgram() override { return this; }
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
};
