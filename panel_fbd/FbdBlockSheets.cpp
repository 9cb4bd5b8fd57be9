// The parameter item's pages of the timer, the counter and the clock switch,
// and what every block page shares; the value blocks' pages are in
// FbdValueSheets.cpp. A page is drawn from the block's facts each time.
#include "panel_fbd/FbdBlockSheets.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// ---- cell writing ----

void SheetPut(CPanelLcd& lcd, int cell, int glyph)
{
    // Writes outside the page are dropped cell by cell, so a text that starts before cell 0 or
    // runs past the last page cell loses just the characters that fall outside.
    if (cell >= 0 && cell < LCD_PAGE_CELLS)
        lcd.Put(cell, glyph);
}

void SheetText(CPanelLcd& lcd, int cell, const CString& text, int count)
{
    // A negative count takes the whole text. A count beyond the text's length is held to it, so
    // the loop does not index past the end.
    const int n = count < 0 ? text.GetLength() : std::min(count, text.GetLength());
    for (int i = 0; i < n; ++i)
        SheetPut(lcd, cell + i, CharToLcdGlyph(text[i]));
}

void SheetRightTo(CPanelLcd& lcd, int last, const CString& text)
{
    // Five characters ending on cell 40 start at 40 - 5 + 1 = 36. A longer text grows to the left,
    // over the cells before its field.
    SheetText(lcd, last - text.GetLength() + 1, text);
}

void SheetNumber(CPanelLcd& lcd, int cell, int number)
{
    CString text;
    // The precision pads to two digits, so 5 gives "05" and 26 gives "1A". From 256 up there are
    // three digits, and the count of 2 below keeps the first two.
    text.Format("%.2X", unsigned(number));
    SheetText(lcd, cell, text, 2);
}

void SheetTwo(CPanelLcd& lcd, int cell, const CString& text)
{
    // One character gets a leading zero ("7" becomes "07"), a longer text is cut to its first two,
    // and an empty one writes a single "0".
    SheetText(lcd, cell, text.GetLength() < 2 ? "0" + text : text, 2);
}

void SheetTwo(CPanelLcd& lcd, int cell, int value)
{
    CString text;
    text.Format("%d", value);
    SheetTwo(lcd, cell, text);
}

CString SheetCode(const CString& wired)
{
    // The lone blank put in for an empty code is the mark SheetWindow tests for, so the two must
    // keep agreeing on it.
    CString code = wired;
    if (code.IsEmpty())
        code = " ";
    if (code.GetLength() == 3)
        code = " " + code;
    return code;
}

void SheetWindow(CPanelLcd& lcd, int first, int width, int last, const CString& code, int blankFirst)
{
    // Nothing is wired, so the setting already written in these cells stays visible. Pages
    // therefore write the value first and its window after it.
    if (code == " ")
        return;
    if (blankFirst >= 0)
        SheetPut(lcd, blankFirst, LCD_GLYPH_BLANK);
    SheetText(lcd, first, code);
    // A four-character code in the five cells 36-40 covers 36-39, and one pass blanks cell 40,
    // removing the setting's last digit. A code as wide as the field or wider leaves nothing to
    // blank.
    for (int k = 0; k < width - code.GetLength(); ++k)
        SheetPut(lcd, last - k, LCD_GLYPH_BLANK);
}

void FbdSheetWriter::Window(int first, int width, int last, int pin, int blankFirst) const
{
    if (!live)
        SheetWindow(lcd, first, width, last, Code(pin), blankFirst);
}

CString Padded5(int value)
{
    return PadNumber(value, 5);
}

// ---- shared texts ----

CString FbdFormatTimeValue(float value, int fromBase, int toBase)
{
    // Bases 0, 1 and 2 hold two, one and no decimals, and base 3 counts as 2. So 12.34 in base 0
    // becomes 123.4 in base 1 and 1234 in base 2 or 3, while going from 2 to 3 changes nothing.
    const int places = std::min(toBase, 2) - std::min(fromBase, 2);
    const float r = float(double(value) * std::pow(10.0, places));
    if (toBase == 0)
        return FormatFixedDecimals(r, 2, 2);
    if (toBase == 1)
        return FormatFixedDecimals(r, 3, 1);
    return FormatFixedDecimals(r, 4, 0);
}

