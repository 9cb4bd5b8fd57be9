// An HMI/Text screen of the ladder program on the LCD: text lines with
// inline fields and two-cell glyphs, whole-line preset and current fields,
// and the phone line, with live values while simulated or monitored. While
// a field is edited its line keeps the digits being typed.
#include "panel/CLadderPanel.h"

#include "ladder/CLadderProgram.h"
#include "link/DigitConverters.h"
#include "link/ReplyDigits.h"
#include "panel/ScaledValue.h"

#include <cstdlib>

namespace {

enum : int { HMI_LINE_BYTES = 16, PHONE_GLYPH_OFFSET = 247 };

// One screen being rendered: the panel, the record and where the value
// cells of an edited line must be kept.
class HmiScreenWriter {
public:
    // Keeps references and the bare record pointer, so the panel and the record must outlive the
    // writer.
    HmiScreenWriter(CLadderPanel& panel, const BYTE* record)
        : m_panel(panel), m_p(panel.Program()), m_w(panel.Lcd(), 0), m_r(record)
    {
    }

    // Returns how many record lines the field takes, by which the caller must advance.
    int WholeLine(int line);
    void TextLine(int line);
    void PhoneLine();

private:
    // Reads past either end of the record give 0, so a field that starts near the end of the last
    // line can still fetch its number bytes.
    BYTE Byte(int index) const { return index >= 0 && index < HMI_SCREEN_BYTES ? m_r[index] : 0; }
    bool Editing() const { return m_p.m_bPanelHmiFieldEditing != 0; }
    // The cursor is a cell index, so dividing by the columns gives its line.
    bool EditedLine(int line) const { return Editing() && m_p.m_nPanelCursor / LCD_COLUMNS == line; }
    bool Live() const { return m_panel.IsLive(); }
    bool Running() const { return m_panel.IsRunning(); }
    void Scaled(int kind, int sub, bool placeholder, float value, int out[SCALED_VALUE_CELLS]) const
    {
        LcdPutScaledValue(kind, sub, placeholder, Live(), out, value);
    }
    void Put(int line, int column, const int* glyphs, int count);
    void Label(int line, int column, const char* letters, int first);
    void State(int line, int column, char letter, int number, bool bitField);
    void ByTimeBase(int line, int column, const int* g, int base);
    void WholeTimer(int line, int marker, int number, int sub);
    void WholeCounter(int line, int marker, int number, int sub);
    int WholeClock(int line, int marker, int number, int sub);
    void WholeComparator(int line, int marker, int number, int sub);
    void WholeRegister(int line, int marker, int number, int sub);
    void WholeOutput(int line, int marker, int number, int sub);
    int OutputHundredths(int number) const;
    int Inline(int line, int column, int at);
    void InlineAnalog(int line, int column, int channel);

    CLadderPanel& m_panel;
    CLadderProgram& m_p;
    LcdWriter m_w;
    const BYTE* m_r;
};

// A character that is no hex digit counts as 0 instead of -1, so a bad digit cannot make the
// number negative.
int HexValue(BYTE c)
{
    const int v = HexDigitValue(char(c));
    return v < 0 ? 0 : v;
}

// The cells are blanked first so that those RenderHmiValue leaves alone hold a known glyph, which
// DigitLike does not take for a digit.
void HmiRecordValue(CLadderProgram& p, char letter, int number, int sub, int g[HMI_VALUE_CELLS])
{
    for (int i = 0; i < HMI_VALUE_CELLS; ++i)
        g[i] = LCD_GLYPH_BLANK;
    RenderHmiValue(p, letter, number, sub, g);
}

// Tells a value written in digits, which gets a decimal point, from one that starts with a letter
// or a blank.
bool DigitLike(int g)
{
    return g < LCD_GLYPH_LETTER_A && g != LCD_GLYPH_BLANK;
}

} // namespace

