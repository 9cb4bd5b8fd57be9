// The FBD station's side of the one HMI screen renderer
// (link/HmiScreenRender): the embedded fields and the value lines of bits,
// analog inputs and blocks, read from the diagram's elements. The renderer
// walks the rows; a field at a row's end is cut at the row's end.
#include "fbd/sim/FbdHmiRender.h"
#include "fbd/sim/FbdHmiCodes.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"
#include "fbd/sim/FbdLcdGlyphs.h"
#include "link/CRelayLink.h"
#include "link/ReplyDigits.h"
#include "link/SimClock.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The fixed texts of the relay display, in the widths of their places.
const char* const ANALOG_LABEL = "A";
const char* const COUNTER_LABEL = "C";
const char* const CLOCK_LABEL = "R";
const char* const REGISTER_LABEL = "DR";
const char* const OUTPUT_LABEL = "AQ";
const char* const TEMPERATURE_LABEL = "AT";
const char* const TIMER_LABEL = "T";
const char* const ON_WORD = "ON";
const char* const OFF_WORD = "OFF";
const char* const SECONDS_UNIT = "Sec";
const char* const MINUTES_UNIT = "Min";
const char* const VOLTS_UNIT = "V";
const char* const MILLIAMPERE_UNIT = "mA";
const char* const PHONE_CAPTION = "Phone";

// A renderer lives for one field, one value line or one phone row: RenderCodes builds a new one
// per callback, so nothing carries over between fields except what is written to the output. It
// borrows the program, the code bytes and the output, which must outlive it. Glyphs go out through
// the cells, edit marks and edit digits straight to the output.
class CRenderer {
public:
    CRenderer(const CFBDProgram& p, const BYTE* screen, CFBDHmiRender& out, const HmiCells& cells)
        : m_p(p), m_s(screen), m_out(out), m_c(cells)
    {
    }

