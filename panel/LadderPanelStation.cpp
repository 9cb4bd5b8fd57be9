/*
 * Serves the panel from one CLadderProgram held by reference: the getters read its fields at the
 * moment of the call, so nothing here can fall out of step with the program. Page requests build a
 * short-lived CLadderPanel over the program and the LCD, give it the clock source and let it draw.
 * Menu lines come from one static table, picked by series here and returned with both the STOP and
 * the RUN label. A parameter edit changes one byte of a block record and then reports the program
 * as modified.
 */
#include "panel/LadderPanelStation.h"

#include "ladder/CLadderProgram.h"
#include "panel/CLadderPanel.h"
#include "panel/PanelStation.h"

namespace {

// The main menu of a ladder station by line: STOP and RUN labels of the HX5
// series, then the HX4 labels where they differ.
struct LadderMenuRow {
    const char* stop5;
    const char* run5;
    const char* stop4;
    const char* run4;
};

// Shorter menus are padded with nullptr at their end, so the first null label ends a column. Row
// 9, for example, is the last RUN line of the HX5 and is already null in RUN on the HX4.
const LadderMenuRow kLadderMenu[] = {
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

// The program is not owned and must outlive this object.
LadderPanelStation::LadderPanelStation(CLadderProgram& program, std::function<void()> markModified)
    : m_p(program), m_markModified(std::move(markModified))
{
}

CPanelState& LadderPanelStation::State() { return m_p; }
bool LadderPanelStation::IsSeries3() const { return m_p.IsSeries3(); }
int LadderPanelStation::MenuLanguage() const { return m_p.m_nMenuLanguage; }
int LadderPanelStation::Password() const { return m_p.m_nPassword; }
int LadderPanelStation::ModelCode() const { return m_p.m_nModelCode; }
int LadderPanelStation::ExpansionGroups() const { return ExpansionGroupCount(m_p); }
// The leading :: picks the free function. Without it the member of the same name would be found
// first, and the call with an argument would not compile.
bool LadderPanelStation::KeyInputsEnabled() const { return ::KeyInputsEnabled(m_p); }
bool LadderPanelStation::IsSimulating() const { return m_p.m_bSimulating != 0; }
bool LadderPanelStation::IsMonitoring() const { return m_p.m_bMonitoring != 0; }
bool LadderPanelStation::IsLinked() const { return m_p.m_bLinked != 0; }

bool LadderPanelStation::IsRunning() const
{
    return IsStationRunning(m_p);
}

// While no link is up m_pcClock is called unchecked, so it must hold a function by then.
PanelClock LadderPanelStation::Clock() const
{
    return m_p.m_bLinked ? RelayPanelClock() : m_pcClock();
}

// A slot outside the image reads as 0, and SetStatusBit drops a write to one.
int LadderPanelStation::StatusBit(int slot) const
{
    return slot >= 0 && slot < STATUS_IMAGE_SIZE ? m_p.m_StatusImage[slot] : 0;
}

void LadderPanelStation::SetStatusBit(int slot, int value)
{
    if (slot >= 0 && slot < STATUS_IMAGE_SIZE)
        m_p.m_StatusImage[slot] = value;
}

// Inputs count from 0 but their values start at element 1 of the array: input 3 is element 4.
float LadderPanelStation::AnalogInput(int n) const
{
    return n >= 0 && n < 4 ? m_p.m_AnalogValues[n + 1] : 0.0f;
}

void LadderPanelStation::SetAnalogInput(int n, float volts)
{
    if (n >= 0 && n < 4)
        m_p.m_AnalogValues[n + 1] = volts;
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

// Draws only when a block page is what the LCD shows; in the ladder item that needs the page edit
// state as well. Otherwise the LCD is left as it is.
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

// The mode, item and edit state are set first, so that a later RedisplayItemPage recognises the
// block page. The result is column 13 of the third line.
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

// This is the length of the longest column, whatever the series or run state.
int LadderPanelStation::MenuLineCount() const
{
    return kLadderMenuLines;
}

PanelMenuLine LadderPanelStation::MenuLine(int line) const
{
    if (line < 0 || line >= kLadderMenuLines)
        return {nullptr, nullptr};
    const LadderMenuRow& row = kLadderMenu[line];
    return m_p.IsSeries3() ? PanelMenuLine{row.stop5, row.run5} : PanelMenuLine{row.stop4, row.run4};
}

bool LadderPanelStation::ApplyParameter(const PanelEdit& edit)
{
    // The table number is checked before it indexes kBlockTableShapes, and the value must fit one
    // byte. A refused edit leaves the record, the undo list and the modified mark alone.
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

void LadderPanelStation::MarkModified()
{
    // The callback is optional, and calling an empty std::function would throw.
    if (m_markModified)
        m_markModified();
}