CString WeekdayAbbrevEn(int weekday)
{
    static const char* const days[7] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
    // An index outside 0-6 gives an empty text, which writes no cells, instead of reading past the
    // table.
    return weekday >= 0 && weekday <= 6 ? CString(days[weekday]) : CString();
}

// ---- a setting's value in its field ----

namespace {

CString HexText(int value, int digits)
{
    CString text;
    // Takes four bits at a time from the highest shown digit down: 0x1A2 in four digits shifts by
    // 12, 8, 4 and 0 and gives "01A2". Bits above the asked digits are dropped.
    for (int k = 0; k < digits; ++k)
        text += HexDigitChar((value >> (4 * (digits - 1 - k))) & 0xF);
    return text;
}

// A timer's time is in the base whose key ends as its own does.
CString TimeText(const FbdBlockFacts& b, const char* key, int index)
{
    // The key's last character picks the base, "preset1" giving "base1" and "preset2" giving
    // "base2". The key must not be empty, since its last character is read unchecked.
    const std::string baseKey = "base" + std::string(1, std::string(key).back());
    const int base = b.Int(baseKey.c_str());
    return FbdFormatTimeValue(b.Real(key, index), base, base);
}

// How one format is written: the function that makes the text, and whether that text is aligned to
// the field's last cell instead of its first.
struct FieldFormatRow {
    CString (*text)(const FbdBlockFacts&, const char* key, int index);
    bool endsOnLast;
};

// Indexed directly by the FbdFieldFormat value, so the rows must stand in the order of the
// enumerators. The first row, for FBD_FIELD_WHOLE, gives no text.
const FieldFormatRow kFieldFormats[] = {
    {[](const FbdBlockFacts&, const char*, int) { return CString(); }, false},
    {TimeText, false},
    {[](const FbdBlockFacts& b, const char* k, int i) { return PadNumber(b.Int(k, i), 6); }, false},
    {[](const FbdBlockFacts& b, const char* k, int i) { return FormatFixedDecimals(b.Real(k, i), 2, 2); }, false},
    {[](const FbdBlockFacts& b, const char* k, int i) { return Padded5(b.Int(k, i)); }, true},
    {[](const FbdBlockFacts& b, const char* k, int i) { return FormatFixedDecimals(float(b.Int(k, i) / 100.0), 3, 2); },
     true},
    {[](const FbdBlockFacts& b, const char* k, int i) { return FormatFixedDecimals(float(b.Int(k, i) / 10.0), 4, 1); },
     true},
    {[](const FbdBlockFacts& b, const char* k, int i) { return FormatFixedDecimals(b.Real(k, i), 2, 2); }, true},
    {[](const FbdBlockFacts& b, const char* k, int i) { return FormatFixedDecimals(b.Real(k, i), 4, 1); }, true},
    {[](const FbdBlockFacts& b, const char* k, int i) { return HexText(b.Int(k, i), 2); }, false},
    {[](const FbdBlockFacts& b, const char* k, int i) { return HexText(b.Int(k, i), 4); }, false},
    {[](const FbdBlockFacts& b, const char* k, int i) {
         const CString text = b.Text(k, i);
         return text.GetLength() < 2 ? "0" + text : text.Left(2);
     },
     false},
};
// This checks the number of rows but not their order, and it relies on FBD_FIELD_YEAR staying the
// last enumerator.
static_assert(std::size(kFieldFormats) == FBD_FIELD_YEAR + 1, "one row per field format, in its order");

CString FbdFieldText(const FbdBlockFacts& b, FbdFieldFormat format, const char* key, int index)
{
    return kFieldFormats[format].text(b, key, index);
}

bool FbdFieldEndsOnLast(FbdFieldFormat format) { return kFieldFormats[format].endsOnLast; }

} // namespace