    // Draws the whole row whose first cell is `base`, choosing the line by the block letter found
    // in the codes.
    void ValueLine(int base);
    // One embedded field at cell `at`; returns the columns it takes.
    int Field(int at);
    void Phone();

private:
    // ---- cells ----
    void Put(int cell, int glyph) { m_c.Put(cell, glyph); }
    void Text(int cell, const char* text) { m_c.Text(cell, text); }
    void Fill(int from, int to, int glyph) { m_c.Fill(from, to, glyph); }
    void Digits(int cell, const int* digits, int count) { m_c.Copy(cell, digits, count); }
    void TwoDigits(int cell, int v) { m_c.TwoDigits(cell, v); }
    // Two glyphs, taken from the station's callback when one is set, else from the English table.
    // A weekday outside 0 to 6 still writes both cells, as blanks, so no old letters stay behind.
    void Weekday(int cell, int weekday)
    {
        static const char* const kDays[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
        int g[2] = {LCD_GLYPH_BLANK, LCD_GLYPH_BLANK};
        if (weekday < 0 || weekday > 6)
            ;
        else if (m_out.weekdayGlyphs)
            m_out.weekdayGlyphs(weekday, g);
        else
            g[0] = CharToLcdGlyph(kDays[weekday][0]), g[1] = CharToLcdGlyph(kDays[weekday][1]);
        Put(cell, g[0]);
        Put(cell + 1, g[1]);
    }
    // Marks a cell as editable. The check is needed because callers add fixed offsets to a base
    // and may pass the last cell.
    void Edit(int cell)
    {
        if (cell >= 0 && cell < HMI_SCREEN_CELLS)
            m_out.editCells[cell] = 1;
    }
    // Reading past the screen gives 0, so a field that starts in the last cells finds a zero
    // letter or digit instead of foreign memory.
    BYTE Byte(int i) const { return i >= 0 && i < HMI_SCREEN_CELLS ? m_s[i] : 0; }
    BOOL Live() const { return m_out.active; }
    // The operand code at a pin, by the callback if set. The callers compare the result with a
    // single space, which stands for a constant: any other text is taken as a wired operand.
    CString Code(const CItemBase& e, int pin) const
    {
        return m_out.operandCode ? m_out.operandCode(e, pin) : m_p.GetOperandCode(e, pin);
    }
    // The table starts at register 201, so 208 reads entry 7. Without a table every register reads
    // 0. The index is not checked, so callers must pass a number the table covers.
    int SystemRegister(int number) const
    {
        return m_out.systemRegisters ? m_out.systemRegisters[number - 201] : 0;
    }
    // The label of a value line: the letters, the two hexadecimal digits of
    // the number and the separator, from cell 1.
    void Label(int base, const char* label, int number)
    {
        // The number is split into hexadecimal digits: 31 gives '1' and 'F'. Anything above 255
        // loses its higher digits.
        m_c.Label(base + 1, label, DigitToChar(number / 16 % 16), DigitToChar(number % 16));
    }
    // A value of `count` cells with a point after `whole` of them.
    void Pointed(int cell, const int* digits, int count, int whole) { m_c.Pointed(cell, digits, count, whole); }
    // An operand code ending at cell `last`.
    void CodeEndingAt(int last, const CString& code)
    {
        // Right-aligned: with last = 8 a code of three characters fills cells 6, 7 and 8. A longer
        // code grows to the left, and an empty one writes nothing.
        for (int k = 0; k < code.GetLength(); ++k)
            Put(last - code.GetLength() + 1 + k, CharToLcdGlyph(code[k]));
    }
    // Left-aligned by way of the right-aligned form: first = 5 and three characters give last = 7,
    // which starts at cell 5 again.
    void CodeFrom(int first, const CString& code) { CodeEndingAt(first + code.GetLength() - 1, code); }

    // ---- lines ----
    void BitLine(int base, char letter, int number);
    void AnalogLine(int base, int number);
    void TimerLine(int base, int number, BOOL setting, int selector);
    void CounterLine(int base, int number, BOOL setting, int selector);
    void ClockLine(int base, int number, BOOL setting, int selector);
    void CompareLine(int base, int number, BOOL setting, int selector);
    void TemperatureLine(int base, int number, BOOL setting);
    void OutputLine(int base, int number, BOOL setting);
    void RegisterLine(int base, int number, BOOL setting);
    void TimerDigits(int cell, float value, int unit, int mask, BOOL field);
    ClockNow ShownTime() const;

    const CFBDProgram& m_p;
    const BYTE* m_s;
    CFBDHmiRender& m_out;
    HmiCells m_c;
};

// Visits each element of the type in list order and can't be stopped early: a return in the
// visitor only ends that one element. With duplicate numbers the value lines are therefore drawn
// over each other and the last one stays, so a search for the first match needs its own "found"
// test.
template <class T>
void ForEach(const CFBDProgram& p, int type, T visit)
{
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
        if (p.m_ItemList.GetAt(i)->IsKind(type))
            visit(*p.m_ItemList.GetAt(i));
}

// AT and AQ blocks are found by the last digit of their name.
BOOL EndsWithDigit(const CItemBase& e, int number)
{
    // Only the low hexadecimal digit counts, so the numbers 0x01 and 0x11 match the same block.
    // The empty test comes first because the last character is indexed.
    const CString& name = e.m_strName;
    return !name.IsEmpty() && name[name.GetLength() - 1] == DigitToChar(number % 16);
}

} // namespace

// ---- value lines ----------------------------------------------------------------

void CRenderer::ValueLine(int base)
{
    // Layout of a value line: the row code at the base, then the letter, two hexadecimal digits at
    // +2 and +3, and the selector digit at +5. The row code tells a setting from a current value.
    // A selector cell that holds no digit gives an odd number, which lands in the else branches of
    // the lines below.
    const char letter = char(Byte(base + 1));
    const BOOL setting = Byte(base) == HMI_CODE_PRESET_ROW;
    const int selector = Byte(base + 5) - '0';
    // Analog and bit lines are handled before the cursor test, so they are redrawn even in the row
    // where the cursor stands.
    if (letter == 'A' || BitOperandTypeOfLetter(letter)) {
        const int number = HexDigitValue(char(Byte(base + 2))) * 16 + HexDigitValue(char(Byte(base + 3)));
        if (letter == 'A')
            AnalogLine(base, number);
        else
            BitLine(base, letter, number);
        return;
    }
    // Block lines keep a row the panel's cursor stands in.
    if (m_out.shown && m_out.cursorCell / 16 == base / 16)
        return;
    // Recomputed for the blocks with other conversion arguments than the bits and analog inputs
    // use above.
    const int number =
        HexDigitValue(char(Byte(base + 2)), 0, true) * 16 + HexDigitValue(char(Byte(base + 3)), 0, true);
    switch (letter) {
    case 'T': TimerLine(base, number, setting, selector); break;
    case 'C': CounterLine(base, number, setting, selector); break;
    case 'R': ClockLine(base, number, setting, selector); break;
    case 'G': CompareLine(base, number, setting, selector); break;
    case 'W': TemperatureLine(base, number, setting); break;
    case 'O': OutputLine(base, number, setting); break;
    case 'D': RegisterLine(base, number, setting); break;
    default: break;
    }
}

