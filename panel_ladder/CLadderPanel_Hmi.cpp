// An HMI/Text screen of the ladder program on the LCD, through the one
// screen renderer (link/HmiScreenRender) with the live side of a ladder
// station: whole-line preset and current fields and inline fields show the
// simulated or monitored values while running, the records' presets
// otherwise; the phone line. While a field is edited its line keeps the
// digits being typed.
#include "panel_ladder/CLadderPanel.h"

#include "link/DigitConverters.h"
#include "link/ReplyDigits.h"
#include "panel/ScaledValue.h"

#include <cstdlib>
#include <vector>

namespace {

// Three lines of 16 cells, the size of a clock switch preset field.
enum : int { CLOCK_PRESET_CELLS = 48 };

// A weekday the clock line shows, written into the LCD after the screen:
// its glyphs come from the menu language's table of the panel.
struct WeekdayCells {
    // 0 is Sunday, as LcdPutWeekdayAbbrev counts.
    int weekday;
    // The left one of the two cells that the abbreviation fills.
    int first;
};

// One field being rendered: the panel, the cells it may write and where
// the value cells of an edited line must be kept.
class HmiFieldWriter {
public:
    // Holds references to the panel, its station and the caller's weekday list, so a writer must
    // not outlive them; LcdShowHmiScreen makes a new one for each field.
    HmiFieldWriter(CLadderPanel& panel, const HmiCells& cells, std::vector<WeekdayCells>& weekdays)
        : m_panel(panel), m_r(panel.Records()), m_s(m_r.station), m_c(cells), m_weekdays(weekdays)
    {
    }

    // Draws a field that owns its line and returns the number of record lines it takes: three for
    // a clock preset, otherwise one. The count has to be the same while a field is edited, or the
    // lines after it would be read wrongly.
    int WholeLine(const HmiField& f);
    int Inline(const HmiField& f);
    void PhoneLine(const BYTE* codes);

private:
    static int At(int line, int column) { return LCD_COLUMNS * line + column; }
    void Glyph(int line, int column, int glyph) const { m_c.Put(At(line, column), glyph); }
    void Char(int line, int column, char ch) const { Glyph(line, column, CharToLcdGlyph(ch)); }
    void Text(int line, int column, const char* text) const { m_c.Text(At(line, column), text); }
    bool Editing() const { return m_s.m_bPanelHmiFieldEditing != 0; }
    bool StoredLine(int line) const { return m_panel.m_nStoredPresetLine == line; }
    bool EditedLine(int line) const
    {
        return Editing() && m_s.m_nPanelCursor / LCD_COLUMNS == line && !StoredLine(line);
    }
    bool Live() const { return m_panel.IsLive(); }
    bool Running() const { return m_panel.IsRunning(); }
    // Fills only the caller's glyph array. Nothing shows until the caller copies the cells out,
    // with or without a point.
    void Scaled(int kind, int sub, bool placeholder, float value, int out[SCALED_VALUE_CELLS]) const
    {
        LcdPutScaledValue(kind, sub, placeholder, Live(), out, value);
    }
    void Put(int line, int column, const int* glyphs, int count) const { m_c.Copy(At(line, column), glyphs, count); }
    void Label(const HmiField& f, const char* letters) const { m_c.Label(At(f.row, 1), letters, f.hi, f.lo); }
    void State(int line, int column, char letter, int number, bool bitField);
    void ByTimeBase(int line, int column, const int* g, int base);
    void WholeTimer(int line, int marker, int number, int sub);
    void WholeCounter(int line, int marker, int number, int sub);
    int WholeClock(const HmiField& f, int number, int sub);
    void ClockPreset(int line, int number);
    void WholeComparator(int line, int marker, int number, int sub);
    void WholeRegister(int line, int marker, int number, int sub);
    void WholeOutput(int line, int marker, int number, int sub);
    int OutputHundredths(int number) const;
    void InlineAnalog(int line, int column, int channel);