// Returns width + 1 characters whatever the text's length, so the result can be laid over the
// field and the cell before it.
std::string FbdFieldCells(const FbdBlockFacts& b, FbdFieldFormat format, const char* key, int index, int width)
{
    const std::string text = FbdFieldText(b, format, key, index).GetString();
    const size_t cells = size_t(width) + 1;
    if (FbdFieldEndsOnLast(format)) {
        // With width 5 there are six cells: "00042" becomes " 00042", and "-00042" fills all six
        // with the minus before the field. A longer text loses characters from its front.
        const std::string padded = std::string(cells > text.size() ? cells - text.size() : 0, ' ') + text;
        return padded.substr(padded.size() - cells);
    }
    // The text is cut to the width before the blank goes in front, so the size never exceeds
    // `cells` and the unsigned subtraction below cannot wrap.
    std::string shown = " " + text.substr(0, size_t(width));
    return shown + std::string(cells - shown.size(), ' ');
}

void FbdSheetWriter::Value(int first, int last, FbdFieldFormat format, const char* key, int index, int count) const
{
    const CString text = FbdFieldText(b, format, key, index);
    // A right-aligned format uses `last` and ignores `first` and `count`; a left-aligned one does
    // the opposite.
    if (FbdFieldEndsOnLast(format))
        RightTo(last, text);
    else
        Text(first, text, count);
}