void CRenderer::AnalogLine(int base, int number)
{
    Label(base, ANALOG_LABEL, number);
    int d[LCD_DIGIT_CELLS] = {};
    // Channels count from 1. A number outside the channel range shows as zero instead of reading
    // past the array.
    const float value = number >= 1 && number <= CFBDProgram::ANALOG_CHANNELS ? m_p.m_fAiValue[number] : 0.0f;
    ValueToGlyphDigits(m_p, ELEM_ANALOG_COMPARE, 0, 1, d, value);
    // Four digits and the point take cells +5 to +9, which leaves +10 for the unit.
    Pointed(base + 5, d, 4, 2);
    Text(base + 10, VOLTS_UNIT);
}

void CRenderer::BitLine(int base, char letter, int number)
{
    CString name;
    // The element is looked up by the three characters as they stand in the screen codes, so the
    // spelling there must match its name. The number only serves the label.
    name.Format("%c%c%c", letter, char(Byte(base + 2)), char(Byte(base + 3)));
    if (!ElementOfTypeExists(m_p, name, BitOperandTypeOfLetter(letter)))
        return;
    Label(base, CString(letter).GetString(), number);
    // On a screen already shown just the label is refreshed, and the state cells keep what they
    // had. A 'J' line has no state at all.
    if (m_out.shown || letter == 'J')
        return;
    if (!Live()) {
        Fill(base + 5, base + 7, LCD_GLYPH_PLACEHOLDER);
        return;
    }
    int state[LCD_DIGIT_CELLS] = {};
    AnalogToGlyphDigits(m_p, name, 0, state);
    // Cleared first because "ON" is one cell shorter than "OFF" and would leave the last F
    // standing.
    Fill(base + 5, base + 7, LCD_GLYPH_BLANK);
    Text(base + 5, state[0] ? ON_WORD : OFF_WORD);
    // Among the bits, only the markers M and N can be changed from the screen.
    if (letter == 'M' || letter == 'N')
        Edit(base + 5);
}

// Unit 0: dd.dd; unit 1: ddd.d; units 2 and 3: dddd (a blank after it in a
// field).
void CRenderer::TimerDigits(int cell, float value, int unit, int mask, BOOL field)
{
    // Draws a time in the digits its unit calls for. With a point the value takes five cells,
    // without one four; the blank added for a field makes both equally wide, which the fixed width
    // of 5 in Field relies on.
    int d[LCD_DIGIT_CELLS] = {};
    ValueToGlyphDigits(m_p, ELEM_TIMER, unit, mask, d, value);
    if (unit == TIMEBASE_10MS || unit == TIMEBASE_100MS) {
        Pointed(cell, d, 4, unit == TIMEBASE_10MS ? 2 : 3);
        return;
    }
    Digits(cell, d, 4);
    if (field)
        Put(cell + 4, LCD_GLYPH_BLANK);
}

void CRenderer::TimerLine(int base, int number, BOOL setting, int)
{
    ForEach(m_p, ELEM_TIMER, [&](const CItemBase& e) {
        const CTimer& t = static_cast<const CTimer&>(e);
        // A timer in the two-time mode answers to two numbers. If both are the same, the first
        // time wins, since the second is used only when the first number does not match.
        const BOOL second = t.m_nMode == TIMER_MODE_FLASH2 && t.m_nNumber2 == number && t.m_nNumber != number;
        if (t.m_nNumber != number && !second)
            return;
        const int unit = second ? t.m_nBase2 : t.m_nBase1;
        const int mode = t.m_nMode;
        // The pin that carries the preset, by the same mode table as PresetPin in the simulator,
        // with pin 3 for the second time. The two must stay in step, or the row names a wrong
        // operand.
        const int pin = second ? 3 : mode == 8 ? 4 : (mode == 1 || mode == 2 || mode == 3 || mode == 5) ? 3 : 2;
        Label(base, TIMER_LABEL, number);
        Text(base + 10, unit == TIMEBASE_1MIN ? MINUTES_UNIT : SECONDS_UNIT);
        if (!setting) {
            TimerDigits(base + 5, second ? t.m_fCurrent2 : t.m_fCurrent1, unit, 1, FALSE);
            return;
        }
        // A wired preset shows its operand code while offline. When live it shows the preset
        // itself, the value the simulator takes from that pin. The edit mark depends on the wiring
        // alone, not on whether the screen is live.
        const CString code = Code(e, pin);
        if (code != " " && !Live())
            CodeEndingAt(base + 8, code);
        else
            TimerDigits(base + 5, second ? t.m_fPreset2 : t.m_fPreset1, unit, 0, FALSE);
        Edit(base + (code == " " ? 5 : second ? 8 : 6));
    });
}

