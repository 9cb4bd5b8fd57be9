// The ladder station as the panel sees it: the one file of this folder that
// knows the ladder program. It answers the panel's station interface and its
// roles by translating between the pages' values and the program's records,
// and takes every edit through the program's door (one undo step each).

#include "panel_ladder/LadderPanelStation.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/HmiRender.h"
#include "ladder/LadderLines.h"
#include "ladder/ParamCell.h"
#include "ladder/image/ImageProgress.h"
#include "ladder/image/LadderSettingsFrames.h"
#include "ladder/image/SettingsImage.h"
#include "ladder/image/SettingsReplies.h"
#include "link/CModelType.h"
#include "link/CRelayLink.h"
#include "link/DigitConverters.h"
#include "link/HmiScreenRender.h"
#include "link/ParamText.h"
#include "link/StationCommands.h"
#include "link/StationExchange.h"
#include "link/StationSettingFields.h"
#include "link/StatusImage.h"
#include "panel/CPanelMachine.h"
#include "panel/DigitSteppers.h"
#include "panel/OperandNumbers.h"
#include "panel/PanelCalendar.h"
#include "panel/PanelItems.h"
#include "panel/PanelStation.h"
#include "panel/PanelWeekdays.h"
#include "panel_ladder/CLadderPanel.h"
#include "panel_ladder/LadderEditor.h"
#include "panel_ladder/LadderHmiFields.h"
#include "panel_ladder/LadderPages.h"
#include "panel_ladder/ParamPageRules.h"
#include "panel_ladder/ParamPages.h"
#include "resource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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


// The ladder program as the panel's own ladder editor sees it: text,
// attributes, contact states, the records it pairs and resets, the line
// operations of the ladder view, and the edit door the view's edits take
// too (one undo step, used numbers, HMI references, modified mark).

char* LadderPanelStation::Text() { return m_p.m_LadderText; }
char* LadderPanelStation::Attributes() { return m_p.m_CellAttr; }
bool LadderPanelStation::FiveContact() const { return m_p.m_bFiveContact != 0; }

int LadderPanelStation::LineCapacity() const
{
    const int lines = m_p.m_nLineCapacity;
    return lines > 0 && lines <= LADDER_MAX_LINES ? lines : 0;
}

bool LadderPanelStation::ContactPowered(int line, int contact) const
{
    return line >= 0 && line < SIM_LINES && contact >= 0 && contact < SIM_CELLS_PER_LINE
           && m_p.m_CellStateTable[line][contact] == 1;
}

unsigned char* LadderPanelStation::BlockRecord(char prefix, char letter, int number)
{
    switch (letter) {
    case 'T': return m_p.BlockRecord(BLOCK_T, number);
    case 'C': return m_p.BlockRecord(BLOCK_C, number);
    case 'G': return prefix == 'L' ? nullptr : m_p.BlockRecord(BLOCK_G, number);
    case 'R': return prefix == 'A' || prefix == 'D' ? nullptr : m_p.BlockRecord(BLOCK_R, number);
    default: return nullptr;
    }
}

void LadderPanelStation::ShowBlockPage(CPanelLcd& lcd, char prefix, char letter, int number)
{
    CLadderPanel panel(m_p, lcd);
    panel.m_pcClock = m_pcClock;
    panel.LcdShowFunctionBlockPage(prefix, letter, number);
}

namespace {

// The display row of a program line; -1 when the rows in use hold none.
int RowOfLine(const CLadderProgram& p, int line)
{
    int count = 0;
    for (int row = 0; row < p.m_nRowCount && row < LADDER_MAX_ROWS; ++row) {
        if (p.m_RowFlags[row] == 1)
            continue;
        if (count++ == line)
            return row;
    }
    return -1;
}

} // namespace

bool LadderPanelStation::InsertLine(int line)
{
    const int row = RowOfLine(m_p, line);
    return row >= 0 && m_p.InsertEmptyLine(row, FALSE);
}

bool LadderPanelStation::DeleteLine(int line)
{
    const int row = RowOfLine(m_p, line);
    return row >= 0 && m_p.DeleteRow(row);
}

void LadderPanelStation::CommitEdit()
{
    m_p.RecountUsedOperands();
    m_p.PurgeHmiReferences();
    m_p.PushUndoSnapshot();
    MarkModified();
}


// Browsing a ladder station's HMI screens while its program switches none
// on: SEL held on the status screen shows the first screen of display mode
// 1 (the H block's mode), Up and Down step to the next such screen.

namespace {

enum : int {
    HMI_SCREENS = 31,
    HMI_MODE_BROWSED = 1,
};

bool Browsed(CLadderProgram& p, int screen)
{
    const BYTE* h = p.BlockRecord(BLOCK_H, screen);
    return h && (h[1] >> 4) == HMI_MODE_BROWSED;
}

// The first browsed screen from `start` one way within 1..31; 0 none.
int BrowsedScreenFrom(CLadderProgram& p, int start, int step)
{
    for (int n = start; n >= 1 && n <= HMI_SCREENS; n += step)
        if (Browsed(p, n))
            return n;
    return 0;
}

} // namespace

// With screens switched on SEL edits their fields at once: no browsing.
bool LadderPanelStation::BeginHmiBrowsing()
{
    const int screen = m_p.m_nActiveHmiScreens > 0 ? 0 : BrowsedScreenFrom(m_p, 1, 1);
    if (screen == 0)
        return false;
    m_p.m_bPanelHmiFieldMode = 1;
    m_p.m_bPanelHmiBrowse = 1; // until the hold's release
    m_p.m_bPanelHmiFieldSelected = 0;
    m_p.m_bPanelHmiFieldEditing = 0;
    m_p.m_nPanelHmiScreen = screen;
    return true;
}

void LadderHmiBrowseStep(CPanelMachine& m, int step)
{
    IPanelLadderProgram* ladder = m.Station().LadderProgram();
    if (!ladder)
        return;
    CPanelState& s = m.State();
    s.m_bPanelHmiBrowse = 0;
    const int next = ladder->BrowsedScreen(s.m_nPanelHmiScreen + step, step);
    if (next > 0)
        s.m_nPanelHmiScreen = next;
    ShowCurrentPage(m);
}

int LadderPanelStation::BrowsedScreen(int from, int step) const { return BrowsedScreenFrom(m_p, from, step); }


// A clock switch's preset field on a ladder station's HMI screen: three
// rows from the field's line (the range, the ON row, the OFF row), each
// with two values in columns 5-6 and 8-9. Weekday/time switches show two
// weekdays and two times, date switches two years and two dates; the
// values step within their ranges, held in the edit session, and OK
// stores the three rows at once.

