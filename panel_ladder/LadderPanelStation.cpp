#include "panel_ladder/LadderPanelStation.h"

#include "ladder/CLadderProgram.h"
#include "panel_ladder/CLadderPanel.h"
#include "panel/PanelStation.h"

namespace {

// The main menu of a ladder station by line.
const PanelMenuRow kLadderMenu[] = {
    {"LADDER", "LADDER", "LADDER", "LADDER"},
    {"FUN.BLOCK", "FUN.BLOCK", "FUN.BLOCK", "FUN.BLOCK"},
    {"PARAMETER", "PARAMETER", "PARAMETER", "PARAMETER"},
    {"RUN", "STOP", "RUN", "STOP"},
    {"DATA REGISTER", "DATA REGISTER", "DATA REGISTER", "DATA REGISTER"},
    {"CLEAR PROG.", "PLC->SD", "CLEAR PROG.", "WRITE"},
    {"PLC->SD", "SET RTC", "WRITE", "SET RTC"},
    {"SD->PLC", "PASSWORD", "READ", "PASSWORD"},
    {"SET", "LANGUAGE", "SET", "LANGUAGE"},
    {"SET RTC", "NET I/O STATUS", "SET RTC", nullptr},
    {"ANALOG SET", nullptr, "ANALOG SET", nullptr},
    {"PASSWORD", nullptr, "PASSWORD", nullptr},
    {"LANGUAGE", nullptr, "LANGUAGE", nullptr},
    {"INITIAL", nullptr, "INITIAL", nullptr},
    {"OUTPUT RECORD", nullptr, nullptr, nullptr},
    {"FORMAT CARD", nullptr, nullptr, nullptr},
    {"NET CONFIG", nullptr, nullptr, nullptr},
    {"NET I/O SET", nullptr, nullptr, nullptr},
    {"MODBUS SET", nullptr, nullptr, nullptr},
    {"MAIL DATA", nullptr, nullptr, nullptr},
};

const int kLadderMenuLines = int(sizeof kLadderMenu / sizeof kLadderMenu[0]);

} // namespace

LadderPanelStation::LadderPanelStation(CLadderProgram& program, std::function<void()> markModified)
    : ProgramPanelStation(program, kLadderMenu, kLadderMenuLines, std::move(markModified)), m_p(program)
{
}

// The HX4 series shows pages 0-13: its 10-13 are the HX5 pages 14-17.
int LadderPanelStation::LastStatusPage() const { return m_p.IsSeries3() ? STATUS_PAGE_LAST_HX5 : STATUS_PAGE_LAST_HX4; }
int LadderPanelStation::AnalogScalePage() const { return m_p.IsSeries3() ? 15 : 11; }
int LadderPanelStation::TemperaturePage() const { return m_p.IsSeries3() ? 16 : 12; }

void LadderPanelStation::LcdShowStatusScreen(CPanelLcd& lcd)
{
    CLadderPanel panel(m_p, lcd);
    panel.m_pcClock = m_pcClock;
    panel.LcdShowStatusScreen();
}

void LadderPanelStation::LcdShowHmiStoredLine(CPanelLcd& lcd, int line)
{
    CLadderPanel panel(m_p, lcd);
    panel.m_pcClock = m_pcClock;
    panel.m_nStoredPresetLine = line;
    panel.LcdShowHmiScreen(m_p.m_nPanelHmiScreen);
}

void LadderPanelStation::RedisplayItemPage(CPanelLcd& lcd)
{
    const bool blockPage = m_p.m_nPanelMenuItem == PANEL_ITEM_FUN_BLOCK
                           || (m_p.m_nPanelMenuItem == PANEL_ITEM_LADDER && m_p.m_nPanelEditState == PANEL_EDIT_PAGE);
    if (!blockPage)
        return;
    CLadderPanel panel(m_p, lcd);
    panel.m_pcClock = m_pcClock;
    panel.RedisplayBlockPage();
}

int LadderPanelStation::OpenBlockPage(CPanelLcd& lcd, char prefix, char letter, int number)
{
    m_p.m_nPanelScreenMode = PANEL_MODE_MENU;
    m_p.m_nPanelMenuItem = PANEL_ITEM_FUN_BLOCK;
    m_p.m_nPanelEditState = PANEL_EDIT_PAGE;
    m_p.m_bPanelPidArPage = 0;
    lcd.ClearRange(0, LCD_PAGE_CELLS);
    lcd.m_nLcdTopLine = 0;
    lcd.m_bBlockPageAtTop = 1;
    CLadderPanel panel(m_p, lcd);
    panel.m_pcClock = m_pcClock;
    panel.LcdShowFunctionBlockPage(prefix, letter, number);
    return 2 * LCD_COLUMNS + 13;
}

bool LadderPanelStation::ApplyParameter(const PanelEdit& edit)
{
    if (edit.table < 0 || edit.table >= BLOCK_TABLE_COUNT)
        return false;
    BYTE* record = m_p.BlockRecord(EBlockTable(edit.table), edit.number);
    if (!record || edit.field < 0 || edit.field >= kBlockTableShapes[edit.table].recordBytes || edit.value < 0
        || edit.value > 255)
        return false;
    record[edit.field] = BYTE(edit.value);
    m_p.PushUndoSnapshot();
    MarkModified();
    return true;
}