void CRenderer::CounterLine(int base, int number, BOOL setting, int selector)
{
    ForEach(m_p, ELEM_COUNTER, [&](const CItemBase& e) {
        const CCounter& c = static_cast<const CCounter&>(e);
        if (c.m_nNumber != number)
            return;
        // The gate mode has an on/off result to show instead of a count, and three settings
        // instead of one: the selector picks the fixed time on pin 3, the upper limit on pin 4 or
        // the lower one on pin 5.
        const BOOL gate = c.m_nMode == COUNTER_MODE_HS_COMPARE;
        Label(base, COUNTER_LABEL, number);
        int d[LCD_DIGIT_CELLS] = {};
        if (!setting) {
            if (!gate) {
                ValueToGlyphDigits(m_p, ELEM_COUNTER, c.m_nMode, 1, d, float(c.m_nCurrent));
                Digits(base + 5, d, 6);
            } else if (Live()) {
                Text(base + 5, c.m_nValue ? ON_WORD : OFF_WORD);
            } else {
                Fill(base + 5, base + 7, LCD_GLYPH_PLACEHOLDER);
            }
            return;
        }
        const int pin = gate ? (selector == 1 ? 3 : selector == 2 ? 4 : 5) : 4;
        const CString code = Code(e, pin);
        // The fixed time is shown as dd.dd in +5 to +9 with its unit at +10. The counts need six
        // cells, +5 to +10, so their arrow goes to +12.
        if (gate && selector == 1) {
            Text(base + 10, SECONDS_UNIT);
            ValueToGlyphDigits(m_p, ELEM_COUNTER, 8, 0, d, c.m_fFixedTime);
        } else {
            if (gate)
                Put(base + 12, selector == 2 ? LCD_GLYPH_UP_ARROW : LCD_GLYPH_DOWN_ARROW);
            const int value = gate ? (selector == 2 ? c.m_nUpper : c.m_nLower) : c.m_nPreset;
            ValueToGlyphDigits(m_p, ELEM_COUNTER, 0, 0, d, float(value));
        }
        if (code != " " && !Live())
            CodeEndingAt(base + 8, code);
        else if (gate && selector == 1)
            Pointed(base + 5, d, 4, 2);
        else
            Digits(base + 5, d, 6);
        Edit(base + (code == " " ? 5 : 7));
    });
}

// The time a clock line shows. Simulation is tested first, so it wins if both flags are set. With
// neither set the result is an empty time.
ClockNow CRenderer::ShownTime() const
{
    if (m_p.m_bSimulating)
        return ClockNowOf(FALSE, SimClock().Now());
    if (m_p.m_bMonitoring)
        return ClockNowOf(TRUE, LocalTime{});
    return ClockNow{};
}