namespace {

enum : int { FIELD_ROWS = 3, FIRST = 5, SECOND = 8, DATE_YEAR = 2000 };

// The clock switch a cursor line belongs to and the row within its field.
struct ClockField {
    int line = -1; // the field's first line
    int row = 0;   // 0 the range, 1 ON, 2 OFF
    int number = 0;
    int mode = 0;
    bool dates() const { return mode == RTC_MODE_MONTH_INTERVAL; }
};

int HexNumber(BYTE hi, BYTE lo)
{
    const int h = HexDigitValue(char(hi)), l = HexDigitValue(char(lo));
    return h < 0 || l < 0 ? 0 : 16 * h + l;
}

bool FindClockField(CPanelMachine& m, ClockField& f)
{
    IPanelLadderProgram* ladder = m.Station().LadderProgram();
    const int screen = m.State().m_nPanelHmiScreen;
    if (!ladder || screen < 1 || screen > 31)
        return false;
    IPanelLadderProgram& p = *ladder;
    const int cursorLine = m.State().m_nPanelCursor / LCD_COLUMNS;
    for (int line = cursorLine; line >= 0 && line > cursorLine - FIELD_ROWS; --line) {
        const BYTE* codes = p.HmiScreenCodes(screen) + LCD_COLUMNS * line;
        if (codes[0] != HMI_CODE_PRESET_ROW || codes[1] != 'R')
            continue;
        const BYTE* r = p.BlockRecord(' ', 'R', HexNumber(codes[2], codes[3]));
        const int mode = r ? RecordMode(r) : 0;
        if (mode < RTC_MODE_DAY_INTERVAL || mode > RTC_MODE_MONTH_INTERVAL)
            return false;
        f = {line, cursorLine - line, HexNumber(codes[2], codes[3]), mode};
        return true;
    }
    return false;
}

int At(int line, int column) { return LCD_COLUMNS * line + column; }

// A record byte's packed BCD as its two digits' value.
int TwoDigits(const BYTE* r, int field) { return BcdToInt(r[field]); }

// A stored weekday as the choice it is: 0 or 7 Sunday, 1-6 Monday-Saturday.
int WeekdayChoice(const BYTE* r, int field) { return r[field] <= 7 ? r[field] % 7 : 0; }

// The fields of the three rows with the record's values: the range's two
// weekdays (or the years), then the ON and OFF rows' pairs.
std::vector<PanelField> ClockFields(const ClockField& f, const BYTE* r, int language)
{
    std::vector<PanelField> fields;
    for (int column : {FIRST, SECOND}) {
        const int cell = At(f.line, column);
        const int field = column == FIRST ? RTC_ON_WEEKDAY : RTC_OFF_WEEKDAY;
        if (f.dates())
            fields.push_back(PanelDigitsField(cell, 2, TwoDigits(r, field)));
        else
            fields.push_back(PanelChoiceField(cell, PanelWeekdayAbbrevChoices(language), WeekdayChoice(r, field)));
    }
    for (int row = 1; row < FIELD_ROWS; ++row)
        for (int column : {FIRST, SECOND}) {
            const int field = RTC_ON_HOUR + 2 * (row - 1) + (column == FIRST ? 0 : 1);
            fields.push_back(PanelNumberField(At(f.line + row, column), 0, 99, TwoDigits(r, field)));
        }
    return fields;
}

int Held(const CPanelMachine& m, int line, int column) { return int(m.Fields().FieldValue(At(line, column))); }

// The cursor stops in field order: the years' four digits of a date
// switch's range, else the second cell of each value.
std::vector<int> Stops(const ClockField& f)
{
    std::vector<int> stops;
    for (int row = 0; row < FIELD_ROWS; ++row) {
        const int base = LCD_COLUMNS * (f.line + row);
        if (row == 0 && f.dates())
            stops.insert(stops.end(), {base + 5, base + 6, base + 8, base + 9});
        else
            stops.insert(stops.end(), {base + 6, base + 9});
    }
    return stops;
}

int Wrap(int value, int low, int high)
{
    const int span = high - low + 1;
    return low + ((value - low) % span + span) % span;
}

// A pair of the ON or OFF row: hours and minutes, or a date's month and
// its day within the month (a two-digit year of 0 allows 29 February).
void StepPair(CPanelMachine& m, const ClockField& f, int column, int step)
{
    const int line = f.line + f.row;
    const int first = column <= 6 ? FIRST : SECOND;
    const int value = Held(m, line, first) + step;
    int next = 0;
    if (!f.dates())
        next = Wrap(value, 0, first == FIRST ? 23 : 59);
    else
        next = Wrap(value, 1, first == FIRST ? 12 : PanelDaysInMonth(DATE_YEAR, Held(m, line, FIRST)));
    m.Fields().SetFieldValue(At(line, first), next);
}

// The record bytes of the three rows as held: weekdays (Sunday stored as
// 7) or years, then the ON and OFF pairs as BCD; a date's day is kept
// within its month.
std::vector<PanelEdit> ClockEdits(CPanelMachine& m, const ClockField& f)
{
    const int l = f.line;
    std::vector<PanelEdit> edits;
    auto add = [&](int field, int value) { edits.push_back({BLOCK_R, f.number, field, value}); };
    if (f.dates()) {
        add(RTC_ON_WEEKDAY, BcdByte(Held(m, l, FIRST)));
        add(RTC_OFF_WEEKDAY, BcdByte(Held(m, l, SECOND)));
    } else {
        const int on = Held(m, l, FIRST), off = Held(m, l, SECOND);
        add(RTC_ON_WEEKDAY, on ? on : 7);
        add(RTC_OFF_WEEKDAY, off ? off : 7);
    }
    for (int row = 1; row < FIELD_ROWS; ++row) {
        const int a = Held(m, l + row, FIRST);
        int b = Held(m, l + row, SECOND);
        if (f.dates())
            b = PanelClampDay(DATE_YEAR, a, b);
        add(RTC_ON_HOUR + 2 * (row - 1), BcdByte(a));
        add(RTC_ON_MINUTE + 2 * (row - 1), BcdByte(b));
    }
    return edits;
}

} // namespace

bool LadderHmiLoadClock(CPanelMachine& m)
{
    ClockField f;
    if (!FindClockField(m, f))
        return false;
    const BYTE* r = m.Station().LadderProgram()->BlockRecord(' ', 'R', f.number);
    m.Fields() = PanelFieldEditor(ClockFields(f, r, m.Station().MenuLanguage()));
    return true;
}

bool LadderHmiClockStep(CPanelMachine& m, int step)
{
    ClockField f;
    if (!FindClockField(m, f))
        return false;
    const int cursor = m.State().m_nPanelCursor;
    const int column = cursor % LCD_COLUMNS;
    if (f.row == 0)
        m.Fields().Change(cursor, step); // a weekday, or a year's digit
    else if (column == 6 || column == 9)
        StepPair(m, f, column, step);
    m.Fields().RenderField(m.Lcd(), cursor);
    m.PlaceCursor(cursor);
    return true;
}

bool LadderHmiClockMove(CPanelMachine& m, int step)
{
    ClockField f;
    if (!FindClockField(m, f))
        return false;
    const std::vector<int> stops = Stops(f);
    const int cursor = m.State().m_nPanelCursor;
    for (size_t k = 0; k < stops.size(); ++k)
        if (stops[k] == cursor && int(k) + step >= 0 && int(k) + step < int(stops.size()))
            m.MoveCursor(stops[size_t(int(k) + step)]);
    return true;
}

bool LadderHmiClockCommit(CPanelMachine& m)
{
    ClockField f;
    if (!FindClockField(m, f))
        return false;
    m.ApplyParameters(ClockEdits(m, f));
    return true;
}


// HMI field editing on a ladder station's status screen (LadderHmiFields.h):
// the editable fields of the shown screen are marked from its codes; the
// edit of the chosen field is a session of held values, loaded from the
// program's drawing of the stored line when it starts, stepped by the keys
// and turned into the block's record bytes by OK through the edit door.