void HmiScreenWriter::Put(int line, int column, const int* glyphs, int count)
{
    for (int i = 0; i < count; ++i)
        m_w.Glyph(line, column + i, glyphs[i]);
}

// Label letters from column, then the two number characters of the record
// line and the separator.
void HmiScreenWriter::Label(int line, int column, const char* letters, int first)
{
    // From column 1, a one-letter label puts the separator in column 4 and its value starts at 5.
    // The two-letter labels DR, AQ and AT push both one cell right, which is why those fields
    // start at 6.
    int c = column;
    for (const char* l = letters; *l; ++l)
        m_w.Char(line, c++, *l);
    m_w.Char(line, c++, char(Byte(first + 2)));
    m_w.Char(line, c++, char(Byte(first + 3)));
    m_w.Glyph(line, c, LCD_GLYPH_SEPARATOR);
}

// `number` counts from 1, while GetOperandState takes an index from 0.
void HmiScreenWriter::State(int line, int column, char letter, int number, bool bitField)
{
    const bool on = m_p.GetOperandState(letter, number - 1) != 0;
    // The blank after ON wipes the last F of an earlier OFF, as the screen is not cleared while a
    // field is edited.
    m_w.Text(line, column, on ? "ON " : "OFF");
    // M and N fields flag their first cell as a bit field; the range test keeps a position off the
    // page from writing outside the array.
    if (bitField) {
        const int cell = m_w.At(line, column);
        if (cell >= 0 && cell < PANEL_HMI_CELLS)
            m_p.m_HmiBitFieldCells[cell] = 1;
    }
}

// Places the point in four digits: 1234 shows as 12.34 for base 1, 123.4 for base 2 and 1234
// otherwise. The last form fills four cells instead of five and leaves the fifth untouched.
void HmiScreenWriter::ByTimeBase(int line, int column, const int* g, int base)
{
    if (base == 1) {
        Put(line, column, g, 2);
        m_w.Glyph(line, column + 2, LCD_GLYPH_DOT);
        Put(line, column + 3, g + 2, 2);
    } else if (base == 2) {
        Put(line, column, g, 3);
        m_w.Glyph(line, column + 3, LCD_GLYPH_DOT);
        Put(line, column + 4, g + 3, 1);
    } else {
        Put(line, column, g, 4);
    }
}

// The unit is written before the editing test, so it appears on an edited line too, while the
// value cells keep the typed digits.
void HmiScreenWriter::WholeTimer(int line, int marker, int number, int sub)
{
    const BYTE* r = m_p.BlockRecord(BLOCK_T, number);
    // The low half of the block's second byte is the time base; the high half is the mode.
    const int base = r ? r[1] & 0x0F : 0;
    m_w.Text(line, 10, base == 4 ? "Min" : "Sec");
    if (EditedLine(line) || !r)
        return;
    int g[HMI_VALUE_CELLS];
    const SimTimerState& v = m_p.m_SimTimers[number - 1];
    // A stopped program shows the preset from the block record; the simulation's copy is used only
    // while running.
    if (marker == HMI_ROW_FIELD && !Running()) {
        HmiRecordValue(m_p, 'T', number, sub, g);
        Put(line, 5, g, 2);
        // A preset that is not in digits goes out as four plain glyphs without a point. For
        // digits, ByTimeBase writes the first two cells again along with the rest.
        if (DigitLike(g[0]))
            ByTimeBase(line, 5, g, base);
        else
            Put(line, 7, g + 2, 2);
        return;
    }
    const bool current = marker != HMI_ROW_FIELD;
    Scaled(SCALED_TIMER, base, current, float(current ? v.current : v.preset), g);
    ByTimeBase(line, 5, g, base);
}