// A clock's settings spread over several rows, told apart by the selector, and only the first of
// them carries the label. The current time takes one row.
void CRenderer::ClockLine(int base, int number, BOOL setting, int selector)
{
    ForEach(m_p, ELEM_RTC, [&](const CItemBase& e) {
        const CRTC& r = static_cast<const CRTC&>(e);
        if (r.m_nNumber != number)
            return;
        const BOOL dates = r.m_nMode == RTC_MODE_MONTH;
        if (!setting) {
            Label(base, CLOCK_LABEL, number);
            const ClockNow now = ShownTime();
            if (dates) {
                // Placeholders and separators go down first and a live screen then writes over the
                // digit cells, so both states share one layout: two cells, separator at +7, two
                // cells, separator at +10, two cells.
                Fill(base + 5, base + 12, LCD_GLYPH_PLACEHOLDER);
                Put(base + 7, LCD_GLYPH_DOT);
                Put(base + 10, LCD_GLYPH_DOT);
                if (Live())
                    TwoDigits(base + 5, now.year), TwoDigits(base + 8, now.month), TwoDigits(base + 11, now.day);
            } else {
                Fill(base + 5, base + 12, LCD_GLYPH_PLACEHOLDER);
                Put(base + 7, LCD_GLYPH_BLANK);
                Put(base + 10, LCD_GLYPH_COLON);
                if (Live())
                    Weekday(base + 5, now.weekday), TwoDigits(base + 8, now.hour), TwoDigits(base + 11, now.minute);
            }
            return;
        }
        if (selector == 1)
            Label(base, CLOCK_LABEL, number);
        if (dates) {
            if (selector == 1) {
                // The years are kept as text; one that doesn't start with a number counts as 0.
                const int start = std::atoi(r.m_strOnYear), end = std::atoi(r.m_strOffYear);
                TwoDigits(base + 5, start);
                Put(base + 7, LCD_GLYPH_DASH);
                TwoDigits(base + 8, end);
                // The years are also left as single digits for editing: 24 and 31 put 2 and 4 at
                // +5 and +6, 3 and 1 at +8 and +9, and skip the dash at +7. Each cell is checked
                // because the array is written directly, not through Edit.
                const int digits[] = { start / 10 % 10, start % 10, end / 10 % 10, end % 10 };
                const int cells[] = { 5, 6, 8, 9 };
                for (int k = 0; k < 4; ++k)
                    if (base + cells[k] < HMI_SCREEN_CELLS)
                        m_out.editDigits[base + cells[k]] = digits[k];
            } else {
                // Selector 2 is the switch-on date; any other value here is taken as the
                // switch-off date.
                const BOOL on = selector == 2;
                TwoDigits(base + 5, on ? r.m_nOnMonth : r.m_nOffMonth);
                Put(base + 7, LCD_GLYPH_DOT);
                TwoDigits(base + 8, on ? r.m_nOnDay : r.m_nOffDay);
                Text(base + 10, on ? ON_WORD : OFF_WORD);
            }
            Edit(base + (selector == 1 ? 5 : 6));
            return;
        }
        // This mode has a row each for the weekday, the hour with its minute, and a minute alone.
        // Any other selector draws nothing but still marks +9.
        if (r.m_nMode == RTC_MODE_COMPENSATE) {
            if (selector == 1) {
                Weekday(base + 8, r.m_nOnWeekday);
            } else if (selector == 2) {
                TwoDigits(base + 5, r.m_nOnHour);
                Put(base + 7, LCD_GLYPH_COLON);
                TwoDigits(base + 8, r.m_nOnMinute);
            } else if (selector == 3) {
                Put(base + 7, LCD_GLYPH_COLON);
                TwoDigits(base + 8, r.m_nOffMinute);
            }
            Edit(base + 9);
            return;
        }
        // The weekly modes: the first row is the range of weekdays, the others are the on time
        // (selector 2) and the off time.
        if (selector == 1) {
            Weekday(base + 5, r.m_nOnWeekday);
            Put(base + 7, LCD_GLYPH_DASH);
            Weekday(base + 8, r.m_nOffWeekday);
        } else {
            const BOOL on = selector == 2;
            TwoDigits(base + 5, on ? r.m_nOnHour : r.m_nOffHour);
            Put(base + 7, LCD_GLYPH_COLON);
            TwoDigits(base + 8, on ? r.m_nOnMinute : r.m_nOffMinute);
            Text(base + 10, on ? ON_WORD : OFF_WORD);
        }
        Edit(base + 6);
    });
}

// Modes up to 2 have two analog operands and then the reference, on pins 2, 3 and 4. The other
// modes have one operand, so their reference moves up to pin 3: selector 3 reads pin 4 in mode 1
// but pin 3 in mode 5.
void CRenderer::CompareLine(int base, int number, BOOL setting, int selector)
{
    ForEach(m_p, ELEM_ANALOG_COMPARE, [&](const CItemBase& e) {
        const CAnalogCompare& g = static_cast<const CAnalogCompare&>(e);
        if (g.m_nNumber != number)
            return;
        const BOOL pair = g.m_nMode <= 2;
        Label(base, "G", number);
        Put(base + 10, CharToLcdGlyph('V'));
        if (!pair && selector == 2)
            return; // no such setting in these modes
        const int pin = selector == 1 ? 2 : selector == 2 ? 3 : pair ? 4 : 3;
        const CString code = Code(e, pin);
        const BOOL constant = code == " ";
        // The reference is the default, for any selector but 1 and 2. An operand that is a
        // constant shows its preset, a wired one its value from the element.
        float value = g.m_fRef;
        if (selector == 1)
            value = constant ? g.m_fPresetAx : g.m_fAx;
        else if (selector == 2)
            value = constant ? g.m_fPresetAy : g.m_fAy;
        if (selector == 1 || selector == 2)
            Put(base + 12, CharToLcdGlyph(selector == 1 ? 'x' : 'y'));
        if (!constant && !Live()) {
            CodeFrom(base + 5, code);
        } else {
            int d[LCD_DIGIT_CELLS] = {};
            ValueToGlyphDigits(m_p, ELEM_ANALOG_COMPARE, 0, setting ? 0 : 1, d, value);
            Pointed(base + 5, d, 4, 2);
        }
        Edit(base + (constant ? 5 : pair ? 7 : 6));
    });
}