    CLadderPanel& m_panel;
    const LadderPanelRecords& m_r;
    // Writable although m_r is const: State and WholeLine keep the bit field marks in the station
    // through it.
    CProgramBase& m_s;
    HmiCells m_c;
    // Days waiting to be drawn after the screen; the list belongs to LcdShowHmiScreen and is
    // shared by the writers of one screen.
    std::vector<WeekdayCells>& m_weekdays;
};

int HexValue(char c)
{
    // A character that is no hex digit counts as 0, so a damaged number cannot become negative.
    const int v = HexDigitValue(c);
    return v < 0 ? 0 : v;
}

void HmiRecordValue(const LadderPanelRecords& r, char letter, int number, int sub, int g[HMI_VALUE_CELLS])
{
    // All cells are blanked before the lookup, so a value it does not write reads as blank, which
    // DigitLike rejects.
    for (int i = 0; i < HMI_VALUE_CELLS; ++i)
        g[i] = LCD_GLYPH_BLANK;
    r.hmiRecordValue(letter, number, sub, g);
}

bool DigitLike(int g)
{
    // Tells a number from an operand name by its first glyph. It relies on the digits having codes
    // below the letter A.
    return g < LCD_GLYPH_LETTER_A && g != LCD_GLYPH_BLANK;
}

} // namespace

// Shows ON or OFF and, for a bit field, marks its first cell in the station. The mark stays after
// the drawing until WholeLine or another owner of the state clears it.
void HmiFieldWriter::State(int line, int column, char letter, int number, bool bitField)
{
    const bool on = m_r.operandOn(letter, number);
    // ON carries a blank so that it covers all three characters of an earlier OFF.
    Text(line, column, on ? "ON " : "OFF");
    const int cell = At(line, column);
    if (bitField && cell >= 0 && cell < PANEL_HMI_CELLS)
        m_s.m_HmiBitFieldCells[cell] = 1;
}

// The digits 1234 show as 12.34 for base 1 and 123.4 for base 2, five cells each. Other bases take
// four cells, so a caller with a fixed width of five must blank the last one itself.
void HmiFieldWriter::ByTimeBase(int line, int column, const int* g, int base)
{
    if (base == 1 || base == 2)
        m_c.Pointed(At(line, column), g, 4, base == 1 ? 2 : 3);
    else
        Put(line, column, g, 4);
}

void HmiFieldWriter::WholeTimer(int line, int marker, int number, int sub)
{
    const BYTE* r = m_r.record(0, 'T', number);
    const int base = r ? r[1] & 0x0F : 0;
    // The unit is outside the value cells and is drawn before the edit test, so it shows on an
    // edited line too.
    Text(line, 10, base == 4 ? "Min" : "Sec");
    // The typed digits of an edited line must stay. The record test also guards the index number -
    // 1 below, because a number beyond the table has no record.
    if (EditedLine(line) || !r)
        return;
    int g[HMI_VALUE_CELLS];
    const SimTimerState& v = m_r.simTimers[number - 1];
    // The record's preset shows while the relay is stopped, and on the stored preset line even
    // while it runs, so that an edit begins with the stored value.
    if (marker == HMI_CODE_PRESET_ROW && (!Running() || StoredLine(line))) {
        HmiRecordValue(m_r, 'T', number, sub, g);
        Put(line, 5, g, 2);
        // A preset may name an operand instead of a number; a name is shown as four plain glyphs
        // without a point.
        if (DigitLike(g[0]))
            ByTimeBase(line, 5, g, base);
        else
            Put(line, 7, g + 2, 2);
        return;
    }
    // Reached by current value fields in any state and by preset fields while running; both come
    // from the same run-time entry.
    const bool current = marker != HMI_CODE_PRESET_ROW;
    Scaled(SCALED_TIMER, base, current, float(current ? v.current : v.preset), g);
    ByTimeBase(line, 5, g, base);
}

