// The LCD pages of a ladder station's emulated front panel: the status
// screen, the HMI/Text screens and the function block pages, built from the
// program's records, its run-time values and the station's panel state into
// the host view's cell store. No drawing: the host paints the cells.
// The page builders of the block kinds are rows of one table (BlockPages.h).
#pragma once

#include "ladder/HmiRender.h"
#include "panel/CPanelLcd.h"
#include "panel_ladder/LadderPanelRecords.h"
#include "panel/PanelClock.h"

class CLadderProgram;

enum : int {
    PANEL_KIND_PI = 22, // the kinds LcdShowPidArPage takes, as the operand kinds count them
    PANEL_KIND_AR = 24,
    STATUS_PAGE_LAST_HX5 = 17,
    STATUS_PAGE_LAST_HX4 = 13,
};

class CLadderPanel {
public:
    // The records view comes from the ladder adapter (LadderPanelStation).
    CLadderPanel(CLadderProgram& program, CPanelLcd& lcd);

    // ---- status screen (CLadderPanel_Status.cpp) ----
    void LcdShowStatusScreen();
    // The weekday (0 Sunday) in the menu language from cell `first`.
    void LcdPutWeekdayName(int weekday, int first, int second);
    // Two-cell weekday abbreviation into two given cells.
    void LcdPutWeekdayAbbrev(int weekday, int first, int second);

    // ---- HMI screens (CLadderPanel_Hmi.cpp) ----
    void LcdShowHmiScreen(int screen);
    // The line of the shown HMI screen whose preset field shows the stored
    // preset while the relay runs (an edit begins there); -1 none.
    int m_nStoredPresetLine = -1;

    // ---- block pages (CLadderPanel_Blocks.cpp and the kind files) ----
    void LcdShowFunctionBlockPage(char prefix, char letter, int number);
    // The other sheet of the shown PI or AR block (the state's sheet mark
    // says which one the page shows).
    void LcdShowPidArPage(int kind);
    // The value columns of sheet `sheet` (1 or 2) of the shown PI or AR
    // block, the sheet mark kept in the state.
    void LcdShowPidArSheet(int kind, int sheet);
    // Shows the block page on the LCD again with fresh values, the page of
    // a two-page block kept; the cursor stays where it was.
    void RedisplayBlockPage();

    // Where the pages take the clock: the relay's while linked, else this.
    PanelClockSource m_pcClock = PcPanelClock;

    const LadderPanelRecords& Records() const { return m_r; }
    CPanelLcd& Lcd() { return m_lcd; }
    // The station is simulated or monitored: live values, monitor variants.
    bool IsLive() const;
    // The emulated or monitored relay is in RUN.
    bool IsRunning() const;
    PanelClock Clock() const;
    // The cursor cell by the forward scan from `start`: the first digit,
    // point, dash or minus glyph, within the page; `start` when none.
    int ForwardScan(int start) const;
    void SetCursor(int cell);

private:
    void StatusIoPage();
    void StatusExpansionPage();
    void StatusOperandGrid(char letter, int slot, int high);
    void StatusAnalogPage(int first);
    void StatusTemperaturePage();
    void StatusOutputPage();

    LadderPanelRecords m_r;
    CPanelLcd& m_lcd;
};