// The setting and the current form both show the current temperature. Six digits with the point
// after the fifth fill +6 to +12, so the degree sign and the C follow at +13 and +14.
void CRenderer::TemperatureLine(int base, int number, BOOL setting)
{
    ForEach(m_p, ELEM_AT, [&](const CItemBase& e) {
        if (!EndsWithDigit(e, number))
            return;
        Label(base, TEMPERATURE_LABEL, number);
        int d[LCD_DIGIT_CELLS] = {};
        ValueToGlyphDigits(m_p, ELEM_AT, 0, setting ? 0 : 1, d, float(static_cast<const CAT&>(e).m_nCurrent));
        Pointed(base + 6, d, 6, 5);
        Put(base + 13, LCD_GLYPH_DEGREE);
        Put(base + 14, CharToLcdGlyph('C'));
    });
}

void CRenderer::OutputLine(int base, int number, BOOL setting)
{
    ForEach(m_p, ELEM_AQ, [&](const CItemBase& e) {
        if (!EndsWithDigit(e, number))
            return;
        // Registers 208 to 211 hold the modes of outputs 1 to 4. Modes 1 and 3 are current
        // outputs, whose value is multiplied by 4 and shown in mA: a stored 500 is passed on as
        // 2000. An output outside 1 to 4 counts as mode 0, in volts.
        const int n = number % 16;
        const int mode = n >= 1 && n <= 4 ? SystemRegister(207 + n) : 0;
        const int scale = mode == 1 || mode == 3 ? 4 : 1;
        Label(base, OUTPUT_LABEL, number);
        Text(base + 11, scale == 4 ? MILLIAMPERE_UNIT : VOLTS_UNIT);
        const CString code = setting ? Code(e, 1) : CString(" ");
        const int output = n >= 1 && n <= CFBDProgram::ANALOG_CHANNELS ? m_p.m_nAqValue[n] : 0;
        int d[LCD_DIGIT_CELLS] = {};
        // A setting comes from the element's preset, a current value from the program's output
        // table, not from the element.
        ValueToGlyphDigits(m_p, ELEM_AQ, 0, 0, d, float((setting ? static_cast<const CAQ&>(e).m_nPreset : output) * scale));
        if (setting && code != " " && !Live())
            CodeFrom(base + 6, code);
        else if (!setting && !Live())
            Fill(base + 6, base + 10, LCD_GLYPH_PLACEHOLDER), Put(base + 8, LCD_GLYPH_DOT);
        else
            Pointed(base + 6, d, 4, 2);
        if (setting)
            Edit(base + (code == " " ? 6 : 9));
    });
}

void CRenderer::RegisterLine(int base, int number, BOOL setting)
{
    ForEach(m_p, ELEM_DR, [&](const CItemBase& e) {
        const CDR& r = static_cast<const CDR&>(e);
        if (r.m_nRegister != number)
            return;
        Label(base, REGISTER_LABEL, number);
        // Outside a setting the code is forced to a space, so a current value is drawn as digits
        // even if the pin is wired.
        const CString code = setting ? Code(e, 2) : CString(" ");
        if (setting && code != " " && !Live()) {
            CodeFrom(base + 7, code);
        } else {
            int d[LCD_DIGIT_CELLS] = {};
            ValueToGlyphDigits(m_p, ELEM_DR, 0, setting ? 0 : 1, d, float(setting ? r.m_nPreset : r.m_nCurrent));
            Digits(base + 6, d, 6);
        }
        if (setting)
            Edit(base + (code != " " ? 10 : m_p.m_nRegisterType ? 6 : 7));
    });
}

// ---- text rows ----------------------------------------------------------------------

void CRenderer::Phone()
{
    // When live the number stays hidden: the caption goes into the first row and the rows below,
    // from cell 16, are blanked. Offline the digits are drawn from the screen codes.
    if (Live()) {
        Text(0, PHONE_CAPTION);
        Fill(16, HMI_SCREEN_CELLS - 1, LCD_GLYPH_BLANK);
        return;
    }
    PutHmiPhoneDigits(m_c, m_s, 0);
}