void HmiFieldWriter::WholeCounter(int line, int marker, int number, int sub)
{
    const BYTE* r = m_r.record(0, 'C', number);
    // As for timers, the missing record stops a number outside the table before simCounters is
    // indexed.
    if (EditedLine(line) || !r)
        return;
    const int mode = r[1] >> 4;
    const SimCounterState& c = m_r.simCounters[number - 1];
    int g[HMI_VALUE_CELLS];
    if (marker != HMI_CODE_PRESET_ROW) {
        // In mode 8 a current field shows the counter's state instead of a count. Placeholders
        // appear when the station is neither running nor live; a live but stopped station still
        // shows ON or OFF.
        if (mode == 8 && !Running() && !Live())
            m_c.Placeholders(At(line, 5), 3);
        else if (mode == 8)
            State(line, 5, 'C', number, false);
        else {
            Scaled(SCALED_COUNTER, sub, true, float(c.current), g);
            Put(line, 5, g, 6);
        }
        return;
    }
    HmiRecordValue(m_r, 'C', number, sub, g);
    // The stored preset line is excluded, so it keeps showing the record while the relay runs.
    const bool runValue = Running() && !StoredLine(line);
    // While running, a preset that names an operand is replaced by its run-time number. The plain
    // four-glyph name therefore shows only when the record value is displayed.
    if (DigitLike(g[0]) || runValue) {
        // The first preset in mode 8 is the gate time with two decimals: 0123 reads 01.23.
        // Selectors 2 and 3 are the on and off levels, and every other case is the ordinary
        // preset.
        if (mode == 8 && sub == 1) {
            if (runValue)
                Scaled(SCALED_COUNTER, 8, false, float(c.gate), g);
            m_c.Pointed(At(line, 5), g, 4, 2);
        } else {
            const int value = mode == 8 && sub == 2 ? c.onLevel : mode == 8 && sub == 3 ? c.offLevel : c.preset;
            if (runValue)
                Scaled(SCALED_COUNTER, sub, false, float(value), g);
            Put(line, 5, g, 6);
        }
    } else {
        Put(line, 5, g, 4);
    }
    // Written after either branch, so the unit or arrow stands behind a number and an operand name
    // alike.
    if (mode == 8 && sub == 1)
        Text(line, 10, "Sec");
    else if (mode == 8 && (sub == 2 || sub == 3))
        Glyph(line, 12, sub == 2 ? LCD_GLYPH_UP_ARROW : LCD_GLYPH_DOWN_ARROW);
}

// A clock switch preset field takes three lines: its settings as the HMI
// editor renders them, from its line on, unless one of them is edited.
void HmiFieldWriter::ClockPreset(int line, int number)
{
    const int cursorLine = m_s.m_nPanelCursor / LCD_COLUMNS;
    // The test covers all three lines, since the cursor may be on any of them while the field
    // starts on the first.
    if (Editing() && cursorLine >= line && cursorLine <= line + 2)
        return;
    // The lookup writes at screen positions, so it gets a whole blank screen of its own. Only the
    // field's three lines are copied from it, which leaves the rest of the real screen alone.
    int cells[HMI_SCREEN_CELLS];
    for (int& cell : cells)
        cell = LCD_GLYPH_BLANK;
    const int first = At(line, 0);
    m_r.hmiFieldCells(HMI_CODE_PRESET_ROW, 'R', number, 1, first, cells);
    // The second bound stops a field that starts low on the screen from running past its end.
    for (int cell = first; cell < first + CLOCK_PRESET_CELLS && cell < HMI_SCREEN_CELLS; ++cell)
        m_c.Put(cell, cells[cell]);
}