namespace {

enum : int {
    VALUE_COLUMN = 5, // the first value cell of a whole-row field
    LAST_VALUE_COLUMN = 12,
    REGISTER_SIGN = 6, // a register field: "DRnn=", the sign, five digits
};

IPanelLadderProgram* ProgramOf(CPanelMachine& m) { return m.Station().LadderProgram(); }

// The codes of the shown screen's line, null when no screen is shown.
const BYTE* LineCodes(CPanelMachine& m, int line)
{
    IPanelLadderProgram* p = ProgramOf(m);
    const int screen = m.State().m_nPanelHmiScreen;
    if (!p || screen < 1 || screen > HMI_SCREENS || line < 0 || line >= LCD_LINES)
        return nullptr;
    return p->HmiScreenCodes(screen) + LCD_COLUMNS * line;
}

int CellAt(CPanelMachine& m, int line, int column) { return m.Lcd().Cell(LCD_COLUMNS * line + column); }
bool DigitAt(CPanelMachine& m, int line, int column) { return IsDigitGlyph(CellAt(m, line, column)); }

// The column of a whole-row preset field's mark, -1 when not editable.
int PresetMark(CPanelMachine& m, int line, const BYTE* codes)
{
    IPanelLadderProgram& p = *ProgramOf(m);
    const bool running = m.Station().IsRunning();
    switch (codes[1]) {
    case 'M': return running ? VALUE_COLUMN : -1;
    case 'T': case 'C': case 'G': return DigitAt(m, line, 5) ? 5 : 8;
    case 'O': return DigitAt(m, line, 6) ? 6 : 9;
    case 'D': return DigitAt(m, line, 7) ? 7 : 9;
    case 'R': {
        const BYTE* r = p.BlockRecord(' ', 'R', HexNumber(codes[2], codes[3]));
        const int mode = r ? RecordMode(r) : 0;
        if (mode < RTC_MODE_DAY_INTERVAL || mode > RTC_MODE_MONTH_INTERVAL)
            return -1; // the adjust and sun switches have no HMI preset to edit
        return mode == RTC_MODE_MONTH_INTERVAL ? 5 : 6;
    }
    default: return -1;
    }
}

// The column marked on one line, -1 none: marker fields only while the
// relay runs, bit fields of I, X and Z never.
int MarkOfLine(CPanelMachine& m, int line)
{
    const BYTE* codes = LineCodes(m, line);
    if (!codes)
        return -1;
    const bool running = m.Station().IsRunning();
    if (codes[0] == HMI_CODE_PRESET_ROW)
        return PresetMark(m, line, codes);
    if (codes[0] == HMI_CODE_VALUE_ROW)
        return codes[1] == 'M' && running ? VALUE_COLUMN : -1;
    for (int j = 0; j + 1 < LCD_COLUMNS; ++j)
        if (codes[j] == HMI_CODE_INLINE)
            return codes[j + 1] == 'M' && running ? j : -1;
    return -1;
}

bool FieldShown(const CPanelMachine& m)
{
    const CPanelState& s = m.State();
    return (s.m_nActiveHmiScreens > 0 || s.m_bPanelHmiFieldMode) && s.m_nPanelHmiScreen >= 1
           && s.m_nPanelHmiScreen <= HMI_SCREENS;
}

int CursorLine(const CPanelMachine& m) { return m.State().m_nPanelCursor / LCD_COLUMNS; }
int CursorColumn(const CPanelMachine& m) { return m.State().m_nPanelCursor % LCD_COLUMNS; }

// ---- stepping the held values ----

// The signed five-digit value of a register field: the sign (column 6)
// and the digits (7-11) held; `step` on the cursor's cell within the range.
void StepRegister(CPanelMachine& m, int step)
{
    PanelFieldEditor& s = m.Fields();
    const int base = LCD_COLUMNS * CursorLine(m);
    const int cursor = m.State().m_nPanelCursor;
    const bool signedRange = m.Station().SignedRegisters();
    const int signCell = base + REGISTER_SIGN;
    const bool negative = s.FieldValue(signCell) != 0;
    PanelField* digits = s.FieldAt(signCell + 1);
    if (!digits)
        return;
    if (cursor == signCell) {
        if (!signedRange)
            return;
        s.SetFieldValue(signCell, negative ? 0 : 1);
        if (!negative && step > 0)
            digits->value = 0;
        return;
    }
    const int k = s.PositionOf(cursor);
    if (k < 0 || s.FieldAt(cursor) != digits)
        return;
    int d[5];
    for (int i = 0, p = 10000; i < 5; ++i, p /= 10)
        d[i] = int(digits->value / p % 10);
    auto magnitudeWith = [&](int digit) {
        int magnitude = 0;
        for (int i = 0; i < 5; ++i)
            magnitude = 10 * magnitude + (i == k ? digit : d[i]);
        return magnitude;
    };
    auto inRange = [&](int digit) {
        const int v = negative ? -magnitudeWith(digit) : magnitudeWith(digit);
        return signedRange ? v >= -32768 && v <= 32767 : v >= 0 && v <= 65535;
    };
    int next = d[k];
    if (step > 0) {
        next = d[k] == 9 && k > 0 ? 0 : d[k] + 1;
        if (!inRange(next))
            next = 0;
    } else if (d[k] > 0) {
        next = d[k] - 1;
    } else {
        for (next = 9; next > 0 && !inRange(next); --next) {
        }
    }
    digits->value = magnitudeWith(next);
}

// An analog output's dd.dd held as hundredths, within 20.00 for a current
// output, 10.00 otherwise.
void StepOutput(CPanelMachine& m, const BYTE* codes, int step)
{
    PanelFieldEditor& s = m.Fields();
    const int cursor = m.State().m_nPanelCursor;
    const int position = s.PositionOf(cursor);
    if (position < 0)
        return;
    const bool current = ProgramOf(m)->CurrentAqOutput(HexNumber(codes[2], codes[3]));
    s.SetFieldValue(cursor, StepOutputDigit(int(s.FieldValue(cursor)), position, current ? 2000 : 1000, step > 0));
}

void StepValue(CPanelMachine& m, int step)
{
    if (LadderHmiClockStep(m, step) || LadderHmiStepReference(m, step))
        return;
    const BYTE* codes = LineCodes(m, CursorLine(m));
    if (!codes)
        return;
    PanelFieldEditor& s = m.Fields();
    const PanelField* f = s.FieldAt(m.State().m_nPanelCursor);
    const int cursor = m.State().m_nPanelCursor;
    if (f && f->kind == PANEL_FIELD_CHOICE)
        s.Change(cursor, step);
    else if (codes[0] == HMI_CODE_PRESET_ROW && codes[1] == 'D')
        StepRegister(m, step);
    else if (codes[0] == HMI_CODE_PRESET_ROW && codes[1] == 'O')
        StepOutput(m, codes, step);
    else
        s.Change(cursor, step);
    s.Render(m.Lcd());
    m.PlaceCursor(cursor);
}

// ---- loading the session ----

// The codes of the marker field at `column` of a line (a whole line's or an
// inline one's); null when the cursor is on no marker field.
const BYTE* MarkerField(const BYTE* codes, int column)
{
    const BYTE* field = codes[0] == HMI_CODE_INLINE ? nullptr : codes;
    if (!field && codes[column] == HMI_CODE_INLINE)
        field = codes + column;
    return field && field[1] == 'M' ? field : nullptr;
}

int MarkerSlot(const BYTE* field) { return STATUS_M + HexNumber(field[2], field[3]) - 1; }

// A marker's state, OFF or ON at the field's cell, as the status image
// holds it.
void LoadBit(CPanelMachine& m, int cell, const BYTE* field)
{
    const bool on = m.Station().StatusBit(MarkerSlot(field)) != 0;
    m.Fields() = PanelFieldEditor({PanelChoiceField(cell, PanelChoiceTexts({"OFF", "ON "}), on ? 1 : 0)});
}

// The edit of the cursor's field begins: its values as the records hold
// them (not the run-time value a running station shows).
void LoadSession(CPanelMachine& m)
{
    const int line = CursorLine(m), cursor = m.State().m_nPanelCursor;
    m.Fields() = PanelFieldEditor();
    const BYTE* codes = LineCodes(m, line);
    if (LadderHmiLoadClock(m) || !codes)
        return;
    if (const BYTE* marker = codes[1] != 'R' ? MarkerField(codes, CursorColumn(m)) : nullptr)
        LoadBit(m, cursor, marker);
    else
        LadderHmiLoadPreset(m, line);
    m.Fields().SetCursor(cursor);
}

// ---- storing ----

int Bcd(const int* d) { return 16 * d[0] + d[1]; }

// The held digits of the field: exactly `count`, else FALSE (a reference
// is held, or a form of another length).
bool HeldDigits(CPanelMachine& m, int count, int* digits)
{
    bool negative = false;
    int all[8];
    const int n = LadderHmiHeldDigits(m.Fields(), all, 8, negative);
    if (n < count)
        return false;
    for (int i = 0; i < count; ++i)
        digits[i] = all[i];
    return true;
}

// The record bytes of a counter field as held: the preset (format 1 or 2)
// or the second preset (3); a mode-8 counter keeps them where its mode
// puts them, and its interval (format 1, four digits) in bytes 8 and 9
// and the table's extra byte.
std::vector<PanelEdit> CounterEdits(CPanelMachine& m, int number, char format)
{
    const BYTE* r = ProgramOf(m)->BlockRecord(' ', 'C', number);
    const bool compareMode = r && RecordMode(r) == COUNTER_MODE_HS_COMPARE;
    int d[6];
    if (compareMode && format == '1')
        return HeldDigits(m, 4, d)
                   ? std::vector<PanelEdit>{{BLOCK_C, number, COUNTER_PRESET_LAST, Bcd(d)},
                                            {BLOCK_C, number, COUNTER_PRESET_LAST + 1, Bcd(d + 2)},
                                            {BLOCK_C, number, PARAM_FIELD_COUNTER_INTERVAL_LOW, 0}}
                   : std::vector<PanelEdit>{};
    if (!r || !HeldDigits(m, 6, d))
        return {};
    const bool second = format == '3';
    int first = second ? COUNTER_PRESET + 2 : COUNTER_PRESET;
    int last = second ? COUNTER_RESET + 1 : COUNTER_PRESET_LAST;
    if (compareMode) {
        first = second ? COUNTER_DIRECTION : COUNTER_PRESET;
        last = second ? COUNTER_RESET + 1 : COUNTER_RESET;
    }
    return {{BLOCK_C, number, first, Bcd(d)}, {BLOCK_C, number, first + 1, Bcd(d + 2)},
            {BLOCK_C, number, last, Bcd(d + 4)}};
}

// A comparator's value as held (dd.dd): the compare value (format 3), the
// Ax or Ay input's constant (1, 2).
std::vector<PanelEdit> ComparatorEdits(CPanelMachine& m, int number, char format)
{
    int d[4];
    if (!HeldDigits(m, 4, d))
        return {};
    const int high = format == '3' ? CMP_REF : format == '1' ? CMP_AX_HIGH : CMP_AY_HIGH;
    const int low = format == '3' ? CMP_REF + 1 : format == '1' ? CMP_AX_LOW : CMP_AY_LOW;
    return {{BLOCK_G, number, high, Bcd(d)}, {BLOCK_G, number, low, Bcd(d + 2)}};
}

// A register's constant as held, in the register record's form: the
// ten-thousands digit (plus 0x10 when negative), then four BCD digits.
std::vector<PanelEdit> RegisterEdits(CPanelMachine& m, int number)
{
    int d[8];
    bool negative = false;
    if (LadderHmiHeldDigits(m.Fields(), d, 8, negative) != 5)
        return {};
    const int magnitude = 10000 * d[0] + 1000 * d[1] + 100 * d[2] + 10 * d[3] + d[4];
    negative = negative && magnitude > 0;
    return {{BLOCK_DR, number, REGISTER_VALUE, d[0] + (negative ? 0x10 : 0)},
            {BLOCK_DR, number, REGISTER_VALUE + 1, Bcd(d + 1)},
            {BLOCK_DR, number, REGISTER_VALUE + 2, Bcd(d + 3)}};
}

// An analog output's constant as held (dd.dd): volts as their four
// digits, a current output's milliamperes in quarter steps (the record
// keeps a quarter of the value shown).
std::vector<PanelEdit> OutputEdits(CPanelMachine& m, int number)
{
    int d[4];
    if (!HeldDigits(m, 4, d))
        return {};
    int high = Bcd(d), low = Bcd(d + 2);
    if (ProgramOf(m)->CurrentAqOutput(number)) {
        const int v = ((1000 * d[0] + 100 * d[1] + 10 * d[2] + d[3]) + 2) / 4;
        high = BcdByte(v / 100);
        low = BcdByte(v % 100);
    }
    return {{BLOCK_AQ, number, 1, 0}, {BLOCK_AQ, number, 2, high}, {BLOCK_AQ, number, 3, low}};
}

// The record bytes of a whole-row preset field as held; empty when
// nothing is stored.
std::vector<PanelEdit> PresetEdits(CPanelMachine& m, const BYTE* codes)
{
    const int number = HexNumber(codes[2], codes[3]);
    std::vector<PanelEdit> reference = LadderHmiReferenceEdits(m, codes);
    if (!reference.empty())
        return reference;
    int d[6];
    if (codes[1] == 'T' && HeldDigits(m, 4, d))
        return {{BLOCK_T, number, TIMER_PRESET, Bcd(d)}, {BLOCK_T, number, TIMER_PRESET + 1, Bcd(d + 2)},
                {BLOCK_T, number, TIMER_BLOCK, 0}};
    if (codes[1] == 'C')
        return CounterEdits(m, number, char(codes[5]));
    if (codes[1] == 'G')
        return ComparatorEdits(m, number, char(codes[5]));
    if (codes[1] == 'D')
        return RegisterEdits(m, number);
    if (codes[1] == 'O')
        return OutputEdits(m, number);
    return {};
}

// A marker's state as held goes into the status image; while monitoring
// the controller's bit is forced.
void StoreBit(CPanelMachine& m, const BYTE* field)
{
    const PanelField* f = m.Fields().FieldAt(m.State().m_nPanelCursor);
    if (!f || f->kind != PANEL_FIELD_CHOICE)
        return;
    const int value = int(f->value);
    const int slot = MarkerSlot(field);
    m.Station().SetStatusBit(slot, value);
    m.Effects().forcedSlot = slot;
    m.Effects().forcedValue = value;
}

void Commit(CPanelMachine& m)
{
    CPanelState& s = m.State();
    const int line = CursorLine(m);
    const BYTE* codes = LineCodes(m, line);
    const bool clock = LadderHmiClockCommit(m);
    if (!clock && codes && codes[0] == HMI_CODE_PRESET_ROW && codes[1] != 'M') {
        const std::vector<PanelEdit> edits = PresetEdits(m, codes);
        if (!edits.empty())
            m.ApplyParameters(edits);
    } else if (!clock && codes) {
        if (const BYTE* marker = MarkerField(codes, CursorColumn(m)))
            StoreBit(m, marker);
    }
    s.m_bPanelHmiFieldEditing = 0;
    m.Fields() = PanelFieldEditor();
    const int cursor = s.m_nPanelCursor;
    ShowCurrentPage(m);
    m.PlaceCursor(cursor);
}

} // namespace