// Draws a field inside a text row. The width returned never depends on whether the screen is live,
// so the text after it keeps its place when the state changes. A field whose element is missing
// draws nothing but takes its width all the same.
int CRenderer::Field(int at)
{
    const char letter = char(Byte(at + 1));
    const char hi = char(Byte(at + 2)), lo = char(Byte(at + 3));
    const int number = HexDigitValue(hi, 0, true) * 16 + HexDigitValue(lo, 0, true);
    // The trailing count fills the field up to its width, with one cell in front of the label: a
    // counter has 1 + 1 + 2 + 2 = 6 cells, a temperature 1 + 2 + 2 + 2 = 7.
    auto offline = [&](const char* label, int trailing) { m_c.Head(at, label, hi, lo, trailing); };
    int d[LCD_DIGIT_CELLS] = {};
    switch (letter) {
    case 'A':
        if (Live()) {
            AnalogToGlyphDigits(m_p, "A", HexDigitValue(lo), d);
            Digits(at, d, 4);
        } else {
            Put(at, LCD_GLYPH_PLACEHOLDER);
            Text(at + 1, ANALOG_LABEL);
            Put(at + 2, CharToGlyph(BYTE(hi)));
            Put(at + 3, CharToGlyph(BYTE(lo)));
            Put(at + 4, LCD_GLYPH_PLACEHOLDER);
        }
        return 5;
    case 'C': {
        // The first counter with the number is used, and coils are passed over because they carry
        // no count. Without a match the gate test is false and the field takes 6 columns.
        const CCounter* found = nullptr;
        ForEach(m_p, ELEM_COUNTER, [&](const CItemBase& e) {
            const CCounter& c = static_cast<const CCounter&>(e);
            if (!found && c.m_nNumber == number && c.m_nMode != COUNTER_MODE_COIL)
                found = &c;
        });
        const BOOL gate = found && found->m_nMode == COUNTER_MODE_HS_COMPARE;
        if (found && Live() && gate) {
            Text(at, found->m_nValue ? ON_WORD : OFF_WORD);
        } else if (found && Live()) {
            ValueToGlyphDigits(m_p, ELEM_COUNTER, found->m_nMode, 0, d, float(found->m_nCurrent));
            Digits(at, d, 6);
        } else if (found) {
            offline(COUNTER_LABEL, gate ? 0 : 2);
        }
        return gate ? 4 : 6;
    }
    case 'D':
        ForEach(m_p, ELEM_DR, [&](const CItemBase& e) {
            const CDR& r = static_cast<const CDR&>(e);
            if (r.m_nRegister != number)
                return;
            if (!Live()) {
                offline(REGISTER_LABEL, 1);
                return;
            }
            ValueToGlyphDigits(m_p, ELEM_DR, 0, 0, d, float(r.m_nCurrent));
            Digits(at, d, 6);
        });
        return 6;
    case 'I':
    case 'M':
    case 'N':
    case 'X':
    case 'Z': {
        CString name;
        name.Format("%c%c%c", letter, hi, lo);
        // Markers on a screen already shown are left alone, while the inputs are still refreshed.
        const BOOL marker = letter == 'M' || letter == 'N';
        if (!ElementOfTypeExists(m_p, name, BitOperandTypeOfLetter(letter)) || (marker && m_out.shown))
            return 4;
        if (!Live()) {
            Put(at, LCD_GLYPH_PLACEHOLDER);
            Put(at + 1, CharToGlyph(BYTE(letter)));
            Put(at + 2, CharToGlyph(BYTE(hi)));
            Put(at + 3, CharToGlyph(BYTE(lo)));
            return 4;
        }
        AnalogToGlyphDigits(m_p, name, 0, d);
        Fill(at, at + 3, LCD_GLYPH_BLANK);
        Text(at, d[0] ? ON_WORD : OFF_WORD);
        if (marker)
            Edit(at);
        return 4;
    }
    case 'O':
        ForEach(m_p, ELEM_AQ, [&](const CItemBase& e) {
            if (!EndsWithDigit(e, number))
                return;
            if (!Live()) {
                offline(OUTPUT_LABEL, 1);
                return;
            }
            // The same mode and scale rule as in OutputLine; change both together, or a field and
            // a value line show different values for one output.
            const int n = number % 16;
            const int mode = n >= 1 && n <= 4 ? SystemRegister(207 + n) : 0;
            const int value = n >= 1 && n <= CFBDProgram::ANALOG_CHANNELS ? m_p.m_nAqValue[n] : 0;
            ValueToGlyphDigits(m_p, ELEM_AQ, 0, 0, d, float(value * (mode == 1 || mode == 3 ? 4 : 1)));
            Pointed(at, d, 4, 2);
        });
        return 6;
    case 'T': {
        // The first timer that is not a coil wins, by either of its numbers in the two-time mode.
        // It is the second time that is meant when the first number differs.
        const CTimer* found = nullptr;
        BOOL second = FALSE;
        ForEach(m_p, ELEM_TIMER, [&](const CItemBase& e) {
            const CTimer& t = static_cast<const CTimer&>(e);
            if (found || t.m_nMode == TIMER_MODE_COIL)
                return;
            if (t.m_nNumber == number || (t.m_nMode == TIMER_MODE_FLASH2 && t.m_nNumber2 == number)) {
                found = &t;
                second = t.m_nNumber != number;
            }
        });
        if (found && Live())
            TimerDigits(at, second ? found->m_fCurrent2 : found->m_fCurrent1, second ? found->m_nBase2 : found->m_nBase1,
                        0, TRUE);
        else if (found)
            offline(TIMER_LABEL, 1);
        return 5;
    }
    case 'W':
        ForEach(m_p, ELEM_AT, [&](const CItemBase& e) {
            if (!EndsWithDigit(e, number))
                return;
            if (!Live()) {
                offline(TEMPERATURE_LABEL, 2);
                return;
            }
            ValueToGlyphDigits(m_p, ELEM_AT, 0, 0, d, float(static_cast<const CAT&>(e).m_nCurrent));
            Pointed(at, d, 6, 5);
        });
        return 7;
    default: return 1; // no field: the letter and number show as text
    }
}