// Returns the record lines the field takes (three for a preset field).
int HmiFieldWriter::WholeClock(const HmiField& f, int number, int sub)
{
    const int line = f.row;
    const int marker = f.code;
    const int first = sub == 1 ? line : 0;
    // Returns the same counts as the normal path, so the renderer steps through the record alike
    // during an edit.
    if (Editing() && m_s.m_nPanelCursor / LCD_COLUMNS >= first && m_s.m_nPanelCursor / LCD_COLUMNS <= first + 2)
        return marker == HMI_CODE_PRESET_ROW ? 3 : 1;
    if (sub == 1)
        Label(f, "R");
    // The preset's cells are not drawn here; WholeLine calls ClockPreset when it gets 3.
    if (marker == HMI_CODE_PRESET_ROW)
        return 3;
    const BYTE* r = m_r.record(0, 'R', number);
    // Mode 3 of the block, in the high half of byte 1, makes the line a date instead of a weekday
    // with a time. Without a record the time form is used.
    const bool dateMode = r && (r[1] >> 4) == 3;
    if (!Running()) {
        // The separators are written over the placeholders, so the placeholders have to come
        // first.
        m_c.Placeholders(At(line, 5), 8);
        Glyph(line, 7, dateMode ? LCD_GLYPH_DOT : LCD_GLYPH_BLANK);
        Glyph(line, 10, dateMode ? LCD_GLYPH_DOT : LCD_GLYPH_COLON);
        return 1;
    }
    const PanelClock c = m_panel.Clock();
    if (dateMode) {
        m_c.TwoDigits(At(line, 5), c.year % 100);
        Glyph(line, 7, LCD_GLYPH_DOT);
        m_c.TwoDigits(At(line, 8), c.month);
        Glyph(line, 10, LCD_GLYPH_DOT);
        m_c.TwoDigits(At(line, 11), c.day);
    } else {
        // The weekday is queued and not drawn, because LcdPutWeekdayAbbrev writes straight into
        // the LCD and the copy of the rendered cells would overwrite it.
        m_weekdays.push_back({c.weekday, At(line, 5)});
        Glyph(line, 7, LCD_GLYPH_BLANK);
        m_c.TwoDigits(At(line, 8), c.hour);
        Glyph(line, 10, LCD_GLYPH_COLON);
        m_c.TwoDigits(At(line, 11), c.minute);
    }
    return 1;
}

void HmiFieldWriter::WholeComparator(int line, int marker, int number, int sub)
{
    const BYTE* r = m_r.record(0, 'G', number);
    Char(line, 10, 'V');
    if (EditedLine(line) || !r)
        return;
    const int mode = r[1] >> 4;
    const SimCompareState& v = m_r.simCompares[number - 1];
    // Without a match below, the field shows v.c. Selector 1 shows v.a with an x, and selector 2
    // shows v.b with a y, but only in modes 1 to 3; in other modes selector 2 falls back to v.c.
    int value = v.c;
    if (sub == 1) {
        value = v.a;
        Char(line, 12, 'x');
    } else if (sub == 2 && mode >= 1 && mode <= 3) {
        value = v.b;
        Char(line, 12, 'y');
    }
    int g[HMI_VALUE_CELLS];
    // Unlike timers and counters, a stopped relay shows the record value whatever the marker is.
    if (!Running() || StoredLine(line)) {
        HmiRecordValue(m_r, 'G', number, sub, g);
        if (DigitLike(g[0]))
            m_c.Pointed(At(line, 5), g, 4, 2);
        else
            Put(line, 5, g, 4);
        return;
    }
    // The run-time value is in hundredths: the digits 0250 read 02.50.
    Scaled(SCALED_COMPARATOR, 0, marker != HMI_CODE_PRESET_ROW, float(value), g);
    m_c.Pointed(At(line, 5), g, 4, 2);
}

void HmiFieldWriter::WholeRegister(int line, int marker, int number, int sub)
{
    // No record is looked up here, so the range test itself guards the two arrays indexed by
    // number - 1.
    if (EditedLine(line) || number < 1 || number > SIM_REGISTER_COUNT)
        return;
    int g[HMI_VALUE_CELLS];
    if (marker != HMI_CODE_PRESET_ROW) {
        Scaled(SCALED_REGISTER, sub, true, float(m_r.registerValues[number - 1]), g);
        Put(line, 6, g, 6);
        return;
    }
    HmiRecordValue(m_r, 'D', number, sub, g);
    const bool runValue = Running() && !StoredLine(line);
    // The second glyph is tested because the six-cell value keeps its first cell for a sign or a
    // blank. A number fills C6-C11; a name takes four cells from C7, under the digits.
    if (DigitLike(g[1]) || runValue) {
        if (runValue)
            Scaled(SCALED_REGISTER, sub, false, float(m_r.simRegisters[number - 1].preset), g);
        Put(line, 6, g, 6);
    } else {
        Put(line, 7, g, 4);
    }
}

