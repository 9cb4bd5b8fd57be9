// A clock switch's preset field on a ladder station's HMI screen: three
// rows from the field's line (the range, the ON row, the OFF row), each
// with two values in columns 5-6 and 8-9. Weekday/time switches show two
// weekdays and two times, date switches two years and two dates; the
// values step within their ranges, held in the edit session, and OK
// stores the three rows at once.
#include "panel_ladder/LadderHmiFields.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/LadderLines.h"
#include "link/DigitConverters.h"
#include "link/HmiScreenRender.h"
#include "link/StationSettingFields.h"
#include "panel/CPanelMachine.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel/PanelCalendar.h"
#include "panel/PanelWeekdays.h"

#include <vector>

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