// Mode 8 differs from the other modes: its current field shows the counter's ON or OFF state, and
// its presets are a gate time (sub 1), an on level (sub 2) and an off level (sub 3).
void HmiScreenWriter::WholeCounter(int line, int marker, int number, int sub)
{
    const BYTE* r = m_p.BlockRecord(BLOCK_C, number);
    if (EditedLine(line) || !r)
        return;
    const int mode = r[1] >> 4;
    const SimCounterState& c = m_p.m_SimCounters[number - 1];
    int g[HMI_VALUE_CELLS];
    if (marker != HMI_ROW_FIELD) {
        // The state shows while running or live; otherwise three placeholders fill the cells of ON
        // or OFF.
        if (mode == 8 && !Running() && !Live()) {
            for (int col = 5; col <= 7; ++col)
                m_w.Glyph(line, col, LCD_GLYPH_PLACEHOLDER);
        } else if (mode == 8) {
            State(line, 5, 'C', number, false);
        } else {
            Scaled(SCALED_COUNTER, sub, true, float(c.current), g);
            Put(line, 5, g, 6);
        }
        return;
    }
    HmiRecordValue(m_p, 'C', number, sub, g);
    // While running, the simulation's value replaces the record's glyphs in `g`, so the digit
    // layout applies whatever the record held.
    if (DigitLike(g[0]) || Running()) {
        if (mode == 8 && sub == 1) {
            if (Running())
                Scaled(SCALED_COUNTER, 8, false, float(c.gate), g);
            Put(line, 5, g, 2);
            m_w.Glyph(line, 7, LCD_GLYPH_DOT);
            Put(line, 8, g + 2, 2);
        } else {
            // Only used while running; a stopped program keeps the digits already taken from the
            // record.
            const int value = mode == 8 && sub == 2 ? c.onLevel : mode == 8 && sub == 3 ? c.offLevel : c.preset;
            if (Running())
                Scaled(SCALED_COUNTER, sub, false, float(value), g);
            Put(line, 5, g, 6);
        }
    } else {
        Put(line, 5, g, 4);
    }
    // The unit or arrow follows the value because a six-cell value covers columns 5 to 10.
    if (mode == 8 && sub == 1)
        m_w.Text(line, 10, "Sec");
    else if (mode == 8 && (sub == 2 || sub == 3))
        m_w.Glyph(line, 12, sub == 2 ? LCD_GLYPH_UP_ARROW : LCD_GLYPH_DOWN_ARROW);
}

// Returns the record lines the field takes (three for a preset field).
int HmiScreenWriter::WholeClock(int line, int marker, int number, int sub)
{
    const int first = sub == 1 ? line : 0;
    // A cursor on any of the three lines holds back the whole field, label included. The line
    // count is still returned, so the caller's walk over the record does not change.
    if (Editing() && m_p.m_nPanelCursor / LCD_COLUMNS >= first && m_p.m_nPanelCursor / LCD_COLUMNS <= first + 2)
        return marker == HMI_ROW_FIELD ? 3 : 1;
    if (sub == 1)
        Label(line, 1, "R", 16 * line);
    // The preset itself is not drawn here: the result 3 makes LcdShowHmiScreen call
    // CopyClockField.
    if (marker == HMI_ROW_FIELD)
        return 3;
    const BYTE* r = m_p.BlockRecord(BLOCK_R, number);
    const bool dateMode = r && (r[1] >> 4) == 3;
    // Placeholders go over all eight cells first, then the separators overwrite columns 7 and 10,
    // so this order must stay.
    if (!Running()) {
        for (int col = 5; col <= 12; ++col)
            m_w.Glyph(line, col, LCD_GLYPH_PLACEHOLDER);
        m_w.Glyph(line, 7, dateMode ? LCD_GLYPH_DOT : LCD_GLYPH_BLANK);
        m_w.Glyph(line, 10, dateMode ? LCD_GLYPH_DOT : LCD_GLYPH_COLON);
        return 1;
    }
    const PanelClock c = m_panel.Clock();
    if (dateMode) {
        // Two digits per part: 5 March 2024 shows as 24.03.05.
        m_w.Text(line, 5, PadNumber(c.year % 100, 2));
        m_w.Glyph(line, 7, LCD_GLYPH_DOT);
        m_w.Text(line, 8, PadNumber(c.month, 2));
        m_w.Glyph(line, 10, LCD_GLYPH_DOT);
        m_w.Text(line, 11, PadNumber(c.day, 2));
    } else {
        m_panel.LcdPutWeekdayAbbrev(c.weekday, m_w.At(line, 5), m_w.At(line, 6));
        m_w.Glyph(line, 7, LCD_GLYPH_BLANK);
        m_w.Text(line, 8, PadNumber(c.hour, 2));
        m_w.Glyph(line, 10, LCD_GLYPH_COLON);
        m_w.Text(line, 11, PadNumber(c.minute, 2));
    }
    return 1;
}