// The live value of output `number` in hundredths of its unit: a current
// output shows mA, four times its volts.
int HmiFieldWriter::OutputHundredths(int number) const
{
    // Adding one half rounds to the nearest hundredth: 2.5 gives 250, and a current output makes
    // 1000 of it, read as 10.00 mA. The callers must have checked number against SIM_AQ_COUNT.
    const int n = int(m_r.aqMonitorValues[number - 1] * 100 + 0.5f);
    return m_r.currentOutput(number) ? n * 4 : n;
}

void HmiFieldWriter::WholeOutput(int line, int marker, int number, int sub)
{
    const bool current = m_r.currentOutput(number);
    Char(line, 11, current ? 'm' : 'V');
    // The blank removes the A of an earlier mA when the output is in volts.
    Glyph(line, 12, current ? CharToLcdGlyph('A') : LCD_GLYPH_BLANK);
    if (EditedLine(line) || number < 1 || number > SIM_AQ_COUNT)
        return;
    int g[HMI_VALUE_CELLS];
    if (marker == HMI_CODE_PRESET_ROW && (!Running() || StoredLine(line))) {
        HmiRecordValue(m_r, 'O', number, sub, g);
        // Both leading glyphs must lie below the letter A before the point is set; otherwise the
        // text is taken as a name and shown plain.
        if (g[0] < LCD_GLYPH_LETTER_A && g[1] < LCD_GLYPH_LETTER_A)
            m_c.Pointed(At(line, 6), g, 4, 2);
        else
            Put(line, 6, g, 4);
        return;
    }
    Scaled(SCALED_OUTPUT, sub, marker != HMI_CODE_PRESET_ROW, float(OutputHundredths(number)), g);
    m_c.Pointed(At(line, 6), g, 4, 2);
}

int HmiFieldWriter::WholeLine(const HmiField& f)
{
    const int line = f.row;
    const int marker = f.code;
    const char kind = f.letter;
    // The two characters are hex digits: '1' and '2' make 18. A bad digit counts as 0, and number
    // 0 is refused by the range tests of the value fields.
    const int number = 16 * HexValue(f.hi) + HexValue(f.lo);
    const int sub = f.selector - '0';
    int g[HMI_VALUE_CELLS];
    switch (kind) {
    case 'A':
        Label(f, "A");
        Char(line, 10, 'V');
        // m_AnalogValues is indexed by the channel number itself, so channel 1 is element 1,
        // unlike the other arrays that take number - 1.
        if (!EditedLine(line) && number >= 1 && number <= 8) {
            Scaled(SCALED_ANALOG, sub, true, m_s.m_AnalogValues[number], g);
            m_c.Pointed(At(line, 5), g, 4, 2);
        }
        return 1;
    case 'I': case 'Z': case 'X': case 'M': case 'N': {
        const char letters[2] = {kind, 0};
        Label(f, letters);
        const bool bit = kind == 'M' || kind == 'N';
        // During an edit no state line is redrawn, whichever line the cursor is on; the cells
        // already on the LCD remain.
        if (Editing())
            return 1;
        if (Running()) {
            State(line, 5, kind, number, bit);
        } else {
            m_c.Placeholders(At(line, 5), 3);
            // Takes back the mark that State sets, so a stopped relay's placeholders are not taken
            // for a bit field.
            if (bit && At(line, 5) < PANEL_HMI_CELLS)
                m_s.m_HmiBitFieldCells[At(line, 5)] = 0;
        }
        return 1;
    }
    case 'T': Label(f, "T"); WholeTimer(line, marker, number, sub); return 1;
    case 'C': Label(f, "C"); WholeCounter(line, marker, number, sub); return 1;
    case 'R': {
        // A clock preset is drawn in two steps: WholeClock puts the label and gives the line
        // count, then ClockPreset fills the three lines. Both leave them alone while one is
        // edited.
        const int taken = WholeClock(f, number, sub);
        if (marker == HMI_CODE_PRESET_ROW && taken == 3)
            ClockPreset(line, number);
        return taken;
    }
    case 'G': Label(f, "G"); WholeComparator(line, marker, number, sub); return 1;
    case 'D': Label(f, "DR"); WholeRegister(line, marker, number, sub); return 1;
    case 'O': Label(f, "AQ"); WholeOutput(line, marker, number, sub); return 1;
    case 'W':
        Label(f, "AT");
        Glyph(line, 13, LCD_GLYPH_DEGREE);
        Char(line, 14, 'C');
        // Only the value row marker shows a temperature; channels 1 to 4 are the entries 0 to 3.
        // Six glyphs take the point before the last one.
        if (marker == HMI_CODE_VALUE_ROW && !EditedLine(line) && number >= 1 && number <= 4) {
            Scaled(SCALED_TEMPERATURE, sub, true, float(m_r.analogChannels[number - 1].value), g);
            m_c.Pointed(At(line, 6), g, 6, 5);
        }
        return 1;
    // An unknown letter draws nothing but still takes one line, so the fields after it keep their
    // places.
    default: return 1;
    }
}