int LadderMarkEditableFields(CPanelMachine& m)
{
    CPanelState& s = m.State();
    int first = -1;
    for (int& cell : s.m_HmiEditCells)
        cell = 0;
    for (int line = 0; line < LCD_LINES; ++line) {
        const int column = MarkOfLine(m, line);
        if (column < 0)
            continue;
        s.m_HmiEditCells[LCD_COLUMNS * line + column] = 1;
        if (first < 0)
            first = LCD_COLUMNS * line + column;
    }
    return first;
}

void LadderHmiFieldSel(CPanelMachine& m)
{
    CPanelState& s = m.State();
    if (!FieldShown(m) || !ProgramOf(m))
        return;
    if (!s.m_bPanelHmiFieldSelected) {
        const int first = LadderMarkEditableFields(m);
        if (first < 0)
            return;
        s.m_bPanelHmiFieldMode = 1;
        s.m_bPanelHmiFieldSelected = 1;
        m.MoveCursor(first);
    } else if (!s.m_bPanelHmiFieldEditing) {
        LoadSession(m);
        s.m_bPanelHmiFieldEditing = 1;
        // The edit starts from the stored preset, not the run-time one: the
        // line shows what the session holds.
        if (m.Station().IsRunning())
            ProgramOf(m)->LcdShowHmiStoredLine(m.Lcd(), CursorLine(m));
        m.MoveCursor(s.m_nPanelCursor);
    } else {
        LadderHmiCycleKind(m);
    }
}

void LadderHmiFieldOk(CPanelMachine& m)
{
    if (m.State().m_bPanelHmiFieldEditing && ProgramOf(m))
        Commit(m);
}

void LadderHmiFieldArrow(CPanelMachine& m, int step)
{
    CPanelState& s = m.State();
    if (!s.m_bPanelHmiFieldSelected || !ProgramOf(m))
        return;
    if (s.m_bPanelHmiFieldEditing) {
        StepValue(m, step);
        return;
    }
    // Down: the first mark on the lines below; Up: on the lines above, in
    // each line's first 12 cells.
    const int line = CursorLine(m);
    for (int l = line - step; l >= 0 && l < LCD_LINES; l -= step)
        for (int c = 0; c < (step > 0 ? 12 : LCD_COLUMNS); ++c)
            if (s.m_HmiEditCells[LCD_COLUMNS * l + c]) {
                m.MoveCursor(LCD_COLUMNS * l + c);
                return;
            }
}

namespace {

// The sign cell of a register field, a stop while registers are signed.
bool SignCell(CPanelMachine& m, int line, int column)
{
    const BYTE* codes = LineCodes(m, line);
    return column == REGISTER_SIGN && codes && codes[0] == HMI_CODE_PRESET_ROW && codes[1] == 'D'
           && m.Station().SignedRegisters();
}

} // namespace

void LadderHmiFieldMove(CPanelMachine& m, int step)
{
    const CPanelState& s = m.State();
    if (!s.m_bPanelHmiFieldSelected || LadderHmiClockMove(m, step))
        return;
    const int cursor = s.m_nPanelCursor;
    if (s.m_bPanelHmiFieldEditing && m.Fields().FieldAt(cursor)) {
        m.MoveCursor(m.Fields().Step(cursor, step));
        return;
    }
    // Not yet editing: over the digits the line shows.
    const int line = CursorLine(m);
    for (int c = CursorColumn(m) + step; c >= VALUE_COLUMN && c <= LAST_VALUE_COLUMN; c += step) {
        const int g = CellAt(m, line, c);
        if (IsDigitGlyph(g) || (c == VALUE_COLUMN && g == LCD_GLYPH_DASH) || SignCell(m, line, c)) {
            m.MoveCursor(LCD_COLUMNS * line + c);
            return;
        }
    }
}

void LadderHmiFieldEscape(CPanelMachine& m)
{
    CPanelState& s = m.State();
    const int cursor = s.m_nPanelCursor;
    if (s.m_bPanelHmiFieldEditing) {
        s.m_bPanelHmiFieldEditing = 0; // what was typed is dropped
        m.Fields() = PanelFieldEditor();
        ShowCurrentPage(m);
        m.PlaceCursor(cursor);
    } else if (s.m_bPanelHmiFieldSelected) {
        s.m_bPanelHmiFieldSelected = 0;
    } else {
        s.m_bPanelHmiFieldMode = 0;
        s.m_bPanelHmiBrowse = 0;
        if (s.m_nActiveHmiScreens == 0)
            ShowCurrentPage(m);
        else
            OpenLadderMainMenu(m);
    }
}

const unsigned char* LadderPanelStation::HmiScreenCodes(int screen) const
{
    return screen < 1 || screen > HMI_SCREENS ? nullptr : m_p.m_HmiScreens[screen - 1].codes;
}

bool LadderPanelStation::CurrentAqOutput(int channel) const { return m_p.IsCurrentAqOutput(channel) != 0; }

std::string LadderPanelStation::HmiPresetText(char letter, int number, int format) const
{
    return ::HmiPresetText(m_p, letter, number, format).GetString();
}


// The value forms of an HMI preset field in the edit session: a constant
// (its digits, a register's sign) or a reference to another operand (its
// kind, stepped by SEL, and its number, stepped by Up and Down). OK stores
// the held reference in the record's own reference layout.