// Sub 1 shows the first input, marked x. Sub 2 shows the second, marked y, but only in modes 1 to
// 3; every other case falls back to c.
void HmiScreenWriter::WholeComparator(int line, int marker, int number, int sub)
{
    const BYTE* r = m_p.BlockRecord(BLOCK_G, number);
    m_w.Char(line, 10, 'V');
    if (EditedLine(line) || !r)
        return;
    const int mode = r[1] >> 4;
    const SimCompareState& v = m_p.m_SimCompares[number - 1];
    int value = v.c;
    if (sub == 1) {
        value = v.a;
        m_w.Char(line, 12, 'x');
    } else if (sub == 2 && mode >= 1 && mode <= 3) {
        value = v.b;
        m_w.Char(line, 12, 'y');
    }
    int g[HMI_VALUE_CELLS];
    // Unlike the timer, a stopped comparator takes both preset and current fields from the record.
    if (!Running()) {
        HmiRecordValue(m_p, 'G', number, sub, g);
        Put(line, 5, g, 2);
        if (DigitLike(g[0])) {
            m_w.Glyph(line, 7, LCD_GLYPH_DOT);
            Put(line, 8, g + 2, 2);
        } else {
            Put(line, 7, g + 2, 2);
        }
        return;
    }
    // The value is in hundredths, so the point goes after the second digit: 1234 shows as 12.34.
    Scaled(SCALED_COMPARATOR, 0, marker != HMI_ROW_FIELD, float(value), g);
    Put(line, 5, g, 2);
    m_w.Glyph(line, 7, LCD_GLYPH_DOT);
    Put(line, 8, g + 2, 2);
}

void HmiScreenWriter::WholeRegister(int line, int marker, int number, int sub)
{
    // The range test guards both register arrays, which are indexed by number - 1.
    if (EditedLine(line) || number < 1 || number > SIM_REGISTER_COUNT)
        return;
    int g[HMI_VALUE_CELLS];
    if (marker != HMI_ROW_FIELD) {
        Scaled(SCALED_REGISTER, sub, true, float(m_p.m_RegisterValues[number - 1]), g);
        Put(line, 6, g, 6);
        return;
    }
    HmiRecordValue(m_p, 'D', number, sub, g);
    // The second cell decides here, not the first as in the other fields. A stopped value without
    // a digit there takes four cells from column 7 instead of six from column 6.
    if (DigitLike(g[1]) || Running()) {
        if (Running())
            Scaled(SCALED_REGISTER, sub, false, float(m_p.m_SimRegisters[number - 1].preset), g);
        Put(line, 6, g, 6);
    } else {
        Put(line, 7, g, 4);
    }
}

// The live value of output `number` in hundredths of its unit: a current
// output shows mA, four times its volts.
int HmiScreenWriter::OutputHundredths(int number) const
{
    // `number` must be 1 to SIM_AQ_COUNT. Adding 0.5 rounds a positive value: 5 V gives 500, and a
    // current output then shows 500 * 4 = 2000, that is 20.00 mA. Rounding comes before the
    // factor, so the current moves in steps of 0.04 mA.
    const int n = int(m_p.m_AqMonitorValues[number - 1] * 100 + 0.5f);
    return m_p.IsCurrentAqOutput(number) ? n * 4 : n;
}