void HmiFieldWriter::PhoneLine(const BYTE* codes)
{
    // While running, only the word is shown; the number from the record appears when the relay is
    // stopped.
    if (Running())
        Text(0, 0, "PHONE");
    else
        PutHmiPhoneDigits(m_c, codes, 0);
}

void HmiFieldWriter::InlineAnalog(int line, int column, int channel)
{
    // The value is in hundredths, cut toward zero. A channel outside 1 to 8 shows 0 instead of
    // reading past the array.
    const int v = channel >= 1 && channel <= 8 ? int(m_s.m_AnalogValues[channel] * 100) : 0;
    int d[HMI_VALUE_CELLS];
    Scaled(SCALED_ANALOG_INLINE, 0, false, float(std::abs(v)), d);
    int c = column;
    // The dash takes the first cell and moves the digits one to the right.
    if (v < 0)
        Glyph(line, c++, LCD_GLYPH_DASH);
    const int magnitude = std::abs(v);
    // Four digits are kept and the decimals give way as the value grows: 1234 hundredths read
    // 12.34, 12345 read 123.4, and 123456 read 1234 with a blank where the point form has its
    // fifth cell.
    if (magnitude >= 100000) {
        Put(line, c, d, 4);
        Glyph(line, c + 4, LCD_GLYPH_BLANK);
    } else if (magnitude >= 10000) {
        m_c.Pointed(At(line, c), d + 1, 4, 3);
    } else {
        m_c.Pointed(At(line, c), d + 2, 4, 2);
    }
}