namespace {

// ---- timer ----

// A time in its base, or in the base being chosen: the digits stay, the
// point moves.
void TimeAt(const FbdSheetWriter& w, int first, const char* key, int base, int shown)
{
    // While another base is being stepped the stored value is only reformatted for display; a
    // stored 12.34 in base 0 appears as 123.4 when base 1 is shown. The setting itself is not
    // changed.
    if (shown == base)
        w.Value(first, first + 4, FBD_FIELD_TIME, key);
    else
        w.Text(first, FbdFormatTimeValue(w.Real(key), base, shown));
}

// Draws the timer sheets. The one-time layout is written first, and a two-time sheet then adds its
// second line and overwrites the title and label cells with its own.
void TimerPage(const FbdSheetWriter& w)
{
    const bool twoTimes = w.b.sheet == FBD_SHEET_TIMER_TWO;
    const int base1 = w.Int("base1"), base2 = w.Int("base2");
    // Cells 41 and 57 are where the units of the first and second time stand. A cursor there means
    // `pending` is a time base not stored yet, so point and unit preview it.
    const int shown1 = w.cursor == 41 && w.pending >= 0 ? w.pending : base1;
    const int shown2 = w.cursor == 57 && w.pending >= 0 ? w.pending : base2;
    w.Char(13, 'T');
    w.Number(14, w.Int("number"));
    w.Char(33, 'T');
    w.Put(35, LCD_GLYPH_SEPARATOR);
    TimeAt(w, 36, "preset1", base1, shown1);
    w.Window(36, 5, 40, w.b.InputPin("preset1"));
    w.Text(41, shown1 == 3 ? "Min" : "Sec");
    if (twoTimes) {
        TimeAt(w, 52, "preset2", base2, shown2);
        w.Window(52, 5, 56, w.b.InputPin("preset2"));
        w.Char(10, 'T');
        w.Number(11, w.Int("number"));
        // The second timer's number takes the title cells 13-15 already written for the first,
        // whose number has moved to cells 10-12.
        w.Char(13, 'T');
        w.Number(14, w.Int("number2"));
        w.Text(33, "T1");
        w.Put(35, LCD_GLYPH_SEPARATOR);
        w.Text(49, "T2");
        w.Put(51, LCD_GLYPH_SEPARATOR);
        w.Text(57, shown2 == 3 ? "Min" : "Sec");
    }
    if (w.live) {
        // Flashing: the first time while the output is on, the second while off.
        const bool second = twoTimes && !w.b.live.output;
        // The running time is formatted in the stored base, not in one being previewed above.
        const int base = second ? base2 : base1;
        w.Text(20, FbdFormatTimeValue(second ? w.b.live.time2 : w.b.live.time1, base, base));
    }
}

// ---- counter ----

void CounterTitle(const FbdSheetWriter& w)
{
    w.Char(13, 'C');
    w.Number(14, w.Int("number"));
}

void CounterStandard(const FbdSheetWriter& w)
{
    CounterTitle(w);
    w.Char(33, 'C');
    w.Put(35, LCD_GLYPH_SEPARATOR);
    w.Value(36, 41, FBD_FIELD_COUNT, "preset");
    w.Window(36, 6, 41, w.b.InputPin("preset"));
    if (w.live)
        w.Text(20, PadNumber(w.b.live.count, 6));
}

// The interval mode shows no count, live or not.
void CounterInterval(const FbdSheetWriter& w)
{
    CounterTitle(w);
    w.Char(17, 'T');
    w.Put(19, LCD_GLYPH_SEPARATOR);
    // The count of 5 holds the time to cells 20-24, clear of the unit at 25.
    w.Value(20, 24, FBD_FIELD_REAL, "fixedTime", 0, 5);
    w.Text(25, "Sec");
    w.Window(20, 5, 24, w.b.InputPin("fixedTime"));
    w.Char(33, 'C');
    w.Put(34, LCD_GLYPH_UP_ARROW);
    w.Put(35, LCD_GLYPH_SEPARATOR);
    w.Value(36, 41, FBD_FIELD_COUNT, "upper", 0, 6);
    w.Window(36, 6, 41, w.b.InputPin("upper"));
    w.Char(49, 'C');
    w.Put(50, LCD_GLYPH_DOWN_ARROW);
    w.Put(51, LCD_GLYPH_SEPARATOR);
    w.Value(52, 57, FBD_FIELD_COUNT, "lower", 0, 6);
    w.Window(52, 6, 57, w.b.InputPin("lower"));
}

// ---- clock switch ----

// The clock the live page shows: the relay's while monitored, else the PC's.
struct LiveClock {
    CString weekday;
    int year, month, day, hour, minute, second;
};

LiveClock ClockOf(const FbdSheetWriter& w)
{
    // A simulated block takes the clock handed to the draw call, which FbdDrawBlockSheet has
    // already replaced with the default when it was null.
    const PanelClock c = w.b.monitoring ? RelayPanelClock() : w.pcClock();
    // The year is cut to two digits, 2024 giving 24, because the date page has two cells for it.
    LiveClock out{WeekdayAbbrevEn(c.weekday), c.year % 100, c.month, c.day, c.hour, c.minute, c.second};
    if (!w.b.monitoring) {
        // The C library's abbreviation, a capital and a small letter.
        static const char* const pc[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
        out.weekday = c.weekday >= 0 && c.weekday <= 6 ? pc[c.weekday] : "";
    }
    return out;
}

void ClockTitle(const FbdSheetWriter& w)
{
    w.Char(13, 'R');
    w.Number(14, w.Int("number"));
}

void WeekdayAt(const FbdSheetWriter& w, int cell, const CString& day)
{
    w.Text(cell, day, 2);
}

// "Dd hh:mm" from `cell`: the weekday, then the time a blank after it.
void WeekdayTimeAt(const FbdSheetWriter& w, int cell, const CString& day, int hour, int minute)
{
    // From cell 36 the weekday takes 36-37, the hour 39-40, the colon 41 and the minute 42-43.
    // Cell 38 is not written and stays blank from the clearing of the page.
    WeekdayAt(w, cell, day);
    w.Two(cell + 3, hour);
    w.Put(cell + 5, LCD_GLYPH_COLON);
    w.Two(cell + 6, minute);
}

void ClockWeekly(const FbdSheetWriter& w)
{
    ClockTitle(w);
    w.Text(32, "ON");
    WeekdayTimeAt(w, 36, WeekdayAbbrevEn(w.Int("onWeekday")), w.Int("onHour"), w.Int("onMinute"));
    w.Text(48, "OFF");
    WeekdayTimeAt(w, 52, WeekdayAbbrevEn(w.Int("offWeekday")), w.Int("offHour"), w.Int("offMinute"));
    if (!w.live)
        return;
    const LiveClock c = ClockOf(w);
    WeekdayTimeAt(w, 20, c.weekday, c.hour, c.minute);
}

// Mode 3 keeps the second of its ON time in the OFF minute.
void ClockSeconds(const FbdSheetWriter& w)
{
    ClockTitle(w);
    w.Text(32, "ON");
    WeekdayTimeAt(w, 49, WeekdayAbbrevEn(w.Int("onWeekday")), w.Int("onHour"), w.Int("onMinute"));
    // The weekday and time take eight cells from 49, so the colon before the seconds falls on 57.
    // The live line below is laid out the same way from 17, with its colon on 25.
    w.Put(57, LCD_GLYPH_COLON);
    w.Two(58, w.Int("offMinute"));
    if (!w.live)
        return;
    const LiveClock c = ClockOf(w);
    WeekdayTimeAt(w, 17, c.weekday, c.hour, c.minute);
    w.Put(25, LCD_GLYPH_COLON);
    w.Two(26, c.second);
}

void ClockDates(const FbdSheetWriter& w)
{
    ClockTitle(w);
    w.Text(32, "ON");
    // The year is held as text and goes through its field format, while month and day are numbers
    // and are written directly.
    w.Value(36, 37, FBD_FIELD_YEAR, "onYear");
    w.Put(38, LCD_GLYPH_DOT);
    w.Two(39, w.Int("onMonth"));
    w.Put(41, LCD_GLYPH_DOT);
    w.Two(42, w.Int("onDay"));
    w.Text(48, "OFF");
    w.Value(52, 53, FBD_FIELD_YEAR, "offYear");
    w.Put(54, LCD_GLYPH_DOT);
    w.Two(55, w.Int("offMonth"));
    w.Put(57, LCD_GLYPH_DOT);
    w.Two(58, w.Int("offDay"));
    if (!w.live)
        return;
    const LiveClock c = ClockOf(w);
    w.Two(20, c.year);
    w.Two(23, c.month);
    w.Put(25, LCD_GLYPH_COLON);
    w.Two(26, c.day);
}

// One row per sheet with a page of its own.
struct FbdSheetPage {
    int sheet;
    void (*build)(const FbdSheetWriter&);
};

// Sheets that share a builder are told apart inside it where they differ, as TimerPage does for
// the two-time sheet. A sheet with no row here shows just the block's name.
const FbdSheetPage kSheetPages[] = {
    {FBD_SHEET_TIMER, TimerPage},
    {FBD_SHEET_TIMER_TWO, TimerPage},
    {FBD_SHEET_TIMER_COIL, TimerPage},
    {FBD_SHEET_COUNTER, CounterStandard},
    {FBD_SHEET_COUNTER_COIL, CounterStandard},
    {FBD_SHEET_COUNTER_INTERVAL, CounterInterval},
    {FBD_SHEET_COUNTER_OTHER, CounterInterval},
    {FBD_SHEET_CLOCK_WEEKLY, ClockWeekly},
    {FBD_SHEET_CLOCK_SECONDS, ClockSeconds},
    {FBD_SHEET_CLOCK_DATES, ClockDates},
    {FBD_SHEET_COMPARE, ComparatorPage},
    {FBD_SHEET_REGISTER, RegisterPage},
    {FBD_SHEET_ADD_SUB, AddSubPage},
    {FBD_SHEET_MUL_DIV, MulDivPage},
    {FBD_SHEET_PID, PidPage},
    {FBD_SHEET_MUX, MultiplexerPage},
    {FBD_SHEET_RAMP, RampPage},
    {FBD_SHEET_MODBUS, ModbusPage},
};

} // namespace

int FbdDrawBlockSheet(const FbdBlockFacts& b, CPanelLcd& lcd, int cursor, int pending, PanelClockSource pcClock,
                      int page)
{
    // The builders write only the cells they use and count on the rest being blank, so the
    // clearing must come before them and before the return for a block not found.
    lcd.ClearRange(0, LCD_PAGE_CELLS);
    int moveCursor = -1;
    if (!b.found)
        return moveCursor;
    // The values are matched to FbdSheetWriter's members by position, so the two orders must
    // change together. A page number other than 2 is taken as 1, and the cursor result stays -1
    // unless a builder writes through the pointer.
    const FbdSheetWriter w{b, lcd, b.running, cursor, pending, page == 2 ? 2 : 1,
                           pcClock ? pcClock : PcPanelClock, &moveCursor};
    w.Text(0, b.name, 4);
    for (const FbdSheetPage& row : kSheetPages) {
        if (row.sheet == b.sheet) {
            row.build(w);
            break;
        }
    }
    return moveCursor;
}

bool FbdTwoPageSheet(int sheet)
{
    // The draw call passes its page number to every sheet without consulting this list, so a sheet
    // that gains a second page must be added here as well.
    static const int kTwoPages[] = {FBD_SHEET_PID, FBD_SHEET_MUX, FBD_SHEET_RAMP};
    return std::find(std::begin(kTwoPages), std::end(kTwoPages), sheet) != std::end(kTwoPages);
}