void HmiScreenWriter::WholeOutput(int line, int marker, int number, int sub)
{
    const BOOL current = m_p.IsCurrentAqOutput(number);
    // Both unit cells are written in either case, so an A left from an earlier mA does not stay
    // behind a V.
    m_w.Char(line, 11, current ? 'm' : 'V');
    if (current)
        m_w.Char(line, 12, 'A');
    else
        m_w.Glyph(line, 12, LCD_GLYPH_BLANK);
    if (EditedLine(line) || number < 1 || number > SIM_AQ_COUNT)
        return;
    // Must follow the range test above, since OutputHundredths indexes by the number unchecked.
    const int n = OutputHundredths(number);
    int g[HMI_VALUE_CELLS];
    if (marker == HMI_ROW_FIELD && !Running()) {
        HmiRecordValue(m_p, 'O', number, sub, g);
        Put(line, 6, g, 2);
        // Both leading cells must lie below the letters for a point to be set; otherwise the four
        // glyphs go out unbroken.
        if (g[0] < LCD_GLYPH_LETTER_A && g[1] < LCD_GLYPH_LETTER_A) {
            m_w.Glyph(line, 8, LCD_GLYPH_DOT);
            Put(line, 9, g + 2, 2);
        } else {
            Put(line, 8, g + 2, 2);
        }
        return;
    }
    Scaled(SCALED_OUTPUT, sub, marker != HMI_ROW_FIELD, float(n), g);
    Put(line, 6, g, 2);
    m_w.Glyph(line, 8, LCD_GLYPH_DOT);
    Put(line, 9, g + 2, 2);
}

// Record line layout: byte 0 is the marker, 1 the kind, 2 and 3 the number in hex, and 5 the sub
// as a decimal digit. "1F" gives number 31. Only a clock preset takes more than one line.
int HmiScreenWriter::WholeLine(int line)
{
    const int first = HMI_LINE_BYTES * line;
    const int marker = Byte(first);
    const char kind = char(Byte(first + 1));
    const int number = 16 * HexValue(Byte(first + 2)) + HexValue(Byte(first + 3));
    const int sub = Byte(first + 5) - '0';
    int g[HMI_VALUE_CELLS];
    switch (kind) {
    case 'A':
        Label(line, 1, "A", first);
        m_w.Char(line, 10, 'V');
        if (!EditedLine(line) && number >= 1 && number <= 8) {
            // The analog values are indexed by the number itself, from 1, unlike the arrays that
            // use number - 1.
            Scaled(SCALED_ANALOG, sub, true, m_p.m_AnalogValues[number], g);
            Put(line, 5, g, 2);
            m_w.Glyph(line, 7, LCD_GLYPH_DOT);
            Put(line, 8, g + 2, 2);
        }
        return 1;
    case 'I': case 'Z': case 'X': case 'M': case 'N': {
        Label(line, 1, kind == 'I' ? "I" : kind == 'Z' ? "Z" : kind == 'X' ? "X" : kind == 'M' ? "M" : "N", first);
        const bool bit = kind == 'M' || kind == 'N';
        // Editing anywhere on the screen holds these states back, not just on this line.
        if (Editing())
            return 1;
        if (Running()) {
            State(line, 5, kind, number, bit);
        } else {
            for (int col = 5; col <= 7; ++col)
                m_w.Glyph(line, col, LCD_GLYPH_PLACEHOLDER);
            // With no state shown, the cell must stop counting as a bit field, so its flag is
            // cleared.
            if (bit && m_w.At(line, 5) < PANEL_HMI_CELLS)
                m_p.m_HmiBitFieldCells[m_w.At(line, 5)] = 0;
        }
        return 1;
    }
    case 'T': Label(line, 1, "T", first); WholeTimer(line, marker, number, sub); return 1;
    case 'C': Label(line, 1, "C", first); WholeCounter(line, marker, number, sub); return 1;
    // No label here: WholeClock draws its own, and only for sub 1.
    case 'R': return WholeClock(line, marker, number, sub);
    case 'G': Label(line, 1, "G", first); WholeComparator(line, marker, number, sub); return 1;
    case 'D': Label(line, 1, "DR", first); WholeRegister(line, marker, number, sub); return 1;
    case 'O': Label(line, 1, "AQ", first); WholeOutput(line, marker, number, sub); return 1;
    case 'W':
        Label(line, 1, "AT", first);
        m_w.Glyph(line, 13, LCD_GLYPH_DEGREE);
        m_w.Char(line, 14, 'C');
        // Only the alternate marker gets a value. Five cells, the point and one more put a single
        // decimal in column 12.
        if (marker == HMI_ROW_FIELD_ALT && !EditedLine(line) && number >= 1 && number <= 4) {
            Scaled(SCALED_TEMPERATURE, sub, true, float(m_p.m_AnalogChannels[number - 1].value), g);
            Put(line, 6, g, 5);
            m_w.Glyph(line, 11, LCD_GLYPH_DOT);
            Put(line, 12, g + 5, 1);
        }
        return 1;
    // An unknown kind draws nothing but still counts as one line, so the caller's loop moves on.
    default: return 1;
    }
}