namespace {

// The FBD station as the renderer sees it: its character map and its
// elements' fields.
void RenderCodes(const CFBDProgram& p, const BYTE* codes, CFBDHmiRender& out)
{
    // The callbacks hold references to this call's arguments, so they may only be used while
    // RenderHmiScreenCodes runs. Each of them reads the field from the whole screen's codes by its
    // cell.
    HmiStationKind kind;
    kind.charMap = p.m_CharMap;
    kind.rowField = [&](const HmiCells& cells, const HmiField& f) {
        CRenderer(p, codes, out, cells).ValueLine(f.cell);
        return 1;
    };
    kind.inlineField = [&](const HmiCells& cells, const HmiField& f) {
        return CRenderer(p, codes, out, cells).Field(f.cell);
    };
    kind.phoneRow = [&](const HmiCells& cells, const BYTE*, int) { CRenderer(p, codes, out, cells).Phone(); };
    RenderHmiScreenCodes(codes, kind, out.lcd);
}

} // namespace

// Edit marks are rebuilt in every pass. Glyphs and edit digits are cleared only while the screen
// is not yet shown: later passes skip the cursor's row and some states, and these must keep what
// an earlier pass drew.
void RenderHMIScreen(const CFBDProgram& p, int screen, CFBDHmiRender& out)
{
    std::fill(std::begin(out.editCells), std::end(out.editCells), 0);
    if (!out.shown) {
        std::fill(std::begin(out.lcd), std::end(out.lcd), int(LCD_GLYPH_BLANK));
        std::fill(std::begin(out.editDigits), std::end(out.editDigits), 0);
    }
    CString name;
    // Blocks are named by two uppercase hexadecimal digits, so screen 10 is "H0A". If no block has
    // the name, nothing is drawn.
    name.Format("H%.2X", unsigned(screen));
    ForEach(p, ELEM_HMI, [&](const CItemBase& e) {
        if (e.m_strName == name)
            RenderCodes(p, static_cast<const CHMI&>(e).m_chScreen, out);
    });
}

// Uses an output of its own, so rendering a working copy does not disturb the panel's. Only the
// glyphs are handed back; the edit marks are dropped with it. The caller's array must hold all
// cells of the screen.
void RenderHMICodes(const CFBDProgram& p, const BYTE* codes, int glyphs[HMI_SCREEN_CELLS])
{
    CFBDHmiRender out;
    std::fill(std::begin(out.lcd), std::end(out.lcd), int(LCD_GLYPH_BLANK));
    RenderCodes(p, codes, out);
    std::copy(std::begin(out.lcd), std::end(out.lcd), glyphs);
}