namespace {

enum : int { MAX_DIGITS = 6 };

// The field of the cursor's line: its codes, null unless a preset row.
const BYTE* PresetRow(CPanelMachine& m)
{
    IPanelLadderProgram* p = ProgramOf(m);
    const int screen = m.State().m_nPanelHmiScreen;
    if (!p || screen < 1 || screen > 31)
        return nullptr;
    const BYTE* codes = p->HmiScreenCodes(screen) + LCD_COLUMNS * (m.State().m_nPanelCursor / LCD_COLUMNS);
    return codes[0] == HMI_CODE_PRESET_ROW ? codes : nullptr;
}

// Where a kind's value starts, how many cells a change of its form
// rewrites, and whether "AR" returns to a zero constant in the kind's own
// form (the kinds that never take the network prefixes).
struct KindCycle {
    char kind;
    int first, count;
    bool toConstant;
};

KindCycle CycleOf(CPanelMachine& m, const BYTE* codes)
{
    const int number = HexNumber(codes[2], codes[3]);
    switch (codes[1]) {
    case 'T': return {'T', 5, 5, true};
    case 'C': {
        const BYTE* r = ProgramOf(m)->BlockRecord(' ', 'C', number);
        const bool interval = r && RecordMode(r) == COUNTER_MODE_HS_COMPARE && codes[5] == '1';
        return interval ? KindCycle{'C', 5, 5, true} : KindCycle{'C', 5, 6, false};
    }
    case 'G': return {'G', 5, 5, false};
    case 'O': return {'O', 6, 5, true};
    case 'D': return {'D', 7, 5, false};
    default: return {0, 0, 0, false};
    }
}

int LineStart(const CPanelMachine& m) { return m.State().m_nPanelCursor / LCD_COLUMNS * LCD_COLUMNS; }

// The zero constant a field returns to after AR: a timer in its time base
// (00.00, 000.0, 0000), the others as 00.00.
std::string ZeroConstant(CPanelMachine& m, const BYTE* codes)
{
    int base = 1;
    if (codes[1] == 'T') {
        const BYTE* r = ProgramOf(m)->BlockRecord(' ', 'T', HexNumber(codes[2], codes[3]));
        base = r ? r[TIMER_MODE_BASE] & 0x0F : 1;
    }
    return base == 1 ? "00.00" : base == 2 ? "000.0" : "0000 ";
}

// The fields of a constant drawn as `pattern` ('0' a digit, '.' the point,
// a blank) from `cell`, with the digits' value and, on a signed register,
// the sign cell before them.
std::vector<PanelField> ConstantFields(CPanelMachine& m, const KindCycle& k, int cell, const std::string& pattern,
                                       long value, bool negative)
{
    std::vector<PanelField> fields;
    if (k.kind == 'D' && m.Station().SignedRegisters())
        fields.push_back(PanelFlagField(cell - 1, PANEL_FIELD_SIGN, negative));
    std::vector<int> digits;
    for (size_t i = 0; i < pattern.size() && digits.size() < MAX_DIGITS; ++i)
        if (pattern[i] == '0')
            digits.push_back(cell + int(i));
    fields.push_back(PanelDigitCellsField(digits, value));
    return fields;
}

// A stored preset read from its record's text: a reference's operand
// kind and number, or a constant's digits and sign.
struct PresetValue {
    int kind = -1; // none for a constant
    int number = 0;
    std::string digits;
    bool negative = false;
};

bool AllDigits(const std::string& t)
{
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

bool ReadPreset(const std::string& text, PresetValue& v)
{
    if (text.size() == 4 && text[1] != ' ' && !AllDigits(text.substr(0, 2)) && OperandKindOf(text[0], text[1]) >= 0) {
        const int hi = HexDigitValue(text[2]), lo = HexDigitValue(text[3]);
        v.kind = OperandKindOf(text[0], text[1]);
        v.number = hi < 0 || lo < 0 ? 0 : 16 * hi + lo;
        return true;
    }
    const bool signedText = !text.empty() && (text[0] == ' ' || text[0] == '-');
    v.negative = signedText && text[0] == '-';
    v.digits = signedText ? text.substr(1) : text;
    if (v.digits.size() > MAX_DIGITS)
        v.digits.resize(MAX_DIGITS);
    return AllDigits(v.digits);
}

// Where a constant's point stands as the field draws it: a timer by its
// time base, a compare counter's interval and the two-place values as
// 00.00, the other counters and registers as plain digits.
std::string ConstantPattern(CPanelMachine& m, const BYTE* codes, size_t digits)
{
    switch (codes[1]) {
    case 'T': {
        const std::string zero = ZeroConstant(m, codes);
        return zero == "0000 " ? "0000" : zero;
    }
    case 'C': return digits == 4 ? "00.00" : std::string(digits, '0');
    case 'G':
    case 'O': return "00.00";
    default: return std::string(digits, '0');
    }
}

std::vector<PanelField> ReferenceFields(int cell, int kind, int number)
{
    PanelField source = PanelOperandSourceField(cell, OperandKindRing(), kind);
    source.stop = false; // SEL steps the kind; the walk stays on the number
    return {source, PanelOperandNumberField(cell + 2, 0xFF, number)};
}

// The cells a form change rewrites: the pattern's points and blanks drawn,
// the rest left to the fields.
void DrawPattern(CPanelMachine& m, int cell, int count, const std::string& pattern)
{
    for (int i = 0; i < count; ++i) {
        const char c = i < int(pattern.size()) ? pattern[size_t(i)] : ' ';
        m.Lcd().Put(cell + i, c == '.' ? LCD_GLYPH_DOT : LCD_GLYPH_BLANK);
    }
}

const PanelField* SourceField(const PanelFieldEditor& s)
{
    for (const PanelField& f : s.Fields())
        if (f.kind == PANEL_FIELD_OPERAND_SOURCE)
            return &f;
    return nullptr;
}

// The held reference as its letters and number; FALSE for a constant.
bool HeldReference(const PanelFieldEditor& s, char letters[2], int& number)
{
    const PanelField* source = SourceField(s);
    if (!source)
        return false;
    const std::string kind = OperandKindRing()[size_t(source->value)];
    letters[0] = kind[0];
    letters[1] = kind[1];
    number = int(s.FieldValue(source->cell + 2));
    return true;
}

// The held reference as the text the record codecs read ("AT01").
void ReferenceText(const PanelFieldEditor& s, char text[5])
{
    int number = 0;
    HeldReference(s, text, number);
    text[2] = HexDigitChar(number / 16);
    text[3] = HexDigitChar(number % 16);
    text[4] = 0;
}

// The record layouts number their sources as the operand source names do
// (V first, F last); the text parser counts F first.
int RecordSource(int textSource) { return textSource == PSRC_F ? 15 : textSource - 1; }

std::vector<PanelEdit> Code3(EBlockTable t, int number, int a, int b, int c, int code)
{
    return {{t, number, a, (code >> 16) & 0xFF}, {t, number, b, (code >> 8) & 0xFF}, {t, number, c, code & 0xFF}};
}

std::vector<PanelEdit> CounterReference(CPanelMachine& m, int code, int number, char format)
{
    const BYTE* r = ProgramOf(m)->BlockRecord(' ', 'C', number);
    const bool compareMode = r && RecordMode(r) == COUNTER_MODE_HS_COMPARE;
    if (compareMode && format == '1')
        return Code3(BLOCK_C, number, COUNTER_PRESET_LAST, COUNTER_PRESET_LAST + 1, PARAM_FIELD_COUNTER_INTERVAL_LOW,
                     code);
    if (format == '3')
        return Code3(BLOCK_C, number, COUNTER_PRESET + 2, COUNTER_PRESET + 3, COUNTER_RESET + 1, code);
    if (compareMode)
        return Code3(BLOCK_C, number, COUNTER_PRESET, COUNTER_PRESET + 1, COUNTER_RESET, code);
    return Code3(BLOCK_C, number, COUNTER_PRESET, COUNTER_PRESET + 1, COUNTER_PRESET_LAST, code);
}

// A comparator's compare value takes the packed cell's reference form;
// its Ax and Ay constants the wide reference code.
std::vector<PanelEdit> ComparatorReference(CPanelMachine& m, int number, char format, char text[5])
{
    const int ref = ParamTextToRefCode(text);
    if (ref < 0)
        return {};
    if (format == '3') {
        BYTE c0 = 0, c1 = 0, c2 = ProgramOf(m)->BlockRecord(' ', 'G', number)[CMP_REF_NUMBER];
        SetPackedCellReference(c0, c1, c2, RecordSource(ref >> 8), ref & 0xFF);
        return {{BLOCK_G, number, CMP_REF, c0}, {BLOCK_G, number, CMP_REF + 1, c1}, {BLOCK_G, number, CMP_REF_NUMBER, c2}};
    }
    const int code = ref + 0xF000;
    const int high = format == '1' ? CMP_AX_HIGH : CMP_AY_HIGH;
    const int low = format == '1' ? CMP_AX_LOW : CMP_AY_LOW;
    return {{BLOCK_G, number, high, (code >> 8) & 0xFF}, {BLOCK_G, number, low, code & 0xFF}};
}

} // namespace

bool LadderHmiLoadPreset(CPanelMachine& m, int line)
{
    const BYTE* codes = PresetRow(m);
    if (!codes)
        return false;
    const KindCycle k = CycleOf(m, codes);
    if (!k.kind)
        return false;
    const int cell = LCD_COLUMNS * line + k.first;
    const std::string text = ProgramOf(m)->HmiPresetText(char(codes[1]), HexNumber(codes[2], codes[3]), codes[5] - '0');
    PresetValue v;
    if (!ReadPreset(text, v))
        return false;
    if (v.kind >= 0)
        m.Fields() = PanelFieldEditor(ReferenceFields(cell, v.kind, v.number));
    else
        m.Fields() = PanelFieldEditor(
            ConstantFields(m, k, cell, ConstantPattern(m, codes, v.digits.size()), std::stol(v.digits), v.negative));
    return true;
}

bool LadderHmiCycleKind(CPanelMachine& m)
{
    const BYTE* codes = PresetRow(m);
    if (!codes || !m.Fields().HasFields())
        return false;
    const KindCycle k = CycleOf(m, codes);
    if (!k.kind)
        return false;
    const int cell = LineStart(m) + k.first;
    const PanelField* source = SourceField(m.Fields());
    const int kind = source ? int(source->value) : -2;
    const int next = NextOperandKind(kind, m.Station().IsSeries3() && !k.toConstant);
    const int count = int(OperandKindRing().size());
    int cursor = m.State().m_nPanelCursor;
    if (next >= 0 && next < count) {
        m.Fields() = PanelFieldEditor(ReferenceFields(cell, next, 1));
        DrawPattern(m, cell, k.count, "");
        cursor = cell + 3;
    } else if (next == count) {
        const bool fromAr = kind == 11;
        std::string pattern = fromAr && k.toConstant ? ZeroConstant(m, codes) : std::string(size_t(k.count), '0');
        if (k.kind == 'G')
            pattern[2] = '.';
        m.Fields() = PanelFieldEditor(ConstantFields(m, k, cell, pattern, 0, false));
        DrawPattern(m, cell, k.count, pattern);
        cursor = cell;
    }
    if (k.kind == 'D')
        m.Lcd().Put(cell - 1, LCD_GLYPH_BLANK);
    m.Fields().Render(m.Lcd());
    m.State().m_nPanelCursor = cursor;
    m.Fields().SetCursor(cursor);
    m.MoveCursor(cursor);
    return true;
}

bool LadderHmiStepReference(CPanelMachine& m, int step)
{
    PanelFieldEditor& s = m.Fields();
    char letters[2];
    int number = 0;
    const int cursor = m.State().m_nPanelCursor;
    if (!HeldReference(s, letters, number))
        return false;
    const PanelField* f = s.FieldAt(cursor);
    if (f && f->kind == PANEL_FIELD_OPERAND_NUMBER) {
        s.SetFieldValue(cursor, StepOperandNumber(letters, number, s.PositionOf(cursor) == 1,
                                                  m.Station().IsSeries3(), step > 0));
        s.Render(m.Lcd());
    }
    m.PlaceCursor(cursor);
    return true;
}

std::vector<PanelEdit> LadderHmiReferenceEdits(CPanelMachine& m, const unsigned char* codes)
{
    const PanelFieldEditor& s = m.Fields();
    if (!SourceField(s))
        return {};
    const KindCycle k = CycleOf(m, codes);
    const int number = HexNumber(codes[2], codes[3]);
    char text[5];
    ReferenceText(s, text);
    switch (k.kind) {
    case 'T': return Code3(BLOCK_T, number, TIMER_PRESET, TIMER_PRESET + 1, TIMER_BLOCK, ParamTextToCode(text));
    case 'C': {
        char letters[2];
        int held = 0;
        HeldReference(s, letters, held);
        return CounterReference(m, OperandRefCode(letters, held), number, char(codes[5]));
    }
    case 'G': return ComparatorReference(m, number, char(codes[5]), text);
    case 'O': {
        const int code = ParamTextToWideRefCode(text);
        if (code < 0)
            return {};
        return {{BLOCK_AQ, number, 1, (code >> 8) & 0xFF}, {BLOCK_AQ, number, 2, code & 0xFF}, {BLOCK_AQ, number, 3, 0}};
    }
    case 'D': {
        const int ref = ParamTextToRefCode(text);
        if (ref < 0)
            return {};
        BYTE c[3] = {0, 0, 0};
        SetNibbleCellReference(c, RecordSource(ref >> 8), ref & 0xFF);
        return {{BLOCK_DR, number, REGISTER_VALUE, c[0]}, {BLOCK_DR, number, REGISTER_VALUE + 1, c[1]},
                {BLOCK_DR, number, REGISTER_VALUE + 2, c[2]}};
    }
    default: return {};
    }
}

int LadderHmiHeldDigits(const PanelFieldEditor& s, int* digits, int count, bool& negative)
{
    negative = false;
    int n = 0;
    for (const PanelField& f : s.Fields()) {
        if (f.kind == PANEL_FIELD_SIGN) {
            negative = f.value != 0;
            continue;
        }
        if (f.kind != PANEL_FIELD_DIGIT)
            return 0;
        const int width = int(PanelFieldCells(f).size());
        long p = 1;
        for (int i = 1; i < width; ++i)
            p *= 10;
        for (int i = 0; i < width && n < count; ++i, p /= 10)
            digits[n++] = int(f.value / p % 10);
    }
    return n;
}


// The item pages' view of a ladder station: its data register and analog
// calibration records, its live register values and the pages its menu's
// items show. Every store is one undo step and marks the project modified.

namespace {

class LadderPanelItems : public IPanelItems {
public:
    LadderPanelItems(CLadderProgram& program, LadderPanelStation& station) : m_p(program), m_station(station) {}