void HmiScreenWriter::PhoneLine()
{
    if (Running()) {
        m_w.Text(0, 0, "PHONE");
        return;
    }
    for (int c = 1; c < HMI_LINE_BYTES; ++c)
        m_w.Glyph(0, c, Byte(c) + PHONE_GLYPH_OFFSET);
}

void HmiScreenWriter::InlineAnalog(int line, int column, int channel)
{
    // The conversion cuts off beyond two decimals, and a channel outside 1 to 8 shows as zero.
    const int v = channel >= 1 && channel <= 8 ? int(m_p.m_AnalogValues[channel] * 100) : 0;
    int d[HMI_VALUE_CELLS];
    // The magnitude is converted alone; a negative value gets its dash in the first cell, which
    // moves the digits one cell right.
    Scaled(SCALED_ANALOG_INLINE, 0, false, float(std::abs(v)), d);
    int c = column;
    if (v < 0)
        m_w.Glyph(line, c++, LCD_GLYPH_DASH);
    const int magnitude = std::abs(v);
    // Decimals give way as the value grows, to keep the width: 1234 shows as 12.34, 12345 as 123.4
    // with the last digit cut, and 100000 as 1000 and a blank.
    if (magnitude >= 100000) {
        Put(line, c, d, 4);
        m_w.Glyph(line, c + 4, LCD_GLYPH_BLANK);
    } else if (magnitude >= 10000) {
        Put(line, c, d + 1, 3);
        m_w.Glyph(line, c + 3, LCD_GLYPH_DOT);
        Put(line, c + 4, d + 4, 1);
    } else {
        Put(line, c, d + 2, 2);
        m_w.Glyph(line, c + 2, LCD_GLYPH_DOT);
        Put(line, c + 3, d + 4, 2);
    }
}