// One inline field; returns the codes it takes.
int HmiFieldWriter::Inline(const HmiField& f)
{
    const int line = f.row;
    const int column = f.cell % LCD_COLUMNS;
    const int at = f.cell;
    const char kind = f.letter;
    // Counters, registers and timers use both digits; the analog, output and temperature fields
    // below use the last digit alone.
    const int hexNumber = 16 * UpperHexDigitValue(f.hi) + UpperHexDigitValue(f.lo);
    const int lastDigit = UpperHexDigitValue(f.lo);
    // The stopped form of a field: its name and number, followed by placeholders, at the field's
    // own cell.
    auto head = [&](const char* letters, int placeholders) { m_c.Head(at, letters, f.hi, f.lo, placeholders); };
    int g[HMI_VALUE_CELLS];
    switch (kind) {
    case 'A':
        if (Running())
            InlineAnalog(line, column, lastDigit);
        else
            head("A", 1);
        return 5;
    case 'C':
        // The range is tested before indexing; a number outside it shows the name form even while
        // running.
        if (Running() && hexNumber >= 1 && hexNumber <= SIM_COUNTER_COUNT) {
            Scaled(SCALED_COUNTER, 1, true, float(m_r.simCounters[hexNumber - 1].current), g);
            m_c.Copy(at, g, 6);
        } else {
            head("C", 2);
        }
        return 6;
    case 'D':
        if (Running() && hexNumber >= 1 && hexNumber <= SIM_REGISTER_COUNT) {
            Scaled(SCALED_REGISTER, 1, true, float(m_r.registerValues[hexNumber - 1]), g);
            m_c.Copy(at, g, 6);
        } else {
            head("DR", 1);
        }
        return 6;
    case 'O':
        if (Running() && lastDigit >= 1 && lastDigit <= SIM_AQ_COUNT) {
            Scaled(SCALED_OUTPUT, 1, true, float(OutputHundredths(lastDigit)), g);
            m_c.Pointed(at, g, 4, 2);
        } else {
            head("AQ", 1);
        }
        return 6;
    case 'T': {
        const BYTE* r = m_r.record(0, 'T', hexNumber);
        // A timer without a record or in mode 0 draws nothing and takes a single code, so the
        // codes after it are rendered on their own.
        if (!r || (r[1] >> 4) == 0)
            return 1;
        if (Running()) {
            const int base = r[1] & 0x0F;
            Scaled(SCALED_TIMER, base, true, float(m_r.simTimers[hexNumber - 1].current), g);
            ByTimeBase(line, column, g, base);
            // ByTimeBase wrote four cells here, but the field is five wide; the blank clears the
            // last one.
            if (base != 1 && base != 2)
                Glyph(line, column + 4, LCD_GLYPH_BLANK);
        } else {
            head("T", 1);
        }
        return 5;
    }
    case 'W':
        if (Running() && lastDigit >= 1 && lastDigit <= 4) {
            Scaled(SCALED_TEMPERATURE, 1, true, float(m_r.analogChannels[lastDigit - 1].value), g);
            m_c.Pointed(at, g, 6, 5);
        } else {
            head("AT", 2);
        }
        return 7;
    case 'I': case 'X': case 'Z': case 'M': case 'N': {
        const bool bit = kind == 'M' || kind == 'N';
        // Bit fields keep their cells while an edit is open; I, X and Z fields are still
        // refreshed.
        if (bit && Editing())
            return 4;
        // These numbers may use letters beyond F: '0' and 'G' make 16. The weight of the first
        // digit is still 16.
        const int number = 16 * Base36DigitValue(f.hi) + Base36DigitValue(f.lo);
        if (Running()) {
            State(line, column, kind, number, bit);
        } else {
            const char letter[2] = {kind, 0};
            head(letter, 0);
        }
        return 4;
    }
    default:
        return 1;
    }
}

void CLadderPanel::LcdShowHmiScreen(int screen)
{
    const BYTE* codes = m_r.hmiScreenCodes(screen);
    // An unknown screen leaves the LCD as it was.
    if (!codes)
        return;
    // An open edit keeps the LCD cells and the edit flags, because the digits typed so far exist
    // there. Otherwise both are cleared before the screen is drawn.
    if (!m_r.station.m_bPanelHmiFieldEditing) {
        m_lcd.ClearRange(0, LCD_PAGE_CELLS);
        for (int& flag : m_r.station.m_HmiEditCells)
            flag = 0;
    }
    // The buffer starts as a copy of the LCD, so cells the fields skip, such as those of an edited
    // line, come back unchanged with the final copy.
    int cells[HMI_SCREEN_CELLS];
    for (int cell = 0; cell < HMI_SCREEN_CELLS; ++cell)
        cells[cell] = m_lcd.Cell(cell);
    std::vector<WeekdayCells> weekdays;
    HmiStationKind kind;
    kind.charMap = m_r.station.m_CharMap;
    // The callbacks hold locals by reference, which is sound because they are used only in the
    // render call below. All of them add to the same weekday list.
    kind.rowField = [&](const HmiCells& c, const HmiField& f) { return HmiFieldWriter(*this, c, weekdays).WholeLine(f); };
    kind.inlineField = [&](const HmiCells& c, const HmiField& f) { return HmiFieldWriter(*this, c, weekdays).Inline(f); };
    kind.phoneRow = [&](const HmiCells& c, const BYTE* codes, int) { HmiFieldWriter(*this, c, weekdays).PhoneLine(codes); };
    RenderHmiScreenCodes(codes, kind, cells);
    for (int cell = 0; cell < HMI_SCREEN_CELLS; ++cell)
        m_lcd.Put(cell, cells[cell]);
    // Must follow the copy above, which would otherwise overwrite the weekday glyphs with the
    // buffer's cells.
    for (const WeekdayCells& w : weekdays)
        LcdPutWeekdayAbbrev(w.weekday, w.first, w.first + 1);
}