    CProgramBase& Base() override { return m_p; }

    int ItemPage(const CPanelState& s, bool running, bool series3) const override
    {
        return LadderItemPageId(s, running, series3);
    }

    int RegisterCount() const override { return kBlockTableShapes[BLOCK_DR].recordCount; }

    bool RegisterCell(int number, BYTE cell[3]) const override
    {
        const BYTE* r = m_p.BlockRecord(BLOCK_DR, number);
        if (!r)
            return false;
        std::memcpy(cell, r + REGISTER_VALUE, 3);
        return true;
    }

    bool StoreRegisterCell(int number, const BYTE cell[3]) override
    {
        BYTE* r = m_p.BlockRecord(BLOCK_DR, number);
        if (!r)
            return false;
        std::memcpy(r + REGISTER_VALUE, cell, 3);
        Stored();
        return true;
    }

    int RegisterValue(int number) const override
    {
        return number >= 1 && number <= RegisterCount() ? m_p.m_RegisterValues[number - 1] : 0;
    }

    int AnalogInputCount() const override
    {
        const CModelType* model = m_p.m_pCurModelType.get();
        return model && model->m_nAnalogInputs > 0 ? model->m_nAnalogInputs : 2;
    }

    // The calibration record's bytes 1-4 (byte 0 is the channel number).
    bool Calibration(int channel, BYTE record[4]) const override
    {
        const BYTE* r = channel >= 1 && channel <= 8 ? m_p.BlockRecord(BLOCK_AI_CAL, channel) : nullptr;
        if (!r)
            return false;
        std::memcpy(record, r + 1, 4);
        return true;
    }

    bool StoreCalibration(int channel, const BYTE record[4]) override
    {
        BYTE* r = channel >= 1 && channel <= 8 ? m_p.BlockRecord(BLOCK_AI_CAL, channel) : nullptr;
        if (!r)
            return false;
        std::memcpy(r + 1, record, 4);
        Stored();
        return true;
    }

    // The clock is edited only on a linked station (the controller's clock
    // is what OK sets), from the year's units.
    PanelClockRules ClockRules(const CPanelState&) const override
    {
        PanelClockRules r;
        r.editCell = CLOCK_CELL_YEAR_UNITS;
        r.clockEditNeedsLink = true;
        return r;
    }

    bool StorePassword(int password) override
    {
        m_p.m_nPassword = password;
        Stored();
        return true;
    }

private:
    void Stored()
    {
        m_p.PushUndoSnapshot();
        m_station.MarkModified();
    }