// One inline field at record byte `at`, shown from `column`; returns the
// bytes it takes.
int HmiScreenWriter::Inline(int line, int column, int at)
{
    const char kind = char(Byte(at + 1));
    const BYTE n1 = Byte(at + 2), n2 = Byte(at + 3);
    // Counters, registers and timers use both digits; analog inputs, outputs and temperatures use
    // only the last one.
    const int hexNumber = 16 * UpperHexDigitValue(char(n1)) + UpperHexDigitValue(char(n2));
    const int lastDigit = UpperHexDigitValue(char(n2));
    // Draws a field without a value as placeholder, letters, number and further placeholders. The
    // count passed makes the width match the bytes returned: C is 1 + 1 + 2 + 2 = 6, AT is 1 + 2 +
    // 2 + 2 = 7.
    auto head = [&](const char* letters, int placeholders) {
        m_w.Glyph(line, column, LCD_GLYPH_PLACEHOLDER);
        int c = column + 1;
        for (const char* l = letters; *l; ++l)
            m_w.Char(line, c++, *l);
        m_w.Char(line, c++, char(n1));
        m_w.Char(line, c++, char(n2));
        for (int k = 0; k < placeholders; ++k)
            m_w.Glyph(line, c++, LCD_GLYPH_PLACEHOLDER);
    };
    int g[HMI_VALUE_CELLS];
    switch (kind) {
    case 'A':
        if (Running())
            InlineAnalog(line, column, lastDigit);
        else
            head("A", 1);
        return 5;
    case 'C':
        // A number out of range falls back to the label even while running, so the array is never
        // indexed with it.
        if (Running() && hexNumber >= 1 && hexNumber <= SIM_COUNTER_COUNT) {
            Scaled(SCALED_COUNTER, 1, true, float(m_p.m_SimCounters[hexNumber - 1].current), g);
            Put(line, column, g, 6);
        } else {
            head("C", 2);
        }
        return 6;
    case 'D':
        if (Running() && hexNumber >= 1 && hexNumber <= SIM_REGISTER_COUNT) {
            Scaled(SCALED_REGISTER, 1, true, float(m_p.m_RegisterValues[hexNumber - 1]), g);
            Put(line, column, g, 6);
        } else {
            head("DR", 1);
        }
        return 6;
    case 'O':
        if (Running() && lastDigit >= 1 && lastDigit <= SIM_AQ_COUNT) {
            Scaled(SCALED_OUTPUT, 1, true, float(OutputHundredths(lastDigit)), g);
            Put(line, column, g, 2);
            m_w.Glyph(line, column + 2, LCD_GLYPH_DOT);
            Put(line, column + 3, g + 2, 2);
        } else {
            head("AQ", 1);
        }
        return 6;
    case 'T': {
        const BYTE* r = m_p.BlockRecord(BLOCK_T, hexNumber);
        // Without a timer block, or in mode 0, only the marker byte is consumed, and TextLine
        // draws the bytes after it as ordinary text.
        if (!r || (r[1] >> 4) == 0)
            return 1;
        if (Running()) {
            const int base = r[1] & 0x0F;
            Scaled(SCALED_TIMER, base, true, float(m_p.m_SimTimers[hexNumber - 1].current), g);
            ByTimeBase(line, column, g, base);
            // The form without a point fills four of the field's five cells, so the last is
            // blanked.
            if (base != 1 && base != 2)
                m_w.Glyph(line, column + 4, LCD_GLYPH_BLANK);
        } else {
            head("T", 1);
        }
        return 5;
    }
    case 'W':
        if (Running() && lastDigit >= 1 && lastDigit <= 4) {
            Scaled(SCALED_TEMPERATURE, 1, true, float(m_p.m_AnalogChannels[lastDigit - 1].value), g);
            Put(line, column, g, 5);
            m_w.Glyph(line, column + 5, LCD_GLYPH_DOT);
            Put(line, column + 6, g + 5, 1);
        } else {
            head("AT", 2);
        }
        return 7;
    case 'I': case 'X': case 'Z': case 'M': case 'N': {
        const bool bit = kind == 'M' || kind == 'N';
        // The cells stay as they are during editing, but the four bytes must still be skipped or
        // they would be drawn as text.
        if (bit && Editing())
            return 4;
        // Digits up to F give the same number as hex, so 1F is 31; letters past F count on, G
        // being 16.
        const int number = 16 * Base36DigitValue(char(n1)) + Base36DigitValue(char(n2));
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

// A byte's place in the record line is also its column, so bytes consumed and cells shown stay in
// step.
void HmiScreenWriter::TextLine(int line)
{
    const int first = HMI_LINE_BYTES * line;
    for (int i = 0; i < HMI_LINE_BYTES;) {
        const BYTE b = Byte(first + i);
        // A two-cell glyph takes two bytes: the escape picks the built-in or user set, and the
        // next byte is the glyph code, less 5 for the user set.
        if (b == HMI_ESCAPE || b == 0xFE) {
            m_w.Glyph(line, i, b == HMI_ESCAPE ? LCD_GLYPH_WIDE_BUILTIN : LCD_GLYPH_WIDE_USER);
            m_w.Glyph(line, i + 1, b == HMI_ESCAPE ? Byte(first + i + 1) : Byte(first + i + 1) - 5);
            i += 2;
        } else if (b == HMI_INLINE_FIELD) {
            // Inline returns at least 1 for every kind, so the loop always ends.
            i += Inline(line, i, first + i);
        } else {
            m_w.Glyph(line, i, m_p.m_CharMap[b]);
            ++i;
        }
    }
}

// Screens count from 1; a number out of range leaves the display as it was. Each line's marker
// byte chooses how it is drawn.
void CLadderPanel::LcdShowHmiScreen(int screen)
{
    if (screen < 1 || screen > HMI_RENDER_SCREENS)
        return;
    // Nothing is cleared during editing, because the writer skips the edited cells and relies on
    // their typed digits still being there.
    if (!m_p.m_bPanelHmiFieldEditing) {
        m_lcd.ClearRange(0, LCD_PAGE_CELLS);
        for (int& flag : m_p.m_HmiEditCells)
            flag = 0;
    }
    const BYTE* record = m_p.m_HmiScreens[screen - 1].codes;
    HmiScreenWriter writer(*this, record);
    for (int line = 0; line < LCD_LINES;) {
        const BYTE marker = record[HMI_LINE_BYTES * line];
        if (marker == HMI_ROW_FIELD || marker == HMI_ROW_FIELD_ALT) {
            const char kind = char(record[HMI_LINE_BYTES * line + 1]);
            const int taken = writer.WholeLine(line);
            // WholeClock also returns 3 when it skips an edited field, so CopyClockField tests the
            // cursor again.
            if (kind == 'R' && marker == HMI_ROW_FIELD && taken == 3)
                CopyClockField(screen, line);
            line += taken;
        } else if (marker == HMI_SPECIAL_ROW) {
            writer.PhoneLine();
            ++line;
        } else {
            writer.TextLine(line);
            ++line;
        }
    }
}

// A clock switch preset field takes three lines: its settings as the HMI
// editor renders them, from its line on, never past the last cell.
void CLadderPanel::CopyClockField(int screen, int line)
{
    // Copying now would overwrite the digits being typed on any of the field's three lines.
    if (m_p.m_bPanelHmiFieldEditing) {
        const int cursorLine = m_p.m_nPanelCursor / LCD_COLUMNS;
        if (cursorLine >= line && cursorLine <= line + 2)
            return;
    }
    const BYTE* record = m_p.m_HmiScreens[screen - 1].codes;
    const int first = HMI_LINE_BYTES * line;
    const int number = 16 * HexValue(record[first + 2]) + HexValue(record[first + 3]);
    // The glyph buffer is emptied first, so cells the field does not render carry nothing over
    // from an earlier screen.
    ClearHmiGlyphs(m_hmiGlyphs);
    RenderHmiField(m_p, 'R', number, 1, first, screen - 1, m_hmiGlyphs);
    // The 48 cells are three lines of 16; the page limit cuts off a field that starts too low to
    // fit.
    for (int cell = first; cell < first + 48 && cell < LCD_PAGE_CELLS; ++cell)
        m_lcd.Put(cell, m_hmiGlyphs[screen - 1][cell]);
}