    CLadderProgram& m_p;
    LadderPanelStation& m_station;
};

} // namespace

IPanelItems* LadderPanelStation::Items()
{
    if (!m_items)
        m_items = std::make_shared<LadderPanelItems>(m_p, *this);
    return m_items.get();
}


// What the ladder adapter answers for the station's own pages: the page its
// state stands on, the status pages its I/O display settings hide, the
// reads an entered item makes from the linked controller, and several
// bytes of one block changed as one edit.

namespace {

enum : int { NO_BOX = -1 };

// The I/O display box (bit of the mask) of each HX5 status page, by what
// the page shows: X/Y, M01-M1F, M20-M3F, N01-N1F, N20-N3F, T, C, R, G,
// A01-A04, A05-A08, AT, AQ. Page 0 has none: it is always shown.
const int kBoxOfPage[STATUS_PAGE_LAST_HX5 + 1] = {NO_BOX, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// The HX5 page an HX4 page shows (the HX4 has no M and N pages past the
// first two of each).
int Hx5PageOf(int page)
{
    return page == 4 || page == 5 ? page + 2 : page > 5 ? page + 4 : page;
}

bool IsDecimalChar(BYTE c) { return c >= '0' && c <= '9'; }

// Each read on its own: a failed one leaves its settings as they were and
// the next one still goes out.
void ReadSettings(CLadderProgram& p)
{
    {
        CStationExchange ir(p);
        if (ir.Send(&CRelayLink::BuildIR, CMD_IR) && IsDecimalChar(ir.reply[7]) && IsDecimalChar(ir.reply[8]))
            ModuleId(p) = (ir.reply[7] - '0') * 10 + (ir.reply[8] - '0');
    }
    {
        CStationExchange sr(p);
        if (sr.Send(&CRelayLink::BuildSR, CMD_SR))
            DecodeSystemDigits(p, sr.reply);
    }
    {
        CStationExchange srm(p);
        if (srm.Send(&CRelayLink::BuildSRM, CMD_SRM))
            DecodeBlockM(p, srm.reply, TRUE);
    }
    {
        CStationExchange xr(p);
        if (xr.Send(&CRelayLink::BuildXR, CMD_XR))
            DecodeExpansionDigits(p, xr.reply);
    }
    CStationExchange ext(p);
    if (ext.SendBuilt([](CRelayLink& link, BYTE* frame) { link.BuildSRValue(frame, 'U'); }, CMD_SR_VALUE))
        DecodeExtendedSettings(p, ext.reply);
}

// Channel by channel; the first failed exchange ends the read (the
// channels read so far keep their values).
bool ReadCalibration(CLadderProgram& p)
{
    const int channels = AnalogChannelCount(p);
    // The station's progress window follows the channels read.
    CFrameProgress progress(p.m_pProgress);
    progress.ShowStage(IDS_READ_ANALOG, channels);
    for (int n = 1; n <= channels; ++n) {
        progress.SetPosition(n);
        CStationExchange exchange(p);
        if (!exchange.SendBuilt([&](CRelayLink& link, BYTE* frame) { BuildAnalogChannelRead(n, link.StationId(), frame); },
                                CMD_AR)
            || !DecodeAnalogChannel(p, n, exchange.reply))
            return false;
    }
    return true;
}

} // namespace

int LadderPanelStation::PageIdOf(const CPanelState& s) const
{
    return LadderPageIdOf(s, IsRunning(), IsSeries3());
}

const CPanelPage& LadderPanelStation::KindPage(int id) const
{
    switch (id) {
    case PANEL_PAGE_LADDER_MENU: return LadderMenuPanelPage();
    case PANEL_PAGE_LADDER_PASSWORD: return LadderPasswordPanelPage();
    case PANEL_PAGE_LADDER_ITEM: return LadderItemPanelPage();
    case PANEL_PAGE_PARAMETER: return ParameterPanelPage();
    case PANEL_PAGE_BLOCK_EDIT: return BlockEditPanelPage();
    case PANEL_PAGE_LADDER: return LadderEditorPanelPage();
    default: return LadderStatusPanelPage();
    }
}

bool LadderPanelStation::KeyInputsEnabled() const
{
    return ProgramPanelStation::KeyInputsEnabled() && m_p.m_nPanelStatusPage == 0;
}

bool LadderPanelStation::StatusPageHidden(int page) const
{
    if (!m_p.IsSeries3())
        page = Hx5PageOf(page);
    if (page < 0 || page > STATUS_PAGE_LAST_HX5 || kBoxOfPage[page] == NO_BOX)
        return false;
    return (m_p.m_nHiddenIoPages >> kBoxOfPage[page]) & 1;
}

bool LadderPanelStation::ReadFromController(int what)
{
    switch (what) {
    case PANEL_READ_SETTINGS: ReadSettings(m_p); return true;
    case PANEL_READ_CALIBRATION: return ReadCalibration(m_p);
    case PANEL_READ_NETWORK:
        ReadNetworkAddresses(m_p);
        if (m_p.HasNetworkExtras())
            ReadNetworkRole(m_p);
        return true;
    default: return true;
    }
}


// The ladder adapter's side of the block parameter pages: which block table
// a kind keeps, the stored record, the pages drawn with the station's
// records view, and the edit door for the several bytes one OK stores.

namespace {

struct KindTable {
    char letter;
    char prefix; // 0 any
    EBlockTable table;
};

// First match; R names the ramp with the prefix A and the register page
// with D.
const KindTable kKindTables[] = {
    {'R', 'A', BLOCK_AR}, {'R', 'D', BLOCK_DR}, {'R', 0, BLOCK_R}, {'G', 'L', BLOCK_LG}, {'G', 0, BLOCK_G},
    {'S', 'A', BLOCK_AS}, {'S', 0, BLOCK_S}, {'C', 0, BLOCK_C}, {'T', 0, BLOCK_T}, {'F', 0, BLOCK_F},
    {'D', 0, BLOCK_MD}, {'X', 0, BLOCK_MX}, {'I', 0, BLOCK_PI}, {'L', 0, BLOCK_L}, {'P', 0, BLOCK_P},
    {'U', 0, BLOCK_MU}, {'H', 0, BLOCK_H}, {'Q', 'A', BLOCK_AQ},
};

// The byte an edit writes: a record byte, or a counter's interval third
// byte in the counter table's extra bytes.
BYTE* EditedByte(CLadderProgram& p, const PanelEdit& e)
{
    if (e.table < 0 || e.table >= BLOCK_TABLE_COUNT || e.value < 0 || e.value > 255)
        return nullptr;
    BYTE* record = p.BlockRecord(EBlockTable(e.table), e.number);
    if (!record)
        return nullptr;
    if (e.table == BLOCK_C && e.field == PARAM_FIELD_COUNTER_INTERVAL_LOW) {
        BYTE* bytes[3];
        CounterCellBytes(p.m_CounterParams, e.number - 1, COUNTER_CELL_INTERVAL, bytes);
        return bytes[2];
    }
    return e.field >= 0 && e.field < kBlockTableShapes[e.table].recordBytes ? record + e.field : nullptr;
}

} // namespace

int LadderPanelStation::BlockTableOf(char prefix, char letter) const
{
    for (const KindTable& k : kKindTables)
        if (k.letter == letter && (k.prefix == 0 || k.prefix == prefix))
            return k.table;
    return -1;
}

const unsigned char* LadderPanelStation::BlockRecordOf(char prefix, char letter, int number) const
{
    const int table = BlockTableOf(prefix, letter);
    return table < 0 ? nullptr : m_p.BlockRecord(EBlockTable(table), number);
}

bool LadderPanelStation::BlockCellBeside(char prefix, char letter, int number, unsigned char* cell) const
{
    if (BlockTableOf(prefix, letter) != BLOCK_C || !BlockRecordOf(prefix, letter, number))
        return false;
    BYTE* bytes[3];
    CounterCellBytes(const_cast<BYTE*>(m_p.m_CounterParams), number - 1, COUNTER_CELL_INTERVAL, bytes);
    for (int i = 0; i < 3; ++i)
        cell[i] = *bytes[i];
    return true;
}

void LadderPanelStation::LcdShowParameterPage(CPanelLcd& lcd, char prefix, char letter, int number)
{
    CLadderPanel panel(m_p, lcd);
    panel.m_pcClock = m_pcClock;
    ::LcdShowParameterPage(panel, prefix, letter, number);
}

void LadderPanelStation::LcdShowStoredParameterPage(CPanelLcd& lcd, char prefix, char letter, int number)
{
    CLadderPanel panel(m_p, lcd);
    panel.m_pcClock = m_pcClock;
    ::LcdShowParameterPage(panel, prefix, letter, number, false);
}

void LadderPanelStation::LcdShowBlockPage(CPanelLcd& lcd, char prefix, char letter, int number)
{
    CLadderPanel panel(m_p, lcd);
    panel.m_pcClock = m_pcClock;
    const int cursor = m_p.m_nPanelCursor;
    panel.LcdShowFunctionBlockPage(prefix, letter, number);
    m_p.m_nPanelCursor = cursor;
}

void LadderPanelStation::LcdRedrawBlockPage(CPanelLcd& lcd)
{
    CLadderPanel panel(m_p, lcd);
    panel.m_pcClock = m_pcClock;
    const int cursor = m_p.m_nPanelCursor;
    panel.RedisplayBlockPage();
    m_p.m_nPanelCursor = cursor;
}

namespace {

// The mode change of a block record as its instruction page makes it.
void ChangeMode(EBlockTable table, BYTE* r, int mode)
{
    switch (table) {
    case BLOCK_T: SetTimerMode(r, mode); break;
    case BLOCK_C: ChangeCounterMode(r, mode); break;
    case BLOCK_R: SetRtcMode(r, mode); break;
    case BLOCK_AR: SetRampMode(r, mode); break;
    case BLOCK_G: r[1] = BYTE(mode << 4); break;
    case BLOCK_L: SetLinkMode(r, mode); break; // the mode is the low nibble
    case BLOCK_P: SetPwmMode(r, mode); break;
    default: r[1] = BYTE((mode << 4) | (r[1] & 0x0F)); break;
    }
}

void Fill(BYTE* r, int first, int last, BYTE value) { std::fill(r + first, r + last + 1, value); }
void PutLow(BYTE* r, int at) { r[at] = 'L', r[at + 1] = 'o'; }

// The operands a block's new mode starts with when the mode is changed on
// its page: the presets cleared, the inputs Low, the comparator's inputs
// the analog pair.
void ResetOperands(EBlockTable table, BYTE* r, int mode)
{
    switch (table) {
    case BLOCK_T:
        Fill(r, TIMER_PRESET, TIMER_PRESET + 1, 0);
        PutLow(r, TIMER_RESET);
        break;
    case BLOCK_C:
        if (mode == COUNTER_MODE_HS || mode == COUNTER_MODE_HS_COMPARE)
            r[COUNTER_MODE_INPUT] = BYTE(mode << 4 | 1);
        Fill(r, COUNTER_PRESET, COUNTER_PRESET + 1, 0);
        Fill(r, COUNTER_PRESET_LAST, COUNTER_PRESET_LAST + 1, 0);
        PutLow(r, COUNTER_DIRECTION);
        PutLow(r, COUNTER_RESET);
        if (mode == COUNTER_MODE_HS)
            Fill(r, COUNTER_DIRECTION, COUNTER_DIRECTION + 1, ' ');
        else if (mode == COUNTER_MODE_HS_COMPARE)
            Fill(r, COUNTER_DIRECTION, COUNTER_RESET + 1, 0);
        break;
    case BLOCK_G:
        r[CMP_MODE_BASE] = BYTE(mode << 4);
        Fill(r, CMP_REF, CMP_REF + 1, 0);
        r[CMP_AX_LOW] = 1, r[CMP_AY_LOW] = 2;
        r[CMP_AX_HIGH] = r[CMP_AY_HIGH] = 0xF3; // A01 and A02
        break;
    case BLOCK_R:
        if (mode <= 2) {
            Fill(r, RTC_ON_WEEKDAY, RTC_OFF_WEEKDAY, 7);
            Fill(r, RTC_ON_HOUR, RTC_OFF_MINUTE, 0);
        } else if (mode == 3) {
            Fill(r, RTC_ON_WEEKDAY, RTC_OFF_HOUR, 1);
        } else if (mode == 4) {
            Fill(r, RTC_ON_WEEKDAY, RTC_OFF_HOUR, 0);
            r[RTC_OFF_WEEKDAY] = 7;
        }
        break;
    case BLOCK_AR:
        Fill(r, RAMP_CELLS, 19, 0);
        if (mode == 1)
            Fill(r, 20, 22, 0);
        PutLow(r, RAMP_SEL);
        PutLow(r, RAMP_ST);
        break;
    default:
        break;
    }
}

// A mode changed on a block page: the instruction page's change, then the
// operands the new mode starts with.
void ChangeModeOnPage(EBlockTable table, BYTE* r, int mode)
{
    if (table == BLOCK_AR)
        r[RAMP_MODE] = BYTE(mode << 4); // the reset gives its values
    else
        ChangeMode(table, r, mode);
    ResetOperands(table, r, mode);
}

} // namespace

void LadderPanelStation::LcdShowBlockPageForMode(CPanelLcd& lcd, char prefix, char letter, int number, int mode)
{
    const int table = BlockTableOf(prefix, letter);
    BYTE* r = table < 0 ? nullptr : m_p.BlockRecord(EBlockTable(table), number);
    if (!r)
        return;
    // Drawn from the record in the new mode, then the record put back: the
    // change is the page's until OK.
    const int size = kBlockTableShapes[table].recordBytes;
    std::vector<BYTE> saved(r, r + size);
    ChangeModeOnPage(EBlockTable(table), r, mode);
    LcdShowBlockPage(lcd, prefix, letter, number);
    std::copy(saved.begin(), saved.end(), r);
}

bool LadderPanelStation::ApplyBlockMode(char prefix, char letter, int number, int mode)
{
    const int table = BlockTableOf(prefix, letter);
    BYTE* r = table < 0 ? nullptr : m_p.BlockRecord(EBlockTable(table), number);
    if (!r || mode < 0 || mode > 15)
        return false;
    ChangeModeOnPage(EBlockTable(table), r, mode);
    if (table == BLOCK_C) {
        BYTE* interval[3];
        CounterCellBytes(m_p.m_CounterParams, number - 1, COUNTER_CELL_INTERVAL, interval);
        *interval[2] = 0; // the interval's third byte, kept beside the record
    }
    m_p.PushUndoSnapshot();
    MarkModified();
    return true;
}

std::vector<unsigned char> LadderPanelStation::BlockRecordInMode(char prefix, char letter, int number, int mode,
                                                                 const std::vector<PanelEdit>& held) const
{
    const int table = BlockTableOf(prefix, letter);
    const BYTE* r = table < 0 ? nullptr : m_p.BlockRecord(EBlockTable(table), number);
    if (!r || mode < 0 || mode > 15)
        return {};
    std::vector<unsigned char> copy(r, r + kBlockTableShapes[table].recordBytes);
    for (const PanelEdit& e : held)
        if (e.field >= 0 && e.field < int(copy.size()) && e.value >= 0 && e.value <= 255)
            copy[size_t(e.field)] = BYTE(e.value);
    ChangeModeOnPage(EBlockTable(table), copy.data(), mode);
    return copy;
}

bool LadderPanelStation::SignedRegisters() const { return m_p.m_nRegisterType != 0; }

int LadderPanelStation::StationNumber() const { return m_p.m_nStationId; }

bool LadderPanelStation::ApplyParameters(const std::vector<PanelEdit>& edits)
{
    if (edits.empty())
        return false;
    for (const PanelEdit& e : edits)
        if (!EditedByte(m_p, e))
            return false;
    for (const PanelEdit& e : edits)
        *EditedByte(m_p, e) = BYTE(e.value);
    m_p.PushUndoSnapshot();
    MarkModified();
    return true;
}


// The ladder adapter's records view: what the ladder page builders read of
// the program, filled from the program object here, the one place of the
// page builders' side that knows it.

LadderPanelRecords LadderPanelRecordsOf(CLadderProgram& p)
{
    return LadderPanelRecords{
        p,
        [&p](char prefix, char letter, int number) -> const BYTE* {
            for (const KindTable& k : kKindTables)
                if (k.letter == letter && (k.prefix == 0 || k.prefix == prefix))
                    return p.BlockRecord(k.table, number);
            return nullptr;
        },
        [&p](int number, BYTE cell[3]) {
            GetCounterCell(p.m_CounterParams, number - 1, COUNTER_CELL_INTERVAL, cell);
        },
        [&p](int channel) { return p.IsCurrentAqOutput(channel) != FALSE; },
        p.m_AqMonitorValues,
        p.m_RegisterValues,
        p.m_SimRegisters,
        p.m_SimTimers,
        p.m_SimCounters,
        p.m_SimCompares,
        p.m_SimAddSub,
        p.m_SimMulDiv,
        p.m_SimPid,
        p.m_SimMux,
        p.m_SimRamp,
        p.m_SimMu,
        p.m_SimFilters,
        p.m_SimPwm,
        &p.m_SimSequencer,
        [&p](int screen) -> const BYTE* {
            return screen >= 1 && screen <= HMI_RENDER_SCREENS ? p.m_HmiScreens[screen - 1].codes : nullptr;
        },
        [&p](char letter, int number) { return p.GetOperandState(letter, number - 1) != 0; },
        [&p](char letter, int number, int sub, int glyphs[HMI_VALUE_CELLS]) {
            RenderHmiValue(p, letter, number, sub, glyphs);
        },
        [&p](BYTE code, char letter, int number, int sub, int cell, int cells[HMI_SCREEN_CELLS]) {
            RenderHmiFieldCells(p, code, letter, number, sub, cell, cells);
        },
        p.m_AnalogChannels,
    };
}

CLadderPanel::CLadderPanel(CLadderProgram& program, CPanelLcd& lcd)
    : m_r(LadderPanelRecordsOf(program)), m_lcd(lcd)
{
}


// The write of a block changed on the panel to a monitored controller: one
// "PW" request with the block's letter and number and its preset as the
// controller takes it (digits right-aligned behind '0's, or the text of the
// block, register or channel the preset refers to, blank-filled).

namespace {

// The command indices of the block writes: timer, counter (modes 0-7 and
// from 8), clock switch (modes 1, 2 and 4; mode 3) and comparator.
enum : int { CMD_PW_T = 51, CMD_PW_C = 53, CMD_PW_C8 = 55, CMD_PW_R = 56, CMD_PW_R3 = 57, CMD_PW_G = 58 };

std::string PresetField(const BYTE cell[3], int shownWidth, int width)
{
    std::string text(FormatParam(cell, shownWidth, 1).GetString());
    const size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) {
        text.resize(size_t(width), ' ');
        return text;
    }
    if (int(text.size()) > width)
        return text.substr(text.size() - size_t(width));
    return std::string(size_t(width) - text.size(), '0') + text;
}

char NumberChar(int number)
{
    return HexDigitChar(number);
}

std::string HexPair(int value)
{
    return std::string(1, HexDigitChar((value >> 4) & 15)) + HexDigitChar(value & 15);
}

std::string HexDigit(int value) { return HexPair(value).substr(1); }

// A clock switch's fields: the weekdays (modulo 7) and the times as two
// hexadecimal digits of their BCD bytes; mode 3 the six date bytes.
bool ClockData(const BYTE* r, std::string& data, int& command)
{
    const int mode = RecordMode(r);
    if (mode == 1 || mode == 2) {
        data = HexDigit(r[2] % 7) + HexDigit(r[3] % 7) + HexPair(r[4]) + HexPair(r[5]) + HexPair(r[6]) + HexPair(r[7]);
        command = CMD_PW_R;
    } else if (mode == 3) {
        for (int k = 2; k <= 7; ++k)
            data += HexPair(r[k]);
        command = CMD_PW_R3;
    } else if (mode == 4) {
        data = "0" + HexDigit(r[3] % 7) + HexPair(r[4]) + HexPair(r[5]) + "00" + HexPair(r[7]);
        command = CMD_PW_R;
    } else {
        return false;
    }
    return true;
}

// A comparator input as three characters: a one-letter source and its
// number, else zeros.
std::string CompareInput(BYTE high, BYTE low)
{
    const CString prefix = GetParamSourcePrefix(high & 15);
    if (high > 0x9F && prefix.GetLength() == 2 && prefix[0] == ' ')
        return std::string(1, prefix[1]) + HexPair(low);
    return "000";
}

std::string CompareValue(const BYTE* r)
{
    const int high = r[2] >> 4;
    if (r[2] <= 0xA0) {
        char text[8];
        std::snprintf(text, sizeof text, "%04d", BcdToInt(r[2]) * 100 + BcdToInt(r[3]));
        return text;
    }
    static const char* const kinds[] = {"A0", "T0", "C0", "D0"};
    return high >= 0xA && high <= 0xD ? std::string(kinds[high - 0xA]) + HexDigit(r[2]) + " " : "0000";
}

} // namespace

// Timers, counters, clock switches and comparators; the other kinds'
// parameters are written with the program.
bool LadderPanelStation::ParameterWriteFrame(const PanelEdit& edit, PanelFrame& out) const
{
    const BYTE* r = edit.table >= 0 && edit.table < BLOCK_TABLE_COUNT
                        ? m_p.BlockRecord(EBlockTable(edit.table), edit.number) : nullptr;
    if (!r || edit.number < 1 || edit.number > 35)
        return false;
    std::string data;
    if (edit.table == BLOCK_T) {
        const BYTE cell[3] = {r[TIMER_PRESET], r[TIMER_PRESET + 1], r[TIMER_BLOCK]};
        out.command = CMD_PW_T;
        data = "T0" + std::string(1, NumberChar(edit.number)) + PresetField(cell, 4, 5);
    } else if (edit.table == BLOCK_C && RecordMode(r) < COUNTER_MODE_HS_COMPARE) {
        BYTE cell[3];
        GetCounterCell(m_p.m_CounterParams, edit.number - 1, COUNTER_CELL_PRESET, cell);
        out.command = CMD_PW_C;
        data = "C0" + std::string(1, NumberChar(edit.number)) + PresetField(cell, 6, 6);
    } else if (edit.table == BLOCK_C) {
        BYTE interval[3]; // a reference's number is the table's extra byte
        GetCounterCell(m_p.m_CounterParams, edit.number - 1, COUNTER_CELL_INTERVAL, interval);
        const BYTE on[3] = {r[2], r[3], r[6]};
        const BYTE off[3] = {r[4], r[5], r[7]};
        out.command = CMD_PW_C8;
        data = "C0" + std::string(1, NumberChar(edit.number)) + PresetField(interval, 4, 5) + PresetField(on, 6, 6)
               + PresetField(off, 6, 6);
    } else if (edit.table == BLOCK_R) {
        std::string fields;
        if (!ClockData(r, fields, out.command))
            return false;
        data = "R0" + std::string(1, NumberChar(edit.number)) + fields;
    } else if (edit.table == BLOCK_G) {
        out.command = CMD_PW_G;
        data = "G0" + std::string(1, NumberChar(edit.number)) + CompareInput(r[6], r[4]) + CompareInput(r[7], r[5])
               + CompareValue(r);
    } else {
        return false;
    }
    out.bytes.assign(RELAY_BUFFER_SIZE, 0);
    const int length = m_p.Compose(out.bytes.data(), "PW", data, out.command);
    out.bytes.resize(size_t(length));
    return length > 0;
}
